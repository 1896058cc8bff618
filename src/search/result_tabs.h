// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>
#include <array>
#include <functional>

#include "search/detail_tabs.h"

class QLabel;

namespace kora {

class SearchResultModel;
class WebView;

// The result page control: "Stok Listesi", "Eşdeğer Ürünler" and the report tabs of the
// focused item, in the order of DetailTab (a tab's index is its DetailTab value). Each detail
// tab shows the item's name and stock code above its content.
//
// Which tabs are offered follows the focused row; that costs only the row's flags. A tab is
// loaded when the user opens it, never when the focus moves: "Eşdeğer Ürünler" through the
// loader the page gives, a report tab through the waiting page and then its address.
class ResultTabs final : public QTabWidget {
    Q_OBJECT
public:
    ResultTabs(SearchResultModel& rows, QWidget* stock_list, QWidget* equivalents,
               QWidget* parent = nullptr);

    // The focused row of the result. Without a row (-1) the tabs stay as they are.
    void follow_row(int row);
    int followed_row() const { return m_row; }
    void show_stock_list();
    WebView* browser(DetailTab tab) const;
    void set_equivalents_loader(std::function<void(int row)> load) {
        m_load_equivalents = std::move(load);
    }

private:
    QWidget* detail_page(QWidget* content, DetailTab tab);
    void opened(int index);
    void show_row_captions();

    SearchResultModel& m_rows;
    std::array<WebView*, 11> m_browsers{};
    QList<std::pair<QLabel*, QLabel*>> m_captions;  // name and code above each detail tab
    std::function<void(int row)> m_load_equivalents;
    int m_row = -1;
    bool m_quiet = false;
};

}  // namespace kora
