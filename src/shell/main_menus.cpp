// SPDX-License-Identifier: MIT
#include "shell/main_menus.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/main_window_rules.h"

using namespace Qt::StringLiterals;

namespace kora {

MainMenus::MainMenus(QWidget* window, bool show_hidden)
    : QObject(window),
      m_window(window),
      m_show_hidden(show_hidden),
      m_drop_down_bar(new QWidget(window)),
      m_quick_bar(new QWidget(window)) {
    m_drop_down_bar->setObjectName(u"menu_butonlari"_s);
    auto* row = new QHBoxLayout(m_drop_down_bar);
    row->setContentsMargins(4, 2, 4, 2);
    // Each drop-down button gets its top-level menu right away, so pop_up always finds a menu
    // under its caption.
    for (const QString& caption : drop_down_buttons()) {
        auto* button = new QPushButton(caption, m_drop_down_bar);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(90);
        m_buttons.insert(caption, button);
        menu_for({caption});
        connect(button, &QPushButton::clicked, this, [this, caption] { pop_up(caption); });
        row->addWidget(button);
    }
    row->addStretch();

    for (const NavEntry& entry : menu_entries()) {
        // menu_for creates any missing submenus along entry.menu on demand, so a submenu appears
        // where its first entry reaches it.
        QAction* action = menu_for(entry.menu)->addAction(entry.caption);
        // Hidden entries become visible only when the window was built with show_hidden.
        action->setVisible(!entry.hidden || m_show_hidden);
        // The entry is captured by reference, so the table that menu_entries() returns has to
        // outlive these actions; the same rule holds for quick_buttons() below.
        connect(action, &QAction::triggered, this, [this, &entry] { emit triggered(entry); });
    }
    // Submenus get their visibility here; one without entries is only made now, at the end
    // of its menu.
    for (const Submenu& submenu : submenus())
        menu_for(submenu.path)->menuAction()->setVisible(!submenu.hidden || m_show_hidden);

    m_quick_bar->setObjectName(u"hizli_butonlar"_s);
    auto* column = new QVBoxLayout(m_quick_bar);
    column->setContentsMargins(2, 2, 2, 2);
    for (const NavEntry& entry : quick_buttons()) {
        auto* button = new QPushButton(entry.caption, m_quick_bar);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(48);
        // The basket button keeps the name the basket page refers to.
        if (entry.action == NavAction::BasketPage)
            button->setObjectName(u"cxButton2"_s);
        connect(button, &QPushButton::clicked, this, [this, &entry] { emit triggered(entry); });
        column->addWidget(button);
    }
    column->addStretch();
}

// Menus are cached under their path joined with '/'; for example, {"Raporlar", "Satış"} gives the
// key "Raporlar/Satış". The parent path is resolved first through recursion, and a one-element
// path makes a top-level menu owned by the window.
QMenu* MainMenus::menu_for(const QStringList& path) {
    const QString key = path.join(u'/');
    if (QMenu* existing = m_menus.value(key))
        return existing;
    QMenu* menu = nullptr;
    if (path.size() == 1) {
        menu = new QMenu(m_window);
    } else {
        menu = menu_for(path.mid(0, path.size() - 1))->addMenu(path.last());
    }
    menu->setTitle(path.last());
    m_menus.insert(key, menu);
    return menu;
}

void MainMenus::pop_up(const QString& caption) {
    const QPushButton* button = m_buttons.value(caption);
    const QScreen* screen = m_window->screen();
    // The popup position comes from menu_position, which takes the button's x in window
    // coordinates, the window frame, whether it is maximized, whether this is the "Fırsat" button,
    // and the screen's left edge (0 when there is no screen).
    const QPoint at = menu_position(button->mapTo(m_window, QPoint()).x(),
                                    m_window->frameGeometry(), m_window->isMaximized(),
                                    caption == u"Fırsat"_s, screen ? screen->geometry().left() : 0);
    m_menus.value(caption)->popup(at);
}

}  // namespace kora
