// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QStyle>
#include <functional>

class QHBoxLayout;
class QStackedWidget;
class QTextEdit;
class QToolButton;

namespace kora {

// The look the message, choice, exit and error report dialogs share: a fixed dialog centred
// on the screen, a ribbon-like bar with one tab "İşlemler" whose large buttons carry the
// actions, and a centred, bold, read-only text area below it.
//
// Every dialog is made for one use and deletes itself when closed, so a caller that shows
// one with exec() must not touch it afterwards.
//
// The dialog itself takes every key (its buttons and text area never take the focus), so a
// key works the same whatever the mouse last touched.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    DialogFrame(const QString& caption, const QColor& text_area_colour, bool stays_on_top,
                QWidget* parent = nullptr);

    // The text area as lines, the way a memo keeps them: a text with line breaks adds one
    // line per break.
    void clear_lines();
    void add_line(const QString& text);
    QStringList lines() const { return m_lines; }
    // What the text area shows.
    QString text() const;

protected:
    // A large button on the ribbon that runs `action`; `keys` run it too.
    QToolButton* add_button(const QString& caption, QStyle::StandardPixmap icon,
                            const QList<int>& keys, std::function<void()> action);
    // Alt+F4 does nothing (the choice dialogs must be answered with their own keys).
    void swallow_alt_f4() { m_swallow_alt_f4 = true; }
    // A panel that can be shown over the text area.
    void add_overlay(QWidget* panel);
    void show_overlay(QWidget* panel);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh_text();

    QHBoxLayout* m_buttons = nullptr;
    QStackedWidget* m_body = nullptr;
    QTextEdit* m_memo = nullptr;
    QStringList m_lines;
    QHash<int, std::function<void()>> m_keys;
    bool m_swallow_alt_f4 = false;
};

}  // namespace kora
