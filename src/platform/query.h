// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/result_set.h"

namespace kora {

class Connection;

// A short-lived statement on the connection: set the text, bind the `:d_` parameters, then
// open() for a result set or exec() for none. open() reads the whole first result set into
// memory and frees the server result at once, so a caller may run other statements while it
// walks the rows (as it must when a CALL's rows drive further statements).
//
// Reading a field that the result does not have raises DbError: a renamed column must fail
// loudly rather than read as empty.
class Query {
public:
    explicit Query(Connection& connection, QString sql = {});

    void set_sql(QString sql);
    const QString& sql() const { return m_sql; }

    // `name` without the colon; names are case-insensitive. A parameter may appear many
    // times in the text. An unbound parameter is an error, never a silent NULL.
    Query& bind(const QString& name, const QVariant& value);

    // The text as it is sent, parameters filled in with the driver's literals.
    QString expanded_sql() const;

    void open();
    void exec();

    bool is_empty() const { return m_result.row_count() == 0; }
    int row_count() const { return m_result.row_count(); }
    int rows_affected() const { return m_rows_affected; }
    QVariant last_insert_id() const { return m_last_insert_id; }

    // Cursor: after open() the current row is the first one, so a single-row answer is read
    // with value() at once. The first next() after open() or first() stays on that row and
    // reports whether it exists, so `while (q.next())` visits every row exactly once.
    bool first();
    bool next();
    bool at_end() const { return m_row >= m_result.row_count(); }

    const QStringList& field_names() const { return m_result.names(); }
    // Hands the rows over (to a memory table of a window); the query is empty afterwards.
    ResultSet take_result() { return std::exchange(m_result, ResultSet()); }
    bool has_field(const QString& name) const;
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    QString text(const QString& field) const;
    QString text(int column) const;
    int integer(const QString& field) const { return value(field).toInt(); }
    double number(const QString& field) const { return value(field).toDouble(); }

private:
    int column_of(const QString& field) const;
    void check_row() const;
    void run(bool want_rows);

    Connection& m_connection;
    QString m_sql;
    QHash<QString, QVariant> m_params;
    ResultSet m_result;
    int m_row = 0;
    bool m_started = false;
    int m_rows_affected = -1;
    QVariant m_last_insert_id;
};

}  // namespace kora
