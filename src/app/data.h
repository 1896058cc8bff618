// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <exception>

#include "platform/connection.h"

namespace kora {

class Settings;
class RemoteConfigSource;
struct UserContext;

// The data module: owner of the one connection MyConnection1, of the routine that opens it,
// of the reactions to connection errors and losses, and of the process-wide error handler.
// Exactly one exists while the program runs; instance() reaches it.
class Tdata {
public:
    Tdata(Settings& settings, UserContext& context, RemoteConfigSource& remote_config);
    ~Tdata();
    Tdata(const Tdata&) = delete;
    Tdata& operator=(const Tdata&) = delete;

    static Tdata& instance();
    static bool exists();

    Connection MyConnection1;

    // Opens MyConnection1 under `login_code` as database user. Any failure shows
    // "Bağlantı Kurulamadı !" and returns normally with the connection closed.
    void connect_to_server(const QString& login_code);

    // The stored server address, deciphered and trimmed. Throws on a bad cipher text.
    QString decipher_server_address();

    // The process-wide handler of errors that no one else handled.
    void handle_error(const std::exception& error);

    // The main window's poller; stopped on a loss, started again after each reconnect.
    void set_poller_timer(QTimer* timer) { m_poller = timer; }

    // Connection events, public so tests can drive them without a broken link.
    void after_connect();
    void on_error(const DbError& error);
    void connection_lost(bool& retry);

private:
    QByteArray unlocked_key_text();
    bool line_switch_says_stop();  // "hat_giderse" = "1"; throws when unreadable

    Settings& m_settings;
    UserContext& m_context;
    RemoteConfigSource& m_remote_config;
    QPointer<QTimer> m_poller;
};

// Name of an error's type as the error report shows it.
QString error_class_name(const std::exception& error);

}  // namespace kora
