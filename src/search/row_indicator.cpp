// SPDX-License-Identifier: MIT
#include "search/row_indicator.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionHeader>

namespace kora {

RowIndicator::RowIndicator(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setFixedWidth(14);
    setSectionsClickable(true);
    setHighlightSections(false);
}

// Each section gets the normal header background; only the section whose logical index equals the
// parent view's current row also gets an arrow, and none is drawn if the parent is not an item
// view.
void RowIndicator::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logical_index;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
    if (!view || view->currentIndex().row() != logical_index)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect).center();
    QPainterPath arrow;
    // A right-pointing triangle 6 px wide and 8 px tall, centred in the section, with its tip at
    // the centre plus 3 px in x.
    arrow.moveTo(c.x() - 3, c.y() - 4);
    arrow.lineTo(c.x() + 3, c.y());
    arrow.lineTo(c.x() - 3, c.y() + 4);
    arrow.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPath(arrow);
    painter->restore();
}

}  // namespace kora
