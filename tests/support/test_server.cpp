// SPDX-License-Identifier: MIT
#include "support/test_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

#include "platform/deployment.h"
#include "platform/query.h"
#include "platform/settings.h"

using namespace Qt::StringLiterals;

namespace kora::test {

namespace {
QString env(const char* name) {
    const QString value = QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
    // An empty value is treated like an unset one, so every caller fails early with the variable's
    // name.
    if (value.isEmpty())
        throw std::runtime_error(std::string("environment variable missing: ") + name);
    return value;
}

QString read_state_file(const QString& name) {
    QFile f(TestServer::state_dir() + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + f.fileName().toStdString());
    // Trimmed so a trailing newline in the state file does not end up in the port or the password.
    return QString::fromUtf8(f.readAll()).trimmed();
}
}  // namespace

QString TestServer::state_dir() {
    return env("KORA_TEST_STATE");
}
QString TestServer::server_script() {
    return env("KORA_SERVER_SCRIPT");
}
int TestServer::port() {
    // Read from the state file on every call; toInt yields 0 if the file holds no number.
    return read_state_file(u"port"_s).toInt();
}
QString TestServer::socket() {
    return state_dir() + u"/mysqld.sock"_s;
}
QString TestServer::shared_password() {
    return read_state_file(u"secret.ortak_sifre"_s);
}

void TestServer::create_database(const QString& name, int size) {
    QProcess p;
    // Runs the server script's load command with the state folder, the database name and the size
    // as arguments.
    p.start(server_script(), {u"load"_s, state_dir(), name, QString::number(size)});
    // A timeout of three minutes, a crash or a nonzero exit all throw, carrying the script's
    // standard error.
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        throw std::runtime_error("loading database " + name.toStdString() +
                                 " failed: " + p.readAllStandardError().toStdString());
    }
}

QString TestServer::suite_database() {
    QString name = env("KORA_TEST_NAME").toLower();
    // For example, a test named Foo-Bar gives the database kora_foo_bar.
    name.replace(u'-', u'_');
    return u"kora_"_s + name;
}

ConnectionSettings TestServer::user_settings(const QString& user, const QString& database) {
    ConnectionSettings s;
    s.host = u"127.0.0.1"_s;
    s.port = port();
    s.database = database;
    s.user = user;
    // Every demo user gets the same password, read from the state file.
    s.password = shared_password();
    s.connect_timeout_s = 5;
    s.read_timeout_s = 30;
    s.write_timeout_s = 30;
    return s;
}

std::unique_ptr<Connection> TestServer::admin(const QString& database, const QString& name) {
    auto c = std::make_unique<Connection>(name);
    // Connects as root over the Unix socket instead of TCP, with compression off, before
    // returning.
    c->settings().unix_socket = socket();
    c->settings().user = u"root"_s;
    c->settings().database = database;
    c->settings().compress = false;
    c->connect();
    return c;
}

int TestServer::dealer_artis(Connection& admin, const QString& code) {
    Query q(admin, u"select artis from cari where cari_kodu=:d_kodu"_s);
    q.bind(u"d_kodu"_s, code).open();
    return q.integer(u"artis"_s);
}

void TestServer::write_deployment_settings(const QString& folder, const QString& database) {
    QDir().mkpath(folder);
    Settings s(folder);
    // The deployment is enciphered with the fixed test pass phrase and key text, so tests can
    // decipher it with the same values.
    write_deployment(s, {test_pass_phrase(), test_key_text(), database, shared_password(),
                         u"127.0.0.1"_s, port()});
    if (!s.sync())
        throw std::runtime_error("cannot write ayarlar.ini in " + folder.toStdString());
}

Connection& UserSessions::operator()(const QString& user) {
    // operator[] inserts an empty pointer for a user seen for the first time, which the block
    // below fills; later calls reuse the kept connection.
    auto& c = m_sessions[user];
    if (!c) {
        // The name carries database and user, so each session gets its own connection name.
        c = std::make_unique<Connection>(u"oturum_"_s + m_database + u'_' + user);
        c->settings() = TestServer::user_settings(user, m_database);
        c->connect();
    }
    return *c;
}

}  // namespace kora::test
