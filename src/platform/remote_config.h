// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <stdexcept>

namespace kora {

// The maker's remote configuration document: the texts of the children of its "item" node
// ("dis_ip", "ic_ip", "islem_tipi", "ip_yenilensinmi", "hat_giderse"), keyed by name.
using RemoteConfig = QHash<QString, QString>;

// Fetching or reading the document failed; what() is the HTTP status line
// ("HTTP/1.1 404 Not Found") or the network or parser's message.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr auto remote_config_path = "/sirketler/kora/veri.xml";

// Reads the document always along the same path: the document element, its first child
// node, and among that node's children the first element named "item". Throws
// RemoteConfigError when the text is not XML or the path is missing.
RemoteConfig parse_remote_config(const QByteArray& xml);

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // Throws RemoteConfigError.
    virtual RemoteConfig fetch() = 0;
};

// Fetches `site` + remote_config_path over HTTP, blocking the caller (with a busy event loop
// and a time limit), as the program's start-up and connection reactions expect.
class HttpRemoteConfigSource final : public RemoteConfigSource {
public:
    explicit HttpRemoteConfigSource(QUrl site, int timeout_ms = 10000);
    RemoteConfig fetch() override;

private:
    QUrl m_site;
    int m_timeout_ms;
};

// Blocking HTTP GET with a time limit. Throws RemoteConfigError with the status line on an
// HTTP error status, or the network's message.
QByteArray http_get(const QUrl& url, int timeout_ms);

}  // namespace kora
