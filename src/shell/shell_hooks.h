// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "shell/main_window_queries.h"

class QWidget;

namespace kora {

// What the main window asks of the parts of the program that fill its pages: the search,
// the result grids, the basket, the dealer selection and the vehicle screens. Each part
// sets its entries once before the window is made; an entry left empty does nothing, and a
// page whose content is not set stays an empty page that navigation still reaches.
//
// Contract of the page contents: the window calls the factory once while it builds the page
// and puts the returned widget (parented to `page`) into it. The search page's content must
// hold the QLineEdit "hizli_arama", which Ctrl+F and the first show focus; the window adds
// the dealer panel WebBrowser5 beside it itself.
struct ShellHooks {
    // Page contents.
    std::function<QWidget*(QWidget* page)> search_page;            // sayfa_klasik_arama
    std::function<QWidget*(QWidget* page)> basket_page;            // sayfa_sepet
    std::function<QWidget*(QWidget* page)> vehicle_search_page;    // sayfa_standart_arac_arama
    std::function<QWidget*(QWidget* page)> visual_catalogue_page;  // sayfa_gorsel_arac_arama

    // Window creation.
    std::function<void(bool salesperson)> set_result_columns;  // the grids' column set
    std::function<void(const PickLists&)> set_pick_lists;      // search criteria drop-downs
    std::function<void()> open_basket;                         // the memory basket
    std::function<void()> load_basket;                         // a dealer's own basket

    // First show.
    std::function<void(int group_width, int name_width)> set_result_column_widths;
    std::function<void()> set_grid_mode;  // only called when the user's quick search asks for it
    std::function<void()> hide_dealer_stock_columns;
    // Picture panel of the search page, the basket's stock columns and its salesperson note.
    std::function<void(bool salesperson, bool picture_panel)> arrange_for_user;

    // Commands.
    std::function<void()> run_search;              // F1 "F1 Sorgula"
    std::function<void()> clear_search;            // F3 "F3 Temizle"
    std::function<void()> select_dealer;           // Ctrl+1, "Bayi Seçimi" (salespeople)
    std::function<void()> salesperson_baskets;     // Ctrl+M (salespeople)
    std::function<void()> refresh_basket_on_show;  // the basket page opened by its buttons
    std::function<void()> open_visual_catalogue;   // first "Görsel Araç Arama" of a run
    std::function<void()> monthly_order_chart;     // "Aylık Sipariş"
    // "Hesap Makinesi"; empty starts the desktop's calculator.
    std::function<void()> start_calculator;
};

ShellHooks& shell_hooks();

}  // namespace kora
