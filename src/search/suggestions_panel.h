// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QAbstractItemModel;

namespace kora {

class SuggestionsView;

// The side panel "Sizin İçin Bulduklarımız": the suggestions grid under a title with a small
// "-" button that hides the panel. Hidden at start.
class SuggestionsPanel final : public QFrame {
    Q_OBJECT
public:
    explicit SuggestionsPanel(QAbstractItemModel* suggestions, QWidget* parent = nullptr);

    SuggestionsView* view() const { return m_view; }
    // Moves the focus onto the first suggestion.
    void enter();

private:
    SuggestionsView* m_view;
};

}  // namespace kora
