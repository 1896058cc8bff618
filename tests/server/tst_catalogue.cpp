// SPDX-License-Identifier: MIT
// The catalogue part of the ServerDatabase as the client meets it: the priced search for a
// dealer, who may ask for whose prices, the amounts of a row to the cent, the search texts
// the client sends (having, order, limit) and the ones it must never be able to send, the
// quick-search condition against the plain LIKE it stands for, the suggestions and the OEM
// form.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/query.h"
#include "platform/sql_text.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;

namespace {

// Drives the server's catalogue routines through sessions of dealers and salespeople: the priced
// search pr_stok_sorgu_son, the quick-search condition from fn_arama_modu with its index tables,
// the suggestions of pr_hzl and the OEM function fn_aramaya_hazirla. initTestCase creates the
// suite database on an admin connection and pins rates, discounts, campaigns and a set of TST
// products, so the expected amounts follow from those rows alone. Later tests read that shared
// state, and one test changes campaign rows and puts them back. Every priced call goes through
// price(), which binds the dealer, the quantity and any rates the client claims. Refusals surface
// as DbError number 1644, and their messages are checked. head is the select start the client
// sends by default.
const QString head = u"select distinct artis"_s;

// An amount column's text (DECIMAL with two places) in hundredths.
qint64 cents(const QString& text) {
    // Accepts only an optional minus, digits, a dot and exactly two decimals, so "-12.35" gives
    // -1235 and "0.05" gives 5. Any other text, an empty one included, stops the whole run through
    // qFatal instead of failing one check.
    static const QRegularExpression amount(u"^(-?)([0-9]+)\\.([0-9]{2})$"_s);
    const QRegularExpressionMatch m = amount.match(text);
    if (!m.hasMatch())
        qFatal("not an amount: %s", qPrintable(text));
    const qint64 value = m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong();
    return m.captured(1).isEmpty() ? value : -value;
}

// Ten-thousandths (exchange rates, quantities).
qint64 ten_thousandths(const QString& text) {
    // Splits at the dot, then pads or cuts the fraction to four digits, truncating rather than
    // rounding: "35.0480" gives 350480, "32.215" gives 322150 and "20" gives 200000.
    const QStringList parts = text.split(u'.');
    return parts[0].toLongLong() * 10000 +
           (parts.size() > 1 ? parts[1].leftJustified(4, u'0').left(4).toLongLong() : 0);
}

// round(a x b / scale) half away from zero, for non-negative integers.
qint64 round_product(qint64 a, qint64 b, qint64 scale) {
    // Adding scale to twice the product before dividing by twice the scale adds one half, so the
    // result is floor(a x b / scale + 0.5). For example, 3705 cents x 350480 / 10000 is 129852.84,
    // which gives 129853, the 1298.53 of the euro row.
    return (a * b * 2 + scale) / (2 * scale);
}

// A token far longer than the index keeps in one piece; no stretch of 5 or more characters
// occurs twice in it, so a word taken from it can only be found where it was taken.
QString long_token() {
    const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
    QString out;
    // A fixed seed makes each call build the same 130 characters, so the product added in
    // initTestCase and the data rows that slice the token agree.
    quint32 x = 7;
    for (int i = 0; i < 130; ++i) {
        x = (x * 1103515245u + 12345u) & 0x7fffffffu;
        out += alphabet[static_cast<qsizetype>((x >> 16) % 36)];
    }
    return out;
}

// The condition the quick search stands for: one LIKE per blank-separated word.
QString like_condition(const QString& text) {
    QStringList parts;
    for (const QString& word : text.trimmed().split(u' ', Qt::SkipEmptyParts))
        parts << u"(tex_text like "_s + quote_sql_value(u"%"_s + word + u"%"_s) + u")"_s;
    // Text that is empty or all blanks yields a single pattern of two percent signs, which every
    // non-null tex_text matches.
    return parts.isEmpty() ? u"(tex_text like '%%')"_s : parts.join(u" and "_s);
}

}  // namespace

// QtTest runs these slots in declaration order on one shared database, which is why the campaign
// test restores what it changes.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void who_may_see_whose_prices_data();
    void who_may_see_whose_prices();
    void a_salesperson_sees_the_dealers_prices_and_client_rates_are_ignored();
    void two_dealers_get_their_own_consistent_prices();
    void amounts_to_the_cent_data();
    void amounts_to_the_cent();

    void client_texts_keep_order_and_limit_data();
    void client_texts_keep_order_and_limit();
    void quoted_values_are_searched_as_data();
    void campaign_filter_follows_prices_and_campaigns();
    void hostile_texts_are_refused_without_effect_data();
    void hostile_texts_are_refused_without_effect();

    void quick_search_condition_equals_like_data();
    void quick_search_condition_equals_like();
    void quick_search_index_follows_catalogue_changes();
    void suggestions();

    void oem_form_data();
    void oem_form();
    void oem_search_finds_the_whole_group();

    void client_reads_only_lists_directly();

private:
    // Hands back the session m_sessions keeps for this user name on the suite database.
    Connection& as(const QString& user);
    // The defaults price one piece with the default head and no claimed rates.
    Query price(const QString& user, const QString& dealer, const QString& sorgu,
                double miktar = 1.0, const QString& baslangic = head, double client_rate = 0.0);
    QList<int> artis_list(Query& q);
    QList<int> admin_artis(const QString& sql);
    int admin_count(const QString& sql);
    void add_product(int artis, const QString& kod, const QString& ad, const QString& fiyat,
                     int para, int kdv, int kampanya, const QString& tex, int grup_id = 0);

    QString m_db;
    std::unique_ptr<Connection> m_admin;
    kora::test::UserSessions m_sessions;
};

void TestCatalogue::initTestCase() {
    // The sessions learn the database name first, and the admin connection is opened on m_db only
    // after create_database has made it.
    m_db = TestServer::suite_database();
    m_sessions.set_database(m_db);
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);

    // Rates and dealers of this suite are fixed here, so that the expected amounts below
    // follow from these rows alone and not from the demo's formulas.
    for (
        const QString& sql : {
            // Runs in list order on the admin connection. It sets the TL, dollar and euro rates
            // and VAT 20 and 10 for ids 1 and 2. It replaces the group discounts wholesale and
            // sets the two dealers' own, cash and region rates. It adds campaigns 90 (10 %,
            // active), 91 (gift, no rate, active) and 92 (20 %, closed).
            u"update para_birimleri set satis=1 where para_adi='TL'"_s,
            u"update para_birimleri set satis=32.2150 where para_adi='DOLAR'"_s,
            u"update para_birimleri set satis=35.0480 where para_adi='EURO'"_s,
            u"update kdv_oranlari set oran=20 where artis=1"_s,
            u"update kdv_oranlari set oran=10 where artis=2"_s,
            u"delete from cari_grup_iskontolari"_s,
            u"insert into cari_grup_iskontolari values ('TOPTAN','',15),('TOPTAN','TEST FİLTRE',18),('FİLO','',5)"_s,
            u"update cari set ozel_kod5='TOPTAN', iskonto=10, kampanya=5, musteri_grup_kodu1='PEŞİN', cari_bolge_id=4 where cari_kodu='B0001'"_s,
            u"update cari set ozel_kod5='FİLO', iskonto=20, kampanya=0, musteri_grup_kodu1='KREDİ KARTI 3 TAKSİT', cari_bolge_id=1 where cari_kodu='B0002'"_s,
            u"update odeme_grubu_iskontolari set iskonto=3 where musteri_grup_kodu1='PEŞİN'"_s,
            u"update odeme_grubu_iskontolari set iskonto=0 where musteri_grup_kodu1='KREDİ KARTI 3 TAKSİT'"_s,
            u"update bolge_iskontolari set iskonto=2 where cari_bolge_id=4"_s,
            u"update bolge_iskontolari set iskonto=0 where cari_bolge_id=1"_s,
            u"insert into kampanyalar "
            u"(artis,kampanya_kodu,kampanya_adi,aciklama,iskonto_orani,iskonto_aktifmi,aktifmi) "
            u"values"
            u" (90,'TST-10','TEST ON','Test kampanyası',10,'E','E'),(91,'TST-HED','TEST "
            u"HEDİYE','Hediye',0,'H','E'),"
            u" (92,'TST-KAPALI','TEST KAPALI','',20,'E','H')"_s,
        })
        Query(*m_admin, sql).exec();

    //           artis     code          name                        price     cur kdv kmp
    //           searchable text
    add_product(9000001, u"TST0001"_s, u"TEST FİLTRESİ YAĞ"_s, u"100.00"_s, 1, 1, 0,
                u"TEST FİLTRESİ YAĞ TST0001"_s);
    // Currency 3 is priced at the euro rate of 35.0480 in the euro row below.
    add_product(9000002, u"TST0002"_s, u"TEST FİLTRESİ HAVA"_s, u"12.35"_s, 3, 1, 0,
                u"TEST FİLTRESİ HAVA TST0002"_s);
    // Currency 2 with VAT id 2 and campaign 90 means the dollar rate, 10 % VAT and an active 10 %
    // campaign, as the dollar campaign rows expect.
    add_product(9000003, u"TST0003"_s, u"ŞAFT KÖRÜĞÜ TEST"_s, u"50.00"_s, 2, 2, 90,
                u"ŞAFT KÖRÜĞÜ TEST TST0003"_s);
    // Campaign 91 is active but gives no rate, so this product is flagged K without a lower price.
    add_product(9000004, u"TST0004"_s, u"HEDİYELİ TEST"_s, u"20.00"_s, 1, 1, 91,
                u"HEDİYELİ TEST TST0004"_s);
    // A zero list price makes this product price as all zeros and fall out of any kora_fiyat>0
    // filter.
    add_product(9000005, u"TST0005"_s, u"FİYATSIZ TEST"_s, u"0.00"_s, 1, 1, 0,
                u"FİYATSIZ TEST TST0005"_s);
    // Five kuruş under the closed campaign 92. Its searchable text ends in one long word for the
    // quick-search rows that look inside it.
    add_product(9000006, u"TST0006"_s, u"KAPALI KAMPANYA TEST"_s, u"0.05"_s, 1, 1, 92,
                u"KAPALI KAMPANYA TEST TST0006 SÜPERUZUNKELİMEABCDEFGHIJ"_s);
    // A code holding an apostrophe and a backslash, written with C++ escapes, for the quoting and
    // quick-search tests.
    add_product(9000007, u"TST'07\\"_s, u"TIRNAKLI TEST"_s, u"1.00"_s, 1, 1, 0,
                u"TIRNAKLI TEST TST'07\\"_s);
    // one product name of one supplier in two equivalence groups
    add_product(9000009, u"TST0009"_s, u"ÇİFT GRUPLU TEST"_s, u"1.00"_s, 1, 1, 0,
                u"ÇİFT GRUPLU TEST TST0009"_s, 8000002);
    // Same name and supplier as 9000009 but another group, so a suggestion cannot name one group
    // for the pair.
    add_product(9000010, u"TST0010"_s, u"ÇİFT GRUPLU TEST"_s, u"1.00"_s, 1, 1, 0,
                u"ÇİFT GRUPLU TEST TST0010"_s, 8000003);
    // Its searchable text carries the long token that the quick-search rows slice.
    add_product(9000008, u"TST0008"_s, u"UZUN KODLU TEST"_s, u"1.00"_s, 1, 1, 0,
                u"UZUN KODLU "_s + long_token());
    // Both the stock table and its searched copy get the group, so the 18 % TOPTAN rate for TEST
    // FİLTRE reaches TST0001 and TST0002, the 0.82 in the expected factors.
    Query(*m_admin, u"update stok set grubu='TEST FİLTRE' where artis in (9000001, 9000002)"_s)
        .exec();
    Query(*m_admin,
          u"update tb_kart_memory_stok set grubu='TEST FİLTRE' where artis in (9000001, 9000002)"_s)
        .exec();
    // An equivalence group of the two filters with an OEM number written with separators.
    Query(*m_admin,
          u"update tb_kart_memory_stok set grup_id=8000001 where artis in (9000001, 9000002)"_s)
        .exec();
    // Stored with blanks, a dash, a dot and lower case, so the OEM search must normalise both
    // sides to find it.
    Query(
        *m_admin,
        u"insert into tb_kart_memory_stok_oem (grup_id, oem_no) values (8000001, '1K0 615-301.aa')"_s)
        .exec();
}

Connection& TestCatalogue::as(const QString& user) {
    return m_sessions(user);
}

// Writes each product twice, into stok and straight into tb_kart_memory_stok, with two statements
// each bound on its own. A campaign of 0 becomes NULL in stok through nullif. The copy's
// kampanya_varmi is K only when the referenced campaign's aktifmi is E at insert time. With no
// campaign, the sub-select yields null and the flag is empty. Supplier, unit, stock figures and
// the ordering value 99000 are the same for every test product, and paket_stok_id points at the
// product itself.
void TestCatalogue::add_product(int artis, const QString& kod, const QString& ad,
                                const QString& fiyat, int para, int kdv, int kampanya,
                                const QString& tex, int grup_id) {
    Query s(
        *m_admin,
        u"insert into stok (artis, stok_kodu, urun_adi, grubu, tedarikci_id, birimi, "
        u"minumum_siparis_adedi,"
        u" liste_fiyati, para_birimi_id, kdv_id, kampanya_id, bakiye, kritik_miktar, paket_stok_id)"
        u" values (:d_artis, :d_kod, :d_ad, 'TEST', 18, 'ADET', 1, :d_fiyat, :d_para, :d_kdv,"
        u" nullif(:d_kmp, 0), 10, 3, :d_artis)"_s);
    s.bind(u"d_artis"_s, artis).bind(u"d_kod"_s, kod).bind(u"d_ad"_s, ad).bind(u"d_fiyat"_s, fiyat);
    s.bind(u"d_para"_s, para).bind(u"d_kdv"_s, kdv).bind(u"d_kmp"_s, kampanya).exec();
    Query m(
        *m_admin,
        u"insert into tb_kart_memory_stok (artis, stok_kodu, urun_adi, grubu, tedarikci, grup_id, "
        u"kora_fiyat,"
        u" kampanya_varmi, siralama, tex_text)"
        u" select :d_artis, :d_kod, :d_ad, 'TEST', 'BORA OTOMOTİV', :d_grup, :d_fiyat,"
        u" if((select aktifmi from kampanyalar where artis = :d_kmp) = 'E', 'K', ''), 99000, :d_tex"_s);
    m.bind(u"d_artis"_s, artis).bind(u"d_kod"_s, kod).bind(u"d_ad"_s, ad).bind(u"d_fiyat"_s, fiyat);
    m.bind(u"d_grup"_s, grup_id).bind(u"d_kmp"_s, kampanya).bind(u"d_tex"_s, tex).exec();
}

// Opens the call at once, so a refusal throws DbError out of price itself, and callers expecting
// one wrap it in try. A positive client_rate claims group TOPTAN, cash payment, region 7 and that
// rate for both the campaign and own discount. Zero leaves them empty or zero. d_cari_id and
// d_cari_mensei_id are always bound as 0.
Query TestCatalogue::price(const QString& user, const QString& dealer, const QString& sorgu,
                           double miktar, const QString& baslangic, double client_rate) {
    Query q(as(user),
            u"call "
            u"pr_stok_sorgu_son(:d_baslangic,:d_sorgu,:d_ozel_kod5,:d_aktif_odeme,:d_cari_kodu,:d_"
            u"miktar,"
            u":d_cari_kampanya,:d_cari_iskonto,:d_cari_id,:d_cari_bolge,:d_cari_mensei_id)"_s);
    q.bind(u"d_baslangic"_s, baslangic).bind(u"d_sorgu"_s, sorgu);
    q.bind(u"d_ozel_kod5"_s, client_rate > 0 ? u"TOPTAN"_s : QString());
    q.bind(u"d_aktif_odeme"_s, client_rate > 0 ? u"PEŞİN"_s : QString());
    q.bind(u"d_cari_kodu"_s, dealer).bind(u"d_miktar"_s, miktar);
    q.bind(u"d_cari_kampanya"_s, client_rate).bind(u"d_cari_iskonto"_s, client_rate);
    q.bind(u"d_cari_id"_s, 0)
        .bind(u"d_cari_bolge"_s, client_rate > 0 ? 7 : 0)
        .bind(u"d_cari_mensei_id"_s, 0);
    q.open();
    return q;
}

// Every row from the first; the query must not have been walked yet.
QList<int> TestCatalogue::artis_list(Query& q) {
    // Reads rows through next() until it fails and takes each artis with integer(). The query is
    // left walked, so a caller that reads again starts with first().
    QList<int> out;
    while (q.next())
        out << q.integer(u"artis"_s);
    return out;
}

QList<int> TestCatalogue::admin_artis(const QString& sql) {
    Query q(*m_admin, sql);
    q.open();
    return artis_list(q);
}

int TestCatalogue::admin_count(const QString& sql) {
    Query q(*m_admin, sql);
    q.open();
    // Reads column 0 of the row the opened query stands on, which suits single-row counts.
    return q.value(0).toInt();
}

// ---------------------------------------------------------------------------------------------
// Who may see whose prices

void TestCatalogue::who_may_see_whose_prices_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<bool>("priced");
    QTest::newRow("dealer himself") << u"B0001"_s << u"B0001"_s << true;
    QTest::newRow("dealer for another dealer") << u"B0001"_s << u"B0002"_s << false;
    QTest::newRow("dealer with no dealer code") << u"B0001"_s << QString() << false;
    QTest::newRow("dealer for an unknown code") << u"B0001"_s << u"X9999"_s << false;
    QTest::newRow("dealer for a salesperson's account row") << u"B0001"_s << u"P01"_s << false;
    QTest::newRow("passive dealer himself") << u"B0003"_s << u"B0003"_s << false;
    QTest::newRow("all-dealers salesperson") << u"P01"_s << u"B0002"_s << true;
    QTest::newRow("salesperson before choosing a dealer") << u"P01"_s << QString() << true;
    QTest::newRow("own-dealers salesperson, his dealer") << u"P02"_s << u"B0001"_s << true;
    QTest::newRow("own-dealers salesperson, not his") << u"P02"_s << u"B0002"_s << false;
    QTest::newRow("withdrawn salesperson") << u"P03"_s << u"B0001"_s << false;
    QTest::newRow("withdrawn salesperson, no dealer") << u"P03"_s << QString() << false;
}

void TestCatalogue::who_may_see_whose_prices() {
    QFETCH(QString, user);
    QFETCH(QString, dealer);
    QFETCH(bool, priced);
    // One known product keeps every allowed case to a single row.
    const QString sorgu = u" from tb_kart_memory_stok where stok_kodu='TST0001'"_s;
    if (priced) {
        Query q = price(user, dealer, sorgu);
        QCOMPARE(q.row_count(), 1);
        // With no dealer, only a salesperson may price, and the row must then carry the bare list
        // price.
        if (dealer.isEmpty()) {
            // no dealer: the list price without any dealer's discount
            QCOMPARE(q.text(u"isk"_s), u"0.00"_s);
            QCOMPARE(q.text(u"grid_tl_fiyati_kdvsiz"_s), u"100.00"_s);
        }
        return;
    }
    // A disallowed pairing must throw before any row comes back, with number 1644 and one of the
    // two refusal messages.
    try {
        price(user, dealer, sorgu);
        QFAIL("priced for a dealer the session may not act for");
    } catch (const DbError& e) {
        QCOMPARE(e.number(), 1644);
        QVERIFY2(e.message().contains(u"yetkiniz yok"_s) ||
                     e.message().contains(u"cari hesap seçilmelidir"_s),
                 qPrintable(e.message()));
    }
}

void TestCatalogue::a_salesperson_sees_the_dealers_prices_and_client_rates_are_ignored() {
    const QString sorgu =
        u" from tb_kart_memory_stok where (artis between 9000001 and 9000006) order by artis"_s;
    Query own = price(u"B0001"_s, u"B0001"_s, sorgu);
    Query by_salesperson = price(u"P02"_s, u"B0001"_s, sorgu);
    // rates, group and region the client may claim: the server must not take them
    Query claimed = price(u"B0001"_s, u"B0001"_s, sorgu, 1.0, head, 90.0);
    QCOMPARE(own.row_count(), 6);
    QCOMPARE(by_salesperson.row_count(), 6);
    QCOMPARE(claimed.row_count(), 6);
    const QStringList columns{u"isk"_s,
                              u"iskonto1"_s,
                              u"iskonto2"_s,
                              u"grid_musteri_kampanya_iskontosu"_s,
                              u"grid_tl_fiyati_kdvsiz"_s,
                              u"grid_tl_fiyati"_s,
                              u"kora_kampanya_fiyat"_s};
    // All three queries are walked in step from the first row. Their counts are checked equal
    // above, and && stops at the first query that runs out.
    own.first();
    by_salesperson.first();
    claimed.first();
    do {
        for (const QString& c : columns) {
            QCOMPARE(by_salesperson.text(c), own.text(c));
            QCOMPARE(claimed.text(c), own.text(c));
        }
    } while (own.next() && by_salesperson.next() && claimed.next());
}

void TestCatalogue::two_dealers_get_their_own_consistent_prices() {
    // A broad slice of the demo catalogue: every currency, VAT class and campaign state.
    const QString sorgu =
        u" from tb_kart_memory_stok where (aktif_pasif='A') order by artis limit 400"_s;
    // The net price text of B0001 per artis, compared against B0002's on the second pass.
    QHash<int, QString> net_of_first;
    int differing = 0;
    for (const QString& dealer : {u"B0001"_s, u"B0002"_s}) {
        // Quantity 3 here is the 30000 ten-thousandths hard-coded in the gross check below.
        Query q = price(dealer, dealer, sorgu, 3.0);
        QCOMPARE(q.row_count(), 400);
        QSet<QString> currencies;
        while (q.next()) {
            const QString id = q.text(u"stok_kodu"_s);
            const qint64 kur = ten_thousandths(q.text(u"kur"_s));
            const qint64 gross_tl = cents(q.text(u"brut_tutar_tl"_s));
            const qint64 discount = cents(q.text(u"iskonto_tutari"_s));
            const qint64 net_tl = cents(q.text(u"grid_tl_fiyati_kdvsiz"_s));
            const qint64 vat = cents(q.text(u"kdv_tutar"_s));
            const qint64 total = cents(q.text(u"grid_tl_fiyati"_s));
            const qint64 net_currency = cents(q.text(u"d_net_doviz_fiyati"_s));
            const qint64 list = cents(q.text(u"kora_fiyat"_s));
            currencies << q.text(u"kora_fiyat_doviz_id"_s);
            // Each row must hold together to the cent: net is gross minus discount, total is net
            // plus VAT and equals yekun, and net TL is the currency net converted at the row's
            // rate.
            QVERIFY2(net_tl == gross_tl - discount, qPrintable(id));
            QVERIFY2(total == net_tl + vat, qPrintable(id));
            QVERIFY2(cents(q.text(u"yekun"_s)) == total, qPrintable(id));
            QVERIFY2(net_tl == round_product(net_currency, kur, 10000), qPrintable(id));
            // Gross TL is the list price times three rounded to cents, then converted at the rate
            // and rounded again, in that order.
            QVERIFY2(gross_tl == round_product(round_product(list, 30000, 10000), kur, 10000),
                     qPrintable(id));
            QVERIFY2(cents(q.text(u"kora_fiyat_tl"_s)) == round_product(list, kur, 10000),
                     qPrintable(id));
            // The rate is a percent in ten-thousandths, hence the scale 1000000. A net of 7015
            // cents at kdv "20" gives 7015 x 200000 / 1000000 = 1403, the 14.03 of the lira row.
            QVERIFY2(vat == round_product(net_tl, ten_thousandths(q.text(u"kdv"_s)), 1000000),
                     qPrintable(id));
            // Every product with a list price gets some discount, and no discount is negative.
            QVERIFY2(discount >= 0 && (list == 0 || discount > 0), qPrintable(id));
            // A campaign price other than zero may appear only on rows flagged K.
            QVERIFY2(q.text(u"kampanya_varmi"_s) == u"K"_s ||
                         cents(q.text(u"kora_kampanya_fiyat"_s)) == 0,
                     qPrintable(id));
            if (dealer == u"B0001"_s)
                net_of_first.insert(q.integer(u"artis"_s), q.text(u"grid_tl_fiyati_kdvsiz"_s));
            else if (net_of_first.value(q.integer(u"artis"_s)) !=
                     q.text(u"grid_tl_fiyati_kdvsiz"_s))
                ++differing;
        }
        // Each dealer's slice must span at least three currencies.
        QVERIFY(currencies.size() >= 3);
    }
    // B0001 and B0002 have different rates: every priced product differs
    const int priced = admin_count(
        u"select count(*) from (select artis, kora_fiyat from tb_kart_memory_stok where "
        u"aktif_pasif='A' "
        u"order by artis limit 400) x where kora_fiyat > 0"_s);
    // Unpriced rows show 0.00 for both dealers, so differing matches the priced count only if
    // every priced product differs. The count repeats the search's where, order and limit to cover
    // the same 400 rows.
    QCOMPARE(differing, priced);
}

void TestCatalogue::amounts_to_the_cent_data() {
    // The lira row traced: 100.00 x 0.7015428 = 70.15428, so net 70.15, discount 29.85, VAT 20 %
    // 14.03, total 84.18, and isk (1 - 0.7015428) x 100 = 29.85. The zero-quantity row expects the
    // same figures.
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<QString>("code");
    // The entries' order matters: amounts_to_the_cent also reads entries 3, 5, 7 and 10 by
    // position. In the euro row, 12.35 x 35.0480 = 432.84 is list TL and 25.99 x 35.0480 = 910.90
    // is net TL.
    QTest::addColumn<double>("quantity");
    // expected: isk, gross TL, discount TL, net TL, VAT, total, net in currency,
    //           list TL, campaign price (currency), campaign price TL, campaign flag
    QTest::addColumn<QStringList>("expected");
    // B0001: group 15 % (18 % on TEST FİLTRE), own 10 %, cash 3 %, region 2 %, campaign extra 5 %
    // factor 0.82 x 0.90 x 0.97 x 0.98 = 0.7015428 (TEST FİLTRE), 0.85 x ... = 0.727209 (others)
    QTest::newRow("lira, one piece")
        << u"B0001"_s << u"TST0001"_s << 1.0
        << QStringList{u"29.85"_s, u"100.00"_s, u"29.85"_s, u"70.15"_s, u"14.03"_s, u"84.18"_s,
                       u"70.15"_s, u"100.00"_s, u"0.00"_s,  u"0.00"_s,  u""_s};
    // 12.35 EUR x 3 = 37.05 EUR; x 35.0480 = 1298.53; net 37.05 x 0.7015428 = 25.99 EUR -> 910.90
    QTest::newRow("euro, three pieces")
        << u"B0001"_s << u"TST0002"_s << 3.0
        << QStringList{u"29.85"_s,  u"1298.53"_s, u"387.63"_s, u"910.90"_s,
                       u"182.18"_s, u"1093.08"_s, u"25.99"_s,  u"432.84"_s,
                       u"0.00"_s,   u"0.00"_s,    u""_s};
    // campaign 10 % with the dealer's 5 %: 0.727209 x 0.9 x 0.95 = 0.621763695; 100 USD gross,
    // VAT 10 %; campaign price 50 x 0.9 x 0.95 = 42.75 USD
    QTest::newRow("dollar campaign, two pieces")
        << u"B0001"_s << u"TST0003"_s << 2.0
        << QStringList{u"37.82"_s,  u"3221.50"_s, u"1218.37"_s, u"2003.13"_s,
                       u"200.31"_s, u"2203.44"_s, u"62.18"_s,   u"1610.75"_s,
                       u"42.75"_s,  u"1377.19"_s, u"K"_s};
    // B0002: group 5 %, own 20 %, the campaign's 10 % and no rate of his own: 0.95 x 0.8 x 0.9
    QTest::newRow("other dealer, campaign without dealer rate")
        << u"B0002"_s << u"TST0003"_s << 2.0
        << QStringList{u"31.60"_s,  u"3221.50"_s, u"1017.99"_s, u"2203.51"_s,
                       u"220.35"_s, u"2423.86"_s, u"68.40"_s,   u"1610.75"_s,
                       u"45.00"_s,  u"1449.68"_s, u"K"_s};
    // Campaign 91 gives no rate, and the dealer's extra 5 % is not applied either. So 20.00 x
    // 0.727209 = 14.54, discount 5.46, VAT 2.91, total 17.45, while the campaign price stays the
    // list 20.00 with flag K.
    QTest::newRow("gift campaign lowers nothing")
        << u"B0001"_s << u"TST0004"_s << 1.0
        << QStringList{u"27.28"_s, u"20.00"_s, u"5.46"_s,  u"14.54"_s, u"2.91"_s, u"17.45"_s,
                       u"14.54"_s, u"20.00"_s, u"20.00"_s, u"20.00"_s, u"K"_s};
    // Five pieces with no list price: every amount is 0.00, yet isk still shows the dealer's 27.28
    // and the flag stays empty.
    QTest::newRow("no price") << u"B0001"_s << u"TST0005"_s << 5.0
                              << QStringList{u"27.28"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s,
                                             u"0.00"_s,  u"0.00"_s, u"0.00"_s, u"0.00"_s,
                                             u"0.00"_s,  u"0.00"_s, u""_s};
    // 0.05 x 0.727209 = 0.0363... -> 0.04; VAT 0.008 -> 0.01; a closed campaign is no campaign
    QTest::newRow("five kuruş, closed campaign")
        << u"B0001"_s << u"TST0006"_s << 1.0
        << QStringList{u"27.28"_s, u"0.05"_s, u"0.01"_s, u"0.04"_s, u"0.01"_s, u"0.05"_s,
                       u"0.04"_s,  u"0.05"_s, u"0.00"_s, u"0.00"_s, u""_s};
    // a quantity of 0 (or below) is priced as 1, the quantity the client then keeps
    QTest::newRow("zero quantity counts as one")
        << u"B0001"_s << u"TST0001"_s << 0.0
        << QStringList{u"29.85"_s, u"100.00"_s, u"29.85"_s, u"70.15"_s, u"14.03"_s, u"84.18"_s,
                       u"70.15"_s, u"100.00"_s, u"0.00"_s,  u"0.00"_s,  u""_s};
    // For 2.5 pieces, gross is 250.00 and net is 250 x 0.7015428 = 175.39, so discount 74.61, VAT
    // 35.08 and total 210.47. List TL stays the unit price of 100.00.
    QTest::newRow("fractional quantity")
        << u"B0001"_s << u"TST0001"_s << 2.5
        << QStringList{u"29.85"_s,  u"250.00"_s, u"74.61"_s, u"175.39"_s, u"35.08"_s, u"210.47"_s,
                       u"175.39"_s, u"100.00"_s, u"0.00"_s,  u"0.00"_s,   u""_s};
}

void TestCatalogue::amounts_to_the_cent() {
    QFETCH(QString, dealer);
    QFETCH(QString, code);
    QFETCH(double, quantity);
    QFETCH(QStringList, expected);
    Query q =
        price(dealer, dealer,
              u" from tb_kart_memory_stok where stok_kodu="_s + quote_sql_value(code), quantity);
    QCOMPARE(q.row_count(), 1);
    const QStringList columns{u"isk"_s,
                              u"brut_tutar_tl"_s,
                              u"iskonto_tutari"_s,
                              u"grid_tl_fiyati_kdvsiz"_s,
                              u"kdv_tutar"_s,
                              u"grid_tl_fiyati"_s,
                              u"d_net_doviz_fiyati"_s,
                              u"kora_fiyat_tl"_s,
                              u"kora_kampanya_fiyat"_s,
                              u"kora_kmp_fiyat_tl"_s,
                              u"kampanya_varmi"_s};
    // Each side is prefixed with the column name so a failure shows which column differed.
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(columns[i] + u": "_s + q.text(columns[i]), columns[i] + u": "_s + expected[i]);
    // yekun, d_net_tl_fiyati7 and standart_liste_fiyati_tl must repeat the total, net TL and list
    // TL of the same row.
    QCOMPARE(q.text(u"yekun"_s), expected[5]);
    QCOMPARE(q.text(u"d_net_tl_fiyati7"_s), expected[3]);
    QCOMPARE(q.text(u"standart_liste_fiyati_tl"_s), expected[7]);
    // The client campaign price text is filled only on rows flagged K and is empty otherwise.
    if (expected[10] == u"K"_s)
        QVERIFY(!q.text(u"musteri_kmp_fiyati"_s).isEmpty());
    else
        QCOMPARE(q.text(u"musteri_kmp_fiyati"_s), QString());
}

// ---------------------------------------------------------------------------------------------
// The texts the client sends

void TestCatalogue::client_texts_keep_order_and_limit_data() {
    // Each row pairs a search text as the client builds it with a plain statement that must return
    // the same artis in the same order. Having clauses become where conditions there. Limits,
    // descending order, the offset form, upper-case keywords and a trailing blank must all
    // survive.
    QTest::addColumn<QString>("sorgu");
    QTest::addColumn<QString>("reference");  // the same search, straight on the table
    QTest::newRow("campaign ticked alone")
        << u" from tb_kart_memory_stok where (aktif_pasif='A') having (kampanya_varmi='K') and "
           u"(kora_fiyat>0)"
           u" order by siralama,stok_kodu limit 1000"_s
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' and kampanya_varmi='K' "
           u"and kora_fiyat>0"
           u" order by siralama,stok_kodu limit 1000"_s;
    QTest::newRow("criteria with quick search and having")
        << u" from tb_kart_memory_stok where (aktif_pasif='A') and (tex_text like '%FİLTRE%') and "
           u"(resim_varmi='E')"
           u" having (kampanya_varmi='K') and (kora_fiyat>0) order by siralama,stok_kodu limit 1000"_s
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' and tex_text like "
           u"'%FİLTRE%' and resim_varmi='E'"
           u" and kampanya_varmi='K' and kora_fiyat>0 order by siralama,stok_kodu limit 1000"_s;
    QTest::newRow("stock code parts, small limit")
        << u" from tb_kart_memory_stok where (aktif_pasif='A') and (stok_kodu like '%B%') and "
           u"(stok_kodu like '%1%')"
           u" order by siralama,stok_kodu limit 7"_s
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' and stok_kodu like '%B%' "
           u"and stok_kodu like '%1%'"
           u" order by siralama,stok_kodu limit 7"_s;
    QTest::newRow("suggestion pick by group")
        << u" from tb_kart_memory_stok where(1=1) and grup_id=8000001 order by stok_kodu limit 1500"_s
        << u"select artis from tb_kart_memory_stok where grup_id=8000001 order by stok_kodu"_s;
    QTest::newRow("equivalents keep their final blank")
        << u" from tb_kart_memory_stok where(aktif_pasif='A') and (grup_id>0) and (grup_id=3) order by stok_kodu limit 1500 "_s
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' and grup_id=3 order by stok_kodu"_s;
    QTest::newRow("descending, offset form")
        << u" FROM tb_kart_memory_stok WHERE (aktif_pasif='A') ORDER BY stok_kodu DESC LIMIT 5, 10"_s
        << u"select artis from tb_kart_memory_stok where aktif_pasif='A' order by stok_kodu desc limit 5, 10"_s;
    QTest::newRow("basket line: no order, no limit")
        << u" from tb_kart_memory_stok where stok_kodu='TST0002'"_s
        << u"select artis from tb_kart_memory_stok where stok_kodu='TST0002'"_s;
}

void TestCatalogue::client_texts_keep_order_and_limit() {
    QFETCH(QString, sorgu);
    QFETCH(QString, reference);
    // Every row is priced for B0001, and only the order of artis is compared.
    Query q = price(u"B0001"_s, u"B0001"_s, sorgu);
    const QList<int> got = artis_list(q);
    // An empty result would let the comparison pass without checking anything.
    QVERIFY(!got.isEmpty());
    QCOMPARE(got, admin_artis(reference));
    if (sorgu.contains(u"having"_s)) {
        // Rows of a having search are read again from the first row, and each must be flagged K
        // with a list price above zero.
        for (bool row = q.first(); row; row = q.next()) {
            QCOMPARE(q.text(u"kampanya_varmi"_s), u"K"_s);
            QVERIFY(cents(q.text(u"kora_fiyat"_s)) > 0);
        }
    }
}

void TestCatalogue::quoted_values_are_searched_as_data() {
    // a code with an apostrophe and a backslash, quoted by the client's one quoting routine
    Query found =
        price(u"B0001"_s, u"B0001"_s,
              u" from tb_kart_memory_stok where (aktif_pasif='A') and (stok_kodu="_s +
                  quote_sql_value(u"TST'07\\"_s) + u") order by siralama,stok_kodu limit 1000"_s);
    // Only 9000007 matches, so the quoted apostrophe and backslash reach the server as data.
    QCOMPARE(artis_list(found), QList<int>{9000007});
    // an injection attempt is one odd value that matches nothing
    Query nothing = price(u"B0001"_s, u"B0001"_s,
                          u" from tb_kart_memory_stok where (tedarikci="_s +
                              quote_sql_value(u"X' or '1'='1"_s) +
                              u") order by siralama,stok_kodu limit 1000"_s);
    // The quoted text is one odd supplier name that no product has.
    QCOMPARE(nothing.row_count(), 0);
}

void TestCatalogue::campaign_filter_follows_prices_and_campaigns() {
    // The client filters on the searched copy's kampanya_varmi and kora_fiyat; they must
    // follow the price list and the campaigns, or the filter and the priced rows disagree.
    const QString campaigns =
        u" from tb_kart_memory_stok where (aktif_pasif='A') and (stok_kodu like '%TST%')"
        u" having (kampanya_varmi='K') and (kora_fiyat>0) order by siralama,stok_kodu limit 1000"_s;
    // Before any change, 9000003 (active 10 % campaign) and 9000004 (active gift) pass, while
    // 9000006's campaign 92 is closed.
    Query before = price(u"B0001"_s, u"B0001"_s, campaigns);
    QCOMPARE(artis_list(before), (QList<int>{9000003, 9000004}));
    // The changes go to stok and kampanyalar only, never to tb_kart_memory_stok. A zero price
    // drops 9000003, opening 92 brings 9000006 in, and closing 91 drops 9000004.
    Query(*m_admin, u"update stok set liste_fiyati=0 where artis=9000003"_s).exec();
    Query(*m_admin, u"update kampanyalar set aktifmi='E' where artis=92"_s).exec();
    Query(*m_admin, u"update kampanyalar set aktifmi='H' where artis=91"_s).exec();
    Query q = price(u"B0001"_s, u"B0001"_s, campaigns);
    QCOMPARE(artis_list(q), QList<int>{9000006});
    Query all = price(u"B0001"_s, u"B0001"_s,
                      u" from tb_kart_memory_stok where stok_kodu in ('TST0003','TST0004')"
                      u" order by stok_kodu"_s);
    // Without the filter, 9000003 still comes back, with a zero price and its K flag, and 9000004
    // with an empty flag.
    QVERIFY(all.next());
    QCOMPARE(all.text(u"kora_fiyat"_s), u"0.00"_s);
    QCOMPARE(all.text(u"kampanya_varmi"_s), u"K"_s);
    QVERIFY(all.next());
    QCOMPARE(all.text(u"kampanya_varmi"_s), QString());
    // back as the other tests expect them
    Query(*m_admin, u"update stok set liste_fiyati=50 where artis=9000003"_s).exec();
    Query(*m_admin, u"update kampanyalar set aktifmi='H' where artis=92"_s).exec();
    Query(*m_admin, u"update kampanyalar set aktifmi='E' where artis=91"_s).exec();
    Query back = price(u"B0001"_s, u"B0001"_s, campaigns);
    QCOMPARE(artis_list(back), (QList<int>{9000003, 9000004}));
}

void TestCatalogue::hostile_texts_are_refused_without_effect_data() {
    // Each row pairs a head with a tail, and every pair must be refused whole. The rows cover
    // extra statements, comments, quote tricks, other tables and schemas, joins, file output, slow
    // functions, variables, locks, literal forms, sub-selects, an open parenthesis, a missing
    // where, a limit above 5000, a changed head and an empty tail.
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("sorgu");
    const QString tail = u" from tb_kart_memory_stok where (aktif_pasif='A')"_s;
    QTest::newRow("second statement") << head << tail + u"; delete from cari"_s;
    QTest::newRow("comment cuts the rest")
        << head << u" from tb_kart_memory_stok where stok_kodu='x' -- ' and 1=0"_s;
    QTest::newRow("hash comment") << head << tail + u" # limit 1"_s;
    QTest::newRow("block comment") << head << tail + u" /* x */ limit 1"_s;
    QTest::newRow("versioned comment")
        << head << tail + u" /*!50000 union select artis from cari */"_s;
    QTest::newRow("escaped quote leaves a quote open")
        << head << u" from tb_kart_memory_stok where stok_kodu='x\\'"_s;
    QTest::newRow("doubled quote trick")
        << head << u" from tb_kart_memory_stok where stok_kodu='x'' or 1=1"_s;
    QTest::newRow("union with another table") << head << tail + u" union select artis from cari"_s;
    QTest::newRow("another table") << head << u" from cari where (1=1)"_s;
    QTest::newRow("another table in a sub-select")
        << head << tail + u" and artis in (select artis from cari where 1=1)"_s;
    QTest::newRow("system schema")
        << head
        << tail + u" and artis in (select artis from information_schema.tables where 1=1)"_s;
    QTest::newRow("qualified other database") << head << u" from mysql.user where 1=1"_s;
    QTest::newRow("join") << head << u" from tb_kart_memory_stok join cari where 1=1"_s;
    QTest::newRow("comma join") << head << u" from tb_kart_memory_stok, cari where 1=1"_s;
    QTest::newRow("into outfile") << head << tail + u" into outfile '/tmp/kora_katalog'"_s;
    QTest::newRow("sleep") << head << tail + u" and sleep(3)"_s;
    QTest::newRow("benchmark") << head << tail + u" and benchmark(100000000, md5('a'))"_s;
    QTest::newRow("user variable") << head << tail + u" and (@x:=1)"_s;
    QTest::newRow("locking clause") << head << tail + u" for update"_s;
    QTest::newRow("hex literal") << head << tail + u" and stok_kodu=0x41"_s;
    QTest::newRow("double-quoted text") << head << tail + u" and stok_kodu=\"x\""_s;
    QTest::newRow("back-quoted name") << head << u" from `cari` where 1=1"_s;
    QTest::newRow("sub-select without a table") << head << tail + u" and (select 1)=1"_s;
    QTest::newRow("order by a sub-select") << head << tail + u" order by (select 1) limit 5"_s;
    QTest::newRow("limit inside a sub-select")
        << head
        << tail +
               u" and grup_id in (select grup_id from tb_kart_memory_stok_oem where 1=1 limit 1)"_s;
    QTest::newRow("unbalanced parentheses") << head << u" from tb_kart_memory_stok where (1=1"_s;
    QTest::newRow("no where") << head << u" from tb_kart_memory_stok"_s;
    QTest::newRow("more than 5000 rows") << head << tail + u" limit 5001"_s;
    QTest::newRow("procedure call") << head << tail + u" procedure analyse()"_s;
    QTest::newRow("turkish dotless i in a keyword")
        << head << tail + u" and sleep(1) or ıf(1,1,1)"_s;
    QTest::newRow("head reads another column") << u"select distinct artis, sifre1"_s << tail;
    QTest::newRow("head from another table")
        << u"select distinct artis from cari union select distinct artis"_s << tail;
    QTest::newRow("empty tail") << head << QString();
}

void TestCatalogue::hostile_texts_are_refused_without_effect() {
    QFETCH(QString, baslangic);
    QFETCH(QString, sorgu);
    // Counts taken on the admin connection before and after show the refused text changed neither
    // table.
    const int cari_before = admin_count(u"select count(*) from cari"_s);
    const int stok_before = admin_count(u"select count(*) from tb_kart_memory_stok"_s);
    // The sleep and benchmark rows would take seconds if they ran, so a refusal within two seconds
    // shows the text was judged before any execution.
    QElapsedTimer timer;
    timer.start();
    try {
        price(u"B0001"_s, u"B0001"_s, sorgu, 1.0, baslangic);
        QFAIL("a hostile text was run");
    } catch (const DbError& e) {
        QCOMPARE(e.number(), 1644);
        QVERIFY2(e.message().startsWith(u"Arama kabul edilmedi"_s), qPrintable(e.message()));
    }
    // The same dealer session must still price a plain search after the refusal.
    QVERIFY2(timer.elapsed() < 2000, "refused only after running");
    QCOMPARE(admin_count(u"select count(*) from cari"_s), cari_before);
    QCOMPARE(admin_count(u"select count(*) from tb_kart_memory_stok"_s), stok_before);
    // the session is still usable
    QCOMPARE(price(u"B0001"_s, u"B0001"_s, u" from tb_kart_memory_stok where stok_kodu='TST0001'"_s)
                 .row_count(),
             1);
}

// ---------------------------------------------------------------------------------------------
// Quick search

void TestCatalogue::quick_search_condition_equals_like_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one word") << u"BALATASI"_s;
    QTest::newRow("lower case") << u"balatası"_s;
    QTest::newRow("two words") << u"FREN DİSKİ"_s;
    // Plain letters stand in for Ş, Ö and Ü, and the indexed answer must equal whatever LIKE
    // returns for them.
    QTest::newRow("folded Turkish letters") << u"SAFT KORUGU"_s;
    QTest::newRow("Turkish letters as typed") << u"şaft körüğü"_s;
    QTest::newRow("two letters") << u"ÖN"_s;
    QTest::newRow("one letter") << u"Z"_s;
    QTest::newRow("code prefix") << u"TST000"_s;
    QTest::newRow("digits inside codes") << u"0003"_s;
    // This word lies inside the long word of 9000006. The next row changes its last letter, so
    // LIKE finds nothing there.
    QTest::newRow("inside a long word") << u"UZUNKELİMEABCDEFGH"_s;
    QTest::newRow("longer than the index keeps, wrong tail") << u"UZUNKELİMEABCDEFGX"_s;
    // ŞAFT and KÖRÜĞÜ are separate words in tex_text, so the joined form must find only what LIKE
    // finds.
    QTest::newRow("across two words") << u"ŞAFTKÖRÜĞÜ"_s;
    // a 130-character token is kept in pieces starting at 1, 50 and 99
    QTest::newRow("long token, across the first piece's end") << long_token().mid(54, 16);
    QTest::newRow("long token, in the overlap only") << long_token().mid(49, 15);
    QTest::newRow("long token, across the second piece's end") << long_token().mid(104, 16);
    QTest::newRow("long token, its end") << long_token().right(5);
    QTest::newRow("long token, longer word") << long_token().mid(40, 40);
    QTest::newRow("apostrophe and backslash") << u"TST'07\\"_s;
    // Underscore and percent keep their LIKE meaning, so these words cannot go to the index.
    QTest::newRow("LIKE wildcards are LIKE's") << u"TST_00 5%"_s;
    QTest::newRow("double blank") << u"TEST  FİLTRESİ"_s;
    QTest::newRow("blanks around") << u"  HAVA  "_s;
    QTest::newRow("no match") << u"QQXQQ"_s;
    // Empty text must give the same rows as a LIKE of two percent signs.
    QTest::newRow("empty") << QString();
}

void TestCatalogue::quick_search_condition_equals_like() {
    QFETCH(QString, text);
    // as the client asks for it, in a dealer's session
    Query f(as(u"B0001"_s), u"select fn_arama_modu(:d_aranacak_veri,:d_alan) sonuc"_s);
    f.bind(u"d_aranacak_veri"_s, text).bind(u"d_alan"_s, u"tex_text"_s).open();
    const QString condition = f.text(u"sonuc"_s);
    const QList<int> indexed = admin_artis(u"select artis from tb_kart_memory_stok where "_s +
                                           condition + u" order by artis"_s);
    const QList<int> scanned = admin_artis(u"select artis from tb_kart_memory_stok where "_s +
                                           like_condition(text) + u" order by artis"_s);
    // The index-backed condition and the plain LIKE must return the same artis in the same order.
    QCOMPARE(indexed, scanned);
    // the index answers every word it can: two characters, no LIKE specials
    bool indexable = false;
    // A word qualifies with at least two characters and no %, _ or backslash, and one qualifying
    // word is enough. "ÖN" qualifies; "Z", "TST'07\" and "TST_00 5%" do not.
    for (const QString& w : text.trimmed().split(u' ', Qt::SkipEmptyParts))
        indexable |= w.size() >= 2 && !w.contains(u'%') && !w.contains(u'_') && !w.contains(u'\\');
    QCOMPARE(condition.contains(u"tb_arama_sonek"_s), indexable);
    // and the priced search accepts it the way the client sends it
    Query p = price(u"B0001"_s, u"B0001"_s,
                    u" from tb_kart_memory_stok where (aktif_pasif='A') and "_s + condition +
                        u" order by siralama,stok_kodu limit 1000"_s);
    // The priced search stops at limit 1000, so its count is the LIKE count or 1000, whichever is
    // smaller.
    QCOMPARE(
        p.row_count(),
        std::min<int>(
            1000,
            admin_count(u"select count(*) from tb_kart_memory_stok where aktif_pasif='A' and "_s +
                        like_condition(text))));
}

void TestCatalogue::quick_search_index_follows_catalogue_changes() {
    // Builds the condition on the admin connection and returns the matching artis in order.
    auto indexed = [this](const QString& word) {
        Query f(*m_admin, u"select fn_arama_modu(:d_v, 'tex_text') sonuc"_s);
        f.bind(u"d_v"_s, word).open();
        return admin_artis(u"select artis from tb_kart_memory_stok where "_s + f.text(u"sonuc"_s) +
                           u" order by artis"_s);
    };
    // KIRMIZIKAPAK is one word, so MIZIKAP below can only be found from inside it.
    add_product(9000100, u"TST0100"_s, u"DEĞİŞEN ÜRÜN"_s, u"1.00"_s, 1, 1, 0,
                u"DEĞİŞEN ÜRÜN KIRMIZIKAPAK TST0100"_s);
    QCOMPARE(indexed(u"MIZIKAP"_s), QList<int>{9000100});
    Query(
        *m_admin,
        u"update tb_kart_memory_stok set tex_text='DEĞİŞEN ÜRÜN MAVİKAPAK TST0100' where artis=9000100"_s)
        .exec();
    // The update alone, with no rebuild call, must drop the old word's entries and add the new
    // one's.
    QCOMPARE(indexed(u"MIZIKAP"_s), QList<int>{});
    // AVIKAP, with a plain I, is expected to find MAVİKAPAK.
    QCOMPARE(indexed(u"AVIKAP"_s), QList<int>{9000100});
    // a change of case only is a change of text, and a shared token stays for the others
    Query(
        *m_admin,
        u"update tb_kart_memory_stok set tex_text='değişen ürün mavikapak tst0100' where artis=9000100"_s)
        .exec();
    QCOMPARE(indexed(u"AVIKAP"_s), QList<int>{9000100});
    QCOMPARE(indexed(u"TST0001"_s), QList<int>{9000001});
    // Both copies are removed, so the suffix search must come back empty.
    Query(*m_admin, u"delete from tb_kart_memory_stok where artis=9000100"_s).exec();
    Query(*m_admin, u"delete from stok where artis=9000100"_s).exec();
    QCOMPARE(indexed(u"AVIKAP"_s), QList<int>{});
    // the bulk rebuild gives the same index the triggers kept: the same tokens (as the
    // collation sees them) for the same products with the same counts, and the same
    // suffixes for them
    const QString postings =
        u"select count(*), sum(crc32(concat(hex(weight_string(k.kelime)), '#', p.artis, '#', "
        u"k.adet))) "
        u"from tb_arama_kelime_stok p join tb_arama_kelime k using (kelime_id)"_s;
    // Each figure pairs a row count with a sum of crc32 values. weight_string makes tokens that
    // are equal under the collation hash alike. The suffix sum skips words left with no product.
    const QString suffixes =
        u"select count(*), sum(crc32(concat(hex(weight_string(s.sonek)), '#', "
        u"hex(weight_string(k.kelime))))) from tb_arama_sonek s join tb_arama_kelime k using "
        u"(kelime_id) "
        u"where exists (select 1 from tb_arama_kelime_stok p where p.kelime_id = s.kelime_id)"_s;
    // Joins count and sum as "count/sum" so one comparison checks both.
    auto both = [this](const QString& sql) -> QString {
        Query q(*m_admin, sql);
        q.open();
        return q.text(0) + u'/' + q.text(1);
    };
    const QString postings_by_triggers = both(postings);
    const QString suffixes_by_triggers = both(suffixes);
    // The rebuild runs only after the trigger-kept figures are taken, and it must reproduce them
    // exactly.
    Query(*m_admin, u"call pr_arama_dizinini_yeniden_kur()"_s).exec();
    QCOMPARE(both(postings), postings_by_triggers);
    QCOMPARE(both(suffixes), suffixes_by_triggers);
    // The rebuilt index must still answer a suffix search, with AFT finding only the product of
    // ŞAFT KÖRÜĞÜ.
    QCOMPARE(indexed(u"AFT"_s), QList<int>{9000003});
}

void TestCatalogue::suggestions() {
    auto suggest = [this](const QString& sorgu) {
        // Runs in B0001's session; the argument is a condition text as the client writes it.
        Query q(as(u"B0001"_s), u"call pr_hzl(:d_sorgu)"_s);
        q.bind(u"d_sorgu"_s, sorgu).open();
        return q;
    };
    // two words as the client builds them
    Query q = suggest(u"(tex_text like '%FİLTRESİ%') and (tex_text like '%TST%')"_s);
    // Both TEST FİLTRESİ products match. The first row is expected to be HAVA, in equivalence
    // group 8000001.
    QCOMPARE(q.row_count(), 2);
    QCOMPARE(q.text(u"urun_adi"_s), u"TEST FİLTRESİ HAVA"_s);
    QCOMPARE(q.text(u"tedarikci"_s), u"BORA OTOMOTİV"_s);
    QCOMPARE(q.integer(u"grup_id"_s), 8000001);
    // without an equivalence group the pick must list the name, so the group is negative
    Query alone = suggest(u"(tex_text like '%ŞAFT%') and (tex_text like '%TST%')"_s);
    QCOMPARE(alone.row_count(), 1);
    QCOMPARE(alone.integer(u"grup_id"_s), -1);
    // nor when the name and supplier stand for more than one group: the pick lists the name
    Query two_groups = suggest(u"(tex_text like '%CIFT%') and (tex_text like '%GRUPLU%')"_s);
    QCOMPARE(two_groups.row_count(), 1);
    QCOMPARE(two_groups.text(u"urun_adi"_s), u"ÇİFT GRUPLU TEST"_s);
    QCOMPARE(two_groups.integer(u"grup_id"_s), -1);
    // every suggestion of a broad word is a product the LIKE finds, and there are a few
    Query broad = suggest(u"(tex_text like '%FREN%')"_s);
    // A broad word must give between 1 and 20 suggestions. Each must match an active product whose
    // name, supplier and text fit.
    QVERIFY(broad.row_count() > 0 && broad.row_count() <= 20);
    while (broad.next()) {
        Query check(
            *m_admin,
            u"select count(*) from tb_kart_memory_stok where aktif_pasif='A' and urun_adi=:d_a "
            u"and tedarikci=:d_t and tex_text like '%FREN%'"_s);
        check.bind(u"d_a"_s, broad.text(u"urun_adi"_s))
            .bind(u"d_t"_s, broad.text(u"tedarikci"_s))
            .open();
        QVERIFY(check.value(0).toInt() > 0);
    }
    QCOMPARE(suggest(u"(tex_text like '%QQXQQ%')"_s).row_count(), 0);
    // An or, a second statement, a pattern broken open and a bare 1=1 must each be refused with
    // 1644.
    for (const QString& hostile :
         {u"(tex_text like '%A%') or (1=1)"_s, u"(tex_text like '%A%'); delete from cari"_s,
          u"(tex_text like '%A' or sleep(1) or '%')"_s, u"1=1"_s}) {
        try {
            suggest(hostile);
            QFAIL(qPrintable(hostile));
        } catch (const DbError& e) {
            QCOMPARE(e.number(), 1644);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// OEM numbers

void TestCatalogue::oem_form_data() {
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("form");
    // Blanks, dashes, dots, slashes, quotes and backslashes drop out, and letters are upper-cased.
    // Turkish letters fold to plain ones: ı and İ to I, ş to S, ç to C, ğ to G, ü to U and ö to O.
    QTest::newRow("blanks, dash, dot, lower case") << u"1K0 615-301.aa"_s << u"1K0615301AA"_s;
    QTest::newRow("dash") << u"04465-02220"_s << u"0446502220"_s;
    QTest::newRow("slash") << u"A000039/2"_s << u"A0000392"_s;
    QTest::newRow("blanks around") << u"  7701 208 174 "_s << u"7701208174"_s;
    QTest::newRow("Turkish letters") << u"ış-çğ üö İŞ"_s << u"ISCGUOIS"_s;
    QTest::newRow("quote and backslash") << u"AB'12\\3"_s << u"AB123"_s;
    // Input made only of separators leaves nothing, compared as an empty text.
    QTest::newRow("nothing left") << u" -./ "_s << QString();
}

void TestCatalogue::oem_form() {
    QFETCH(QString, oem);
    QFETCH(QString, form);
    // Called in a dealer's session, so the function must be open to dealers.
    Query q(as(u"B0002"_s), u"select fn_aramaya_hazirla(:d_oem) sonuc"_s);
    q.bind(u"d_oem"_s, oem).open();
    QCOMPARE(q.text(u"sonuc"_s), form);
}

void TestCatalogue::oem_search_finds_the_whole_group() {
    // the OEM search text as the client builds it, the number typed another way
    Query q = price(
        u"B0001"_s, u"B0001"_s,
        u" from tb_kart_memory_stok where (aktif_pasif='A') and (grup_id in(select distinct "
        u"grup_id from "
        u"tb_kart_memory_stok_oem where (grup_id>0) and (fn_aramaya_hazirla(oem_no)=fn_aramaya_hazirla("_s +
            quote_sql_value(u"1k0615 301AA"_s) + u")))) order by siralama,stok_kodu limit 1000"_s);
    // "1k0615 301AA" normalises to 1K0615301AA, the form of the stored '1K0 615-301.aa'. So the
    // sub-select yields group 8000001 and both filters in it.
    QCOMPARE(artis_list(q), (QList<int>{9000001, 9000002}));
}

void TestCatalogue::client_reads_only_lists_directly() {
    // the lists of the main window and the criteria grid
    for (const QString& sql :
         {u"select distinct grubu from STOK where aktif_pasif='A' order by grubu"_s,
          u"select distinct arac_marka from tb_kart_memory_stok order by arac_marka"_s,
          u"select tedarikci from tedarikciler order by tedarikci"_s,
          u"select para_adi,satis from para_birimleri"_s}) {
        // B0002 must be able to read each list and get at least one row.
        Query q(as(u"B0002"_s), sql);
        q.open();
        QVERIFY2(q.row_count() > 0, qPrintable(sql));
    }
    // but no price, rate or other dealer's figure
    for (const QString& sql :
         {u"select liste_fiyati from stok limit 1"_s,
          u"select kora_fiyat from tb_kart_memory_stok limit 1"_s,
          u"select * from cari_grup_iskontolari"_s, u"select * from cari_stok_bakiyeleri"_s,
          u"select * from tb_arama_kelime_stok limit 1"_s}) {
        // The query is built and opened inside try, so a DbError from either step counts as the
        // refusal.
        try {
            Query q(as(u"B0002"_s), sql);
            q.open();
            QFAIL(qPrintable(sql));
        } catch (const DbError& e) {
            // stok serves grubu above but must refuse liste_fiyati here. Either of the two error
            // numbers is accepted.
            QVERIFY2(e.number() == 1142 || e.number() == 1143, qPrintable(e.message()));
        }
    }
}

// No GUI is needed, so QTEST_GUILESS_MAIN runs the suite.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
