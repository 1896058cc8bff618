// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

namespace kora {

// The suggestions grid: product name and supplier, no headers, lines or scroll bars, whole
// rows. Enter or a double-click picks the focused row; Up on the first row hands the focus
// back to the box; the mouse entering it gives it the focus. Empty, it shows "Zet".
class SuggestionsView final : public QTableView {
    Q_OBJECT
public:
    explicit SuggestionsView(QWidget* parent = nullptr);

signals:
    void picked(int row);
    void leave_upwards();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kora
