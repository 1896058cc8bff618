// SPDX-License-Identifier: MIT
#pragma once

#include "shell/dialog_frame.h"

namespace kora {

// The message dialog of the information box. Esc, Enter and Space close it.
class Tmesaj_var : public DialogFrame {
    Q_OBJECT
public:
    explicit Tmesaj_var(QWidget* parent = nullptr);
    ~Tmesaj_var() override;

    // The one that is open, if any.
    static Tmesaj_var* current();
};

}  // namespace kora
