// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace kora {

// Swallows right-button presses and double clicks aimed anywhere inside the embedded
// browsers below `root`, so that no page can offer its context menu; the basket's own
// browser "sepet_browser" keeps them. Install it on the application.
class RightClickFilter final : public QObject {
    Q_OBJECT
public:
    explicit RightClickFilter(QWidget* root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_root;
};

}  // namespace kora
