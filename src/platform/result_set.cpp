// SPDX-License-Identifier: MIT
#include "platform/result_set.h"

#include <mysql.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>
#include <cstring>

#include "platform/db_error.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Compared with a field's charsetnr in kind_of: string and blob columns carrying this number read
// as Bytes, the rest of those types as Text.
constexpr unsigned binary_charset = 63;

// Chooses how value() and text() will convert a column, from the driver's field type and flags.
// Integer types split on UNSIGNED_FLAG, and any type not listed falls back to Text, so its fields
// come out as UTF-8 strings.
ResultSet::Kind kind_of(const MYSQL_FIELD& f) {
    switch (f.type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
            return (f.flags & UNSIGNED_FLAG) ? ResultSet::Kind::Unsigned : ResultSet::Kind::Integer;
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
            return ResultSet::Kind::Decimal;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
            return ResultSet::Kind::Real;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_NEWDATE:
            return ResultSet::Kind::Date;
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP:
            return ResultSet::Kind::DateTime;
        case MYSQL_TYPE_TIME:
            return ResultSet::Kind::Time;
        // BIT is Bytes whatever its charsetnr.
        case MYSQL_TYPE_BIT:
            return ResultSet::Kind::Bytes;
        case MYSQL_TYPE_TINY_BLOB:
        case MYSQL_TYPE_MEDIUM_BLOB:
        case MYSQL_TYPE_LONG_BLOB:
        case MYSQL_TYPE_BLOB:
        case MYSQL_TYPE_STRING:
        case MYSQL_TYPE_VAR_STRING:
        case MYSQL_TYPE_VARCHAR:
            return f.charsetnr == binary_charset ? ResultSet::Kind::Bytes : ResultSet::Kind::Text;
        default:
            return ResultSet::Kind::Text;
    }
}

// Takes the client library's result pointer out of the QVariant that QtSql's handle() returns. Any
// other type name, including a query with no result object, throws DbError with code 0. The
// pointer itself may be null, which read_from treats as an empty result.
MYSQL_RES* stored_result(QSqlQuery& q) {
    const QVariant handle = q.result() ? q.result()->handle() : QVariant();
    // Qt 6 names the registered type after the struct, older builds after the typedef.
    const char* type = handle.isValid() ? handle.typeName() : "";
    if (qstrcmp(type, "MYSQL_RES*") != 0 && qstrcmp(type, "st_mysql_res*") != 0)
        throw DbError(0,
                      u"Sürücünün sonuç kümesine ulaşılamadı (%1)."_s.arg(QLatin1StringView(type)));
    // The variant holds the pointer itself, so constData() points at a MYSQL_RES* and is
    // dereferenced once.
    return *static_cast<MYSQL_RES* const*>(handle.constData());
}

}  // namespace

void ResultSet::clear() {
    m_names.clear();
    m_columns.clear();
    m_kinds.clear();
    m_data.clear();
    m_offsets.clear();
    m_null.clear();
    m_rows = 0;
}

void ResultSet::read_from(QSqlQuery& q) {
    // Cleared first, so a throw from stored_result or a null result leaves no rows from the
    // previous statement.
    clear();
    MYSQL_RES* res = stored_result(q);
    if (!res)
        return;
    const unsigned columns = mysql_num_fields(res);
    const MYSQL_FIELD* fields = mysql_fetch_fields(res);
    for (unsigned i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(fields[i].name, fields[i].name_length);
        m_names.append(name);
        // The first of two equal names wins, as a by-name lookup finds it.
        m_columns.insert(name.toLower(), static_cast<int>(i));
        m_kinds.push_back(kind_of(fields[i]));
    }
    // Two walks over the stored rows: sizes first, then one copy into a buffer of the
    // right size. The rows are already in client memory, so walking them is cheap.
    const auto rows = static_cast<size_t>(mysql_num_rows(res));
    // One null flag and one start offset per cell, plus a final end offset: 3 rows of 4 columns
    // give 12 flags and 13 offsets.
    const size_t cells = rows * columns;
    m_null.resize(cells);
    m_offsets.resize(cells + 1);
    qsizetype total = 0;
    size_t k = 0;
    // Rewinds the stored rows so the walk starts at the first row; the second walk needs the same
    // rewind because the first one used the rows up.
    mysql_data_seek(res, 0);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long* lengths = mysql_fetch_lengths(res);
        for (unsigned i = 0; i < columns; ++i, ++k) {
            m_offsets[k] = total;
            // A NULL field reports length 0, the same as an empty string, so this flag is the only
            // way is_null tells them apart.
            m_null[k] = row[i] == nullptr;
            // Example: two rows whose field lengths are 2, 0, 3 and 1, 4, 0 give offsets 0, 2, 2,
            // 5, 6, 10 and an end offset of 10.
            total += static_cast<qsizetype>(lengths[i]);
        }
    }
    m_offsets[cells] = total;
    m_data.resize(total);
    char* out = m_data.data();
    k = 0;
    mysql_data_seek(res, 0);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        for (unsigned i = 0; i < columns; ++i, ++k) {
            // Lengths come from the offsets of the first walk, so no second mysql_fetch_lengths
            // call is needed; empty and NULL fields copy nothing.
            const qsizetype length = m_offsets[k + 1] - m_offsets[k];
            if (length > 0)
                std::memcpy(out + m_offsets[k], row[i], static_cast<size_t>(length));
        }
    }
    m_rows = static_cast<int>(rows);
}

int ResultSet::column_of(const QString& name) const {
    // Lower-cases the name as read_from did, so lookups ignore case; a missing name gives -1.
    return m_columns.value(name.toLower(), -1);
}

QByteArrayView ResultSet::bytes(int row, int column) const {
    // Row and column must lie within row_count() and column_count(). The view points into m_data
    // and lasts until the next clear() or read_from().
    const size_t i = index(row, column);
    return QByteArrayView(m_data.constData() + m_offsets[i], m_offsets[i + 1] - m_offsets[i]);
}

QString ResultSet::text(int row, int column) const {
    if (is_null(row, column))
        return {};
    // Binary fields decode as Latin-1, one character per byte, so no byte is lost to UTF-8
    // replacement.
    if (m_kinds[static_cast<size_t>(column)] == Kind::Bytes)
        return QString::fromLatin1(bytes(row, column));
    return QString::fromUtf8(bytes(row, column));
}

QVariant ResultSet::value(int row, int column) const {
    if (is_null(row, column))
        return {};
    const QByteArrayView cell = bytes(row, column);
    const auto latin1 = [&cell] { return QString::fromLatin1(cell); };
    switch (m_kinds[static_cast<size_t>(column)]) {
        // Numbers are parsed from the server's decimal text; text that does not parse gives 0.
        case Kind::Integer:
            return cell.toLongLong();
        case Kind::Unsigned:
            return cell.toULongLong();
        case Kind::Real:
            return cell.toDouble();
        case Kind::Bytes:
            return cell.toByteArray();
        case Kind::Date:
            return QDate::fromString(latin1(), Qt::ISODate);
        case Kind::DateTime:
            // The server puts a blank between date and time; replacing it with T gives the ISO
            // form the parser expects, fractional seconds included.
            return QDateTime::fromString(latin1().replace(u' ', u'T'), Qt::ISODateWithMs);
        case Kind::Time:
            return QTime::fromString(latin1(), Qt::ISODateWithMs);
        // DECIMAL stays as its exact text, so no digits are lost to a double.
        case Kind::Decimal:
        case Kind::Text:
            return QString::fromUtf8(cell);
    }
    // Reached only when m_kinds holds a value outside the enum, and then gives an invalid
    // QVariant.
    return {};
}

}  // namespace kora
