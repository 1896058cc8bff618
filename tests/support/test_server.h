// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/connection.h"

namespace kora::test {

// The private MariaDB that CTest starts once for the run (fixture kora_server). Each suite
// makes its own database from the schema and the small demo data, so suites never see each
// other's rows.
class TestServer {
public:
    static QString state_dir();
    static QString server_script();
    static int port();
    static QString socket();
    static QString shared_password();

    // Drops and creates `name` (schema + demo data of `size`); throws std::runtime_error.
    static void create_database(const QString& name, int size = 2000);
    // A database named after the running test executable: kora_<test name>.
    static QString suite_database();

    // Settings for a demo user over TCP, as the program connects.
    static ConnectionSettings user_settings(const QString& user, const QString& database);
    // The administrator through the socket, for fixtures and for killing sessions.
    static std::unique_ptr<Connection> admin(const QString& database,
                                             const QString& name = QStringLiteral("admin"));

    // The row id of a dealer code, read by the administrator.
    static int dealer_artis(Connection& admin, const QString& code);

    // Writes ayarlar.ini into `folder` with the deployment secrets enciphered as a deployer
    // would, so that the program's connect routine reaches `database` on this server.
    static void write_deployment_settings(const QString& folder, const QString& database);
    static QString test_pass_phrase() { return QStringLiteral("Ks7!q2Zr"); }
    static QByteArray test_key_text() {
        return QByteArrayLiteral("kora-test-anahtari-0123456789ab");
    }
};

// Connections of demo users to one database, each opened on first use and kept: a test
// asks `sessions(u"B0001"_s)` wherever it acts as that user.
class UserSessions {
public:
    void set_database(const QString& database) { m_database = database; }
    Connection& operator()(const QString& user);
    void clear() { m_sessions.clear(); }

private:
    QString m_database;
    std::map<QString, std::unique_ptr<Connection>> m_sessions;
};

}  // namespace kora::test
