// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace kora {

// The missing-input balloon: a small window below and to the right of a control with a
// warning icon, the title "Eksik Bilgi", the text and a close button. It goes away by itself
// after five seconds, does not take the focus and does not block; a new balloon replaces the
// one still showing.
class BalloonHint : public QFrame {
    Q_OBJECT
public:
    static constexpr int shown_ms = 5000;

    // Shows a balloon pointing at `control` and returns it (it deletes itself when it goes).
    static BalloonHint* show_for(QWidget* control, const QString& text);
    static BalloonHint* current();

    QString title() const;
    QString text() const;
    QTimer* timer() const { return m_timer; }

private:
    BalloonHint(QWidget* control, const QString& text);

    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QTimer* m_timer = nullptr;
};

}  // namespace kora
