// SPDX-License-Identifier: MIT
#include "search/result_menus.h"

#include <QMenu>

#include "followup/analysis_commands.h"
#include "followup/report_window.h"
#include "search/result_grid_view.h"
#include "search/search_page_hooks.h"
#include "search/search_result_model.h"

using namespace Qt::StringLiterals;

namespace kora {

// Both menus are parented to the parent widget rather than to this object. Each grid's
// context-menu request pops up its own menu at the clicked point.
ResultMenus::ResultMenus(ResultGridView* result, ResultGridView* equivalents, QWidget* parent)
    : QObject(parent), m_result(result), m_equivalents(equivalents) {
    build_result_menu(parent);
    build_equivalents_menu(parent);
    connect(result, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_result_menu->popup(m_result->viewport()->mapToGlobal(at));
    });
    connect(equivalents, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_equivalents_menu->popup(m_equivalents->viewport()->mapToGlobal(at));
    });
}

FoundRow ResultMenus::focused(const ResultGridView* grid) const {
    // Pairs the grid's model with its focused memory-table row (-1 when none) and marks whether
    // the row comes from the equivalents grid.
    return {&grid->rows(), grid->current_row(), grid == m_equivalents};
}

void ResultMenus::show_old_numbers(const FoundRow& row) {
    if (!row.valid())
        return;
    ReportRequest request;
    request.key = u"Stok Eski"_s;
    request.caption = u"Stok Eski Numaraları"_s;
    // QVariant gives 0 when artis does not convert to a number, so the report then receives "0".
    request.value = QString::number(row.field(u"artis"_s).toLongLong());
    request.modal = true;
    open_report_window(request);
}

void ResultMenus::build_result_menu(QWidget* parent) {
    m_result_menu = new QMenu(parent);
    m_result_menu->setObjectName(u"popup_klasik_arama"_s);
    SearchRowActions& acts = search_row_actions();
    // The focused row is looked up when the entry is triggered, not when the menu is built, so an
    // entry always acts on the row that is current at that moment.
    const auto row_entry = [this](const QString& text, std::function<void(const FoundRow&)> act) {
        QAction* a = m_result_menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, act] { act(focused(m_result)); });
    };
    row_entry(u"CTRL+R Stok Resmi"_s, [&acts](const FoundRow& r) { act_on(acts.show_picture, r); });
    row_entry(u"Eski Numaraları"_s, &ResultMenus::show_old_numbers);
    row_entry(u"Bu Stogu Takip Et"_s, [&acts](const FoundRow& r) { act_on(acts.follow_stock, r); });
    row_entry(u"Stok Analiz"_s, [](const FoundRow& r) {
        // Opens stock analysis with no stock code when no row is focused.
        open_stock_analysis(r.valid() ? std::optional<QString>(r.field(u"stok_kodu"_s).toString())
                                      : std::nullopt);
    });
    m_result_menu->addSeparator();
    row_entry(u"Bu Stoğa Ait Başka Firma Fiyatını Bildir"_s,
              [&acts](const FoundRow& r) { act_on(acts.report_competitor_price, r); });
    m_result_menu->addSeparator();
    row_entry(u"Ürün Karşılaştırılaştırmaya Aktar"_s,
              [&acts](const FoundRow& r) { act_on(acts.compare, r); });
    QAction* fit = m_result_menu->addAction(u"Sütun Alanları Oranla"_s);
    // Only the result grid's menu offers best fit.
    connect(fit, &QAction::triggered, m_result, &ResultGridView::best_fit);
    m_expanded = m_result_menu->addAction(u"Açılımlı Mod"_s);
    m_expanded->setCheckable(true);
    // Checked before the toggled connection is made, so no signal fires at startup; this matches
    // the grids' default of auto height on.
    m_expanded->setChecked(true);
    // This one entry switches auto height for both grids; the equivalents menu has no entry of its
    // own for it.
    connect(m_expanded, &QAction::toggled, this, [this](bool on) {
        m_result->set_auto_height(on);
        m_equivalents->set_auto_height(on);
    });
}

void ResultMenus::build_equivalents_menu(QWidget* parent) {
    m_equivalents_menu = new QMenu(parent);
    m_equivalents_menu->setObjectName(u"popup_detay_grid"_s);
    SearchRowActions& acts = search_row_actions();
    const auto row_entry = [this](const QString& text, std::function<void(const FoundRow&)> act) {
        QAction* a = m_equivalents_menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, act] { act(focused(m_equivalents)); });
    };
    // Adding to the basket from the equivalents grid goes only through this entry; the result grid
    // uses its Basket cell button.
    row_entry(u"Sepete Ekle"_s, [&acts](const FoundRow& r) { act_on(acts.add_to_basket, r); });
    row_entry(u"Ctrl+R Stok Resmi"_s, [&acts](const FoundRow& r) { act_on(acts.show_picture, r); });
    row_entry(u"Eski Numaraları"_s, &ResultMenus::show_old_numbers);
    row_entry(u"Ürün Karşılaştırılaştırmaya Aktar"_s,
              [&acts](const FoundRow& r) { act_on(acts.compare, r); });
    row_entry(u"Ürün Hakkında Bilgi Paylaşımı"_s,
              [&acts](const FoundRow& r) { act_on(acts.share_information, r); });
    row_entry(u"Bu Stoğu Takip Et"_s, [&acts](const FoundRow& r) { act_on(acts.follow_stock, r); });
}

}  // namespace kora
