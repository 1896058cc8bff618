// SPDX-License-Identifier: MIT
#pragma once

#include "shell/dialog_frame.h"

namespace kora {

class WebView;

// The choice dialog of the question box, and in mode "sozlesme" the sales agreement. Space
// and Enter answer yes, Esc and the window's close button no; Alt+F4 does nothing. The
// answer goes to user_context().dialog_answer, which the dialog sets to false when it is
// made, so a caller always reads the answer to its own question.
class Tdiyalog : public DialogFrame {
    Q_OBJECT
public:
    explicit Tdiyalog(QWidget* parent = nullptr);
    ~Tdiyalog() override;

    static Tdiyalog* current();

    // Empty for a plain question; "sozlesme" shows the agreement page of the server settings
    // over the text area.
    const QString& dialog_mode() const { return m_dialog_mode; }
    void set_dialog_mode(const QString& mode) { m_dialog_mode = mode; }

    // The agreement browser; null until the dialog was shown in mode "sozlesme".
    WebView* browser() const { return m_browser; }

    // The agreement as the order sending asks for it: mode "sozlesme", 850 × 500, modal.
    static bool ask_agreement(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void answer_yes();
    void show_agreement();

    QString m_dialog_mode;
    WebView* m_browser = nullptr;
};

}  // namespace kora
