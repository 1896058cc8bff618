// SPDX-License-Identifier: MIT
#include "platform/connection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include "platform/sql_text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Strict enough to refuse bad data, and never NO_BACKSLASH_ESCAPES: the driver's escaping and
// quote_sql_value() both rely on backslash escapes.
constexpr auto session_sql_mode =
    "STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
    "NO_ENGINE_SUBSTITUTION";

}  // namespace

// A non-numeric native code becomes 0; the server's text is preferred, with the driver's text as
// fallback when it is empty.
DbError to_db_error(const QSqlError& error) {
    bool ok = false;
    const int number = error.nativeErrorCode().toInt(&ok);
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return DbError(ok ? number : 0, text);
}

// This only registers the named QMYSQL connection; a driver that cannot load leaves it invalid,
// which open_link reports.
Connection::Connection(QString name) : m_name(std::move(name)) {
    QSqlDatabase::addDatabase(u"QMYSQL"_s, m_name);
}

Connection::~Connection() {
    {
        // The handle lives in its own scope so that it is gone before removeDatabase, which would
        // otherwise find the connection still in use.
        QSqlDatabase db = database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_name, false);
}

bool Connection::connected() const {
    // A link marked for reopening counts as down even while the driver still reports it open.
    return database().isOpen() && !m_needs_reopen;
}

void Connection::open_link() {
    QSqlDatabase db = database();
    if (!db.isValid())
        throw DbError(0, u"Veritabanı sürücüsü (QMYSQL) yüklenemedi."_s);
    if (db.isOpen())
        db.close();
    const ConnectionSettings& s = m_settings;
    // With the defaults the options read
    // MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60;CLIENT_COMPRESS=1.
    QStringList options{
        u"MYSQL_OPT_CONNECT_TIMEOUT=%1"_s.arg(s.connect_timeout_s),
        u"MYSQL_OPT_READ_TIMEOUT=%1"_s.arg(s.read_timeout_s),
        u"MYSQL_OPT_WRITE_TIMEOUT=%1"_s.arg(s.write_timeout_s),
    };
    if (s.compress)
        options << u"CLIENT_COMPRESS=1"_s;
    if (!s.unix_socket.isEmpty())
        options << u"UNIX_SOCKET="_s + s.unix_socket;
    db.setConnectOptions(options.join(u';'));
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setDatabaseName(s.database);
    db.setUserName(s.user);
    db.setPassword(s.password);
    if (!db.open()) {
        const DbError error = to_db_error(db.lastError());
        db.close();
        throw error;
    }
    // The flags reset only after a successful open; a failed session setup closes the link, so no
    // half-prepared session stays open.
    m_in_transaction = false;
    m_needs_reopen = false;
    try {
        execute_control(u"SET NAMES utf8mb4"_s);
        execute_control(u"SET SESSION sql_mode='%1'"_s.arg(QLatin1StringView(session_sql_mode)));
    } catch (...) {
        db.close();
        throw;
    }
}

void Connection::connect() {
    try {
        open_link();
    } catch (const DbError& error) {
        // open_link fires nothing, so the error goes through raise to reach on_error;
        // on_after_connect runs only after success.
        raise(error);
    }
    if (on_after_connect)
        on_after_connect();
}

void Connection::disconnect() {
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
    m_in_transaction = false;
    // With the link closed and the flags clear, the next run opens it again on demand.
    m_needs_reopen = false;
}

void Connection::execute_control(const QString& sql) {
    // Runs outside run, with no reopen, retry or on_error, because open_link uses it in the middle
    // of setup.
    QSqlQuery q(database());
    if (!q.exec(sql))
        throw to_db_error(q.lastError());
}

void Connection::raise(const DbError& error) {
    if (on_error)
        on_error(error);
    throw error;
}

QString Connection::literal(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return u"NULL"_s;
    // Bytes travel as a hex literal: the statement is text, and raw bytes above 0x7F would
    // not survive its UTF-8 encoding.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return bytes.isEmpty() ? u"''"_s : u"X'"_s + QString::fromLatin1(bytes.toHex()) + u"'"_s;
    }
    QSqlField field(u"v"_s, value.metaType());
    field.setValue(value);
    // Every other type gets the driver's own escaping, with string trimming off.
    return database().driver()->formatValue(field, false);
}

void Connection::reopen() {
    open_link();
    if (on_after_connect)
        on_after_connect();
}

void Connection::run(const QString& sql, const std::function<void(QSqlQuery&)>& consume) {
    // A closed connection opens on demand, as the program's statements expect: after a failed
    // login connect, the next statement reports the server's own reason.
    if (m_needs_reopen || !database().isOpen()) {
        try {
            reopen();
        } catch (const DbError& error) {
            raise(error);
        }
    }
    for (int attempt = 0;; ++attempt) {
        // Attempt 0 is the first send; a lost plain SELECT outside a transaction gets one more
        // pass of this loop, and a second loss raises.
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (q.exec(sql)) {
            consume(q);
            return;
        }
        const DbError error = to_db_error(q.lastError());
        q.clear();
        if (!error.is_connection_lost())
            raise(error);

        // on_connection_lost receives retry by reference and may change it before the decision
        // below.
        bool retry = attempt == 0 && !m_in_transaction && is_plain_select(sql);
        m_in_transaction = false;  // the server rolled it back with the session
        m_needs_reopen = true;
        if (on_connection_lost)
            on_connection_lost(retry);
        // m_needs_reopen stays true when this fails, so the next run tries to reopen first.
        try {
            reopen();
        } catch (const DbError&) {
            raise(error);  // the statement's own error; the next statement tries again
        }
        if (!retry)
            raise(error);
    }
}

void Connection::start_transaction() {
    run(u"START TRANSACTION"_s, [](QSqlQuery&) {});
    // Set only after START TRANSACTION succeeds, so a failed start leaves no transaction recorded.
    m_in_transaction = true;
}

void Connection::commit() {
    // Cleared before sending, so even a COMMIT that fails leaves no transaction recorded.
    m_in_transaction = false;
    run(u"COMMIT"_s, [](QSqlQuery&) {});
}

void Connection::rollback() {
    m_in_transaction = false;
    run(u"ROLLBACK"_s, [](QSqlQuery&) {});
}

qint64 Connection::session_id() {
    // Stays 0 when the statement returns no row.
    qint64 id = 0;
    run(u"SELECT CONNECTION_ID()"_s, [&](QSqlQuery& q) {
        if (q.next())
            id = q.value(0).toLongLong();
    });
    return id;
}

}  // namespace kora
