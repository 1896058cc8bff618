// SPDX-License-Identifier: MIT
#include "shell/prg_cikma.h"

#include <QPointer>

#include "app/user_context.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
QPointer<Tprg_cikma> open_dialog;
}  // namespace

Tprg_cikma::Tprg_cikma(QWidget* parent)
    : DialogFrame(u"Seçiminiz"_s, QColor(255, 255, 179), false, parent) {
    open_dialog = this;
    // Starts at false so that Esc or the close button, which never set it, read as "no" to ask().
    user_context().dialog_answer = false;
    swallow_alt_f4();
    add_button(u"Space  Evet"_s, QStyle::SP_DialogYesButton,
               {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, [this] { answer_yes(); });
    add_button(u"Esc Vazgeç"_s, QStyle::SP_DialogNoButton, {Qt::Key_Escape}, [this] { reject(); });
    clear_lines();
    add_line(u"\n\n\nProgramdan Çıkmak İstediğinizden Emin misiniz ?"_s);
}

Tprg_cikma::~Tprg_cikma() = default;

Tprg_cikma* Tprg_cikma::current() {
    return open_dialog;
}

bool Tprg_cikma::ask(QWidget* parent) {
    (new Tprg_cikma(parent))->exec();
    return user_context().dialog_answer;
}

void Tprg_cikma::answer_yes() {
    // Set before accept(), so the answer is already true when exec() returns in ask().
    user_context().dialog_answer = true;
    accept();
}

}  // namespace kora
