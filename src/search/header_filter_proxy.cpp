// SPDX-License-Identifier: MIT
#include "search/header_filter_proxy.h"

#include <QCollator>
#include <QSet>

#include "search/search_result_model.h"

namespace kora {

// Sorting uses the raw value role, while filters and picked values use the displayed text.
HeaderFilterProxy::HeaderFilterProxy(SearchResultModel& rows, QObject* parent)
    : QSortFilterProxyModel(parent), m_rows(rows) {
    setSourceModel(&rows);
    setSortRole(SearchResultModel::RawValueRole);
    // A new search starts without filters, whatever the last one had.
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_filters.clear(); });
}

// Decided by the memory table's column entries; an out-of-range column is never filterable.
bool HeaderFilterProxy::filterable(int column) const {
    return column >= 0 && column < m_rows.columns().size() &&
           m_rows.columns()[column].header_filter;
}

// Collected from every row of the memory table, regardless of other active filters. Values are
// distinct by exact text, and an empty text counts as a value.
QStringList HeaderFilterProxy::values(int column) const {
    QStringList out;
    if (column < 0 || column >= m_rows.columnCount())
        return out;
    QSet<QString> seen;
    for (int r = 0; r < m_rows.rowCount(); ++r) {
        const QString text = m_rows.index(r, column).data().toString();
        if (!seen.contains(text)) {
            seen.insert(text);
            out.append(text);
        }
    }
    // Turkish collation puts, for example, "Ç" right after "C" instead of after "Z" as code-point
    // order would.
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::sort(out.begin(), out.end(), collator);
    return out;
}

bool HeaderFilterProxy::set_filter(int column, const QString& value) {
    if (!filterable(column))
        return false;
    // Replaces any earlier value of the column, so each column holds at most one value.
    m_filters.insert(column, value);
    // Re-runs filterAcceptsRow over all rows with the new set.
    invalidateRowsFilter();
    return true;
}

void HeaderFilterProxy::clear_filter(int column) {
    // Does nothing when there is nothing to remove, so the rows are not filtered again for no
    // change.
    if (!m_filters.contains(column))
        return;
    m_filters.remove(column);
    invalidateRowsFilter();
}

void HeaderFilterProxy::clear_filters() {
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    invalidateRowsFilter();
}

std::optional<QString> HeaderFilterProxy::filter(int column) const {
    const auto it = m_filters.constFind(column);
    if (it == m_filters.constEnd())
        return std::nullopt;
    return *it;
}

int HeaderFilterProxy::source_row(int shown_row) const {
    if (shown_row < 0 || shown_row >= rowCount())
        return -1;
    // Mapped through column 0; the row is the same for every column.
    return mapToSource(index(shown_row, 0)).row();
}

int HeaderFilterProxy::shown_row(int source) const {
    if (source < 0 || source >= m_rows.rowCount())
        return -1;
    // Also -1 when the source row is filtered out, because mapFromSource then gives an invalid
    // index.
    return mapFromSource(m_rows.index(source, 0)).row();
}

// Every filter must match the cell's display text exactly. With no filters every row passes.
bool HeaderFilterProxy::filterAcceptsRow(int source_row, const QModelIndex& parent) const {
    for (auto it = m_filters.constBegin(); it != m_filters.constEnd(); ++it) {
        if (m_rows.index(source_row, it.key(), parent).data().toString() != it.value())
            return false;
    }
    return true;
}

bool HeaderFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    bool a_number = false;
    bool b_number = false;
    const double x = a.toDouble(&a_number);
    const double y = b.toDouble(&b_number);
    // When both values convert to numbers they are compared as numbers, so 9 sorts before 10,
    // where text order would put "10" first. Numeric strings convert too.
    if (a_number && b_number)
        return x < y;
    // Built once on first use and then shared by all comparisons.
    static const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    return collator.compare(a.toString(), b.toString()) < 0;
}

}  // namespace kora
