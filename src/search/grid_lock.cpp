// SPDX-License-Identifier: MIT
#include "search/grid_lock.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kora {

// A hidden child of the grid. It watches the grid so it can follow resizes while locked.
GridLock::GridLock(QWidget* grid) : QWidget(grid) {
    setObjectName(u"bekle"_s);
    hide();
    grid->installEventFilter(this);
}

QString GridLock::text() const {
    return u"Lütfen Bekleyiniz..."_s;
}

// Covers the whole grid and stops the viewport from updating, so the grid does not redraw
// underneath. raise() puts the cover above the viewport, and repaint() draws it at once instead of
// queueing it.
void GridLock::lock() {
    QWidget* grid = parentWidget();
    setGeometry(grid->rect());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(grid))
        area->viewport()->setUpdatesEnabled(false);
    show();
    raise();
    repaint();
}

// Updates are turned back on and one update is queued, so changes made while locked get drawn.
void GridLock::unlock() {
    hide();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parentWidget())) {
        area->viewport()->setUpdatesEnabled(true);
        area->viewport()->update();
    }
}

void GridLock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Black at alpha 110 of 255 darkens the grid but leaves it visible.
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    QFont f = font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    p.setFont(f);
    // A 240 by 60 box, moved so that its centre is the cover's centre.
    const QRect box = QRect(0, 0, 240, 60).translated(rect().center() - QPoint(120, 30));
    p.fillRect(box, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.drawText(box, Qt::AlignCenter, text());
}

bool GridLock::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes while locked matter, because lock() sets the geometry again anyway. The base
    // result is returned, so the grid still gets its resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize && locked())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace kora
