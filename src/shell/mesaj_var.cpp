// SPDX-License-Identifier: MIT
#include "shell/mesaj_var.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// This QPointer becomes null when the dialog is destroyed, so current() returns either a live
// dialog or null. Each newly constructed dialog replaces the pointer.
QPointer<Tmesaj_var> open_dialog;
}  // namespace

Tmesaj_var::Tmesaj_var(QWidget* parent)
    : DialogFrame(u"Mesaj"_s, QColor(255, 255, 187), true, parent) {
    open_dialog = this;
    // Both buttons only close the dialog; neither records an answer.
    add_button(u"Esc Çıkış"_s, QStyle::SP_DialogCloseButton, {Qt::Key_Escape}, [this] { close(); });
    add_button(u"Enter Tamam"_s, QStyle::SP_DialogOkButton,
               {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, [this] { close(); });
}

Tmesaj_var::~Tmesaj_var() = default;

Tmesaj_var* Tmesaj_var::current() {
    return open_dialog;
}

}  // namespace kora
