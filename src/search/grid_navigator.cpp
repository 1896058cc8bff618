// SPDX-License-Identifier: MIT
#include "search/grid_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <functional>

#include "search/header_filter_proxy.h"
#include "search/result_grid_view.h"

using namespace Qt::StringLiterals;

namespace kora {

GridNavigator::GridNavigator(ResultGridView* grid, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_info(new QLabel(this)) {
    setObjectName(grid->objectName() + u"_navigator"_s);
    m_info->setObjectName(u"bilgi_paneli"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Each button computes its target row at click time, so previous and next use the row that is
    // current when pressed.
    const auto button = [this, layout](const QString& text, const QString& hint,
                                       std::function<int()> target) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, target] { move_to(target()); });
        layout->addWidget(b);
    };
    // Navigation and counts use the proxy, so rows are counted in filtered and sorted order, not
    // memory table order.
    HeaderFilterProxy* shown = &grid->filters();
    button(u"|◀"_s, u"İlk Kayıt"_s, [] { return 0; });
    // With no current index row() is -1. Previous then asks for -2 and next for 0, and move_to
    // clamps both to the first row.
    button(u"◀"_s, u"Önceki Kayıt"_s, [grid] { return grid->currentIndex().row() - 1; });
    button(u"▶"_s, u"Sonraki Kayıt"_s, [grid] { return grid->currentIndex().row() + 1; });
    button(u"▶|"_s, u"Son Kayıt"_s, [shown] { return shown->rowCount() - 1; });
    layout->addSpacing(8);
    layout->addWidget(m_info);
    layout->addStretch();

    // The info follows focus changes and every way the shown rows can change: reset, inserts,
    // removals, and layout changes from sorting.
    connect(grid, &ResultGridView::current_row_changed, this, &GridNavigator::update_info);
    connect(shown, &QAbstractItemModel::modelReset, this, &GridNavigator::update_info);
    connect(shown, &QAbstractItemModel::rowsInserted, this, &GridNavigator::update_info);
    connect(shown, &QAbstractItemModel::rowsRemoved, this, &GridNavigator::update_info);
    connect(shown, &QAbstractItemModel::layoutChanged, this, &GridNavigator::update_info);
    update_info();
}

QString GridNavigator::info() const {
    return m_info->text();
}

// Clamps into the shown rows: with 5 rows, 7 becomes 4 and -2 becomes 0. The column is kept, or
// column 0 when nothing is current. Nothing happens on an empty grid.
void GridNavigator::move_to(int shown_row) {
    const int count = m_grid->filters().rowCount();
    if (count == 0)
        return;
    const int row = qBound(0, shown_row, count - 1);
    const int column = qMax(0, m_grid->currentIndex().column());
    m_grid->setCurrentIndex(m_grid->filters().index(row, column));
}

void GridNavigator::update_info() {
    const int count = m_grid->filters().rowCount();
    // The focused row is shown 1-based, so the third of ten rows reads "Aktif Kayıt : 3 / Toplam
    // Kayıt : 10". With rows but no current index, row() + 1 is 0.
    const int focused = count == 0 ? 0 : m_grid->currentIndex().row() + 1;
    m_info->setText(u"Aktif Kayıt : %1 / Toplam Kayıt : %2"_s.arg(focused).arg(count));
}

}  // namespace kora
