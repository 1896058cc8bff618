// SPDX-License-Identifier: MIT
#include "platform/query.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/sql_text.h"

using namespace Qt::StringLiterals;

namespace kora {

Query::Query(Connection& connection, QString sql)
    : m_connection(connection), m_sql(std::move(sql)) {}

void Query::set_sql(QString sql) {
    m_sql = std::move(sql);
    m_params.clear();
}

Query& Query::bind(const QString& name, const QVariant& value) {
    QString key = name.toLower();
    if (key.startsWith(u':')) key.remove(0, 1);
    m_params.insert(key, value);
    return *this;
}

QString Query::expanded_sql() const {
    return substitute_parameters(m_sql, [this](const QString& name) {
        const auto it = m_params.constFind(name);
        if (it == m_params.constEnd())
            throw DbError(0, u"Parametre bulunamadı: %1"_s.arg(name));
        return m_connection.literal(*it);
    });
}

void Query::run(bool want_rows) {
    QString text;
    try {
        text = expanded_sql();
    } catch (const DbError& error) {
        if (m_connection.on_error) m_connection.on_error(error);
        throw;
    }
    m_fields.clear();
    m_columns.clear();
    m_rows.clear();
    m_row = 0;
    m_started = false;
    m_connection.run(text, [&](QSqlQuery& q) {
        m_rows_affected = q.numRowsAffected();
        m_last_insert_id = q.lastInsertId();
        if (!want_rows || !q.isSelect()) return;
        const QSqlRecord record = q.record();
        const int count = record.count();
        for (int i = 0; i < count; ++i) {
            m_fields.append(record.fieldName(i));
            // The first of two equal names wins, as a by-name lookup would find it.
            m_columns.insert(record.fieldName(i).toLower(), i);
        }
        if (q.size() > 0) m_rows.reserve(static_cast<size_t>(q.size()));
        while (q.next()) {
            QList<QVariant> row;
            row.reserve(count);
            for (int i = 0; i < count; ++i) row.append(q.value(i));
            m_rows.push_back(std::move(row));
        }
    });
}

void Query::open() { run(true); }

void Query::exec() { run(false); }

bool Query::first() {
    m_row = 0;
    m_started = true;
    return !m_rows.empty();
}

bool Query::next() {
    if (!m_started) {
        m_started = true;
        m_row = 0;
    } else if (m_row < m_rows.size()) {
        ++m_row;
    }
    return m_row < m_rows.size();
}

bool Query::has_field(const QString& name) const { return m_columns.contains(name.toLower()); }

int Query::column_of(const QString& field) const {
    const auto it = m_columns.constFind(field.toLower());
    if (it == m_columns.constEnd())
        throw DbError(0, u"Alan bulunamadı: %1"_s.arg(field));
    return *it;
}

QVariant Query::value(int column) const {
    if (m_row >= m_rows.size()) throw DbError(0, u"Okunacak kayıt yok."_s);
    const QList<QVariant>& row = m_rows[m_row];
    if (column < 0 || column >= row.size())
        throw DbError(0, u"Alan bulunamadı: %1"_s.arg(column));
    return row[column];
}

QVariant Query::value(const QString& field) const { return value(column_of(field)); }

}  // namespace kora
