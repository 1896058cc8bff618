// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <Qt>

namespace kora {

// Who sees a column of the result grids.
enum class ColumnAudience { Everyone, Hidden, Dealers, Salespeople };

// How a cell shows its value.
enum class CellLook {
    Text,
    YeniIcon,        // an icon for "E"
    ResimIcon,       // an icon for "E"
    KampanyaIcon,    // an icon for "K"
    StockStateIcon,  // one icon per "Var", "Yok", "Yolda", "Kritik"
    StockNumber,     // the number on the stock-state colour
    Basket,          // the quantity cell with its "Ekle" button
};

// One column of a result grid: everything the grid needs to know about it in one place.
struct ResultColumn {
    QString caption;  // may hold a line break
    QString field;
    ColumnAudience audience = ColumnAudience::Everyone;
    CellLook look = CellLook::Text;
    QString format;  // display format of numbers ("0", ",0.00;-,0.00"), empty: as sent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool header_filter = false;
    bool bold = false;  // bold Tahoma content
    bool focus_highlight = false;
    bool sortable = true;
    bool in_column_chooser = true;
};

// The result grid's columns, in order.
const QList<ResultColumn>& result_grid_columns();
// The equivalents grid's columns, in order.
const QList<ResultColumn>& equivalents_grid_columns();

// Whether a user of this kind sees the column.
bool column_visible(const ResultColumn& column, bool salesperson);

}  // namespace kora
