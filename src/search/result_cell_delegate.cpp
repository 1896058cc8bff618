// SPDX-License-Identifier: MIT
#include "search/result_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "search/cell_icons.h"
#include "search/search_result_model.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

constexpr int add_button_width = 36;
const QColor focus_silver(192, 192, 192);

}  // namespace

// Keeps a copy of the column list, indexed by model column number. The view is kept so that paint
// can ask whether the grid itself has the focus.
ResultCellDelegate::ResultCellDelegate(const QList<ResultColumn>& columns, QAbstractItemView* view)
    : QStyledItemDelegate(view), m_columns(columns), m_view(view) {}

// The index's column must lie inside the list given to the constructor, because the lookup does
// not check the range.
const ResultColumn& ResultCellDelegate::column(const QModelIndex& index) const {
    return m_columns[index.column()];
}

// Example: a cell spanning x 100..299 and y 10..29 gives width 36 and the rect (264, 11, 35, 18),
// so the button sits flush right with a one-pixel inset at the top and bottom. In a cell 20 pixels
// wide the button takes the whole cell.
QRect ResultCellDelegate::add_button_rect(const QRect& cell) {
    const int width = qMin(add_button_width, cell.width());
    return QRect(cell.right() - width + 1, cell.top() + 1, width - 1, cell.height() - 2);
}

void ResultCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Works on a copy so the view's option stays untouched. initStyleOption fills the text, font
    // and brushes from the model's roles.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const ResultColumn& col = column(index);
    const bool selected = opt.state & QStyle::State_Selected;

    if (col.look == CellLook::StockNumber) {
        // The stock colour says more than the selection does.
        opt.state &= ~QStyle::State_Selected;
    } else if (col.focus_highlight && selected && m_view->hasFocus()) {
        // The selected state is cleared so that the style paints the silver brush instead of its
        // own selection colour.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = focus_silver;
        opt.font.setBold(true);
        opt.palette.setColor(QPalette::Text, Qt::black);
    }

    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The icon looks decide from the raw model value rather than from the formatted display text.
    const QString value = index.data(SearchResultModel::RawValueRole).toString();
    switch (col.look) {
        case CellLook::YeniIcon:
        case CellLook::ResimIcon:
        case CellLook::KampanyaIcon:
        case CellLook::StockStateIcon:
            // The text is cleared so the style draws only the background, selection and focus
            // frame, and the icon is then painted on top of them.
            opt.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            paint_cell_icon(painter, opt.rect, col.look, value);
            return;
        case CellLook::Basket: {
            // The text part ends one pixel left of the button so the two never overlap. The button
            // is only drawn here; clicks on it are handled in editorEvent.
            const QRect button = add_button_rect(opt.rect);
            QStyleOptionViewItem text_part = opt;
            text_part.rect.setRight(button.left() - 1);
            style->drawControl(QStyle::CE_ItemViewItem, &text_part, painter, widget);
            QStyleOptionButton push;
            push.rect = button;
            push.text = u"Ekle"_s;
            push.state = QStyle::State_Enabled | QStyle::State_Raised;
            push.palette = opt.palette;
            style->drawControl(QStyle::CE_PushButton, &push, painter, widget);
            return;
        }
        default:
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
    }
}

void ResultCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    // In a Basket cell an open editor is narrowed to stop left of the button, so the button stays
    // visible and clickable while editing.
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (column(index).look == CellLook::Basket) {
        QRect r = editor->geometry();
        r.setRight(add_button_rect(option.rect).left() - 1);
        editor->setGeometry(r);
    }
}

bool ResultCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Every left press, release or double click inside the button is consumed so the base class
    // starts no selection or editing there. Only the release emits add_clicked.
    if (column(index).look == CellLook::Basket &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            add_button_rect(option.rect).contains(mouse->position().toPoint())) {
            if (event->type() == QEvent::MouseButtonRelease)
                emit add_clicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool ResultCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Other help events and invalid indexes are left to the base class.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString hint = index.data(Qt::ToolTipRole).toString();
    // With no model hint, the display text becomes the hint only when it is wider than the cell
    // less 6 pixels. For example, a cell 100 wide and text 95 wide gives 95 > 94, so a hint is
    // shown. The width is measured with the option's font.
    if (hint.isEmpty()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetrics metrics(option.font);
        if (metrics.horizontalAdvance(text) > option.rect.width() - 6)
            hint = text;
    }
    if (hint.isEmpty()) {
        // Returning true after hiding removes a hint that is still showing from another cell.
        QToolTip::hideText();
        return true;
    }
    // Passing the cell rect makes the hint disappear once the mouse leaves the cell.
    QToolTip::showText(event->globalPos(), hint, view, option.rect);
    return true;
}

}  // namespace kora
