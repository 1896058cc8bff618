// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QObject;

namespace kora {

// Every message the program shows goes through one Messages object, so tests can install a
// scripted one that records the texts and answers the questions. The program installs the
// dialog implementation at start-up.
class Messages {
public:
    virtual ~Messages() = default;

    // Information box (caption "Mesaj"): expected conditions, warnings, confirmations.
    virtual void information(const QString& text) = 0;
    // Question box (caption "Seçiminiz"): true only when the user chose "Evet".
    virtual bool question(const QString& text) = 0;
    // Error report (caption "Hata Raporu"): unexpected failures, with save, mail and print.
    virtual void error_report(const QString& text) = 0;
    // Missing-input balloon pointing at `control`; not modal.
    virtual void balloon(QObject* control, const QString& text) = 0;
    // Plain system message box, for the few messages shown before the program's own dialogs
    // can exist.
    virtual void plain_box(const QString& text) = 0;
    // The fatal-exit box: shows the text and ends the process. Test doubles record it and
    // return, so callers must not rely on control never coming back.
    virtual void fatal_exit(const QString& text) = 0;
};

Messages& messages();
// Installs `m` (not owned) as the process-wide message routines; nullptr restores the
// fallback, which writes to standard error and answers every question with "no".
void set_messages(Messages* m);

}  // namespace kora
