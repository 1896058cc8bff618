// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

namespace kora {

// The waiting frame shown over a window while a long load blocks it. It keeps itself in the
// middle of its parent and above its siblings.
class WaitingFrame final : public QFrame {
    Q_OBJECT
public:
    explicit WaitingFrame(QWidget* parent);

    // Shows the frame and lets it paint before the caller blocks.
    void start();
    void stop() { hide(); }
    void centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kora
