// SPDX-License-Identifier: MIT
#include "shell/waiting_frame.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kora {

WaitingFrame::WaitingFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(u"bekle1"_s);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(u"Lütfen Bekleyiniz..."_s, this);
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    text->setFont(font);
    layout->addWidget(text);
    // A fixed size keeps width() and height() constant, so centre() always places the frame the
    // same way.
    setFixedSize(260, 80);
    hide();
    // The parent is dereferenced here, so it must not be null. Filtering its events lets a parent
    // resize re-centre the frame.
    parent->installEventFilter(this);
}

void WaitingFrame::start() {
    centre();
    show();
    raise();
    // User input is excluded, so the frame paints without a click reaching the window before the
    // caller blocks.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitingFrame::centre() {
    const QWidget* p = parentWidget();
    // Example: an 800 × 600 parent puts the 260 × 80 frame at (270, 260). A parent narrower than
    // the frame gives a negative x.
    move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

bool WaitingFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centre();
    // Passes the base result through, so the resize still reaches the parent.
    return QFrame::eventFilter(watched, event);
}

}  // namespace kora
