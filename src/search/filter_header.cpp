// SPDX-License-Identifier: MIT
#include "search/filter_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "search/header_filter_proxy.h"

namespace kora {

namespace {

// Used both as the fixed height and in sizeHint, so layouts that ask for the hint get the same 31
// pixels.
constexpr int header_height = 31;
constexpr int button_width = 12;

}  // namespace

// Sections are clickable so that presses sort, and users cannot reorder columns.
FilterHeader::FilterHeader(HeaderFilterProxy& filters, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_filters(filters) {
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    setDefaultAlignment(Qt::AlignCenter);
    setFixedHeight(header_height);
}

QSize FilterHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(header_height);
    return size;
}

// The button is 12 pixels wide, ends at the section's right edge and is inset 2 pixels at top and
// bottom. For a section at x 100, width 80 and height 31, this gives x 167, y 2, width 12, height
// 27.
QRect FilterHeader::button_in(const QRect& section) const {
    return QRect(section.right() - button_width, section.top() + 2, button_width,
                 section.height() - 4);
}

// The section is placed at its viewport position so that the rectangle matches the scrolled points
// mousePressEvent tests. The empty rectangle for hidden or unfiltered columns contains no point.
QRect FilterHeader::filter_button_rect(int logical_index) const {
    if (!m_filters.filterable(logical_index) || isSectionHidden(logical_index))
        return {};
    const QRect section(sectionViewportPosition(logical_index), 0, sectionSize(logical_index),
                        height());
    return button_in(section);
}

void FilterHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    // The base class draws the caption and sort indicator first, and the arrow is drawn over them.
    QHeaderView::paintSection(painter, rect, logical_index);
    if (!m_filters.filterable(logical_index))
        return;
    const QRect button = button_in(rect);
    // Counts as active whenever a value is set for the column, even an empty one.
    const bool active = m_filters.filter(logical_index).has_value();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    const QPointF c = button.center();
    // A down-pointing triangle 8 pixels wide and 5 high, centred in the button.
    arrow.moveTo(c.x() - 4, c.y() - 2);
    arrow.lineTo(c.x() + 4, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 3);
    arrow.closeSubpath();
    // Filled blue while filtered; otherwise only outlined in the palette's Mid colour.
    const QColor colour = active ? QColor(0, 90, 200) : palette().color(QPalette::Mid);
    painter->setPen(colour);
    painter->setBrush(active ? colour : QColor(Qt::transparent));
    painter->drawPath(arrow);
    painter->restore();
}

void FilterHeader::mousePressEvent(QMouseEvent* event) {
    // Only a left press inside the button emits. It is accepted without calling the base class, so
    // that press does not sort. Every other press reaches the base class.
    const int logical = logicalIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && logical >= 0 &&
        filter_button_rect(logical).contains(event->position().toPoint())) {
        emit filter_button_clicked(logical);
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

}  // namespace kora
