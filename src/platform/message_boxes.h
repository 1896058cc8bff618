// SPDX-License-Identifier: MIT
#pragma once

#include "platform/messages.h"

namespace kora {

// Message routines on plain Qt dialogs. The program's own styled dialogs replace these as they
// are built; the texts and captions are the same.
class MessageBoxes : public Messages {
public:
    void information(const QString& text) override;
    bool question(const QString& text) override;
    void error_report(const QString& text) override;
    void balloon(QObject* control, const QString& text) override;
    void plain_box(const QString& text) override;
    void fatal_exit(const QString& text) override;
};

}  // namespace kora
