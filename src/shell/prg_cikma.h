// SPDX-License-Identifier: MIT
#pragma once

#include "shell/dialog_frame.h"

namespace kora {

// The exit dialog of the main window's close request. Space and Enter answer yes, Esc and
// the window's close button no; Alt+F4 does nothing. The answer goes to
// user_context().dialog_answer, which the dialog sets to false when it is made.
class Tprg_cikma : public DialogFrame {
    Q_OBJECT
public:
    explicit Tprg_cikma(QWidget* parent = nullptr);
    ~Tprg_cikma() override;

    static Tprg_cikma* current();

    // Shows the dialog modally and returns the answer.
    static bool ask(QWidget* parent = nullptr);

private:
    void answer_yes();
};

}  // namespace kora
