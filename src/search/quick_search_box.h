// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <functional>

namespace kora {

// The quick-search box `hizli_arama`. It applies the box's typing rules itself (dropped
// characters, upper case, Turkish letters) and reports the rest: every character key that
// may start a suggestion run, with the text as it was before the key; Enter; and the moments
// when the suggestions panel must be looked after (focus gained or lost, key released).
class QuickSearchBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit QuickSearchBox(QWidget* parent = nullptr);

    // Asked on Down: true when the key was used (the focus went to the suggestions).
    void set_down_handler(std::function<bool()> handler) { m_down = std::move(handler); }

signals:
    void character_key(const QString& text_before);
    void search_requested();
    void upkeep();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<bool()> m_down;
};

}  // namespace kora
