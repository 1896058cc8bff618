// SPDX-License-Identifier: MIT
// The search page as a dealer uses it, against the private server: criteria typed and picked
// as a user does, F1 and Enter, the quick search with its suggestions, the messages, "F3
// Temizle", the search log, and what a failing pricing call leaves behind.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/user_context.h"
#include "followup/listeler.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "search/criteria_grid.h"
#include "search/grid_lock.h"
#include "search/grid_navigator.h"
#include "search/header_filter_proxy.h"
#include "search/quick_search.h"
#include "search/quick_search_box.h"
#include "search/result_grid_view.h"
#include "search/result_tabs.h"
#include "search/search_fixture.h"
#include "search/search_page.h"
#include "search/search_page_hooks.h"
#include "search/search_result_model.h"
#include "search/suggestions_panel.h"
#include "search/suggestions_view.h"
#include "shell/fiyat_ogrenme.h"
#include "shell/waiting_frame.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::SearchFixture;

namespace {

// Message texts as the fixture's `take_messages` reports them, each prefixed with its kind
// ("bilgi: ").
const QString too_little = u"bilgi: Arama İçin En Az 2 Karakter Girilmelidir !"_s;
const QString not_found = u"bilgi: Kayıt Bulunamadı !"_s;

// Joins ids with commas for an SQL `in (...)` list; an empty list gives an empty string.
QString in_list(const QList<qlonglong>& ids) {
    QStringList parts;
    for (const qlonglong id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

}  // namespace

class TestSearchPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void criteria_search_lists_the_dealers_priced_rows_data();
    void criteria_search_lists_the_dealers_priced_rows();
    void messages_data();
    void messages();
    void f3_clears_all_but_the_picture_filter();
    void a_quoted_supplier_from_the_list_picker_is_searched_as_data();
    void search_log_data();
    void search_log();
    void failing_pricing_call_keeps_the_previous_rows();

    void criteria_typing_data();
    void criteria_typing();
    void editing_reactions_refill_models_and_years_from_the_server();
    void delete_and_page_down_in_the_criteria();

    void suggestions_run_once_from_the_third_character();
    void suggestions_wait_for_yonlendir();
    void picking_a_suggestion_lists_its_group_data();
    void picking_a_suggestion_lists_its_group();
    void another_page_in_front_only_clears_the_header_filter();

private:
    void search_first(const QString& code_part);
    QStringList log_rows();
    QStringList suggested() const;
    QStringList suggestions_for(const QString& box_text);

    SearchFixture f;
};

void TestSearchPage::initTestCase() {
    f.init_suite();
    // A supplier whose name holds an apostrophe, as some real firms' names do, and a brand
    // with one, each on a few items of the catalogue.
    for (
        const QString& sql : {
            // Apostrophes are doubled inside the SQL literals. Items 21 and 22 get the brand
            // D'ANGELO; only 21 gets the model ROMA and 22 gets a blank model, which the model
            // list later must leave out.
            u"insert into tedarikciler (artis, tedarikci, kod_on_eki) values (90, 'O''REILLY OTO', 'ORL')"_s,
            u"update tb_kart_memory_stok set tedarikci='O''REILLY OTO' where artis in (11, 12, 13)"_s,
            u"update tb_kart_memory_stok set arac_marka='D''ANGELO', arac_model=if(artis=21,'ROMA',' '), arac_yil='1999' where artis in (21, 22)"_s,
            // A product name only one equivalence group carries.
            u"update tb_kart_memory_stok set urun_adi='KORNA RÖLESİ', tex_text=concat('KORNA RÖLESİ ', stok_kodu) where grup_id=11"_s,
        })
        Query(f.admin(), sql).exec();
}

void TestSearchPage::init() {
    f.init();
}

void TestSearchPage::cleanup() {
    f.cleanup();
    // Any error the program handled and a test did not expect fails here; a test that provokes one
    // must clear `f.handled` itself.
    QCOMPARE(f.handled, QStringList{});
}

void TestSearchPage::cleanupTestCase() {
    f.cleanup_suite();
}

// A search by a part of the stock code, so that a test starts from rows on the grid.
void TestSearchPage::search_first(const QString& code_part) {
    SearchPage* page = f.page();
    // The editor is given the focus first so the typed keys and F1 reach it as a user's keys
    // would.
    page->criteria()->editor(CriteriaRow::StokKodu)->setFocus();
    SearchFixture::type(page->criteria()->editor(CriteriaRow::StokKodu), code_part);
    f.key(Qt::Key_F1);
    // The rows are asserted here so that later comparisons with "before" never compare empty
    // grids.
    QVERIFY(page->results().rowCount() > 0);
}

// Reads the search log in insertion order, each row's seven columns joined by '|', which is the
// same form as the expected line built in `search_log`.
QStringList TestSearchPage::log_rows() {
    QStringList out;
    Query q(f.admin(),
            u"select arama, sayi, cari_kodu, pls, cari_adi, dis_plasiyer_kodu, oturum_kullanicisi "
            u"from tb_kart_arama_sonuclari order by id"_s);
    q.open();
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << q.text(i);
        out << fields.join(u'|');
    }
    return out;
}

// Formats the runner's current suggestions as "name|supplier|group", the same shape
// `suggestions_for` builds from the server, so the two lists compare directly.
QStringList TestSearchPage::suggested() const {
    QStringList out;
    const SearchResultModel& rows = f.page()->suggestion_runner().rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        out << rows.field(r, u"urun_adi"_s).toString() + u'|' +
                   rows.field(r, u"tedarikci"_s).toString() + u'|' +
                   rows.field(r, u"grup_id"_s).toString();
    }
    return out;
}

// What the server suggests for a box holding `box_text`.
QStringList TestSearchPage::suggestions_for(const QString& box_text) {
    // Calls the suggestion procedure itself with the condition `suggestion_condition` builds from
    // the box text, giving what the runner should show for that text.
    Query q(f.session(), u"call pr_hzl(:d_sorgu)"_s);
    q.bind(u"d_sorgu"_s, suggestion_condition(box_text)).open();
    QStringList out;
    while (q.next())
        out << q.text(u"urun_adi"_s) + u'|' + q.text(u"tedarikci"_s) + u'|' + q.text(u"grup_id"_s);
    return out;
}

void TestSearchPage::criteria_search_lists_the_dealers_priced_rows_data() {
    QTest::addColumn<QStringList>("steps");
    // Each step is "kind:row:value": "type" keys text into a criteria row, "choose" picks from its
    // list, "tick" checks a box, and "quick" types into the quick search.
    QTest::addColumn<QString>("start");  // F1, Enter in the focused control
    QTest::addColumn<QString>("where");  // the same search, written by hand for the catalogue

    QTest::newRow("stock code in parts, F1")
        << QStringList{u"type:stok_kodu:bsh 001"_s} << u"F1"_s
        << u"stok_kodu like '%BSH%' and stok_kodu like '%001%'"_s;
    // The Turkish letters typed into the quick search are expected folded to plain capitals and
    // matched against `tex_text`, one word at a time.
    QTest::newRow("quick search typed with Turkish letters, Enter")
        << QStringList{u"quick:şanzıman takozu"_s} << u"Enter"_s
        << u"tex_text like '%SANZIMAN%' and tex_text like '%TAKOZU%'"_s;
    QTest::newRow("brand and model from the lists, Enter in the grid")
        << QStringList{u"choose:arac_marka:RENAULT"_s, u"choose:arac_model:CLIO IV"_s} << u"Enter"_s
        << u"arac_marka='RENAULT' and arac_model='CLIO IV'"_s;
    QTest::newRow("product group and new items")
        << QStringList{u"choose:ana_urun_grubu:FREN SİSTEMİ"_s, u"tick:yeni_urunler"_s} << u"F1"_s
        << u"grubu='FREN SİSTEMİ' and yeni_urun='E'"_s;
    // Once an OEM number is given, the stock code typed before it plays no part; the expected rows
    // are the whole of group 3.
    QTest::newRow("OEM number written another way finds its group; the code is ignored")
        << QStringList{u"type:stok_kodu:NGK"_s, u"type:oem_no:003022039d"_s} << u"F1"_s
        << u"grup_id=3"_s;
    QTest::newRow("campaign box alone") << QStringList{u"tick:kampanyalar"_s} << u"F1"_s
                                        << u"kampanya_varmi='K' and kora_fiyat>0"_s;
}

void TestSearchPage::criteria_search_lists_the_dealers_priced_rows() {
    QFETCH(QStringList, steps);
    QFETCH(QString, start);
    QFETCH(QString, where);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();

    f.run_steps(steps);
    STOP_IF_FAILED();
    // Enter is sent to whichever control has the focus after the steps, the grid in the brand and
    // model case, so Enter from there must search too.
    f.key(start == u"F1"_s ? Qt::Key_F1 : Qt::Key_Return);

    // The expected rows are only active items, in the same `siralama`, `stok_kodu` order with the
    // same 1000 limit, so the grid must match in order as well as in content.
    const QList<qlonglong> expected = f.admin_artis(
        u"select artis from tb_kart_memory_stok where aktif_pasif='A' and (%1) "
        u"order by siralama, stok_kodu limit 1000"_s.arg(where));
    // This guard keeps an empty catalogue answer from letting an empty grid pass.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f.grid_artis(page->result_grid()), expected);
    QCOMPARE(f.take_messages(), QStringList{});

    // Every field of every row is what the server prices for this dealer.
    Query direct(
        f.session(),
        u"call pr_stok_sorgu_son('select distinct artis', :d_sorgu, '', '', :d_cari, 1, 0, 0, 0, 0, 0)"_s);
    direct.bind(u"d_sorgu"_s,
                u" from tb_kart_memory_stok where (artis in (%1)) "
                u"order by siralama,stok_kodu limit 1000"_s.arg(in_list(expected)));
    direct.bind(u"d_cari"_s, u"B0001"_s).open();
    const SearchResultModel& rows = page->results();
    // Row counts are compared first so the running `row` index can never read beyond the model.
    QCOMPARE(rows.rowCount(), direct.row_count());
    int row = 0;
    while (direct.next()) {
        for (const QString& name : direct.field_names())
            QCOMPARE(rows.field(row, name), direct.value(name));
        ++row;
    }
    // The list is in sight and the grid has the focus on its first row.
    QCOMPARE(page->result_tabs()->currentIndex(), static_cast<int>(DetailTab::StokListesi));
    QVERIFY(page->result_grid()->hasFocus());
    QCOMPARE(page->result_grid()->current_row(), 0);
    QVERIFY(!page->result_grid()->grid_lock()->locked());
}

void TestSearchPage::messages_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    // `rows_kept` tells whether the rows from `search_first` survive; a too-short search keeps
    // them, while a search that finds nothing empties the grid.
    QTest::addColumn<bool>("rows_kept");
    QTest::addColumn<bool>("focus_to_quick_search");

    QTest::newRow("nothing entered") << QStringList{} << QStringList{} << true << false;
    QTest::newRow("one character")
        << QStringList{u"quick:a"_s} << QStringList{too_little} << true << true;
    QTest::newRow("a blank around one character")
        << QStringList{u"quick: a "_s} << QStringList{too_little} << true << true;
    // A picture filter alone is not enough to search on, and gets the same message as a single
    // character.
    QTest::newRow("only the picture filter")
        << QStringList{u"pictures:1"_s} << QStringList{too_little} << true << true;
    QTest::newRow("no stock code matches: told after the grid is unlocked")
        << QStringList{u"type:stok_kodu:zzz9"_s} << QStringList{not_found} << false << false;
    // The " [kilitli]" suffix marks, as the row's name says, a message shown while the grid was
    // still locked; for an OEM search it comes before the lock is released, unlike the stock-code
    // case.
    QTest::newRow("no OEM number matches: told while the grid is still locked")
        << QStringList{u"type:oem_no:qq999"_s} << QStringList{not_found + u" [kilitli]"_s} << false
        << false;
}

void TestSearchPage::messages() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(bool, rows_kept);
    QFETCH(bool, focus_to_quick_search);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_first(u"BSH"_s);
    STOP_IF_FAILED();
    const QList<qlonglong> before = f.grid_artis(page->result_grid());
    // The stock code from `search_first` is emptied so only the step's own criteria decide the
    // outcome.
    page->criteria()->set_value(CriteriaRow::StokKodu, QString());

    f.run_steps(steps);
    STOP_IF_FAILED();
    f.key(Qt::Key_F1);

    QCOMPARE(f.take_messages(), shown);
    QCOMPARE(f.grid_artis(page->result_grid()), rows_kept ? before : QList<qlonglong>{});
    QCOMPARE(page->quick_search()->hasFocus(), focus_to_quick_search);
    // Whatever the outcome, the grid must end unlocked.
    QVERIFY(!page->result_grid()->grid_lock()->locked());
}

void TestSearchPage::f3_clears_all_but_the_picture_filter() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_first(u"BSH"_s);
    STOP_IF_FAILED();
    // The equivalents tab is opened first so that F3 is seen to close its rows as well.
    page->result_tabs()->setCurrentIndex(static_cast<int>(DetailTab::EsdegerUrunler));
    QVERIFY(page->equivalents().is_open());
    f.run_steps({u"choose:arac_marka:RENAULT"_s, u"choose:tdrk:BOSCH"_s, u"type:urun_adi:FAR"_s,
                 u"quick:fren"_s, u"tick:kampanyalar"_s, u"tick:yeni_urunler"_s, u"pictures:2"_s});
    STOP_IF_FAILED();
    // A notice and a tab other than the stock list are set up so F3 is seen to empty the label and
    // go back to the list tab.
    page->set_notice(u"Sepete eklendi"_s);
    page->result_tabs()->setCurrentIndex(static_cast<int>(DetailTab::OncekiAlimlariniz));

    f.key(Qt::Key_F3);

    for (int i = 0; i < criteria_row_count; ++i)
        QCOMPARE(page->criteria()->value(criteria_row_at(i)), QString());
    QCOMPARE(page->quick_search()->text(), QString());
    QVERIFY(!page->findChild<QCheckBox*>(u"kampanyalar"_s)->isChecked());
    QVERIFY(!page->findChild<QCheckBox*>(u"yeni_urunler"_s)->isChecked());
    const auto pictures =
        page->findChild<QWidget*>(u"resim_filtreleme"_s)->findChildren<QRadioButton*>();
    // Picture choice 2, set through "pictures:2", survives F3 while everything else is reset.
    QVERIFY(pictures.at(2)->isChecked());  // kept
    QVERIFY(!page->results().is_open());
    QVERIFY(!page->equivalents().is_open());
    QCOMPARE(page->result_grid()->model()->rowCount(), 0);
    QCOMPARE(page->equivalents_grid()->model()->rowCount(), 0);
    // The model list empties because it depends on the brand, but the brand list itself stays
    // filled for the next search.
    QCOMPARE(page->criteria()->items(CriteriaRow::AracModel), QStringList{});
    QVERIFY(!page->criteria()->items(CriteriaRow::AracMarka).isEmpty());
    QCOMPARE(page->findChild<QLabel*>(u"bilgi_etiketi"_s)->text(), QString());
    QCOMPARE(page->result_tabs()->currentIndex(), static_cast<int>(DetailTab::StokListesi));
    QVERIFY(page->quick_search()->hasFocus());
    QCOMPARE(f.window()->current_page(), u"sayfa_klasik_arama"_s);
    QCOMPARE(f.take_messages(), QStringList{});
}

void TestSearchPage::a_quoted_supplier_from_the_list_picker_is_searched_as_data() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    QVERIFY(page->criteria()->items(CriteriaRow::Tdrk).contains(u"O'REILLY OTO"_s));
    QString start_key;
    // The picker's page reports the clicked supplier in its field, as the report site's does.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* picker = qobject_cast<Tlisteler*>(QApplication::activeModalWidget());
        if (!picker || picker->list_key().isEmpty())
            return;
        start_key = picker->list_key();
        qobject_cast<kora::test::RecordingWebView*>(picker->browser())->m_script_answer =
            u"O'REILLY OTO"_s;
    });
    answer.start(20);
    QWidget* supplier = page->criteria()->editor(CriteriaRow::Tdrk);
    supplier->setFocus();
    SearchFixture::type(supplier, u"o"_s);
    answer.stop();

    // The picker starts from the typed letter in upper case.
    QCOMPARE(start_key, u"O"_s);
    QCOMPARE(page->criteria()->value(CriteriaRow::Tdrk), u"O'REILLY OTO"_s);
    QVERIFY(supplier->hasFocus());
    f.key(Qt::Key_F1);
    // The supplier's apostrophe must reach the server as part of the value; exactly the three
    // items set up in `initTestCase` match.
    QCOMPARE(f.grid_artis(page->result_grid()), (QList<qlonglong>{11, 12, 13}));
    QCOMPARE(f.take_messages(), QStringList{});
}

void TestSearchPage::search_log_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QString>("text");

    QTest::newRow("quick search: the text as typed, trimmed")
        << QStringList{u"quick:  fren  balatası "_s} << true << u"FREN  BALATASI"_s;
    QTest::newRow("removed symbols are logged as typed")
        << QStringList{u"quick:fren? balatası*"_s} << true << u"FREN? BALATASI*"_s;
    // Searches by stock code or by OEM number write no log row.
    QTest::newRow("stock code only: nothing")
        << QStringList{u"type:stok_kodu:BSH"_s} << false << QString();
    QTest::newRow("OEM search: nothing")
        << QStringList{u"quick:fren"_s, u"type:oem_no:003022039D"_s} << false << QString();
}

void TestSearchPage::search_log() {
    QFETCH(QStringList, steps);
    QFETCH(bool, logged);
    QFETCH(QString, text);
    // The log table is emptied first so `log_rows` sees only this search.
    Query(f.admin(), u"delete from tb_kart_arama_sonuclari"_s).exec();
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    f.run_steps(steps);
    STOP_IF_FAILED();
    f.key(Qt::Key_F1);

    const int found = f.page()->results().rowCount();
    // `found` must be positive so the logged count being checked is a real one.
    QVERIFY(found > 0);
    const UserContext& c = user_context();
    // Expected log line: text, row count, dealer code, "H", the user's title and salesperson code,
    // then the session user.
    const QStringList expected{
        u"%1|%2|B0001|H|%3|%4|B0001"_s.arg(text).arg(found).arg(c.unvani, c.plasiyer_kodu)};
    QCOMPARE(log_rows(), logged ? expected : QStringList{});
}

void TestSearchPage::failing_pricing_call_keeps_the_previous_rows() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_first(u"BSH"_s);
    STOP_IF_FAILED();
    page->result_grid()->set_current_row(2);
    const QList<qlonglong> before = f.grid_artis(page->result_grid());

    const QString procedure = u"`%1`.pr_stok_sorgu_son"_s.arg(f.database());
    // Taking execute rights on the pricing procedure away from `kora_bayi` makes the search's
    // server call fail; they are given back straight after F1 so the retry below and later tests
    // can use it.
    Query(f.admin(), u"revoke execute on procedure %1 from kora_bayi"_s.arg(procedure)).exec();
    page->criteria()->set_value(CriteriaRow::StokKodu, QString());
    f.run_steps({u"quick:fren"_s});
    STOP_IF_FAILED();
    f.key(Qt::Key_F1);
    Query(f.admin(), u"grant execute on procedure %1 to kora_bayi"_s.arg(procedure)).exec();

    // The failure must be handled exactly once, naming the procedure, and shown as one "hata: "
    // message; `f.handled` is then cleared so `cleanup` does not treat it as unexpected.
    QCOMPARE(f.handled.size(), 1);
    QVERIFY2(f.handled.first().contains(u"pr_stok_sorgu_son"_s), qPrintable(f.handled.first()));
    const QStringList shown = f.take_messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(u"hata: "_s), qPrintable(shown.first()));
    f.handled.clear();

    // After the failure the lock is released, painting is re-enabled, and the rows and current row
    // 2 from before are kept.
    QVERIFY(!page->result_grid()->grid_lock()->locked());
    QVERIFY(page->result_grid()->viewport()->updatesEnabled());
    QCOMPARE(f.grid_artis(page->result_grid()), before);
    QCOMPARE(page->result_grid()->current_row(), 2);

    // Nothing stays stuck: the same search works once the server lets it.
    f.key(Qt::Key_F1);
    // The retry searches "fren" instead of BSH, so different rows show the call went through.
    QVERIFY(f.grid_artis(page->result_grid()) != before);
    QCOMPARE(f.take_messages(), QStringList{});
}

void TestSearchPage::criteria_typing_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");

    QTest::newRow("stock code: upper case, Turkish letters folded")
        << u"stok_kodu"_s << u"çığ-öşü 12"_s << u"CIG-OSU 12"_s;
    QTest::newRow("stock code: quotes and per cent dropped")
        << u"stok_kodu"_s << u"a'b\"c%d"_s << u"ABCD"_s;
    // Typed text past 30 characters is cut off, and the x's are stored as capitals.
    QTest::newRow("stock code: at most 30 characters")
        << u"stok_kodu"_s << QString(35, u'x') << QString(30, u'X');
    QTest::newRow("OEM code: upper case") << u"oem_no"_s << u"1k0 615"_s << u"1K0 615"_s;
    // Product names keep lower-case ASCII but fold the Turkish capitals İ and Ğ, and drop the
    // apostrophe.
    QTest::newRow("product name: Turkish capitals folded, small ASCII kept")
        << u"urun_adi"_s << u"Fren İĞNE'si"_s << u"Fren IGNEsi"_s;
    QTest::newRow("product name: at most 255 characters")
        << u"urun_adi"_s << QString(260, u'a') << QString(255, u'a');
    QTest::newRow("brand: upper case in the drop-down's own text")
        << u"arac_marka"_s << u"tofaş"_s << u"TOFAS"_s;
    // The year row upper-cases too: dotless ı becomes I.
    QTest::newRow("year") << u"yil"_s << u"20ı0"_s << u"20I0"_s;
}

void TestSearchPage::criteria_typing() {
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    f.run_steps({u"type:%1:%2"_s.arg(row, typed)});
    STOP_IF_FAILED();
    CriteriaGrid* grid = f.page()->criteria();
    std::optional<CriteriaRow> id;
    // Maps the data row's name to its `CriteriaRow` by scanning the table; `*id` below relies on
    // every name in the data existing.
    for (int i = 0; i < criteria_row_count; ++i) {
        if (criteria_row(criteria_row_at(i)).name == row)
            id = criteria_row_at(i);
    }
    QCOMPARE(grid->value(*id), value);
}

void TestSearchPage::editing_reactions_refill_models_and_years_from_the_server() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    CriteriaGrid* grid = f.page()->criteria();
    auto* kampanya = f.page()->findChild<QCheckBox*>(u"kampanyalar"_s);

    f.run_steps({u"choose:arac_marka:RENAULT"_s});
    STOP_IF_FAILED();
    // Choosing a brand asks the server for its models; RENAULT has these four.
    QCOMPARE(grid->items(CriteriaRow::AracModel),
             (QStringList{u"CLIO IV"_s, u"FLUENCE"_s, u"MEGANE III"_s, u"SYMBOL"_s}));
    f.run_steps({u"choose:arac_model:SYMBOL"_s});
    STOP_IF_FAILED();
    const QStringList years = grid->items(CriteriaRow::Yil);
    QVERIFY(!years.isEmpty());
    // The years must equal the distinct catalogue years for the chosen brand and model, in the
    // same order.
    QCOMPARE(years, f.admin_texts(u"select distinct arac_yil from tb_kart_memory_stok "
                                  u"where arac_marka='RENAULT' and arac_model='SYMBOL' "
                                  u"order by arac_yil"_s));
    f.run_steps({u"choose:yil:%1"_s.arg(years.first()), u"type:oem_no:X"_s});
    STOP_IF_FAILED();
    // The OEM number stands alone; the year is not one of the rows it empties.
    QCOMPARE(grid->value(CriteriaRow::AracMarka), QString());
    QCOMPARE(grid->value(CriteriaRow::AracModel), QString());
    QCOMPARE(grid->value(CriteriaRow::Yil), years.first());
    QCOMPARE(grid->items(CriteriaRow::AracModel), QStringList{});

    // A brand with an apostrophe lists its models like any other; a blank model is left out.
    f.run_steps({u"tick:kampanyalar"_s, u"choose:arac_marka:D'ANGELO"_s});
    STOP_IF_FAILED();
    QCOMPARE(grid->value(CriteriaRow::OemNo), QString());
    QCOMPARE(grid->value(CriteriaRow::Yil), QString());
    QCOMPARE(grid->items(CriteriaRow::Yil), QStringList{});
    QCOMPARE(grid->items(CriteriaRow::AracModel), QStringList{u"ROMA"_s});
    f.run_steps({u"choose:arac_model:ROMA"_s});
    STOP_IF_FAILED();
    QCOMPARE(grid->items(CriteriaRow::Yil), QStringList{u"1999"_s});
    QVERIFY(kampanya->isChecked());
    // Typing an OEM number unticks the campaign box and empties the stock code; typing a stock
    // code after that empties the OEM number in turn.
    f.run_steps({u"type:stok_kodu:A"_s, u"type:oem_no:B"_s});
    STOP_IF_FAILED();
    QVERIFY(!kampanya->isChecked());
    QCOMPARE(grid->value(CriteriaRow::StokKodu), QString());
    f.run_steps({u"type:stok_kodu:C"_s});
    STOP_IF_FAILED();
    QCOMPARE(grid->value(CriteriaRow::OemNo), QString());

    // The model list is still empty, since the OEM entry above had cleared the brand.
    QCOMPARE(grid->items(CriteriaRow::AracModel), QStringList{});

    // Values the program sets have no reaction.
    f.run_steps({u"choose:arac_marka:RENAULT"_s});
    STOP_IF_FAILED();
    // `set_value` calls do not trigger the editing reactions: the four RENAULT models remain, and
    // setting an OEM number does not clear the brand.
    grid->set_value(CriteriaRow::AracMarka, u"FIAT"_s);
    grid->set_value(CriteriaRow::OemNo, u"Y"_s);
    QCOMPARE(grid->items(CriteriaRow::AracModel).size(), 4);
    QCOMPARE(grid->value(CriteriaRow::AracMarka), u"FIAT"_s);
    QCOMPARE(f.take_messages(), QStringList{});
}

void TestSearchPage::delete_and_page_down_in_the_criteria() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    CriteriaGrid* grid = page->criteria();
    f.run_steps(
        {u"choose:arac_marka:RENAULT"_s, u"choose:arac_model:CLIO IV"_s, u"type:stok_kodu:BSH1"_s});
    STOP_IF_FAILED();

    // Delete takes back a picked brand whole, with what depends on it.
    grid->editor(CriteriaRow::AracMarka)->setFocus();
    f.key(Qt::Key_Delete);
    QCOMPARE(grid->value(CriteriaRow::AracMarka), QString());
    QCOMPARE(grid->value(CriteriaRow::AracModel), QString());
    QCOMPARE(grid->items(CriteriaRow::AracModel), QStringList{});
    QVERIFY(grid->editor(CriteriaRow::AracMarka)->hasFocus());
    // In a typed row it is the editor's own key.
    auto* code = qobject_cast<QLineEdit*>(grid->editor(CriteriaRow::StokKodu));
    code->setFocus();
    // With the cursor at the start, Delete removes the first character of "BSH1", so the line edit
    // handles the key itself rather than the grid.
    code->setCursorPosition(0);
    f.key(Qt::Key_Delete);
    QCOMPARE(code->text(), u"SH1"_s);

    // Page Down leaves the criteria for the quick search box.
    f.key(Qt::Key_PageDown);
    QVERIFY(page->quick_search()->hasFocus());
}

void TestSearchPage::suggestions_run_once_from_the_third_character() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    QuickSearchBox* box = page->quick_search();
    SuggestionsPanel* panel = page->suggestions_panel();
    // Each finished suggestion run is counted; its first argument is false when the run found no
    // rows.
    QSignalSpy runs(&page->suggestion_runner(), &SuggestionRunner::finished);
    // Suggestions only run when "yonlendir" is ticked.
    f.run_steps({u"tick:yonlendir"_s});
    STOP_IF_FAILED();
    box->setFocus();

    SearchFixture::type(box, u"fr"_s);
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 0);
    QVERIFY(panel->isHidden());

    // The third character: one run, after the key has reached the box.
    SearchFixture::type(box, u"e"_s);
    // The third character makes a run pending, but it only finishes after the event loop turns, so
    // the count is still 0 here and QTRY waits for it.
    QCOMPARE(runs.count(), 0);
    QVERIFY(page->suggestion_runner().pending());
    QTRY_COMPARE(runs.count(), 1);
    QCOMPARE(suggested(), suggestions_for(u"FRE"_s));
    QVERIFY(!panel->isHidden());

    // Keys that come while a run is pending start no other one; the run reads the box as the
    // keys left it.
    SearchFixture::type(box, u"n"_s);
    SearchFixture::type(box, u" bal"_s);
    QTRY_COMPARE(runs.count(), 2);
    // The extra event turn and the repeated count check show no further run follows.
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 2);
    // The pending run read the box after both keys, so it shows suggestions for "FREN BAL", not
    // for "FREN".
    QCOMPARE(suggested(), suggestions_for(u"FREN BAL"_s));
    QVERIFY(suggested() != suggestions_for(u"FRE"_s));

    // A Turkish letter as the third character is replaced and starts nothing.
    box->clear();
    SearchFixture::type(box, u"zü"_s);
    QCoreApplication::processEvents();
    SearchFixture::type(box, u"ş"_s);
    // "ş" is folded to "S" as it is typed, and that replacement leaves no run pending.
    QCOMPARE(box->text(), u"ZUS"_s);
    QVERIFY(!page->suggestion_runner().pending());
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 2);

    // No rows: the panel goes.
    SearchFixture::type(box, u"q"_s);
    QTRY_COMPARE(runs.count(), 3);
    QCOMPARE(runs.at(2).at(0).toBool(), false);
    QVERIFY(panel->isHidden());

    // Rows again: it comes back.
    box->setText(u"FREN"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTRY_COMPARE(runs.count(), 4);
    QCOMPARE(box->text(), u"FRE"_s);
    QVERIFY(!panel->isHidden());
    // Back to two characters: the key still starts a run, the release hides the panel and the
    // run's rows do not bring it back.
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(panel->isHidden());
    QTRY_COMPARE(runs.count(), 5);
    QVERIFY(panel->isHidden());
}

void TestSearchPage::suggestions_wait_for_yonlendir() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    QSignalSpy runs(&page->suggestion_runner(), &SuggestionRunner::finished);
    page->quick_search()->setFocus();
    SearchFixture::type(page->quick_search(), u"fren balata"_s);
    QCoreApplication::processEvents();
    // Without "yonlendir" ticked, typing starts no run and the panel stays hidden.
    QCOMPARE(runs.count(), 0);
    QVERIFY(page->suggestions_panel()->isHidden());
    // Down stays in the box; Enter still searches.
    QTest::keyClick(page->quick_search(), Qt::Key_Down);
    QVERIFY(page->quick_search()->hasFocus());
    QTest::keyClick(page->quick_search(), Qt::Key_Return);
    QVERIFY(page->results().rowCount() > 0);
    QVERIFY(page->result_grid()->hasFocus());
}

void TestSearchPage::picking_a_suggestion_lists_its_group_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("grouped");
    // "korna" finds the KORNA RÖLESİ items that `initTestCase` put into group 11; "katalitik"
    // should find an item whose `grup_id` is not above zero.
    QTest::newRow("an item of an equivalence group: the whole group") << u"korna"_s << true;
    QTest::newRow("an item without a group: the items of that very name")
        << u"katalitik"_s << false;
}

void TestSearchPage::picking_a_suggestion_lists_its_group() {
    QFETCH(QString, typed);
    QFETCH(bool, grouped);
    Query(f.admin(), u"delete from tb_kart_arama_sonuclari"_s).exec();
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    QuickSearchBox* box = page->quick_search();
    f.run_steps({u"tick:yonlendir"_s, u"quick:"_s + typed});
    STOP_IF_FAILED();
    QTRY_VERIFY(!page->suggestion_runner().pending());
    QVERIFY(!page->suggestions_panel()->isHidden());
    const SearchResultModel& suggestions = page->suggestion_runner().rows();
    int pick = -1;
    // Takes the first suggestion whose grouping matches the data row; a `grup_id` above zero
    // counts as grouped.
    for (int r = 0; r < suggestions.rowCount() && pick < 0; ++r) {
        if ((suggestions.field(r, u"grup_id"_s).toInt() > 0) == grouped)
            pick = r;
    }
    QVERIFY2(pick >= 0, "the server suggested no such item");
    const QString name = suggestions.field(pick, u"urun_adi"_s).toString();
    const int group = suggestions.field(pick, u"grup_id"_s).toInt();

    // Down into the suggestions, down to the item, Enter.
    box->setFocus();
    // Down moves from the box into the suggestions, landing on row 0, and each further Down steps
    // one row.
    QTest::keyClick(box, Qt::Key_Down);
    SuggestionsView* view = page->suggestions_panel()->view();
    QVERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex().row(), 0);
    for (int r = 0; r < pick; ++r)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), pick);
    QTest::keyClick(view, Qt::Key_Return);

    // A grouped item lists its whole group, and any other item lists the items of exactly its
    // name; both are ordered by stock code.
    const QString expected =
        grouped
            ? u"select artis from tb_kart_memory_stok where grup_id=%1 order by stok_kodu"_s.arg(
                  group)
            : u"select artis from tb_kart_memory_stok where urun_adi='%1' order by stok_kodu"_s.arg(
                  name);
    QCOMPARE(f.grid_artis(page->result_grid()), f.admin_artis(expected));
    QVERIFY(page->suggestions_panel()->isHidden());
    QVERIFY(page->result_grid()->hasFocus());
    QVERIFY(!f.window()->waiting_frame()->isVisible());
    const QStringList logged = log_rows();
    QCOMPARE(logged.size(), 1);
    // Picking a suggestion writes one log row, and it starts with the picked name.
    QVERIFY2(logged.first().startsWith(name + u'|'), qPrintable(logged.first()));

    // Up on the first suggestion goes back to the box.
    box->setFocus();
    // All but the last character is set directly; the last one is typed as a key, so a new run
    // starts and the panel comes back.
    box->setText(typed.toUpper().chopped(1));
    SearchFixture::type(box, typed.right(1));
    QTRY_VERIFY(!page->suggestion_runner().pending());
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Up);
    QVERIFY(box->hasFocus());
    // The mouse over the suggestions gives them the focus; "-" hides them.
    QTest::mouseMove(box, box->rect().center());
    QTest::mouseMove(view->viewport(), view->viewport()->rect().center());
    QTRY_VERIFY(view->hasFocus());
    auto* hide = page->suggestions_panel()->findChild<QToolButton*>(u"oneri_gizle"_s);
    QCOMPARE(hide->text(), u"-"_s);
    hide->click();
    QVERIFY(page->suggestions_panel()->isHidden());
    QCOMPARE(f.take_messages(), QStringList{});
}

void TestSearchPage::another_page_in_front_only_clears_the_header_filter() {
    f.open_as(u"B0001"_s);
    STOP_IF_FAILED();
    SearchPage* page = f.page();
    search_first(u"BSH"_s);
    STOP_IF_FAILED();
    ResultGridView* grid = page->result_grid();
    const int supplier = grid->column_of(u"tedarikci"_s);
    // A supplier value that matches no row hides every row, and the source row count is kept for
    // comparison.
    QVERIFY(grid->filters().set_filter(supplier, u"YOK"_s));
    QCOMPARE(grid->filters().rowCount(), 0);
    const int rows = page->results().rowCount();

    // With the basket page in front, F1 only lifts the header filter. The stock code NGK is not
    // searched; the rows still start with BSH and the basket page stays in front.
    f.window()->show_page(u"sayfa_sepet"_s);
    page->criteria()->set_value(CriteriaRow::StokKodu, u"NGK"_s);
    f.key(Qt::Key_F1);

    QVERIFY(!grid->filters().filter(supplier));
    QCOMPARE(grid->filters().rowCount(), rows);
    QCOMPARE(page->results().field(0, u"stok_kodu"_s).toString().left(3), u"BSH"_s);
    QCOMPARE(f.window()->current_page(), u"sayfa_sepet"_s);
    QCOMPARE(f.take_messages(), QStringList{});
}

int main(int argc, char** argv) {
    // The program's own application class is created before the tests run, in place of the one
    // `QTEST_MAIN` would make, and `qExec` then runs each private slot.
    KoraApplication app(argc, argv);
    TestSearchPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_search_page.moc"
