// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QSortFilterProxyModel>
#include <optional>

namespace kora {

class SearchResultModel;

// The header filters and the sorting of a result grid, between its memory table and its
// view. A filter keeps the rows whose shown text in that column equals the picked value;
// filters of several columns must all hold. Only columns whose column table entry carries a
// header filter can be filtered; sorting compares numbers as numbers.
class HeaderFilterProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HeaderFilterProxy(SearchResultModel& rows, QObject* parent = nullptr);

    bool filterable(int column) const;
    // The values a user picks from: the distinct shown texts of the column, in order.
    QStringList values(int column) const;
    // False, and nothing changes, for a column without a header filter.
    bool set_filter(int column, const QString& value);
    void clear_filter(int column);
    void clear_filters();
    std::optional<QString> filter(int column) const;

    // The memory table's row behind a shown row, -1 for none; and back.
    int source_row(int shown_row) const;
    int shown_row(int source_row) const;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SearchResultModel& m_rows;
    QHash<int, QString> m_filters;
};

}  // namespace kora
