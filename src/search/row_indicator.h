// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

namespace kora {

// The row indicator of a result grid: a narrow column left of the rows that marks the
// focused row with an arrow instead of showing row numbers.
class RowIndicator final : public QHeaderView {
    Q_OBJECT
public:
    explicit RowIndicator(QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
};

}  // namespace kora
