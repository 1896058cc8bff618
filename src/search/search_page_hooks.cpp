// SPDX-License-Identifier: MIT
#include "search/search_page_hooks.h"

#include <QPointer>

#include "search/search_page.h"
#include "search/search_result_model.h"
#include "shell/shell_hooks.h"

namespace kora {

namespace {

// The pointer is a function-local static, so it exists from first use; QPointer turns null by
// itself when the page widget is destroyed, which is why every hook below reads it afresh instead
// of keeping a raw pointer.
QPointer<SearchPage>& page() {
    static QPointer<SearchPage> instance;
    return instance;
}

// Runs `act` on the page when there is one.
template <typename F>
auto on_page(F act) {
    // The lambda forwards whatever arguments the hook is called with, so one helper serves hooks
    // of any signature; with no page the call is dropped without effect.
    return [act](auto&&... args) {
        if (SearchPage* p = page().data())
            act(*p, args...);
    };
}

}  // namespace

bool FoundRow::valid() const {
    // The model must be set and open before its row count is asked, so a row kept from a table
    // that was since cleared counts as invalid even if its index would fit.
    return rows && rows->is_open() && row >= 0 && row < rows->rowCount();
}

QVariant FoundRow::field(const QString& name) const {
    return valid() ? rows->field(row, name) : QVariant();
}

SearchRowActions& search_row_actions() {
    static SearchRowActions actions;
    return actions;
}

void act_on(const std::function<void(const FoundRow&)>& action, const FoundRow& row) {
    if (action && row.valid())
        action(row);
}

void install_search_page() {
    ShellHooks& h = shell_hooks();
    h.search_page = [](QWidget* parent) -> QWidget* {
        // Each call replaces the stored page; a page made earlier stays with its Qt parent and is
        // no longer reached by the hooks.
        page() = new SearchPage(parent);
        return page().data();
    };
    h.set_result_columns =
        on_page([](SearchPage& p, bool salesperson) { p.set_result_columns(salesperson); });
    h.set_pick_lists =
        on_page([](SearchPage& p, const PickLists& lists) { p.set_pick_lists(lists); });
    h.set_result_column_widths = on_page(
        [](SearchPage& p, int group, int name) { p.set_result_column_widths(group, name); });
    h.set_grid_mode = on_page([](SearchPage& p) { p.set_grid_mode(); });
    h.hide_dealer_stock_columns = on_page([](SearchPage& p) { p.hide_dealer_stock_columns(); });
    h.run_search = on_page([](SearchPage& p) { p.run_search(); });
    h.clear_search = on_page([](SearchPage& p) { p.clear_search(); });
    // The previous entry is captured before this assignment replaces it, so the page arranges
    // itself first and the earlier entry, when set, still runs afterwards with the same arguments.
    h.arrange_for_user = [before = h.arrange_for_user](bool salesperson, bool picture_panel) {
        if (SearchPage* p = page().data())
            p->arrange_for_user(salesperson, picture_panel);
        if (before)
            before(salesperson, picture_panel);
    };
}

SearchPage* current_search_page() {
    return page().data();
}

}  // namespace kora
