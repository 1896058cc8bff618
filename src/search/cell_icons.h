// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include "search/result_columns.h"

class QPainter;

namespace kora {

// The small pictures the result grids draw instead of a flag's text: a star for a new item
// ("E"), a camera for an item with a picture ("E"), a per cent badge for a campaign item
// ("K"), and a coloured disc per stock state ("Var" green, "Kritik" orange, "Yolda" blue,
// "Yok" red). Any other value draws nothing. Drawn rather than loaded, so the grids need no
// image files.
bool paints_icon(CellLook look, const QString& value);
void paint_cell_icon(QPainter* painter, const QRect& cell, CellLook look, const QString& value);

// The stock state disc on its own, for the legend beside the grid.
QPixmap stock_state_pixmap(const QString& state, int size = 12);

}  // namespace kora
