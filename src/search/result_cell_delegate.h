// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStyledItemDelegate>

#include "search/result_columns.h"

class QAbstractItemView;

namespace kora {

// How the cells of a result grid look beyond their text: the flag pictures, the stock
// colours kept on the selected row too, the focus highlight (silver and bold black on the
// selected row while the grid has the focus, only for columns that carry it), the "Ekle"
// button in every "Sepet" cell, and hints (the model's own, else the whole text of a cell
// too narrow for it).
class ResultCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    ResultCellDelegate(const QList<ResultColumn>& columns, QAbstractItemView* view);

    // Where a "Sepet" cell draws its button.
    static QRect add_button_rect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void add_clicked(const QModelIndex& index);

private:
    const ResultColumn& column(const QModelIndex& index) const;

    QList<ResultColumn> m_columns;
    QAbstractItemView* m_view;
};

}  // namespace kora
