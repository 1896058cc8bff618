// SPDX-License-Identifier: MIT
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "platform/db_error.h"

class QSqlQuery;
class QSqlError;

namespace kora {

struct ConnectionSettings {
    QString host;
    int port = 3306;
    QString unix_socket;  // tests and tools only; the program always goes over TCP
    QString database;
    QString user;
    QString password;
    // Without these a black-holed link would hang the program for ever.
    int connect_timeout_s = 10;
    int read_timeout_s = 60;
    int write_timeout_s = 60;
    bool compress = true;
};

// The program's one database connection (MyConnection1) and the only code that talks to QtSql.
//
// Contract:
// - Statements run on the text protocol (Query substitutes its parameters with the driver's own
//   escaping), because the driver's prepared path cannot run CALL with result sets.
// - Every error is raised as DbError, after on_error has seen it.
// - A lost link (2006/2013) is reported once through on_connection_lost, then the connection
//   is opened again at once (firing on_after_connect). The failed statement is sent again
//   once, and only when it is a plain SELECT outside a transaction; otherwise its error is
//   raised. If the reopening fails, the next statement tries again, without a second report.
// - There is no silent reconnect: the driver's own reconnect option stays off, because it
//   would drop the transaction and the session state without telling anyone.
class Connection {
public:
    explicit Connection(QString name = QStringLiteral("MyConnection1"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return m_name; }
    ConnectionSettings& settings() { return m_settings; }
    const ConnectionSettings& settings() const { return m_settings; }

    void connect();  // throws DbError
    void disconnect();
    bool connected() const;

    void start_transaction();
    void commit();
    void rollback();
    bool in_transaction() const { return m_in_transaction; }

    // The driver's literal for a value; used by Query to fill in parameters.
    QString literal(const QVariant& value) const;

    // Runs one statement (parameters already filled in) and hands the executed query to
    // `consume` before anything else can run on the connection.
    void run(const QString& sql, const std::function<void(QSqlQuery&)>& consume);

    // Id of the server session, for diagnostics and tests.
    qint64 session_id();

    std::function<void()> on_after_connect;
    std::function<void(const DbError&)> on_error;
    std::function<void(bool& retry)> on_connection_lost;

private:
    QSqlDatabase database() const;
    void open_link();  // opens and prepares the session; throws DbError, fires nothing
    void reopen();
    void execute_control(const QString& sql);
    [[noreturn]] void raise(const DbError& error);

    QString m_name;
    ConnectionSettings m_settings;
    bool m_in_transaction = false;
    bool m_needs_reopen = false;
};

DbError to_db_error(const QSqlError& error);

}  // namespace kora
