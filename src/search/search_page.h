// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "search/classic_search.h"
#include "search/criteria_rows.h"
#include "search/search_result_model.h"
#include "search/search_runner.h"
#include "search/suggestion_runner.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace kora {

class CriteriaGrid;
class GridNavigator;
class QuickSearchBox;
class ResultGridView;
class ResultMenus;
class ResultTabs;
class SuggestionsPanel;
struct PickLists;

// The search page of the main window (page "Arama"): the criteria grid `bilgiler` with the
// search buttons and options, the quick-search box `hizli_arama` with its suggestions, and
// the result page control with `arama_grid` and `esdeger_grid`.
//
// It owns the search's memory tables (klasik_arama_temp, esdeger_kodlar) and runs every
// search through SearchRunner; the window only wires controls to the search logic. F1 and
// F3 are the main window's actions (a_sorgula, a_temizle), which call run_search() and
// clear_search() through the shell hooks; the page's own buttons call them too.
class SearchPage final : public QWidget {
    Q_OBJECT
public:
    explicit SearchPage(QWidget* parent = nullptr);
    ~SearchPage() override;

    // What the main window asks of the page while it is made and first shown.
    void set_result_columns(bool salesperson);
    void set_pick_lists(const PickLists& lists);
    void set_result_column_widths(int group_width, int name_width);
    void set_grid_mode();
    void hide_dealer_stock_columns();
    void arrange_for_user(bool salesperson, bool picture_panel);

    // "F1 Sorgula" and "F3 Temizle".
    void run_search();
    void clear_search();
    // The search routine: its text, the picked group (-1: none) and whether it was a pick.
    void search(const QString& text, int group, bool pick);

    SearchCriteria criteria_values() const;
    SearchResultModel& results() { return m_results; }
    SearchResultModel& equivalents() { return m_equivalents; }
    SuggestionRunner& suggestion_runner() { return m_suggestions; }
    CriteriaGrid* criteria() const { return m_criteria; }
    QuickSearchBox* quick_search() const { return m_quick; }
    ResultGridView* result_grid() const { return m_result_grid; }
    ResultGridView* equivalents_grid() const { return m_equivalents_grid; }
    ResultTabs* result_tabs() const { return m_tabs; }
    SuggestionsPanel* suggestions_panel() const { return m_panel; }
    ResultMenus* menus() const { return m_menus; }
    // The notice line of the page, which adding to the basket writes.
    void set_notice(const QString& text);

private:
    QWidget* build_criteria_panel();
    QWidget* build_stock_list_tab();
    QWidget* build_equivalents_tab();
    void wire_grids();
    void wire_quick_search();
    void criteria_edited(CriteriaRow row);
    void pick_supplier(const QString& letter);
    void quick_search_enter();
    void character_key(const QString& text_before);
    void panel_upkeep();
    void suggestion_picked(int row);
    void show_results();
    void collapse_criteria(bool collapsed);
    bool on_search_page() const;

    SearchResultModel m_results;      // klasik_arama_temp
    SearchResultModel m_equivalents;  // esdeger_kodlar
    SearchRunner m_runner;
    SuggestionRunner m_suggestions;
    bool m_searching = false;

    QFrame* m_criteria_panel = nullptr;
    QWidget* m_criteria_body = nullptr;
    QPushButton* m_open_criteria = nullptr;
    CriteriaGrid* m_criteria = nullptr;
    QCheckBox* m_kampanyalar = nullptr;
    QCheckBox* m_yeni_urunler = nullptr;
    QCheckBox* m_yonlendir = nullptr;
    QuickSearchBox* m_quick = nullptr;
    QLabel* m_notice = nullptr;
    ResultGridView* m_result_grid = nullptr;
    ResultGridView* m_equivalents_grid = nullptr;
    GridNavigator* m_result_navigator = nullptr;
    GridNavigator* m_equivalents_navigator = nullptr;
    QSlider* m_font_size = nullptr;
    QButtonGroup* m_picture_filter = nullptr;
    QWidget* m_picture_panel = nullptr;
    ResultTabs* m_tabs = nullptr;
    SuggestionsPanel* m_panel = nullptr;
    ResultMenus* m_menus = nullptr;
};

}  // namespace kora
