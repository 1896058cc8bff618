// SPDX-License-Identifier: MIT
#include "search/suggestions_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "search/suggestions_view.h"

using namespace Qt::StringLiterals;

namespace kora {

// The panel only shows the given model; the view is a child of the panel and goes with it.
SuggestionsPanel::SuggestionsPanel(QAbstractItemModel* suggestions, QWidget* parent)
    : QFrame(parent), m_view(new SuggestionsView(this)) {
    setObjectName(u"oneri_paneli"_s);
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(320);
    m_view->setObjectName(u"google_grid"_s);
    m_view->setModel(suggestions);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* title_bar = new QHBoxLayout;
    auto* title = new QLabel(u"Sizin İçin Bulduklarımız"_s, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* hide_button = new QToolButton(this);
    hide_button->setObjectName(u"oneri_gizle"_s);
    hide_button->setText(u"-"_s);
    hide_button->setAutoRaise(true);
    // The button only hides the panel; showing it again is up to whoever holds the panel.
    connect(hide_button, &QToolButton::clicked, this, &QWidget::hide);
    title_bar->addWidget(title, 1);
    title_bar->addWidget(hide_button);
    layout->addLayout(title_bar);
    layout->addWidget(m_view, 1);
    // Starts hidden; the panel appears only when shown from outside.
    hide();
}

void SuggestionsPanel::enter() {
    m_view->setFocus(Qt::OtherFocusReason);
    // An existing current row is kept; row 0 is chosen only when there are rows and none is
    // current yet.
    if (m_view->model() && m_view->model()->rowCount() > 0 && !m_view->currentIndex().isValid())
        m_view->setCurrentIndex(m_view->model()->index(0, 0));
}

}  // namespace kora
