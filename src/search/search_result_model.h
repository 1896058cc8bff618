// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include "platform/result_set.h"
#include "search/result_columns.h"

namespace kora {

// The memory table of a search (klasik_arama_temp) as a grid model: the priced rows the last
// search returned, shown through one column table. The rows are the server's; the only cell
// a user may change is the basket quantity ("Sepet"), which lives here until the add takes it.
class SearchResultModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Extra roles the grid's delegate reads.
    enum Role { FieldRole = Qt::UserRole + 1, LookRole, RawValueRole };

    explicit SearchResultModel(const QList<ResultColumn>& columns, QObject* parent = nullptr);

    // Replaces the rows (a new search) or empties the table (nullptr: "F3 Temizle").
    void load(ResultSet rows);
    void clear();
    bool is_open() const { return m_open; }

    // The value of `field` in `row` as the server sent it; invalid when there is no such row
    // or field.
    QVariant field(int row, const QString& field) const;
    const QList<ResultColumn>& columns() const { return m_columns; }
    int column_of(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString display(const ResultColumn& column, const QVariant& value) const;

    QList<ResultColumn> m_columns;
    QList<int> m_source_columns;  // result column of each grid column, -1 when absent
    ResultSet m_rows;
    QHash<int, QVariant> m_basket;  // typed quantities by row
    bool m_open = false;
};

// A number in the grids' display formats: "0" (no decimals), "#,##0" (thousands separator),
// ",0.00;-,0.00" (two decimals with separators); Turkish separators. Anything else as sent.
QString format_grid_number(const QVariant& value, const QString& format);

}  // namespace kora
