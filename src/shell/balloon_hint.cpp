// SPDX-License-Identifier: MIT
#include "shell/balloon_hint.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// Holds the balloon now on screen; QPointer becomes null when that balloon deletes itself on
// close.
QPointer<BalloonHint> open_balloon;
constexpr int icon_size = 24;
}  // namespace

BalloonHint::BalloonHint(QWidget* control, const QString& text)
    : QFrame(control->window(), Qt::ToolTip | Qt::FramelessWindowHint) {
    // Every close, whether by timer, button or a replacing balloon, deletes the balloon.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    setPalette(palette);

    auto* icon = new QLabel(this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon_size, icon_size));
    m_title = new QLabel(u"Eksik Bilgi"_s, this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_text = new QLabel(text, this);
    m_text->setTextFormat(Qt::PlainText);
    auto* close_button = new QToolButton(this);
    close_button->setObjectName(u"kapat"_s);
    close_button->setText(u"×"_s);
    close_button->setAutoRaise(true);
    // The close button never takes focus, so clicking it leaves the focus where the user was
    // typing.
    close_button->setFocusPolicy(Qt::NoFocus);
    connect(close_button, &QToolButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_title, 0, 1);
    layout->addWidget(close_button, 0, 2, Qt::AlignRight);
    layout->addWidget(m_text, 1, 1, 1, 2);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(shown_ms);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);

    adjustSize();
    // Anchored at the middle of the control's bottom edge: a control 200 wide and 24 high puts the
    // balloon's top-left at its local point (100, 24), mapped to screen coordinates.
    move(control->mapToGlobal(QPoint(control->width() / 2, control->height())));
}

BalloonHint* BalloonHint::show_for(QWidget* control, const QString& text) {
    // Closing the old balloon first keeps at most one on screen.
    if (open_balloon)
        open_balloon->close();
    auto* balloon = new BalloonHint(control, text);
    open_balloon = balloon;
    QApplication::beep();
    balloon->show();
    // The timer starts after show(), so the five seconds run from when the balloon appears.
    balloon->m_timer->start();
    return balloon;
}

BalloonHint* BalloonHint::current() {
    return open_balloon;
}

QString BalloonHint::title() const {
    return m_title->text();
}

QString BalloonHint::text() const {
    return m_text->text();
}

}  // namespace kora
