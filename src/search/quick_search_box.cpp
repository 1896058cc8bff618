// SPDX-License-Identifier: MIT
#include "search/quick_search_box.h"

#include <QKeyEvent>

#include "search/quick_search.h"

using namespace Qt::StringLiterals;

namespace kora {

QuickSearchBox::QuickSearchBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(u"hizli_arama"_s);
}

void QuickSearchBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Enter is consumed without the base class, so QLineEdit's own return handling does not
        // run.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit search_requested();
            event->accept();
            return;
        case Qt::Key_Down:
            // Down is consumed only when a handler is set and reports that it used the key;
            // otherwise the box moves as usual.
            if (m_down && m_down()) {
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    // Character keys (Backspace among them) pass the typing rules; Delete and the moving
    // keys are the box's own.
    const QString typed = event->text();
    // A key counts as a character only when it carries text, is not Delete and has no Ctrl or Alt.
    // Shortcuts such as Ctrl+C therefore reach the box untouched.
    const bool character = !typed.isEmpty() && event->key() != Qt::Key_Delete &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QuickKey key = quick_search_key(typed);
    // Emitted before the box changes, so text() is still the text before the key. It is also
    // emitted for a dropped character such as "%", since that key keeps may_run.
    if (key.may_run)
        emit character_key(text());
    if (key.text.isEmpty()) {
        event->accept();  // dropped
        return;
    }
    // An unchanged character goes through with the original event.
    if (key.text == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A mapped character is inserted through a copy of the event with the same key and modifiers
    // but the new text. The copy's acceptance is passed back to the original event.
    QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), key.text,
                       event->isAutoRepeat());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void QuickSearchBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // The signal comes after the base handling, so listeners see the box's updated text and focus.
    emit upkeep();
}

void QuickSearchBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit upkeep();
}

void QuickSearchBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit upkeep();
}

}  // namespace kora
