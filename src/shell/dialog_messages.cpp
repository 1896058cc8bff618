// SPDX-License-Identifier: MIT
#include "shell/dialog_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "app/user_context.h"
#include "shell/balloon_hint.h"
#include "shell/diyalog.h"
#include "shell/hata.h"
#include "shell/mesaj_var.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Each empty QString adds exactly one blank line, so the message text lands on the fourth line.
void fill(DialogFrame& dialog, const QString& text) {
    dialog.clear_lines();
    dialog.add_line(QString());
    dialog.add_line(QString());
    dialog.add_line(QString());
    dialog.add_line(text);
}

}  // namespace

DialogMessages::DialogMessages(std::function<void(int)> end_process)
    : m_end_process(std::move(end_process)) {
    // An empty callable is replaced here, so fatal_exit never calls an empty function.
    if (!m_end_process)
        m_end_process = [](int code) { std::exit(code); };
}

void DialogMessages::information(const QString& text) {
    // The parent is whichever window is active; it can be null when no window of the program is
    // active.
    auto* dialog = new Tmesaj_var(QApplication::activeWindow());
    fill(*dialog, text);
    dialog->exec();
}

bool DialogMessages::question(const QString& text) {
    auto* dialog = new Tdiyalog(QApplication::activeWindow());
    fill(*dialog, text);
    dialog->exec();
    // The dialog has deleted itself by now. The answer is read from user_context, which the
    // Tdiyalog constructor reset to false.
    return user_context().dialog_answer;
}

void DialogMessages::error_report(const QString& text) {
    auto* dialog = new Thata(QApplication::activeWindow());
    // Unlike information and question, the text is added without the three leading blank lines.
    dialog->add_line(text);
    dialog->exec();
}

void DialogMessages::balloon(QObject* control, const QString& text) {
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        BalloonHint::show_for(widget, text);
    } else {
        // Nothing to point at: the text must still be seen.
        information(text);
    }
}

void DialogMessages::plain_box(const QString& text) {
    QMessageBox::information(nullptr, QApplication::applicationDisplayName(), text);
}

void DialogMessages::fatal_exit(const QString& text) {
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    m_end_process(1);
}

}  // namespace kora
