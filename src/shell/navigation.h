// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shell/view_addresses.h"

namespace kora {

// The main window's navigation as data: its drop-down buttons with their menus and its
// quick buttons, each entry with what it does. The window builds its buttons, menus and
// actions from these tables and runs an entry through one dispatcher, so a caption, a page
// or a report key lives in exactly one place.

enum class NavAction {
    ShowPage,         // show `page`, then load it as `load` says
    Report,           // open the report window
    BasketPage,       // the basket page, then its on-show refresh
    ChangePassword,   // dealers: report window; salespeople: a notice
    Calculator,       // the desktop's calculator
    DealerSelection,  // salesperson's dealer selection, then the search criteria are cleared
    VisualCatalogue,  // the picture catalogue page, prepared on first use
    MonthlyChart,     // the dealer's monthly order chart
    Nothing,          // entries the distributor keeps without a function
};

enum class PageLoad {
    None,     // show what the page holds
    Refresh,  // the page's "Sayfayı Yenile"
    View,     // load `view`
};

struct NavEntry {
    QStringList menu;  // button caption, then submenu captions; empty for a quick button
    QString caption;
    NavAction action = NavAction::Nothing;
    QString page;
    PageLoad load = PageLoad::None;
    ReportView view = ReportView::Banner;
    QString report_key;
    QString report_caption;
    bool modal = true;
    // Declared hidden: shown only where the deployment switches the hidden entries on.
    bool hidden = false;
    bool salesperson_only = false;
};

struct Submenu {
    QStringList path;  // button caption, then the submenu captions
    bool hidden = false;
};

// The drop-down buttons, left to right.
const QStringList& drop_down_buttons();
// Every submenu with its visibility. A submenu takes its place in its menu where its first
// entry comes; one without entries goes to the end of its menu.
const QList<Submenu>& submenus();
// Menu entries in menu order.
const QList<NavEntry>& menu_entries();
// The quick buttons, top to bottom.
const QList<NavEntry>& quick_buttons();

}  // namespace kora
