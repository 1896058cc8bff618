// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform/messages.h"

namespace kora {

// The program's message routines on its own dialogs:
// - information: Tmesaj_var, text area cleared, three empty lines, then the text;
// - question: Tdiyalog filled the same way; the answer is left in
//   user_context().dialog_answer and returned;
// - error report: Thata with the text as its line(s);
// - balloon: the missing-input balloon at the control, not modal;
// - plain box: Qt's plain message box;
// - fatal exit: a critical box, then the process ends.
// Each dialog is made for the one message and deletes itself when closed.
class DialogMessages : public Messages {
public:
    // `end_process` ends the process after the fatal-exit box; the default is std::exit.
    explicit DialogMessages(std::function<void(int)> end_process = {});

    void information(const QString& text) override;
    bool question(const QString& text) override;
    void error_report(const QString& text) override;
    void balloon(QObject* control, const QString& text) override;
    void plain_box(const QString& text) override;
    void fatal_exit(const QString& text) override;

private:
    std::function<void(int)> m_end_process;
};

}  // namespace kora
