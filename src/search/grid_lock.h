// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace kora {

// The lock of a grid that is being refilled: "Lütfen Bekleyiniz..." over the darkened grid,
// which takes no input and does not repaint until it is unlocked. The cover paints itself
// before lock() returns, because the caller blocks the window next.
class GridLock final : public QWidget {
    Q_OBJECT
public:
    explicit GridLock(QWidget* grid);

    void lock();
    void unlock();
    bool locked() const { return !isHidden(); }
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kora
