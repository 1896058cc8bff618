// SPDX-License-Identifier: MIT
#pragma once

#include "app/version.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <functional>
#include <memory>

#include "app/update_description.h"
#include "app/update_log.h"
#include "app/update_refused.h"

class QNetworkReply;

namespace kora {

class ProgramRestarter;
class Settings;
class UpdatePackage;

// Where the maker's site keeps the update description (see update_description.h).
inline constexpr auto update_description_path = "/sirketler/kora/guncelleme.inf";

// The web update, without widgets: reads the description from the maker's site, downloads
// the package it names, verifies it and installs it into the program folder, then restarts
// the program.
//
// The rule it keeps: nothing downloaded is installed or run unless the package carries a
// valid Ed25519 signature under the public key in the settings
// (kurulum/guncelleme_acik_anahtari) and its signed version is newer than program_version
// and the one the description announced. Anything else ends in State::Refused with a
// Turkish reason, and the program folder is left as it was. Every step goes to "kora.log" in
// the program folder, which is also where the staging folder of the installation lives.
//
// The steps run one after the other, each ending with finished():
//   check()     -> NewVersion, UpToDate, NothingOnServer, NoConnection, NoPackageFile, Refused
//   download()  -> Verified, NoConnection, NoPackageFile, Refused, Cancelled   (after NewVersion)
//   install()   -> Installed, Refused                                          (after Verified)
//   restart()   restarts once, after Installed only
// check() and download() run on the event loop and report progress; download() may finish
// before it returns when it can refuse at once (no key). install() blocks.
class WebUpdate : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle,
        Checking,
        NewVersion,
        UpToDate,
        NothingOnServer,
        NoConnection,
        NoPackageFile,
        Downloading,
        Verified,
        Installed,
        Refused,
        Cancelled,
    };
    Q_ENUM(State)

    struct Limits {
        qint64 description_bytes = 64 * 1024;
        qint64 package_bytes = 200LL * 1024 * 1024;
        int timeout_ms = 30000;  // without a byte arriving
    };

    // Takes the maker's site and the public key from `settings` now.
    WebUpdate(const Settings& settings, QString program_dir, ProgramRestarter& restarter,
              QObject* parent = nullptr);
    ~WebUpdate() override;

    void set_limits(const Limits& limits) { m_limits = limits; }

    void check();
    void download();
    void install();
    // True when it restarted the program; only once, and only after a finished installation.
    bool restart();
    // Stops a running check or download (ends Cancelled).
    void cancel();

    State state() const { return m_state; }
    Refusal refusal() const { return m_refusal; }
    // The program's own notice for the state ("Yeni sürüm mevcut.", ...).
    QString notice() const;
    // Why it ended so: the refusal's reason or the network's message; may be empty.
    const QString& detail() const { return m_detail; }

    QUrl description_url() const { return m_description_url; }
    const UpdateDescription& description() const { return m_description; }
    QUrl package_url() const { return m_package_url; }
    QString current_version() const { return program_version.toString(); }
    // The verified package's paths, and those among them that already exist.
    QStringList package_files() const;
    QStringList replaced_files() const;
    const QString& log_file() const { return m_log.file_name(); }
    // Writes "Neler Yeni" to a text file in the program folder for the desktop's viewer;
    // empty when it could not.
    QString write_whats_new() const;

signals:
    void finished();
    void download_progress(qint64 received, qint64 total);
    void install_progress(int done, int total, const QString& path);

private:
    struct Fetched;
    void fetch(const QUrl& url, qint64 limit, std::function<void(const Fetched&)> done);
    void checked(const Fetched& fetched);
    void downloaded(const Fetched& fetched);
    void finish(State state, const QString& detail = {});
    void refuse(const UpdateRefused& refused);

    QString m_program_dir;
    ProgramRestarter& m_restarter;
    QString m_public_key_text;
    QUrl m_description_url;
    Limits m_limits;
    UpdateLog m_log;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;  // the running request; cleared when it finishes
    bool m_cancelled = false;

    State m_state = State::Idle;
    Refusal m_refusal = Refusal::None;
    QString m_detail;
    UpdateDescription m_description;
    QUrl m_package_url;
    std::unique_ptr<UpdatePackage> m_package;
    QStringList m_installed_files;
    bool m_restarted = false;
};

}  // namespace kora
