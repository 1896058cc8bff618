// SPDX-License-Identifier: MIT
#include "search/search_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/data.h"
#include "app/shared_routines.h"
#include "app/user_context.h"
#include "followup/listeler.h"
#include "followup/report_window.h"
#include "search/cell_icons.h"
#include "search/criteria_grid.h"
#include "search/grid_navigator.h"
#include "search/header_filter_proxy.h"
#include "search/quick_search.h"
#include "search/quick_search_box.h"
#include "search/result_grid_view.h"
#include "search/result_menus.h"
#include "search/result_tabs.h"
#include "search/search_page_hooks.h"
#include "search/suggestions_panel.h"
#include "search/suggestions_view.h"
#include "shell/fiyat_ogrenme.h"
#include "shell/main_window_queries.h"
#include "shell/waiting_frame.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Full height of the criteria panel and the height left when it is collapsed to the single open
// button; collapse_criteria switches between them.
constexpr int criteria_height = 88;
constexpr int criteria_collapsed_height = 22;
// Compared with the main window's current page in on_search_page and shown again by clear_search.
const QString search_page_name = u"sayfa_klasik_arama"_s;

Connection& db() {
    return Tdata::instance().MyConnection1;
}

}  // namespace

// m_results and m_equivalents are declared before m_runner, so they exist when the runner takes
// m_results. The runner's and suggestions' callbacks use m_result_grid and m_quick, which are only
// assigned further down in this constructor.
SearchPage::SearchPage(QWidget* parent)
    : QWidget(parent),
      m_results(result_grid_columns()),
      m_equivalents(equivalents_grid_columns()),
      m_runner(db(), user_context(), m_results,
               {[this](bool locked) { m_result_grid->lock(locked); }, [this] { show_results(); }}),
      m_suggestions(db(), [this] { return m_quick->text(); }) {
    setObjectName(u"arama_sayfasi"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(build_criteria_panel());

    auto* quick_row = new QHBoxLayout;
    quick_row->addWidget(new QLabel(u"Hızlı Arama"_s, this));
    m_quick = new QuickSearchBox(this);
    quick_row->addWidget(m_quick, 2);
    m_notice = new QLabel(this);
    m_notice->setObjectName(u"bilgi_etiketi"_s);
    quick_row->addWidget(m_notice, 1);
    layout->addLayout(quick_row);

    auto* results_row = new QHBoxLayout;
    // These tabs are built before ResultTabs because it takes them; building them also assigns
    // m_result_grid and m_equivalents_grid.
    QWidget* stock_list = build_stock_list_tab();
    QWidget* equivalents = build_equivalents_tab();
    m_tabs = new ResultTabs(m_results, stock_list, equivalents, this);
    // Opening "Eşdeğer Ürünler" reads the row's grup_id and artis and has the runner fill
    // m_equivalents with them.
    m_tabs->set_equivalents_loader([this](int row) {
        m_runner.load_equivalents(m_results.field(row, u"grup_id"_s).toLongLong(),
                                  m_results.field(row, u"artis"_s).toLongLong(), m_equivalents);
    });
    results_row->addWidget(m_tabs, 1);
    m_panel = new SuggestionsPanel(&m_suggestions.rows(), this);
    results_row->addWidget(m_panel);
    layout->addLayout(results_row, 1);

    // Created after both grids exist, since the menus keep their pointers; wire_grids likewise
    // needs the grids and m_tabs.
    m_menus = new ResultMenus(m_result_grid, m_equivalents_grid, this);
    wire_grids();
    wire_quick_search();
}

SearchPage::~SearchPage() = default;

QWidget* SearchPage::build_criteria_panel() {
    m_criteria_panel = new QFrame(this);
    m_criteria_panel->setObjectName(u"kriter_paneli"_s);
    m_criteria_panel->setFixedHeight(criteria_height);
    auto* outer = new QHBoxLayout(m_criteria_panel);
    outer->setContentsMargins(0, 0, 0, 0);

    m_criteria_body = new QWidget(m_criteria_panel);
    auto* body = new QHBoxLayout(m_criteria_body);
    body->setContentsMargins(0, 0, 0, 0);
    m_criteria = new CriteriaGrid(m_criteria_body);
    body->addWidget(m_criteria, 1);

    auto* buttons = new QVBoxLayout;
    auto* sorgula = new QPushButton(u"F1 Sorgula"_s, m_criteria_body);
    sorgula->setObjectName(u"sorgula_dugmesi"_s);
    auto* temizle = new QPushButton(u"F3 Temizle"_s, m_criteria_body);
    temizle->setObjectName(u"temizle_dugmesi"_s);
    // The buttons call the same slots as the main window's F1 and F3 actions.
    connect(sorgula, &QPushButton::clicked, this, &SearchPage::run_search);
    connect(temizle, &QPushButton::clicked, this, &SearchPage::clear_search);
    buttons->addWidget(sorgula);
    buttons->addWidget(temizle);
    body->addLayout(buttons);

    auto* options = new QVBoxLayout;
    m_kampanyalar = new QCheckBox(u"Kampanya"_s, m_criteria_body);
    m_kampanyalar->setObjectName(u"kampanyalar"_s);
    m_yeni_urunler = new QCheckBox(u"Yeni Ürünler"_s, m_criteria_body);
    m_yeni_urunler->setObjectName(u"yeni_urunler"_s);
    m_yonlendir = new QCheckBox(u"Yönlendir"_s, m_criteria_body);
    m_yonlendir->setObjectName(u"yonlendir"_s);
    options->addWidget(m_kampanyalar);
    options->addWidget(m_yeni_urunler);
    options->addWidget(m_yonlendir);
    body->addLayout(options);

    auto* hide_button = new QPushButton(u"Gizle"_s, m_criteria_body);
    hide_button->setObjectName(u"gizle"_s);
    // Collapsing hides the body and shows m_open_criteria in its place; that button reverses it.
    connect(hide_button, &QPushButton::clicked, this, [this] { collapse_criteria(true); });
    body->addWidget(hide_button, 0, Qt::AlignTop);
    outer->addWidget(m_criteria_body);

    m_open_criteria = new QPushButton(u"Arama Seçeneklerini Aç"_s, m_criteria_panel);
    m_open_criteria->setObjectName(u"arama_secenekleri_ac"_s);
    m_open_criteria->hide();
    connect(m_open_criteria, &QPushButton::clicked, this, [this] { collapse_criteria(false); });
    outer->addWidget(m_open_criteria, 0, Qt::AlignLeft);

    connect(m_criteria, &CriteriaGrid::edited, this, &SearchPage::criteria_edited);
    connect(m_criteria, &CriteriaGrid::search_requested, this, &SearchPage::run_search);
    // Page Down in the criteria grid moves on to the quick-search box.
    connect(m_criteria, &CriteriaGrid::page_down_pressed, this, [this] { m_quick->setFocus(); });
    connect(m_criteria, &CriteriaGrid::supplier_letter, this, &SearchPage::pick_supplier);
    return m_criteria_panel;
}

QWidget* SearchPage::build_stock_list_tab() {
    auto* tab = new QWidget(this);
    tab->setObjectName(u"stok_listesi"_s);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    m_result_grid = new ResultGridView(m_results, tab);
    m_result_grid->setObjectName(u"arama_grid"_s);
    m_result_grid->set_fit_to_width(true);
    // Starts at 8 to match the slider's initial value.
    m_result_grid->set_font_size(8);
    m_result_navigator = new GridNavigator(m_result_grid, tab);
    layout->addWidget(m_result_grid, 1);
    layout->addWidget(m_result_navigator);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(u"Yazı Boyutu"_s, tab));
    m_font_size = new QSlider(Qt::Horizontal, tab);
    m_font_size->setObjectName(u"yazi_boyutu"_s);
    m_font_size->setRange(8, 20);
    m_font_size->setValue(8);
    m_font_size->setFixedWidth(120);
    // The slider's 8 to 20 range drives the grid's font size directly on each change.
    connect(m_font_size, &QSlider::valueChanged, m_result_grid, &ResultGridView::set_font_size);
    bar->addWidget(m_font_size);

    auto* legend_icon = new QLabel(tab);
    legend_icon->setPixmap(stock_state_pixmap(u"Var"_s));
    bar->addWidget(legend_icon);
    bar->addWidget(new QLabel(u"Stokta Mevcut  "_s, tab));

    auto* filter_box = new QGroupBox(u"Resim Filtreleme"_s, tab);
    filter_box->setObjectName(u"resim_filtreleme"_s);
    auto* filter_layout = new QHBoxLayout(filter_box);
    filter_layout->setContentsMargins(4, 0, 4, 0);
    m_picture_filter = new QButtonGroup(filter_box);
    // Button ids 0, 1 and 2 follow this list; criteria_values passes the checked id as
    // resim_filtresi, with 0 ("Devre Dışı") checked at start.
    const QStringList choices{u"Devre Dışı"_s, u"Olanlar"_s, u"Olmayanlar"_s};
    for (int i = 0; i < choices.size(); ++i) {
        auto* choice = new QRadioButton(choices[i], filter_box);
        m_picture_filter->addButton(choice, i);
        filter_layout->addWidget(choice);
    }
    m_picture_filter->button(0)->setChecked(true);
    bar->addWidget(filter_box);

    m_picture_panel = new QWidget(tab);
    m_picture_panel->setObjectName(u"resim_paneli"_s);
    auto* picture_layout = new QHBoxLayout(m_picture_panel);
    picture_layout->setContentsMargins(0, 0, 0, 0);
    auto* add_picture = new QPushButton(u"Resim Ekle"_s, m_picture_panel);
    // Acts on the result grid's current row as a non-equivalent, never on the equivalents grid.
    connect(add_picture, &QPushButton::clicked, this, [this] {
        act_on(search_row_actions().add_picture, {&m_results, m_result_grid->current_row(), false});
    });
    picture_layout->addWidget(add_picture);
    m_picture_panel->hide();
    bar->addWidget(m_picture_panel);
    bar->addStretch();

    auto* write_to_us =
        new QPushButton(u"Aradığınız Stoğu Bulamıyorsanız Bize Yazın Bulup Size Dönelim"_s, tab);
    // Opens a modal report window under the key "Bize Yazın Bulalım"; it reads no search state.
    connect(write_to_us, &QPushButton::clicked, this, [] {
        ReportRequest request;
        request.key = u"Bize Yazın Bulalım"_s;
        request.caption = u"Aradığınız Stoğu Bulamıyorsanız Bize Yazın Bulup Size Dönelim !"_s;
        request.modal = true;
        open_report_window(request);
    });
    bar->addWidget(write_to_us);
    layout->addLayout(bar);
    return tab;
}

QWidget* SearchPage::build_equivalents_tab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    m_equivalents_grid = new ResultGridView(m_equivalents, tab);
    m_equivalents_grid->setObjectName(u"esdeger_grid"_s);
    m_equivalents_navigator = new GridNavigator(m_equivalents_grid, tab);
    layout->addWidget(m_equivalents_grid, 1);
    layout->addWidget(m_equivalents_navigator);
    return tab;
}

// The grids report rows; what is done with a row belongs to the other parts of the program.
// In the equivalents grid the keys act on the equivalent the user sees, not on the item of
// the result list it was opened for.
void SearchPage::wire_grids() {
    // Gives both grids the same connections; the flag tells act_on whether the row comes from the
    // equivalents table.
    const auto connect_rows = [this](ResultGridView* grid, bool equivalent) {
        SearchResultModel* rows = &grid->rows();
        // act turns a pointer to a SearchRowActions member into a slot; the member is read from
        // search_row_actions() each time the slot runs, not when it is connected.
        const auto act = [rows, equivalent](auto member) {
            return [rows, equivalent, member](int row) {
                act_on(search_row_actions().*member, {rows, row, equivalent});
            };
        };
        // Activating a row and clicking its add button both add to the basket.
        connect(grid, &ResultGridView::row_activated, this, act(&SearchRowActions::add_to_basket));
        connect(grid, &ResultGridView::add_clicked, this, act(&SearchRowActions::add_to_basket));
        connect(grid, &ResultGridView::picture_requested, this,
                act(&SearchRowActions::show_picture));
        // The header click carries no row, so the grid's current row is used.
        connect(grid, &ResultGridView::picture_header_clicked, this, [grid, rows, equivalent] {
            act_on(search_row_actions().show_picture, {rows, grid->current_row(), equivalent});
        });
    };
    connect_rows(m_result_grid, false);
    connect_rows(m_equivalents_grid, true);
    // Only the result grid's focus decides which detail tabs are offered; moving in the
    // equivalents grid changes nothing there.
    connect(m_result_grid, &ResultGridView::current_row_changed, m_tabs, &ResultTabs::follow_row);
}

void SearchPage::wire_quick_search() {
    connect(m_quick, &QuickSearchBox::character_key, this, &SearchPage::character_key);
    connect(m_quick, &QuickSearchBox::upkeep, this, &SearchPage::panel_upkeep);
    connect(m_quick, &QuickSearchBox::search_requested, this, &SearchPage::quick_search_enter);
    // Down goes into the panel only with Yönlendir checked and the panel in sight; the handler
    // returns true only when it moved there.
    m_quick->set_down_handler([this] {
        if (!m_yonlendir->isChecked() || m_panel->isHidden())
            return false;
        m_panel->enter();
        return true;
    });
    // A run's rows decide whether the panel is in sight, as long as the box still asks for
    // suggestions; otherwise a run could end behind a panel hidden for the run before.
    connect(&m_suggestions, &SuggestionRunner::finished, this, [this](bool has_rows) {
        // A run without rows hides the panel at once; rows show it only if Yönlendir is still
        // checked and the box still holds three or more characters.
        if (!has_rows)
            m_panel->hide();
        else if (m_yonlendir->isChecked() && m_quick->text().size() >= 3)
            m_panel->show();
    });
    connect(m_panel->view(), &SuggestionsView::picked, this, &SearchPage::suggestion_picked);
    connect(m_panel->view(), &SuggestionsView::leave_upwards, this,
            [this] { m_quick->setFocus(); });
}

// ---- Hooks of the main window ------------------------------------------------------------

void SearchPage::set_result_columns(bool salesperson) {
    m_result_grid->show_columns_for(salesperson);
    m_equivalents_grid->show_columns_for(salesperson);
}

void SearchPage::set_pick_lists(const PickLists& lists) {
    m_criteria->set_items(CriteriaRow::AnaUrunGrubu, lists.product_groups);
    m_criteria->set_items(CriteriaRow::AracMarka, lists.vehicle_makes);
    m_criteria->set_items(CriteriaRow::Tdrk, lists.suppliers);
}

void SearchPage::set_result_column_widths(int group_width, int name_width) {
    m_result_grid->set_field_width(u"grubu"_s, group_width);
    m_result_grid->set_field_width(u"urun_adi"_s, name_width);
    m_result_grid->fit_columns();
}

void SearchPage::set_grid_mode() {
    m_result_grid->set_grid_mode(true);
    m_equivalents_grid->set_grid_mode(true);
}

void SearchPage::hide_dealer_stock_columns() {
    for (ResultGridView* grid : {m_result_grid, m_equivalents_grid}) {
        grid->hide_field(u"bakiye"_s);
        grid->hide_field(u"gumruk_bakiye"_s);
    }
}

// The salesperson flag is not used here; only the picture panel's visibility follows the
// arguments.
void SearchPage::arrange_for_user(bool, bool picture_panel) {
    m_picture_panel->setVisible(picture_panel);
}

void SearchPage::set_notice(const QString& text) {
    m_notice->setText(text);
}

// ---- Searching -----------------------------------------------------------------------------

SearchCriteria SearchPage::criteria_values() const {
    // Reads each criteria row, the two option boxes, the picture filter's checked id and the
    // quick-search text as they stand; search commits the grid before calling this.
    SearchCriteria c;
    c.stok_kodu = m_criteria->value(CriteriaRow::StokKodu);
    c.oem_no = m_criteria->value(CriteriaRow::OemNo);
    c.ana_urun_grubu = m_criteria->value(CriteriaRow::AnaUrunGrubu);
    c.tdrk = m_criteria->value(CriteriaRow::Tdrk);
    c.arac_marka = m_criteria->value(CriteriaRow::AracMarka);
    c.arac_model = m_criteria->value(CriteriaRow::AracModel);
    c.yil = m_criteria->value(CriteriaRow::Yil);
    c.urun_adi = m_criteria->value(CriteriaRow::UrunAdi);
    c.kampanyalar = m_kampanyalar->isChecked();
    c.yeni_urunler = m_yeni_urunler->isChecked();
    c.resim_filtresi = m_picture_filter->checkedId();
    c.hizli_arama = m_quick->text();
    return c;
}

void SearchPage::run_search() {
    // Strips search symbols from the quick-search text and runs without a picked group (-1) and
    // not as a pick.
    search(strip_search_symbols(m_quick->text()), -1, false);
}

void SearchPage::search(const QString& text, int group, bool pick) {
    // A search started while one is running is dropped; Done clears the flag on every return, the
    // early one below included.
    if (m_searching)
        return;
    m_searching = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_searching};

    // The result grid's header filters are cleared before the page check, so they go even when no
    // search runs.
    m_result_grid->filters().clear_filters();
    if (!on_search_page())
        return;
    // Committing first puts a value still being edited into criteria_values.
    m_criteria->commit();
    const SearchKind kind = m_runner.run(criteria_values(), text, group, pick);
    // Too little to search on sends the user back to the quick-search box.
    if (kind == SearchKind::TooLittle)
        m_quick->setFocus();
    if (kind == SearchKind::Suggestion) {
        // For a suggestion the main window's waiting frame is stopped; outside Tfiyat_ogrenme this
        // step is skipped.
        if (auto* main = qobject_cast<Tfiyat_ogrenme*>(window()))
            main->waiting_frame()->stop();
    }
}

// Called by the runner's callback; the results are brought forward only while the search page is
// the current page.
void SearchPage::show_results() {
    if (!on_search_page())
        return;
    m_tabs->show_stock_list();
    m_result_grid->setFocus();
}

void SearchPage::clear_search() {
    // Empties every criteria row, the quick text and two of the option boxes; Yönlendir and the
    // picture filter keep their state.
    for (int i = 0; i < criteria_row_count; ++i)
        m_criteria->set_value(criteria_row_at(i), QString());
    m_quick->clear();
    m_kampanyalar->setChecked(false);
    m_yeni_urunler->setChecked(false);
    // Both tables are emptied before the search page and its stock list are brought forward.
    m_results.clear();
    m_equivalents.clear();
    if (auto* main = qobject_cast<Tfiyat_ogrenme*>(window()))
        main->show_page(search_page_name);
    m_tabs->show_stock_list();
    m_notice->clear();
    // With the brand emptied, the model list has nothing to offer.
    m_criteria->set_items(CriteriaRow::AracModel, {});
    m_quick->setFocus();
}

bool SearchPage::on_search_page() const {
    // Outside Tfiyat_ogrenme the page counts as shown, so searching also works when it stands
    // alone.
    const auto* main = qobject_cast<const Tfiyat_ogrenme*>(window());
    return !main || main->current_page() == search_page_name;
}

// ---- Criteria ------------------------------------------------------------------------------

void SearchPage::criteria_edited(CriteriaRow row) {
    using List = CriteriaReaction::List;
    // edit_reaction decides, for the edited row, which rows to empty, whether to uncheck the boxes
    // and what to do with the model and year lists.
    const CriteriaReaction reaction = edit_reaction(row);
    for (const CriteriaRow emptied : reaction.emptied)
        m_criteria->set_value(emptied, QString());
    if (reaction.uncheck_boxes) {
        m_kampanyalar->setChecked(false);
        m_yeni_urunler->setChecked(false);
    }
    // The brand is read after the emptying, so a refill sees the value the reaction left.
    const QString brand = m_criteria->value(CriteriaRow::AracMarka);
    if (reaction.models == List::Empty)
        m_criteria->set_items(CriteriaRow::AracModel, {});
    else if (reaction.models == List::Refill)
        m_criteria->set_items(CriteriaRow::AracModel, read_vehicle_models(db(), brand));
    // Years depend on the brand and on the model value, which is read after the model list was set
    // above.
    if (reaction.years == List::Empty) {
        m_criteria->set_items(CriteriaRow::Yil, {});
    } else if (reaction.years == List::Refill) {
        m_criteria->set_items(
            CriteriaRow::Yil,
            read_vehicle_years(db(), brand, m_criteria->value(CriteriaRow::AracModel)));
    }
}

void SearchPage::pick_supplier(const QString& letter) {
    const QString supplier =
        pick_from_list(u"Tedarikçiler"_s, {u"Tedarikci"_s, {}, {}}, letter, this);
    // An empty pick keeps the supplier already in the row.
    if (supplier.isEmpty())
        return;
    m_criteria->set_value(CriteriaRow::Tdrk, supplier);
    m_criteria->editor(CriteriaRow::Tdrk)->setFocus();
}

void SearchPage::collapse_criteria(bool collapsed) {
    m_criteria_body->setVisible(!collapsed);
    m_open_criteria->setVisible(collapsed);
    m_criteria_panel->setFixedHeight(collapsed ? criteria_collapsed_height : criteria_height);
    // The header width is set back to 109 on every toggle.
    m_criteria->set_header_width(109);
}

// ---- Quick search --------------------------------------------------------------------------

void SearchPage::quick_search_enter() {
    // The stock list and grid get focus before the search runs.
    m_tabs->show_stock_list();
    m_result_grid->setFocus();
    run_search();
}

void SearchPage::character_key(const QString& text_before) {
    // Suggestions start only with Yönlendir checked and at least two characters in text_before;
    // otherwise the panel hides and the runner is closed.
    if (m_yonlendir->isChecked() && text_before.size() >= 2) {
        // starts_suggestion_run weighs the text against a run still pending; the panel is shown
        // right away, and finished hides it later if no rows come.
        if (starts_suggestion_run(text_before, true, m_suggestions.pending()))
            m_suggestions.request();
        m_panel->show();
    } else {
        m_panel->hide();
        m_suggestions.close();
    }
}

void SearchPage::panel_upkeep() {
    // Below three characters the panel hides; from three on, with Yönlendir checked and the rows
    // open, it shows only when there are rows; otherwise it stays as it is.
    if (m_quick->text().size() < 3) {
        m_panel->hide();
    } else if (m_yonlendir->isChecked() && m_suggestions.rows().is_open()) {
        m_panel->setVisible(m_suggestions.rows().rowCount() > 0);
    }
}

void SearchPage::suggestion_picked(int row) {
    const SearchResultModel& rows = m_suggestions.rows();
    // A pick outside the suggestion rows, or with them closed, is ignored.
    if (!rows.is_open() || row < 0 || row >= rows.rowCount())
        return;
    // The picked product name and group run as a pick, and the panel hides afterwards.
    search(rows.field(row, u"urun_adi"_s).toString(), rows.field(row, u"grup_id"_s).toInt(), true);
    m_panel->hide();
}

}  // namespace kora
