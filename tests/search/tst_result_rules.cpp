// SPDX-License-Identifier: MIT
// The result grids' column tables and the rules their cells and detail tabs follow.
#include <QTest>

#include "app/user_context.h"
#include "search/detail_tabs.h"
#include "search/result_columns.h"

using namespace Qt::StringLiterals;
using namespace kora;

Q_DECLARE_METATYPE(kora::DetailTab)

namespace {

// Keeps each column's field name only when `column_visible` accepts it for the given kind of user,
// in table order, so tests can compare positions with `indexOf` as well as membership.
QStringList shown_fields(const QList<ResultColumn>& columns, bool salesperson) {
    QStringList out;
    for (const ResultColumn& c : columns) {
        if (column_visible(c, salesperson))
            out << c.field;
    }
    return out;
}

// Collects captions rather than field names for the columns with `header_filter` set, in table
// order, so a test compares the header-filter set with what a user reads.
QStringList filtered(const QList<ResultColumn>& columns) {
    QStringList out;
    for (const ResultColumn& c : columns) {
        if (c.header_filter)
            out << c.caption;
    }
    return out;
}

// A single result row for the tab tests: the stock code has blanks on both sides so trimming shows
// in an address, `esdeger_varmi` is "E" while `oem_kod_varmi` is lower-case "e", and `arac_varmi`
// is a null string, so each case of the offered-tab rule is covered.
const QVariantHash sample_row{{u"artis"_s, 41},
                              {u"grup_id"_s, 7},
                              {u"stok_kodu"_s, u" AB-12 "_s},
                              {u"paket_stok_id"_s, 900},
                              {u"esdeger_varmi"_s, u"E"_s},
                              {u"oem_kod_varmi"_s, u"e"_s},
                              {u"arac_varmi"_s, QString()}};

// Wraps the hash as a `RowField`, capturing it by value so the function stays usable after the
// caller's hash is gone; a field the row lacks comes back as an invalid QVariant from
// `QHash::value`.
RowField row_of(const QVariantHash& row) {
    return [row](const QString& f) { return row.value(f); };
}

}  // namespace

class TestResultRules : public QObject {
    Q_OBJECT
private slots:
    void columns_by_user();
    void equivalents_columns_differ_where_they_should();
    void stock_colours_data();
    void stock_colours();
    void campaign_hints_data();
    void campaign_hints();
    void tabs_offered_data();
    void tabs_offered();
    void tab_addresses_data();
    void tab_addresses();
    void equivalents_tail();
};

// The same column table is filtered twice, once as a dealer (false) and once as a salesperson
// (true), and the test checks the fields each of them may or may not see.
void TestResultRules::columns_by_user() {
    const QStringList dealer = shown_fields(result_grid_columns(), false);
    const QStringList salesperson = shown_fields(result_grid_columns(), true);
    QCOMPARE(dealer.first(), u"sepet"_s);
    QVERIFY(dealer.contains(u"durum"_s));
    QVERIFY(!dealer.contains(u"bakiye"_s) && !dealer.contains(u"gumruk_bakiye"_s));
    QVERIFY(!salesperson.contains(u"durum"_s));
    QVERIFY(salesperson.contains(u"bakiye"_s) && salesperson.contains(u"gumruk_bakiye"_s));
    QVERIFY(!dealer.contains(u"puan_orani"_s) && !dealer.contains(u"kora_kmp_fiyat_tl"_s));
    // The campaign flag column must sit directly after the customer's campaign price in the
    // dealer's visible order.
    QCOMPARE(dealer.indexOf(u"musteri_kmp_fiyati"_s) + 1, dealer.indexOf(u"kampanya_varmi"_s));
    QCOMPARE(filtered(result_grid_columns()),
             (QStringList{u"Ürün Adı"_s, u"Grubu"_s, u"Tedarikçi"_s, u"Marka"_s, u"Model"_s,
                          u"Araç Yıl"_s}));
    // `at(11)` indexes the raw table, hidden columns included, and the caption holds a newline so
    // the header shows on two lines.
    QCOMPARE(result_grid_columns().at(11).caption, u"Müşteri\nBakiyesi"_s);
}

void TestResultRules::equivalents_columns_differ_where_they_should() {
    const QList<ResultColumn>& eq = equivalents_grid_columns();
    const QStringList fields = shown_fields(eq, false);
    for (const QString& gone : {u"grubu"_s, u"arac_marka"_s, u"arac_model"_s, u"arac_yil"_s})
        QVERIFY(!fields.contains(gone));
    QStringList all;
    for (const ResultColumn& c : eq)
        all << c.field;
    // The position check uses `all` (every column, hidden or not), so the two discount columns
    // must be adjacent in the table itself, not only on screen.
    QCOMPARE(all.indexOf(u"iskonto2"_s), all.indexOf(u"iskonto1"_s) + 1);
    QCOMPARE(filtered(eq), (QStringList{u"Ürün Adı"_s, u"Tedarikçi"_s}));
    for (const ResultColumn& c : eq) {
        if (c.field == u"isk"_s)
            QCOMPARE(c.caption, u"İskonto %"_s);
        if (c.field == u"grid_tl_fiyati"_s)
            QCOMPARE(c.format, u",0.00;-,0.00"_s);
        if (c.field == u"stok_kodu"_s)
            QVERIFY(c.bold);
        // `focus_highlight` is only allowed on columns whose audience is Hidden; a visible column
        // with it fails.
        if (c.audience != ColumnAudience::Hidden)
            QVERIFY(!c.focus_highlight);
    }
}

// 1 and the text "12.00" both give the blue; 0.5, 0, -3 and an invalid variant give red, so text
// is read as a number and the border lies between 0.5 and 1.
void TestResultRules::stock_colours_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QColor>("colour");
    const QColor blue(0, 64, 128);
    const QColor red(Qt::red);
    QTest::newRow("exactly 1") << QVariant(1) << blue;
    QTest::newRow("decimal text 12.00") << QVariant(u"12.00"_s) << blue;
    QTest::newRow("0.5") << QVariant(0.5) << red;
    QTest::newRow("0") << QVariant(0) << red;
    QTest::newRow("-3") << QVariant(-3) << red;
    QTest::newRow("no value") << QVariant() << red;
}

void TestResultRules::stock_colours() {
    QFETCH(QVariant, value);
    QFETCH(QColor, colour);
    QCOMPARE(stock_state_colour(value), colour);
}

void TestResultRules::campaign_hints_data() {
    QTest::addColumn<QVariant>("value");
    // `campaign_hint` returns an optional, and the test maps an empty one to "-" through
    // `value_or`, so "0.00" means no hint. An invalid variant still gives " TL", an empty number
    // before the unit, and "125.50" loses its trailing zero.
    QTest::addColumn<QString>("hint");  // "-" = no hint
    QTest::newRow("zero") << QVariant(u"0.00"_s) << u"-"_s;
    QTest::newRow("empty") << QVariant() << u" TL"_s;
    QTest::newRow("price") << QVariant(u"125.50"_s) << u"125.5 TL"_s;
}

void TestResultRules::campaign_hints() {
    QFETCH(QVariant, value);
    QFETCH(QString, hint);
    QCOMPARE(campaign_price_hint(value).value_or(u"-"_s), hint);
}

void TestResultRules::tabs_offered_data() {
    QTest::addColumn<DetailTab>("tab");
    QTest::addColumn<bool>("offered");
    QTest::newRow("equivalents E") << DetailTab::EsdegerUrunler << true;
    // The lower-case "e" of `sample_row` is not taken as yes, so the flag test is case-sensitive.
    QTest::newRow("OEM lower-case e") << DetailTab::OemNumaralari << false;
    QTest::newRow("vehicles empty") << DetailTab::KullanildigiAraclar << false;
    QTest::newRow("old numbers missing") << DetailTab::EskiNumaralari << false;
    // Previous purchases are offered even though `sample_row` carries no flag for them.
    QTest::newRow("previous purchases always") << DetailTab::OncekiAlimlariniz << true;
}

void TestResultRules::tabs_offered() {
    QFETCH(DetailTab, tab);
    QFETCH(bool, offered);
    QCOMPARE(detail_tab_offered(tab, row_of(sample_row)), offered);
}

void TestResultRules::tab_addresses_data() {
    QTest::addColumn<DetailTab>("tab");
    QTest::addColumn<QString>("address");
    // With the coder in `tab_addresses` wrapping each value in angle brackets, every expected
    // address shows which value fills each parameter: `grup_id` 7, `artis` 41, the stock code with
    // or without its blanks, and the context's `oem_yetki`, `ulke_kodu` and `paket_cari_id`.
    const QString base = u"http://srv:82/"_s;
    QTest::newRow("OEM") << DetailTab::OemNumaralari << base + u"stok_oem.aspx?kod=<7>&oytk=<E>"_s;
    QTest::newRow("competitors") << DetailTab::RakipKodlar
                                 << base + u"kora_rakip_kodlar.aspx?kod=< AB-12 >"_s;
    QTest::newRow("old numbers") << DetailTab::EskiNumaralari
                                 << base + u"stok_eski_numaralar.aspx?kod=<41>"_s;
    QTest::newRow("vehicles") << DetailTab::KullanildigiAraclar
                              << base + u"stok_araclar.aspx?kod=<7>"_s;
    QTest::newRow("properties") << DetailTab::Ozellikleri
                                << base + u"stok_parca_kriterleri.aspx?kod=<41>&ulke_kodu=<TR>"_s;
    // Competitor codes take the stock code untrimmed, " AB-12 ", while the sharing tab below gets
    // "AB-12".
    QTest::newRow("parts") << DetailTab::StokParcalari << base + u"stok_parcalari.aspx?kod=<41>"_s;
    QTest::newRow("technical") << DetailTab::TeknikBilgiler
                               << base + u"teknik_bilgiler.aspx?kod=<41>"_s;
    QTest::newRow("sharing, code trimmed")
        << DetailTab::BilgiPaylasimi << base + u"stok_bilgi_paylasimi.aspx?kod=<AB-12>"_s;
    QTest::newRow("previous purchases")
        << DetailTab::OncekiAlimlariniz << base + u"Stok_analiz.aspx?cari=<3>&stok=<900>"_s;
}

void TestResultRules::tab_addresses() {
    QFETCH(DetailTab, tab);
    QFETCH(QString, address);
    UserContext c;
    c.web_base_url = u"http://srv:82/"_s;
    c.oem_yetki = u"E"_s;
    c.ulke_kodu = u"TR"_s;
    c.paket_cari_id = 3;
    // The coder stands in for the web encoding, so each expected address can show exactly which
    // raw value went into each parameter.
    const WebCoder code = [](const QString& v) -> QString { return u"<"_s + v + u">"_s; };
    // `value_or(QString())` turns a tab that gives no address into an empty string, which would
    // fail against any expected address.
    QCOMPARE(detail_tab_address(tab, row_of(sample_row), c, code).value_or(QString()), address);
}

void TestResultRules::equivalents_tail() {
    // With a group id above zero (7), the tail filters on the group; with 0, it falls back to the
    // item's own `artis` (41). Both keep only active items, ordered by stock code, at most 1500.
    QCOMPARE(
        equivalents_query_tail(7, 41),
        u" from tb_kart_memory_stok where(aktif_pasif='A') and (grup_id>0) and (grup_id=7) order by stok_kodu limit 1500 "_s);
    QCOMPARE(
        equivalents_query_tail(0, 41),
        u" from tb_kart_memory_stok where(aktif_pasif='A') and (artis=41) order by stok_kodu limit 1500 "_s);
}

QTEST_GUILESS_MAIN(TestResultRules)
#include "tst_result_rules.moc"
