// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

namespace kora {

// The main window. For now it holds the frame every later page hangs in: the caption, the
// first-show flag the connection reactions wait for, and closing only through the exit
// question.
class Tfiyat_ogrenme final : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfiyat_ogrenme(QWidget* parent = nullptr);

    // The exit question; tests replace it.
    void set_exit_question(std::function<bool(QWidget*)> ask) { m_ask_exit = std::move(ask); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(QWidget*)> m_ask_exit;
    bool m_shown = false;
};

}  // namespace kora
