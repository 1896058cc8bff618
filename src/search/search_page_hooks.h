// SPDX-License-Identifier: MIT
#pragma once

#include <QVariant>
#include <functional>

namespace kora {

class SearchPage;
class SearchResultModel;

// A found row a user acts on: the memory table it lives in and its row there.
struct FoundRow {
    const SearchResultModel* rows = nullptr;
    int row = -1;
    bool equivalent = false;  // a row of "Eşdeğer Ürünler" rather than of the result list

    bool valid() const;
    QVariant field(const QString& name) const;
};

// What the other parts of the program do with found rows; each sets its entries once at
// start-up. An entry left empty does nothing, and no entry is called without a valid row.
struct SearchRowActions {
    std::function<void(const FoundRow&)>
        add_to_basket;  // "Sepete Ekle", Enter, double-click, "Ekle"
    std::function<void(const FoundRow&)> show_picture;  // Ctrl+R, the "Resim" column
    std::function<void(const FoundRow&)> follow_stock;  // "Bu Stogu Takip Et"
    std::function<void(const FoundRow&)> compare;  // "Ürün Karşılaştırılaştırmaya Aktar"
    std::function<void(const FoundRow&)> report_competitor_price;  // "Bu Stoğa Ait Başka ..."
    std::function<void(const FoundRow&)> share_information;  // "Ürün Hakkında Bilgi Paylaşımı"
    std::function<void(const FoundRow&)> add_picture;        // "Resim Ekle"
};
SearchRowActions& search_row_actions();

// Calls `action` for `row` when both are there.
void act_on(const std::function<void(const FoundRow&)>& action, const FoundRow& row);

// Gives the main window its search page: fills the search entries of shell_hooks() (the
// page, its column sets, pick lists, widths, grid mode, F1 and F3). The picture panel entry
// keeps whatever was set before and runs it after the page's own part. Call once before the
// main window is made.
void install_search_page();

// The search page of the main window; nullptr before the window has made it.
SearchPage* current_search_page();

}  // namespace kora
