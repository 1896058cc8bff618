// SPDX-License-Identifier: MIT
#include "platform/query.h"

#include <QSqlQuery>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/sql_text.h"

using namespace Qt::StringLiterals;

namespace kora {

Query::Query(Connection& connection, QString sql)
    : m_connection(connection), m_sql(std::move(sql)) {}

void Query::set_sql(QString sql) {
    m_sql = std::move(sql);
    // Clearing the parameters means every bind must come after set_sql. Values bound for the old
    // text are dropped.
    m_params.clear();
}

// Lowercasing and dropping one leading colon make ":Kod", "kod" and "KOD" fill the same slot.
// Binding a name again replaces its value.
Query& Query::bind(const QString& name, const QVariant& value) {
    QString key = name.toLower();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    m_params.insert(key, value);
    return *this;
}

// substitute_parameters asks for each placeholder by name. A name missing from the bound keys
// throws DbError with code 0, and a bound value is turned into the connection's literal text.
QString Query::expanded_sql() const {
    return substitute_parameters(m_sql, [this](const QString& name) {
        const auto it = m_params.constFind(name);
        if (it == m_params.constEnd())
            throw DbError(0, u"Parametre bulunamadı: %1"_s.arg(name));
        return m_connection.literal(*it);
    });
}

// A failed expansion is passed to the connection's on_error first and then rethrown. The old
// result and cursor are left untouched, because they are reset only once expansion succeeds.
void Query::run(bool want_rows) {
    QString text;
    try {
        text = expanded_sql();
    } catch (const DbError& error) {
        if (m_connection.on_error)
            m_connection.on_error(error);
        throw;
    }
    m_result.clear();
    m_row = 0;
    m_started = false;
    // The callback records the affected rows and the insert id. Rows are copied only for open() on
    // a SELECT, so exec() always leaves the result empty.
    m_connection.run(text, [&](QSqlQuery& q) {
        m_rows_affected = q.numRowsAffected();
        m_last_insert_id = q.lastInsertId();
        if (want_rows && q.isSelect())
            m_result.read_from(q);
    });
}

void Query::open() {
    run(true);
}

void Query::exec() {
    run(false);
}

// This puts the cursor back in the state open() leaves, so the next next() stays on row 0.
bool Query::first() {
    m_row = 0;
    m_started = false;
    return m_result.row_count() > 0;
}

// With 2 rows: the 1st next() gives row 0 and true, the 2nd gives row 1 and true, the 3rd gives
// row 2 and false. Later calls stay at row 2 and keep returning false.
bool Query::next() {
    if (!m_started) {
        m_started = true;
        m_row = 0;
    } else if (m_row < m_result.row_count()) {
        ++m_row;
    }
    return m_row < m_result.row_count();
}

// Unlike column_of, this reports a missing field without throwing.
bool Query::has_field(const QString& name) const {
    return m_result.column_of(name) >= 0;
}

int Query::column_of(const QString& field) const {
    const int column = m_result.column_of(field);
    if (column < 0)
        throw DbError(0, u"Alan bulunamadı: %1"_s.arg(field));
    return column;
}

// Throws when the result is empty or the cursor has passed the last row.
void Query::check_row() const {
    if (m_row >= m_result.row_count())
        throw DbError(0, u"Okunacak kayıt yok."_s);
}

QVariant Query::value(int column) const {
    check_row();
    // Both value() and text() check the column range on their own, so a bad index throws instead
    // of reading outside the row.
    if (column < 0 || column >= m_result.column_count())
        throw DbError(0, u"Alan bulunamadı: %1"_s.arg(column));
    return m_result.value(m_row, column);
}

QVariant Query::value(const QString& field) const {
    return value(column_of(field));
}

QString Query::text(const QString& field) const {
    return text(column_of(field));
}

QString Query::text(int column) const {
    check_row();
    if (column < 0 || column >= m_result.column_count())
        throw DbError(0, u"Alan bulunamadı: %1"_s.arg(column));
    return m_result.text(m_row, column);
}

}  // namespace kora
