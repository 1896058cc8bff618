// SPDX-License-Identifier: MIT
// The result grids and their detail tabs in the main window, against the private server: the
// column sets of dealers and salespeople, header filters, the tabs a row offers and what
// opening them loads, stock colours and the focus highlight, the navigator, the font size,
// "Açılımlı Mod", and the context menus with the rows they hand on.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/shared_routines.h"
#include "app/user_context.h"
#include "followup/stok_analizi.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "search/criteria_grid.h"
#include "search/filter_header.h"
#include "search/grid_lock.h"
#include "search/grid_navigator.h"
#include "search/header_filter_proxy.h"
#include "search/quick_search_box.h"
#include "search/result_cell_delegate.h"
#include "search/result_grid_view.h"
#include "search/result_menus.h"
#include "search/result_tabs.h"
#include "search/search_fixture.h"
#include "search/search_page.h"
#include "search/search_page_hooks.h"
#include "search/search_result_model.h"
#include "support/recording_web_view.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::RecordingWebView;
using kora::test::SearchFixture;

// Registered so DetailTab can be a data column in the report-tab rows.
Q_DECLARE_METATYPE(kora::DetailTab)

namespace {

// Captions and fields of the columns a grid shows, in order.
QStringList shown_columns(const ResultGridView* grid) {
    QStringList out;
    const QList<ResultColumn>& columns = grid->rows().columns();
    for (int c = 0; c < columns.size(); ++c) {
        if (!grid->isColumnHidden(c))
            out << columns[c].caption + u'=' + columns[c].field;
    }
    return out;
}

// Separators become "-", so a whole menu can be compared in order as one list.
QStringList menu_texts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? u"-"_s : a->text());
    return out;
}

// Grabs the viewport and reads the colour 2 pixels inside the cell's top-left corner. shown_row
// counts rows of the filter proxy, that is, in displayed order, and the cell must be in view for
// the grab to contain it.
QColor pixel_of(ResultGridView* grid, int shown_row, int column) {
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->filters().index(shown_row, column));
    return image.pixelColor(cell.topLeft() + QPoint(2, 2));
}

// The dealer's result columns in display order; column_sets_data derives the salesperson and
// equivalents sets from this list.
const QStringList dealer_result_columns{
    u"Sepet=sepet"_s,
    u"Stok Kodu=stok_kodu"_s,
    u"Yeni=yeni_urun"_s,
    u"Ürün Adı=urun_adi"_s,
    u"Grubu=grubu"_s,
    u"Resim=resim_varmi"_s,
    u"Tedarikçi=tedarikci"_s,
    u"Marka=arac_marka"_s,
    u"Model=arac_model"_s,
    u"Araç Yıl=arac_yil"_s,
    u"Birim=birimi"_s,
    u"Müşteri\nBakiyesi=bakiyeniz"_s,
    u"Ambalaj\nMiktarı=minumum_siparis_adedi"_s,
    u"Liste Fiyatı=musteri_fiyati"_s,
    u"Liste\nFiyatı TL=musteri_tl_fiyati"_s,
    u"Stok=durum"_s,
    u"Kampanya Fiyatı=musteri_kmp_fiyati"_s,
    u"Kmp=kampanya_varmi"_s,
    u"İskonto\n%=isk"_s,
    u"Kdv'siz Net Maliyet(TL)=grid_tl_fiyati_kdvsiz"_s,
    u"Kdv'li Net\nMaliyet(TL)=grid_tl_fiyati"_s,
};

}  // namespace

class TestResultGrids : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void column_sets_data();
    void column_sets();
    void header_filters_only_on_the_named_columns();
    void detail_tabs_follow_the_focused_rows_flags();
    void report_tabs_show_the_waiting_page_then_the_address_data();
    void report_tabs_show_the_waiting_page_then_the_address();
    void equivalents_tab_lists_the_items_group_data();
    void equivalents_tab_lists_the_items_group();
    void stock_colours_and_focus_highlight();
    void navigator_font_size_and_expanded_mode();
    void menus_and_keys_hand_on_the_focused_row();

private:
    void search_code(const QString& code);
    QStringList header_filter_menus(ResultGridView* grid);

    SearchFixture f;
};

// Runs once after the suite is set up, through the admin connection, so every test sees these
// flags on items 7, 6 and 25.
void TestResultGrids::initTestCase() {
    f.init_suite();
    for (const QString& sql : {
             // An item that offers every tab, a lower-case flag that offers none, and an item
             // without an equivalence group whose equivalents tab is offered all the same.
             u"update tb_kart_memory_stok set teknik_resim_varmi='E', esdeger_varmi='E', "
             u"oem_kod_varmi='E', "
             u"arac_varmi='E', stok_ozellik_varmi='E', stok_parcalari_varmi='E', "
             u"stok_bilgi_paylasimi_varmi='E', "
             u"eski_numara_varmi='E', rakip_kod_varmi='E' where artis=7"_s,
             u"update tb_kart_memory_stok set esdeger_varmi='e', oem_kod_varmi='' where artis=6"_s,
             u"update tb_kart_memory_stok set esdeger_varmi='E' where artis=25"_s,
         })
        Query(f.admin(), sql).exec();
}

void TestResultGrids::init() {
    f.init();
}

// Fails the test if any error reached the process-wide handler during it.
void TestResultGrids::cleanup() {
    f.cleanup();
    QCOMPARE(f.handled, QStringList{});
}

void TestResultGrids::cleanupTestCase() {
    f.cleanup_suite();
}

// F1 goes to the focused widget. A failed QVERIFY returns only from this helper, so every caller
// follows it with STOP_IF_FAILED.
void TestResultGrids::search_code(const QString& code) {
    f.page()->criteria()->set_value(CriteriaRow::StokKodu, code);
    f.key(Qt::Key_F1);
    QVERIFY(f.page()->results().rowCount() > 0);
}

// The columns whose filter button opens the value list, by caption.
QStringList TestResultGrids::header_filter_menus(ResultGridView* grid) {
    QStringList opened;
    FilterHeader* header = grid->filter_header();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The click lands 5 pixels inside the section's right edge, at half the header height.
        const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) - 5,
                        header->height() / 2);
        bool menu = false;
        // The zero-timer is queued before the click. If the click opens a menu in its own event
        // loop, the timer runs there, checks for the "baslik_suzgeci" popup and closes it so the
        // click returns; otherwise it finds no such popup.
        QTimer::singleShot(0, this, [&menu] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu = popup->objectName() == u"baslik_suzgeci"_s;
                popup->close();
            }
        });
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        // Lets the timer fire before "menu" is read, in case the click opened nothing.
        QCoreApplication::processEvents();
        if (menu)
            opened << grid->rows().columns()[c].caption;
    }
    return opened;
}

// login selects the user, result and equivalents are the expected "caption=field" lists, and
// grid_mode is the expected mode of both grids.
void TestResultGrids::column_sets_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QStringList>("equivalents");
    QTest::addColumn<bool>("grid_mode");

    // Salespeople lose the dealer's "Stok=durum" from the middle and get "Stok=bakiye" and
    // "Gümrük=gumruk_bakiye" at the end.
    QStringList salesperson = dealer_result_columns;
    salesperson.removeAll(u"Stok=durum"_s);
    salesperson << u"Stok=bakiye"_s << u"Gümrük=gumruk_bakiye"_s;
    // The equivalents grid drops group, brand, model and year, and shows the discount caption on
    // one line.
    const auto equivalents = [](QStringList columns) {
        for (const QString& gone : {u"Grubu=grubu"_s, u"Marka=arac_marka"_s, u"Model=arac_model"_s,
                                    u"Araç Yıl=arac_yil"_s})
            columns.removeAll(gone);
        columns.replace(columns.indexOf(u"İskonto\n%=isk"_s), u"İskonto %=isk"_s);
        return columns;
    };
    QTest::newRow("dealer") << u"B0001"_s << dealer_result_columns
                            << equivalents(dealer_result_columns) << false;
    QTest::newRow("salesperson whose quick search asks for grid mode")
        << u"P01"_s << salesperson << equivalents(salesperson) << true;
}

void TestResultGrids::column_sets() {
    QFETCH(QString, login);
    QFETCH(QStringList, result);
    QFETCH(QStringList, equivalents);
    QFETCH(bool, grid_mode);
    f.open_as(login);
    STOP_IF_FAILED();
    ResultGridView* grid = f.page()->result_grid();
    QCOMPARE(shown_columns(grid), result);
    QCOMPARE(shown_columns(f.page()->equivalents_grid()), equivalents);
    QCOMPARE(grid->grid_mode(), grid_mode);
    QCOMPARE(f.page()->equivalents_grid()->grid_mode(), grid_mode);
    // Product name and group keep the 500 : 70 the window gives them while sharing the width.
    const double ratio = double(grid->columnWidth(grid->column_of(u"urun_adi"_s))) /
                         grid->columnWidth(grid->column_of(u"grubu"_s));
    // 500/70 is about 7.14; the shown ratio may drift from it by less than 0.3.
    QVERIFY2(qAbs(ratio - 500.0 / 70.0) < 0.3, qPrintable(QString::number(ratio)));
    const auto total = [grid] {
        int sum = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            sum += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
        return sum;
    };
    // Retried while events run, so the shown column widths must come to fill the viewport exactly
    // once the window is laid out.
    QTRY_COMPARE(total(), grid->viewport()->width());
    QCOMPARE(grid->filter_header()->height(), 31);
}

void TestResultGrids::header_filters_only_on_the_named_columns() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_code(u"BSH"_s);
    STOP_IF_FAILED();
    ResultGridView* grid = page->result_grid();
    // Row count before any header filter, kept to check that filtering narrows the rows and a new
    // search restores them.
    const int all = grid->filters().rowCount();

    // Only these six captions open the value list; every other shown column does not.
    QCOMPARE(header_filter_menus(grid), (QStringList{u"Ürün Adı"_s, u"Grubu"_s, u"Tedarikçi"_s,
                                                     u"Marka"_s, u"Model"_s, u"Araç Yıl"_s}));
    // Elsewhere the same click sorts; the last one was on the last shown column.
    const int code = grid->column_of(u"stok_kodu"_s);
    // A 120-pixel width puts the click at +60 in the middle of the section, away from the point 5
    // pixels inside its right edge where header_filter_menus clicked.
    grid->setColumnWidth(code, 120);
    QTest::mouseClick(grid->filter_header()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->filter_header()->sectionViewportPosition(code) + 60, 10));
    QCOMPARE(grid->filter_header()->sortIndicatorSection(), code);
    QStringList codes;
    for (int r = 0; r < grid->filters().rowCount(); ++r)
        codes << grid->filters().index(r, code).data().toString();
    QStringList sorted = codes;
    // The codes must already be in ascending string order after the click.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(codes, sorted);

    // Picking a value of "Model" keeps its rows only.
    const int model = grid->column_of(u"arac_model"_s);
    // The first value the filter offers for the model column is the one picked.
    const QString value = grid->filters().values(model).first();
    // Runs inside the filter menu's loop: it makes the action with the wanted text active and
    // presses Return to choose it.
    QTimer::singleShot(0, this, [value] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* a : popup->actions()) {
            if (a->text() == value)
                popup->setActiveAction(a);
        }
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(grid->filter_header()->viewport(), Qt::LeftButton, {},
                      grid->filter_header()->filter_button_rect(model).center());
    const int kept = grid->filters().rowCount();
    // The chosen value must drop some rows and keep some.
    QVERIFY(kept > 0 && kept < all);
    for (int r = 0; r < kept; ++r)
        QCOMPARE(grid->filters().index(r, model).data().toString(), value);
    auto* navigator = page->findChild<GridNavigator*>(u"arama_grid_navigator"_s);
    // The navigator's total counts the filtered rows, not all results.
    QVERIFY(navigator->info().endsWith(u"/ Toplam Kayıt : %1"_s.arg(kept)));

    // A new search starts without the filter.
    f.key(Qt::Key_F1);
    // The model column has no filter left after the new search.
    QVERIFY(!grid->filters().filter(model));
    QCOMPARE(grid->filters().rowCount(), all);

    // The equivalents grid filters product name and supplier only.
    page->result_tabs()->setCurrentIndex(static_cast<int>(DetailTab::EsdegerUrunler));
    QVERIFY(page->equivalents().rowCount() > 0);
    QCOMPARE(header_filter_menus(page->equivalents_grid()),
             (QStringList{u"Ürün Adı"_s, u"Tedarikçi"_s}));
}

void TestResultGrids::detail_tabs_follow_the_focused_rows_flags() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_code(u"0000"_s);  // the first items, 6 and 7 among them
    STOP_IF_FAILED();
    ResultTabs* tabs = page->result_tabs();
    ResultGridView* grid = page->result_grid();
    // Same order as the columns of the flags select, so q.text(i) is the flag for detail[i].
    const QList<DetailTab> detail{
        DetailTab::EsdegerUrunler, DetailTab::OemNumaralari,       DetailTab::RakipKodlar,
        DetailTab::EskiNumaralari, DetailTab::KullanildigiAraclar, DetailTab::Ozellikleri,
        DetailTab::StokParcalari,  DetailTab::TeknikBilgiler,      DetailTab::BilgiPaylasimi};
    const QString flags =
        u"select esdeger_varmi, oem_kod_varmi, rakip_kod_varmi, eski_numara_varmi, arac_varmi, "
        u"stok_ozellik_varmi, stok_parcalari_varmi, teknik_resim_varmi, stok_bilgi_paylasimi_varmi "
        u"from tb_kart_memory_stok where artis=:d_artis"_s;

    QSet<QString> seen;
    // For each row, a tab is visible exactly when its flag is an upper-case "E"; item 6's
    // lower-case 'e' therefore hides its tab. offered records the pattern as E and - characters.
    for (int r = 0; r < page->results().rowCount(); ++r) {
        grid->setFocus();
        grid->set_current_row(r);
        Query q(f.admin(), flags);
        q.bind(u"d_artis"_s, page->results().field(r, u"artis"_s)).open();
        QString offered;
        for (int i = 0; i < detail.size(); ++i) {
            const bool shown = tabs->isTabVisible(static_cast<int>(detail[i]));
            QCOMPARE(shown, q.text(i) == u"E"_s);
            offered += shown ? u'E' : u'-';
        }
        seen.insert(offered);
        // Stock list and previous purchases are offered on every row, whatever the flags.
        QVERIFY(tabs->isTabVisible(static_cast<int>(DetailTab::StokListesi)));
        QVERIFY(tabs->isTabVisible(static_cast<int>(DetailTab::OncekiAlimlariniz)));
    }
    QVERIFY(seen.contains(u"EEEEEEEEE"_s));  // artis 7
    // Besides the all-"E" pattern of item 7, at least two other patterns must appear among the
    // rows.
    QVERIFY(seen.size() > 2);
    // Moving the focus loads no tab.
    QVERIFY(!page->equivalents().is_open());
    for (const DetailTab tab : detail) {
        // browser() can return null for a tab without a web view, so only existing views are
        // checked, and each must have recorded no navigation.
        if (WebView* view = tabs->browser(tab))
            QCOMPARE(qobject_cast<RecordingWebView*>(view)->m_navigated, QList<QUrl>{});
    }
    // An empty result leaves the tabs as the last row left them.
    grid->set_current_row(page->results().rowCount() - 1);
    const bool oem_before = tabs->isTabVisible(static_cast<int>(DetailTab::OemNumaralari));
    f.page()->criteria()->set_value(CriteriaRow::StokKodu, u"YOK-BOYLE-KOD"_s);
    f.key(Qt::Key_F1);
    // The messages routine records "<kind>: <text>", and an empty search reports "Kayıt Bulunamadı
    // !" as information.
    QCOMPARE(f.take_messages(), QStringList{u"bilgi: Kayıt Bulunamadı !"_s});
    QCOMPARE(tabs->isTabVisible(static_cast<int>(DetailTab::OemNumaralari)), oem_before);
}

// page is appended to the user's web_base_url; each placeholder is replaced with web_code of the
// row's or the user's value.
void TestResultGrids::report_tabs_show_the_waiting_page_then_the_address_data() {
    QTest::addColumn<DetailTab>("tab");
    QTest::addColumn<QString>("page");  // {field} is the web code of the row's or user's value
    QTest::newRow("Oem Numaraları")
        << DetailTab::OemNumaralari << u"stok_oem.aspx?kod={grup_id}&oytk={oem_yetki}"_s;
    QTest::newRow("Rakip Kodlar") << DetailTab::RakipKodlar
                                  << u"kora_rakip_kodlar.aspx?kod={stok_kodu}"_s;
    QTest::newRow("Eski Numaraları")
        << DetailTab::EskiNumaralari << u"stok_eski_numaralar.aspx?kod={artis}"_s;
    QTest::newRow("Kullanıldığı Araçlar")
        << DetailTab::KullanildigiAraclar << u"stok_araclar.aspx?kod={grup_id}"_s;
    QTest::newRow("Özellikleri")
        << DetailTab::Ozellikleri
        << u"stok_parca_kriterleri.aspx?kod={artis}&ulke_kodu={ulke_kodu}"_s;
    QTest::newRow("Stok Parçaları")
        << DetailTab::StokParcalari << u"stok_parcalari.aspx?kod={artis}"_s;
    QTest::newRow("Teknik Bilgiler")
        << DetailTab::TeknikBilgiler << u"teknik_bilgiler.aspx?kod={artis}"_s;
    QTest::newRow("Bilgi Paylaşımı")
        << DetailTab::BilgiPaylasimi << u"stok_bilgi_paylasimi.aspx?kod={stok_kodu}"_s;
    QTest::newRow("Önceki Alımlarınız")
        << DetailTab::OncekiAlimlariniz
        << u"Stok_analiz.aspx?cari={paket_cari_id}&stok={paket_stok_id}"_s;
}

// The view's loads are recorded in order: the HTML while it sits at about:blank, otherwise the
// URL.
void TestResultGrids::report_tabs_show_the_waiting_page_then_the_address() {
    QFETCH(DetailTab, tab);
    QFETCH(QString, page);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    const UserContext& c = user_context();
    QVERIFY(!c.sorgulaniyor_html.isEmpty());
    search_code(u"NGK0000007"_s);
    STOP_IF_FAILED();
    ResultTabs* tabs = f.page()->result_tabs();
    auto* view = qobject_cast<RecordingWebView*>(tabs->browser(tab));
    QStringList loads;  // what the view showed, in order
    connect(view, &WebView::load_finished, this, [&loads, view] {
        loads << (view->url() == QUrl(u"about:blank"_s) ? u"html:"_s + view->m_html
                                                        : view->url().toString());
    });

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(static_cast<int>(tab)).center());

    const SearchResultModel& rows = f.page()->results();
    // Row 0 is the NGK0000007 item the search found, as the label check at the end confirms.
    const QList<std::pair<QString, QString>> values{
        {u"{grup_id}"_s, rows.field(0, u"grup_id"_s).toString()},
        {u"{stok_kodu}"_s, rows.field(0, u"stok_kodu"_s).toString()},
        {u"{artis}"_s, rows.field(0, u"artis"_s).toString()},
        {u"{paket_stok_id}"_s, rows.field(0, u"paket_stok_id"_s).toString()},
        {u"{oem_yetki}"_s, c.oem_yetki},
        {u"{ulke_kodu}"_s, c.ulke_kodu},
        {u"{paket_cari_id}"_s, QString::number(c.paket_cari_id)},
    };
    QString address = c.web_base_url + page;
    for (const auto& [name, value] : values)
        address.replace(name, web_code(value, f.session()));
    // Exactly two loads: the waiting page first, then the address built from the row and the user.
    QCOMPARE(loads, (QStringList{u"html:"_s + c.sorgulaniyor_html, QUrl(address).toString()}));
    QCOMPARE(tabs->currentIndex(), static_cast<int>(tab));
    // Above the page: the item's name and code.
    QWidget* shown = tabs->currentWidget();
    QCOMPARE(shown->findChild<QLabel*>(u"urun_adi"_s)->text(),
             rows.field(0, u"urun_adi"_s).toString());
    QCOMPARE(shown->findChild<QLabel*>(u"stok_kodu"_s)->text(), u"NGK0000007"_s);
}

// Item 41 is in group 11, so the tab lists that group's active items by code; item 25 has no
// group, and "select 25" gives it alone.
void TestResultGrids::equivalents_tab_lists_the_items_group_data() {
    QTest::addColumn<qlonglong>("artis");
    QTest::addColumn<QString>("expected");
    QTest::newRow("an item of a group: the group's active items by code")
        << 41LL
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' and grup_id=11 order by stok_kodu"_s;
    QTest::newRow("an item without a group: itself alone") << 25LL << u"select 25"_s;
}

// Looks up the item's code, searches for it, and requires the item to be the only result before
// the equivalents tab is clicked.
void TestResultGrids::equivalents_tab_lists_the_items_group() {
    QFETCH(qlonglong, artis);
    QFETCH(QString, expected);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    const QString code =
        f.admin_texts(u"select stok_kodu from tb_kart_memory_stok where artis=%1"_s.arg(artis))
            .first();
    search_code(code);
    STOP_IF_FAILED();
    QCOMPARE(f.grid_artis(page->result_grid()), QList<qlonglong>{artis});
    ResultTabs* tabs = page->result_tabs();
    QTest::mouseClick(
        tabs->tabBar(), Qt::LeftButton, {},
        tabs->tabBar()->tabRect(static_cast<int>(DetailTab::EsdegerUrunler)).center());

    const QList<qlonglong> group = f.admin_artis(expected);
    // The grid must show the same items in the same order as the expected query.
    QCOMPARE(f.grid_artis(page->equivalents_grid()), group);
    // Loading the equivalents leaves the result grid unlocked.
    QVERIFY(!page->result_grid()->grid_lock()->locked());
    auto* navigator = page->findChild<GridNavigator*>(u"esdeger_grid_navigator"_s);
    QCOMPARE(navigator->info(), u"Aktif Kayıt : 1 / Toplam Kayıt : %1"_s.arg(group.size()));
    // Priced for the dealer like the result list.
    const int row = page->equivalents().rowCount() - 1;
    // The last equivalent carries a grid_tl_fiyati value, priced for the dealer like the result
    // rows.
    QVERIFY(page->equivalents().field(row, u"grid_tl_fiyati"_s).isValid());

    // A new search leaves the equivalents as they are.
    search_code(u"BSH"_s);
    QCOMPARE(f.grid_artis(page->equivalents_grid()), group);
}

void TestResultGrids::stock_colours_and_focus_highlight() {
    f.open_as(u"P01"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_code(u"BSH"_s);
    STOP_IF_FAILED();
    ResultGridView* grid = page->result_grid();
    const int stock = grid->column_of(u"bakiye"_s);
    const int code = grid->column_of(u"stok_kodu"_s);
    const int brand = grid->column_of(u"arac_marka"_s);
    const int unit = grid->column_of(u"birimi"_s);
    int in_stock = -1;
    int out_of_stock = -1;
    // Finds the first shown row with a raw stock value of at least 1 and the first below 1,
    // stopping once both are found. RawValueRole gives the number without display formatting.
    for (int r = 0; r < grid->filters().rowCount() && (in_stock < 0 || out_of_stock < 0); ++r) {
        const double value =
            grid->filters().index(r, stock).data(SearchResultModel::RawValueRole).toDouble();
        (value >= 1 ? in_stock : out_of_stock) = r;
    }
    QVERIFY(in_stock >= 0 && out_of_stock >= 0);
    grid->scrollToTop();
    grid->setFocus();
    // Makes the in-stock row current while the grid has the focus, so its highlight is drawn.
    grid->setCurrentIndex(grid->filters().index(in_stock, code));
    QVERIFY(grid->hasFocus());

    // The in-stock cell of the selected row is drawn in 0,64,128, an out-of-stock cell in red, and
    // the unit cell of the focused row in 192 grey; brand cells get no grey, nor do rows without
    // the focus.
    QCOMPARE(pixel_of(grid, in_stock, stock), QColor(0, 64, 128));  // kept on the selected row
    QCOMPARE(pixel_of(grid, out_of_stock, stock), QColor(Qt::red));
    QCOMPARE(pixel_of(grid, in_stock, unit), QColor(192, 192, 192));
    QVERIFY(pixel_of(grid, in_stock, brand) != QColor(192, 192, 192));  // no highlight there
    QVERIFY(pixel_of(grid, out_of_stock, unit) != QColor(192, 192, 192));
    // Without the focus the row keeps its selection but loses the highlight.
    page->quick_search()->setFocus();
    QVERIFY(pixel_of(grid, in_stock, unit) != QColor(192, 192, 192));
    // current_row is in source rows, so the shown row is mapped through source_row before
    // comparing.
    QCOMPARE(grid->current_row(), grid->filters().source_row(in_stock));
}

void TestResultGrids::navigator_font_size_and_expanded_mode() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    ResultGridView* grid = page->result_grid();
    auto* navigator = page->findChild<GridNavigator*>(u"arama_grid_navigator"_s);
    // Before any search the navigator reads 0 of 0.
    QCOMPARE(navigator->info(), u"Aktif Kayıt : 0 / Toplam Kayıt : 0"_s);
    search_code(u"BSH"_s);
    STOP_IF_FAILED();
    const int count = page->results().rowCount();
    QCOMPARE(navigator->info(), u"Aktif Kayıt : 1 / Toplam Kayıt : %1"_s.arg(count));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    // Two Down keys from row 1 make the third row the active one.
    QCOMPARE(navigator->info(), u"Aktif Kayıt : 3 / Toplam Kayıt : %1"_s.arg(count));
    const auto buttons = navigator->findChildren<QToolButton*>();
    // The last navigator button jumps to the last row, and the first button back to row 0; this
    // relies on the order in which findChildren returns the buttons.
    buttons.last()->click();
    QCOMPARE(navigator->info(), u"Aktif Kayıt : %1 / Toplam Kayıt : %1"_s.arg(count));
    buttons.first()->click();
    QCOMPARE(grid->current_row(), 0);

    // The track bar sets the result grid's font only.
    auto* size = page->findChild<QSlider*>(u"yazi_boyutu"_s);
    // The font slider runs from 8 to 20 points, and the result grid starts at 8.
    QCOMPARE(size->minimum(), 8);
    QCOMPARE(size->maximum(), 20);
    QCOMPARE(grid->font().pointSize(), 8);
    const int equivalents_size = page->equivalents_grid()->font().pointSize();
    size->setValue(20);
    QCOMPARE(grid->font().pointSize(), 20);
    QCOMPARE(page->equivalents_grid()->font().pointSize(), equivalents_size);
    // At 20 points the rows must be at least as tall as one line of the new font.
    QVERIFY(grid->rowHeight(0) >= QFontMetrics(grid->font()).height());
    // Back to 8 points, so the expanded-mode checks below start from the smallest font.
    size->setValue(8);

    // "Açılımlı Mod": rows grow to their text only while it is checked.
    const int name = grid->column_of(u"urun_adi"_s);
    // At 30 pixels the product names must wrap, so an automatic height has to grow the rows.
    grid->setColumnWidth(name, 30);
    QAction* expanded = page->menus()->expanded_mode();
    QVERIFY(expanded->isChecked());
    // "Açılımlı Mod" starts checked. The first trigger unchecks it and gives the flat height, with
    // the equivalents grid's auto height off; the second checks it again, so both grids follow the
    // one action.
    expanded->trigger();
    const int flat = grid->rowHeight(0);
    QVERIFY(!page->equivalents_grid()->auto_height());
    expanded->trigger();
    QVERIFY(page->equivalents_grid()->auto_height());
    QVERIFY2(grid->rowHeight(0) > flat, qPrintable(u"%1 %2"_s.arg(grid->rowHeight(0)).arg(flat)));

    // "Sütun Alanları Oranla": the name column takes what its text needs, within the width.
    const QList<QAction*> entries = page->menus()->result_menu()->actions();
    const auto fit = std::find_if(entries.begin(), entries.end(), [](const QAction* a) {
        return a->text() == u"Sütun Alanları Oranla"_s;
    });
    (*fit)->trigger();
    // Fitting the columns widens the 30-pixel name column to what its text needs.
    QVERIFY(grid->columnWidth(name) > 30);
}

void TestResultGrids::menus_and_keys_hand_on_the_focused_row() {
    QStringList acted;  // "<action>:<artis>:<E if an equivalent>"
    SearchRowActions& acts = search_row_actions();
    // Each callback appends "name:artis:E" or "name:artis:H", depending on whether the row came
    // from the equivalents grid. The hooks are installed in the process-wide search_row_actions
    // before the window is opened.
    const auto record = [&acted](const QString& name) {
        return [&acted, name](const FoundRow& r) {
            acted << u"%1:%2:%3"_s.arg(name, r.field(u"artis"_s).toString(),
                                       r.equivalent ? u"E"_s : u"H"_s);
        };
    };
    acts.add_to_basket = record(u"sepet"_s);
    acts.show_picture = record(u"resim"_s);
    acts.follow_stock = record(u"takip"_s);
    acts.compare = record(u"karsilastir"_s);
    acts.report_competitor_price = record(u"rakip"_s);
    acts.share_information = record(u"paylas"_s);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    ResultMenus* menus = page->menus();
    QCOMPARE(menu_texts(menus->result_menu()),
             (QStringList{u"CTRL+R Stok Resmi"_s, u"Eski Numaraları"_s, u"Bu Stogu Takip Et"_s,
                          u"Stok Analiz"_s, u"-"_s, u"Bu Stoğa Ait Başka Firma Fiyatını Bildir"_s,
                          u"-"_s, u"Ürün Karşılaştırılaştırmaya Aktar"_s,
                          u"Sütun Alanları Oranla"_s, u"Açılımlı Mod"_s}));
    QCOMPARE(menu_texts(menus->equivalents_menu()),
             (QStringList{u"Sepete Ekle"_s, u"Ctrl+R Stok Resmi"_s, u"Eski Numaraları"_s,
                          u"Ürün Karşılaştırılaştırmaya Aktar"_s,
                          u"Ürün Hakkında Bilgi Paylaşımı"_s, u"Bu Stoğu Takip Et"_s}));

    // Nothing to act on yet: no entry does anything.
    for (QAction* a : menus->result_menu()->actions()) {
        if (!a->isSeparator() && a != menus->expanded_mode() &&
            a->text() != u"Sütun Alanları Oranla"_s)
            a->trigger();
    }
    QCOMPARE(acted, QStringList{});
    QCOMPARE(f.reports.size(), 0);

    search_code(u"BSH"_s);
    STOP_IF_FAILED();
    ResultGridView* grid = page->result_grid();
    grid->setFocus();
    grid->set_current_row(1);
    const QString second = page->results().field(1, u"artis"_s).toString();
    // Triggers every row entry except "Stok Analiz", which is checked separately below, the two
    // layout entries and the separators. "Eski Numaraları" requests a report instead of calling a
    // hook.
    for (QAction* a : menus->result_menu()->actions()) {
        if (a->text() == u"Stok Analiz"_s || a->text() == u"Sütun Alanları Oranla"_s ||
            a == menus->expanded_mode() || a->isSeparator())
            continue;
        a->trigger();
    }
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);
    const QModelIndex basket = grid->filters().index(1, grid->column_of(u"sepet"_s));
    const QRect cell = grid->visualRect(basket);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      ResultCellDelegate::add_button_rect(cell).center());
    // Menu order gives picture, follow, competitor price and compare; then Return adds to the
    // basket, Ctrl+R shows the picture, and the basket cell's add button adds again, all on the
    // second row.
    const QStringList on_second{u"resim:%1:H"_s.arg(second), u"takip:%1:H"_s.arg(second),
                                u"rakip:%1:H"_s.arg(second), u"karsilastir:%1:H"_s.arg(second),
                                u"sepet:%1:H"_s.arg(second), u"resim:%1:H"_s.arg(second),
                                u"sepet:%1:H"_s.arg(second)};
    QCOMPARE(acted, on_second);
    QCOMPARE(f.reports.size(), 1);
    // "Eski Numaraları" asks for a modal report keyed "Stok Eski", with the second row's artis as
    // its value.
    QCOMPARE(f.reports.first().key, u"Stok Eski"_s);
    QCOMPARE(f.reports.first().caption, u"Stok Eski Numaraları"_s);
    QCOMPARE(f.reports.first().value, second);
    QVERIFY(f.reports.first().modal);

    // "Stok Analiz" opens the stock analysis of the focused item.
    const auto before = QApplication::topLevelWidgets();
    // Index 3 is "Stok Analiz", by the menu order compared above.
    QAction* analysis = menus->result_menu()->actions().at(3);
    analysis->trigger();
    // The analysis window is the top-level widget that was not there before the trigger.
    Tstok_analizi* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!before.contains(w))
            window = qobject_cast<Tstok_analizi*>(w);
    }
    QVERIFY(window);
    window->close();
    delete window;

    // The equivalents grid acts on the equivalent the user sees.
    acted.clear();
    f.reports.clear();
    page->result_tabs()->setCurrentIndex(static_cast<int>(DetailTab::EsdegerUrunler));
    ResultGridView* equivalents = page->equivalents_grid();
    QVERIFY(page->equivalents().rowCount() > 1);
    equivalents->setFocus();
    equivalents->set_current_row(page->equivalents().rowCount() - 1);
    const QString last =
        page->equivalents().field(page->equivalents().rowCount() - 1, u"artis"_s).toString();
    // Menu order gives basket, picture, compare, share and follow, with "Eski Numaraları" as the
    // one report, and Return adds once more; all act on the last equivalent, flagged E.
    for (QAction* a : menus->equivalents_menu()->actions())
        a->trigger();
    QTest::keyClick(equivalents, Qt::Key_Return);
    QCOMPARE(acted, (QStringList{u"sepet:%1:E"_s.arg(last), u"resim:%1:E"_s.arg(last),
                                 u"karsilastir:%1:E"_s.arg(last), u"paylas:%1:E"_s.arg(last),
                                 u"takip:%1:E"_s.arg(last), u"sepet:%1:E"_s.arg(last)}));
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(f.reports.first().value, last);
}

// Uses the program's own application object instead of a QTest main macro, so the window is built
// under the same application class as the program.
int main(int argc, char** argv) {
    KoraApplication app(argc, argv);
    TestResultGrids test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_result_grids.moc"
