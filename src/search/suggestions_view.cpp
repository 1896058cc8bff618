// SPDX-License-Identifier: MIT
#include "search/suggestions_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kora {

SuggestionsView::SuggestionsView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit picked(index.row()); });
}

void SuggestionsView::keyPressEvent(QKeyEvent* event) {
    // With no current index the row is -1, so Enter then falls through to the table, while Up
    // counts as being on the first row and leaves upwards.
    const int row = currentIndex().row();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && row >= 0) {
        emit picked(row);
        return;
    }
    if (event->key() == Qt::Key_Up && row <= 0) {
        emit leave_upwards();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SuggestionsView::enterEvent(QEnterEvent* event) {
    QTableView::enterEvent(event);
    // Merely moving the mouse over the grid takes the keyboard focus.
    setFocus(Qt::MouseFocusReason);
}

void SuggestionsView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The placeholder is drawn over the table's own painting only when there is no model or it has
    // no rows.
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, u"Zet"_s);
}

}  // namespace kora
