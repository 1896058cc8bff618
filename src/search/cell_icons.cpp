// SPDX-License-Identifier: MIT
#include "search/cell_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// An unknown state yields an invalid QColor, which paints_icon takes to mean that no icon is
// drawn.
QColor stock_state_colour_of(const QString& state) {
    if (state == u"Var"_s)
        return QColor(0, 160, 0);
    if (state == u"Kritik"_s)
        return QColor(240, 140, 0);
    if (state == u"Yolda"_s)
        return QColor(0, 90, 200);
    if (state == u"Yok"_s)
        return QColor(210, 0, 0);
    return {};
}

void paint_disc(QPainter* p, const QRectF& box, const QColor& colour) {
    // The outline is the fill darkened to about 71 % brightness (1/1.4), so the disc keeps an edge
    // on a similar background.
    p->setPen(colour.darker(140));
    p->setBrush(colour);
    p->drawEllipse(box);
}

void paint_star(QPainter* p, const QRectF& box) {
    QPainterPath star;
    const QPointF c = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    // Ten points alternate outer and inner radii every 36 degrees, starting at -90 degrees, which
    // is straight up in screen coordinates, giving five points.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p->setPen(QColor(180, 120, 0));
    p->setBrush(QColor(255, 200, 0));
    p->drawPath(star);
}

void paint_camera(QPainter* p, const QRectF& box) {
    // The body fills the lower 70 % of the box from 25 % down; the small rectangle drawn next sits
    // on top of it.
    const QRectF body(box.left(), box.top() + box.height() * 0.25, box.width(), box.height() * 0.7);
    p->setPen(QColor(40, 60, 90));
    p->setBrush(QColor(90, 120, 170));
    p->drawRoundedRect(body, 2, 2);
    p->drawRect(QRectF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.1,
                       box.width() * 0.35, box.height() * 0.2));
    p->setBrush(Qt::white);
    // The lens is 55 % of the body height, centred on the body; e.g. a 14 px box gives a 9.8 px
    // body and a lens of about 5.4 px.
    const qreal lens = body.height() * 0.55;
    p->drawEllipse(QRectF(body.center().x() - lens / 2, body.center().y() - lens / 2, lens, lens));
}

void paint_campaign(QPainter* p, const QRectF& box) {
    paint_disc(p, box, QColor(220, 30, 30));
    QFont f = p->font();
    f.setBold(true);
    // The font follows the box but never drops below 6 px; e.g. a 14 px box gives 0.7 × 14 = 9.8,
    // rounded to 10 px.
    f.setPixelSize(qMax(6, qRound(box.height() * 0.7)));
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(box, Qt::AlignCenter, u"%"_s);
}

}  // namespace

// Each look accepts exactly one flag value, except the stock state look, which accepts any state
// stock_state_colour_of knows; every other look draws nothing.
bool paints_icon(CellLook look, const QString& value) {
    switch (look) {
        case CellLook::YeniIcon:
        case CellLook::ResimIcon:
            return value == u"E"_s;
        case CellLook::KampanyaIcon:
            return value == u"K"_s;
        case CellLook::StockStateIcon:
            return stock_state_colour_of(value).isValid();
        default:
            return false;
    }
}

void paint_cell_icon(QPainter* painter, const QRect& cell, CellLook look, const QString& value) {
    if (!paints_icon(look, value))
        return;
    // The side is the cell height minus 4, capped at 14 and never under 6; e.g. a 22 px row gives
    // 14, a 12 px row 8, a 7 px row 6.
    const int side = qMax(6, qMin(cell.height() - 4, 14));
    // The square is centred on the cell, so it sits in the middle whatever the column width.
    const QRectF box(cell.center().x() - side / 2.0, cell.center().y() - side / 2.0, side, side);
    // save and restore keep the pens, brushes, font and antialiasing set by the helpers out of the
    // grid's later painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (look) {
        case CellLook::YeniIcon:
            paint_star(painter, box);
            break;
        case CellLook::ResimIcon:
            paint_camera(painter, box);
            break;
        case CellLook::KampanyaIcon:
            paint_campaign(painter, box);
            break;
        case CellLook::StockStateIcon:
            paint_disc(painter, box, stock_state_colour_of(value));
            break;
        default:
            break;
    }
    painter->restore();
}

QPixmap stock_state_pixmap(const QString& state, int size) {
    // With the 4 px margin in paint_cell_icon, the default size of 12 gives a 14 px pixmap holding
    // a 10 px disc.
    QPixmap pixmap(size + 2, size + 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // An unknown state leaves the pixmap fully transparent, because paint_cell_icon returns before
    // drawing.
    paint_cell_icon(&painter, pixmap.rect(), CellLook::StockStateIcon, state);
    return pixmap;
}

}  // namespace kora
