// SPDX-License-Identifier: MIT
// Which search the criteria start and the exact query tail each one hands to the server.
#include <QTest>

#include "search/classic_search.h"

using namespace Qt::StringLiterals;
using namespace kora;

// Registering both types with the meta-type system lets QTest::addColumn and QFETCH carry a
// SearchKind and a whole SearchCriteria value in each data row.
Q_DECLARE_METATYPE(kora::SearchKind)
Q_DECLARE_METATYPE(kora::SearchCriteria)

namespace {

// The server's quick-search condition, played: it shows which text it was asked for.
QString fake_mode(const QString& text) {
    // Wraps the text in MODE[...] so each expected tail shows exactly which text plan_search
    // handed to the condition; for example "ab" ends up as " and MODE[ab]", and an empty text as "
    // and MODE[]".
    return u"MODE["_s + text + u"]"_s;
}

// Common start of every Criteria and Oem tail; suggestion plans begin differently, with " from
// tb_kart_memory_stok where(1=1)".
const QString head = u" from tb_kart_memory_stok where (aktif_pasif='A')"_s;
// Sort and 1000-row cap that close every Criteria and Oem tail; suggestion tails sort by stok_kodu
// alone and stop at 1500.
const QString order = u" order by siralama,stok_kodu limit 1000"_s;

}  // namespace

class TestClassicSearch : public QObject {
    Q_OBJECT
private slots:
    void plans_data();
    void plans();
};

// Columns are the arguments of plan_search in order (criteria, text, group, pick), then the
// expected kind, query tail and log text; group -1 stands for no group in every row.
void TestClassicSearch::plans_data() {
    QTest::addColumn<SearchCriteria>("criteria");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<SearchKind>("kind");
    QTest::addColumn<QString>("d_sorgu");
    QTest::addColumn<QString>("log");

    // Starts from a default SearchCriteria and applies the setter, so each row names only the
    // fields it changes.
    auto with = [](auto set) {
        SearchCriteria c;
        set(c);
        return c;
    };
    // With nothing entered the kind is Nothing; a lone year, product name, model or picture filter
    // is TooLittle. Both leave the tail and the log empty.
    QTest::newRow("nothing entered") << SearchCriteria{} << QString() << -1 << false
                                     << SearchKind::Nothing << QString() << QString();
    QTest::newRow("only the year")
        << with([](SearchCriteria& c) { c.yil = u"2010"_s; }) << QString() << -1 << false
        << SearchKind::TooLittle << QString() << QString();
    QTest::newRow("only the product name")
        << with([](SearchCriteria& c) { c.urun_adi = u"BALATA"_s; }) << QString() << -1 << false
        << SearchKind::TooLittle << QString() << QString();
    QTest::newRow("only the model counts as entered, still too little")
        << with([](SearchCriteria& c) { c.arac_model = u"CLIO"_s; }) << QString() << -1 << false
        << SearchKind::TooLittle << QString() << QString();
    QTest::newRow("only the picture filter")
        << with([](SearchCriteria& c) { c.resim_filtresi = 1; }) << QString() << -1 << false
        << SearchKind::TooLittle << QString() << QString();
    // One quick-search character is TooLittle, while two (the next row) start a Criteria search,
    // so two is the shortest quick text that searches.
    QTest::newRow("one character")
        << with([](SearchCriteria& c) { c.hizli_arama = u"a"_s; }) << u"a"_s << -1 << false
        << SearchKind::TooLittle << QString() << QString();
    QTest::newRow("two characters")
        << with([](SearchCriteria& c) { c.hizli_arama = u"ab"_s; }) << u"ab"_s << -1 << false
        << SearchKind::Criteria << head + u" and MODE[ab]"_s + order << u"ab"_s;
    // The box holds "--", which passes the two-character rule, but the text argument is empty, so
    // the condition gets MODE[]. The log keeps the box content "--", not the text argument.
    QTest::newRow("only removed characters ask for an empty text")
        << with([](SearchCriteria& c) { c.hizli_arama = u"--"_s; }) << QString() << -1 << false
        << SearchKind::Criteria << head + u" and MODE[]"_s + order << u"--"_s;
    // The campaign box alone is enough to search, and it adds a having clause rather than an "and"
    // condition.
    QTest::newRow("only the campaign box")
        << with([](SearchCriteria& c) { c.kampanyalar = true; }) << QString() << -1 << false
        << SearchKind::Criteria
        << head + u" having (kampanya_varmi='K') and (kora_fiyat>0)"_s + order << QString();
    // The code is trimmed and split on single blanks, and each part gives its own like: " AB 12 "
    // becomes AB and 12.
    QTest::newRow("code parts")
        << with([](SearchCriteria& c) { c.stok_kodu = u" AB 12 "_s; }) << QString() << -1 << false
        << SearchKind::Criteria
        << head + u" and (stok_kodu like '%AB%') and (stok_kodu like '%12%')"_s + order
        << QString();
    // "A  B" splits into A, an empty part and B; the empty part still produces like '%%'.
    QTest::newRow("two blanks give an empty part")
        << with([](SearchCriteria& c) { c.stok_kodu = u"A  B"_s; }) << QString() << -1 << false
        << SearchKind::Criteria
        << head +
               u" and (stok_kodu like '%A%') and (stok_kodu like '%%') and (stok_kodu like '%B%')"_s +
               order
        << QString();
    // Fixes the order of the conditions: quick text, pictures, code, supplier, group, new items,
    // brand, model, year, name. Picture filter 2 maps to resim_varmi='H'; the OEM row below shows
    // 1 mapping to 'E'.
    QTest::newRow("every criterion in order")
        << with([](SearchCriteria& c) {
               c.hizli_arama = u"fren"_s;
               c.resim_filtresi = 2;
               c.stok_kodu = u"X1"_s;
               c.tdrk = u"BOSCH"_s;
               c.ana_urun_grubu = u"FREN"_s;
               c.yeni_urunler = true;
               c.arac_marka = u"RENAULT"_s;
               c.arac_model = u"CLIO"_s;
               c.yil = u"2010"_s;
               c.urun_adi = u"BALATA"_s;
           })
        << u"fren"_s << -1 << false << SearchKind::Criteria
        << head +
               u" and MODE[fren] and (resim_varmi='H') and (stok_kodu like '%X1%') and (tedarikci='BOSCH') and (grubu='FREN') and (yeni_urun='E') and (arac_marka='RENAULT') and (arac_model='CLIO') and (arac_yil='2010') and (urun_adi='BALATA')"_s +
               order
        << u"fren"_s;
    QTest::newRow("an apostrophe in a list value is data")
        << with([](SearchCriteria& c) { c.tdrk = u"O'NEIL\\"_s; }) << QString() << -1 << false
        << SearchKind::Criteria << head + u" and (tedarikci='O\\'NEIL\\\\')"_s + order << QString();
    // An OEM number makes the kind Oem and drops the code and quick-text conditions, and the log
    // stays empty. New items and the picture filter still apply. The number is matched through
    // fn_aramaya_hazirla on both sides, inside a subquery over the group ids.
    QTest::newRow("OEM wins over the code")
        << with([](SearchCriteria& c) {
               c.oem_no = u"7701 208 174"_s;
               c.stok_kodu = u"AB"_s;
               c.hizli_arama = u"fren"_s;
               c.yeni_urunler = true;
               c.resim_filtresi = 1;
           })
        << u"fren"_s << -1 << false << SearchKind::Oem
        << head +
               u" and (yeni_urun='E') and (resim_varmi='E') and (grup_id in(select distinct grup_id from tb_kart_memory_stok_oem where (grup_id>0) and (fn_aramaya_hazirla(oem_no)=fn_aramaya_hazirla('7701 208 174'))))"_s +
               order
        << QString();
    // With pick set and group 7, the tail selects grup_id=7 under the suggestion start and the
    // 1500 limit, and the log carries the suggestion text instead of the box content.
    QTest::newRow("suggestion with a group")
        << with([](SearchCriteria& c) { c.hizli_arama = u"bal"_s; }) << u"FREN BALATASI"_s << 7
        << true << SearchKind::Suggestion
        << u" from tb_kart_memory_stok where(1=1) and grup_id=7 order by stok_kodu limit 1500"_s
        << u"FREN BALATASI"_s;
    // Without a group (-1), the suggestion text is matched against urun_adi instead.
    QTest::newRow("suggestion by name")
        << with([](SearchCriteria& c) { c.hizli_arama = u"bal"_s; }) << u"FREN BALATASI"_s << -1
        << true << SearchKind::Suggestion
        << u" from tb_kart_memory_stok where(1=1) and urun_adi='FREN BALATASI' order by stok_kodu limit 1500"_s
        << u"FREN BALATASI"_s;
    // A text of a single blank with no group gives Nothing, even though pick is set.
    QTest::newRow("suggestion without group or name")
        << with([](SearchCriteria& c) { c.hizli_arama = u"bal"_s; }) << u" "_s << -1 << true
        << SearchKind::Nothing << QString() << QString();
}

// Runs each row through plan_search with fake_mode as the condition builder and checks the kind,
// the query tail and the log text.
void TestClassicSearch::plans() {
    QFETCH(SearchCriteria, criteria);
    QFETCH(QString, text);
    QFETCH(int, group);
    QFETCH(bool, pick);
    QFETCH(SearchKind, kind);
    QFETCH(QString, d_sorgu);
    QFETCH(QString, log);
    const SearchPlan plan = plan_search(criteria, text, group, pick, fake_mode);
    QCOMPARE(plan.kind, kind);
    QCOMPARE(plan.d_sorgu, d_sorgu);
    QCOMPARE(plan.log_text, log);
}

// Runs the tests with a core application only, since plan_search needs no widgets.
QTEST_GUILESS_MAIN(TestClassicSearch)
#include "tst_classic_search.moc"
