// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

class QSqlQuery;

namespace kora {

// The rows of one result set, copied out of the driver as the server sent them (text) and
// turned into values only when a field is read. Reading a whole grid's rows through QtSql's
// own value() costs more than the network round trip, because it parses every number.
//
// Types of the values: whole numbers as qlonglong (qulonglong when unsigned), DECIMAL as
// its exact text (money never passes through a double here; callers convert what they
// compute with), FLOAT/DOUBLE as double, dates and times as QDate/QDateTime/QTime, binary
// strings as QByteArray, other text as QString, SQL NULL as an invalid QVariant.
class ResultSet {
public:
    enum class Kind : std::uint8_t {
        Integer,
        Unsigned,
        Decimal,
        Real,
        Text,
        Bytes,
        Date,
        DateTime,
        Time
    };

    // Takes the stored result of the statement `q` has just executed.
    void read_from(QSqlQuery& q);
    void clear();

    int row_count() const { return m_rows; }
    int column_count() const { return static_cast<int>(m_names.size()); }
    const QStringList& names() const { return m_names; }
    int column_of(const QString& name) const;  // -1 when the result has no such field

    bool is_null(int row, int column) const { return m_null[index(row, column)]; }
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    // The field as the server sent it, valid while the result set lives.
    QByteArrayView bytes(int row, int column) const;

private:
    size_t index(int row, int column) const {
        return static_cast<size_t>(row) * m_names.size() + static_cast<size_t>(column);
    }

    QStringList m_names;
    QHash<QString, int> m_columns;
    std::vector<Kind> m_kinds;
    // All fields of all rows in one buffer: field i is [m_offsets[i], m_offsets[i + 1]).
    // One allocation per result instead of one per field.
    QByteArray m_data;
    std::vector<qsizetype> m_offsets;
    std::vector<char> m_null;  // not vector<bool>: read once per field, bit access costs
    int m_rows = 0;
};

}  // namespace kora
