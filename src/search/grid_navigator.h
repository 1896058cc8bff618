// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace kora {

class ResultGridView;

// The navigator under a result grid: first, previous, next and last row, and the info panel
// "Aktif Kayıt : n / Toplam Kayıt : m" (the focused row counted from 1, and the rows the
// grid shows; 0 and 0 without rows).
class GridNavigator final : public QWidget {
    Q_OBJECT
public:
    explicit GridNavigator(ResultGridView* grid, QWidget* parent = nullptr);

    QString info() const;

private:
    void move_to(int shown_row);
    void update_info();

    ResultGridView* m_grid;
    QLabel* m_info;
};

}  // namespace kora
