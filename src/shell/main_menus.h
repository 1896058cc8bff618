// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "shell/navigation.h"

class QMenu;
class QPushButton;
class QWidget;

namespace kora {

// Builds the main window's drop-down buttons with their menus and its quick buttons from
// the navigation tables. Entries delivered hidden stay hidden unless `show_hidden`; every
// entry reports itself through `triggered` and the window decides what it does.
class MainMenus final : public QObject {
    Q_OBJECT
public:
    MainMenus(QWidget* window, bool show_hidden);

    // The row of drop-down buttons and the column of quick buttons, to be put into layouts.
    QWidget* drop_down_bar() const { return m_drop_down_bar; }
    QWidget* quick_bar() const { return m_quick_bar; }

    QPushButton* drop_down(const QString& caption) const { return m_buttons.value(caption); }
    // The menu at `path` (button caption, then submenu captions).
    QMenu* menu(const QStringList& path) const { return m_menus.value(path.join(u'/')); }

signals:
    void triggered(const kora::NavEntry& entry);

private:
    QMenu* menu_for(const QStringList& path);
    void pop_up(const QString& caption);

    QWidget* m_window;
    bool m_show_hidden;
    QWidget* m_drop_down_bar;
    QWidget* m_quick_bar;
    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, QMenu*> m_menus;
};

}  // namespace kora
