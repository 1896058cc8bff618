// SPDX-License-Identifier: MIT
// The addresses of the report window and the list picker, and the picker's rules, without a
// window or a server: the web codes come from a fake that shows which value was encoded.
#include <QTest>

#include "followup/fake_report_source.h"
#include "followup/pick_list.h"
#include "followup/report_address.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeReportSource;

namespace {

const QString B = u"http://10.0.0.5:82/"_s;

// Dealer B0007 at workstation 3. A dealer has no login code of his own.
UserContext dealer() {
    // The values differ so that each expected address shows which field it came from: 7 is
    // cari_artis, 70 is paket_cari_id, B0007 is cari_kodu, W0007 is web_cari_kodu and 3 is
    // terminal_no.
    UserContext c;
    c.web_base_url = B;
    c.cari_artis = 7;
    c.cari_kodu = u"B0007"_s;
    c.web_cari_kodu = u"W0007"_s;
    c.paket_cari_id = 70;
    c.terminal_no = 3;
    return c;
}

// Salesperson P01 (row 4), before he has picked a dealer.
UserContext salesperson() {
    // Only the salesperson's own fields are set here. The "no dealer yet" rows expect cari_artis,
    // paket_cari_id and the dealer codes to come out as -1, 0 and empty.
    UserContext c;
    c.web_base_url = B;
    c.plasiyermi = true;
    c.giris_kodu = u"P01"_s;
    c.plasiyer_artis = 4;
    return c;
}

// The same salesperson working for dealer B0002.
UserContext salesperson_for_dealer() {
    // Builds on salesperson() and adds only the dealer fields, so P01 and row 4 are the same in
    // both salesperson contexts.
    UserContext c = salesperson();
    c.cari_artis = 2;
    c.cari_kodu = u"B0002"_s;
    c.web_cari_kodu = u"W0002"_s;
    c.paket_cari_id = 20;
    return c;
}

// Maps a row's user label to a context. "dealer" and "salesperson" map as named, and any other
// label, such as "no dealer yet", maps to the salesperson without a dealer. A mistyped label
// therefore quietly tests the no-dealer case.
UserContext context_named(const QString& name) {
    if (name == u"dealer")
        return dealer();
    if (name == u"salesperson")
        return salesperson_for_dealer();
    return salesperson();
}

// An expected address (the CTAD of std::optional would keep a string builder).
std::optional<QString> some(const QString& text) {
    // Returning through the declared type turns the string builder into a QString before it is
    // wrapped, so QCOMPARE compares an optional with an optional.
    return text;
}

}  // namespace

// Lets std::optional<QString> serve as a QTest data column and as a QFETCH type in the tables
// below.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestFollowupAddresses : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and QTest runs the slot of the same name without _data once
    // per row.
    void report_address_data();
    void report_address();
    void an_inexact_key_is_the_stock_analysis_page_data();
    void an_inexact_key_is_the_stock_analysis_page();
    void values_are_kept_intact_in_the_address();
    void pages_without_server_answers_data();
    void pages_without_server_answers();
    void payment_site_data();
    void payment_site();

    // The picker's rules for keys, addresses and the picked item, tested without a dialog.
    void first_list_key_data();
    void first_list_key();
    void list_key_of_data();
    void list_key_of();
    void list_address_data();
    void list_address();
    void picked_item_data();
    void picked_item();
};

void TestFollowupAddresses::report_address_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("address");

    // Names each row "user: key", so a failing row shows its context and page. The fallback rows
    // with an empty key end in ": ".
    const auto row = [](const char* user, const QString& key, const QString& path) {
        QTest::addRow("%s: %s", user, qPrintable(key)) << QString::fromLatin1(user) << key << path;
    };

    // Dealer B0007 (row 7, package 70) at workstation 3; P = "H"; no login code.
    row("dealer", u"Stok Eski"_s, B + u"stok_eski_numaralar.aspx?kod=c4711"_s);
    // Mutabakat takes cari_kodu plus the page's year and month, 2024 and 3. Stok Eski and Bize
    // Yazın Bulalım Sonuc take the page's value 4711, so those rows are the same for every
    // context.
    row("dealer", u"Mutabakat"_s, B + u"mutabakat.aspx?kod=cB0007&yil=2024&ay=3"_s);
    row("dealer", u"Bize Yazın Bulalım Sonuc"_s, B + u"bize_yazin_bulalim_cevap.aspx?kod=c4711"_s);
    // A c in front of a value marks one that went through the fake's encoding, as cari_artis 7
    // gives c7. A value written bare, like W0007, reaches the address without the fake.
    row("dealer", u"Stoga Giren Urunler"_s, B + u"stoga_giren_urunler.aspx?kod=c7"_s);
    row("dealer", u"Onaylanmış Siparişler"_s, B + u"onaylanmis_siparisler.aspx?kod=c7"_s);
    row("dealer", u"Onay Bekleyen Siparişler"_s, B + u"bekleyen_siparisler.aspx?kod=c7"_s);
    row("dealer", u"Takip Ettiğim Ürünler"_s, B + u"musteri_stok_takibi.aspx?cari_kod=c7"_s);
    row("dealer", u"Fiyatını Takip Ettiğim Ürünler"_s,
        B + u"fiyati_dusunce_haber_ver.aspx?cari_kod=c7"_s);
    // Pages keyed by web_cari_kodu put it in bare, so they never ask the source.
    row("dealer", u"Ürün Karşılaştırma"_s, B + u"urun_karsilastirma.aspx?kod=W0007"_s);
    row("dealer", u"Cari Hesap - Extra"_s, B + u"cari.aspx?kod=W0007"_s);
    row("dealer", u"Ödeme Analizi"_s, B + u"odeme_analizi.aspx?kod=W0007"_s);
    row("dealer", u"Neleri Kaçırdınız"_s, B + u"neleri_kacirdiniz.aspx?kod=W0007"_s);
    // Fiyatı Değişenler and Doviz carry no query, so they are the same for every context.
    row("dealer", u"Fiyatı Değişenler"_s, B + u"guncel.aspx"_s);
    // Çek Listesi encodes paket_cari_id, which is 70 here, not cari_artis.
    row("dealer", u"Çek Listesi"_s, B + u"cek.aspx?cari=c70"_s);
    // Joins four encoded values. dealer() sets no giris_kodu, so plasiyer_kodu is a bare c, and
    // plasiyermi is H where the salesperson's is E.
    row("dealer", u"Sevk Edilemeyenler"_s,
        B + u"stok_bakiye.aspx?cari=c70&plasiyermi=cH&plasiyer_kodu=c&terminal_no=c3"_s);
    row("dealer", u"Banka Hesap Numaraları"_s, u"http://10.0.0.5:82/bankalar.aspx"_s);
    row("dealer", u"Bize Yazın Bulalım"_s, B + u"bize_yazin_bulalim.aspx?kod=c7"_s);
    row("dealer", u"Arayıpta Bulamadığınız ve Cevaplar"_s,
        B + u"arayipta_bulamadiginiz_stok_cevaplari.aspx?kod=c7"_s);
    // The password page mixes a bare web_cari_kodu with the encoded terminal_no, which is 3 for
    // the dealer.
    row("dealer", u"Sifremi Degistir"_s, B + u"sifremi_degistir.aspx?kod=W0007&terminal=c3"_s);
    row("dealer", u"Doviz"_s, B + u"merkez_bankasi_doviz_kurlari.aspx"_s);
    // For a dealer, Parametreler carries islem_tipi M and cari_artis 7. The salesperson rows use P
    // and plasiyer_artis 4 instead.
    row("dealer", u"Parametreler"_s, B + u"parametreler.aspx?islem_tipi=cM&kod=c7&terminal=c3"_s);
    // Sanal Pos does not start from B. It is the source's payment site plus a fixed path ending in
    // cari_kodu, which is percent-encoded but not sent through the fake.
    row("dealer", u"Sanal Pos"_s, u"https://odeme.example.com.tr/payment/LogOn/korapos/1/B0007"_s);
    row("dealer", u"İade"_s, B + u"iade_anlatim.aspx?kod=cB0007"_s);
    row("dealer", u"Sanal Pos Raporları"_s, B + u"zet_pos_rapor.aspx?kod=W0007"_s);
    row("dealer", u"Müşteri Şikayetleri"_s, B + u"musteri_sikayetleri.aspx?cari=cB0007"_s);
    // The salesperson-report pages take giris_kodu, which dealer() leaves empty, so their query
    // ends in a bare c.
    row("dealer", u"Bu Stogu En Son Kimler Almis"_s, B + u"bu_stogu_kimler_almis.aspx?kod=c"_s);
    row("dealer", u"Musteri Sepetimdekiler"_s, B + u"musteri_sepetimdekiler.aspx?kod=c"_s);
    row("dealer", u"Bugun Sevkedilemeyenler"_s, B + u"bugun_sevk_edilemeyenler.aspx?kod=c"_s);
    row("dealer", u"Sipariş Detayları Müşteri"_s,
        B + u"siparis_durum_detayi_plasiyer.aspx?kod=c"_s);
    // pls is H or E written bare, while the codes on either side of it are encoded.
    row("dealer", u"Bakiye Ürünler"_s,
        B + u"bakiye_urunler.aspx?cari_kod=cB0007&pls=H&pls_kod=c"_s);
    row("dealer", u"Sipariş Durumları"_s, B + u"siparis_durumlari.aspx?cari_kod=cB0007&pls=H"_s);
    row("dealer", u"Musteri Borc Listesi"_s, B + u"musteri_borc_listesi.aspx?kod=c"_s);
    row("dealer", u"Evrak Yaslandirma Raporu"_s, B + u"cari_hesap_yaslandirma.aspx?pls=c"_s);
    row("dealer", u"Tahsilat Raporu"_s, B + u"tahsilat_raporu.aspx?kod=c"_s);
    row("dealer", u"Satış Hedefi"_s, B + u"satis_hedefi.aspx?kod=c"_s);
    row("dealer", u"Günlük Satış Raporu"_s, B + u"gunluk_satis_raporu.aspx?kod=c"_s);
    row("dealer", u"Genel Sipariş Raporu"_s, B + u"genel_siparis_raporu.aspx?kod=c"_s);
    row("dealer", u"Musteri Sistem Yukleme Listesi"_s,
        B + u"sistem_yuklenecek_musteriler.aspx?kod=c"_s);
    row("dealer", u"Musteri Bakiye Urunler"_s,
        B + u"musteri_bakiye_urunler.aspx?cari_kod=cB0007"_s);
    row("dealer", u"Sipariş Durumları Müşteri"_s,
        B + u"siparis_durumlari_musteri.aspx?cari_kod=cB0007"_s);
    // An empty key opens the stock analysis page, with web_cari_kodu bare and the page's stock
    // code FLT-1001.
    row("dealer", QString(), B + u"Stok_analiz.aspx?cari_kod=W0007&stok_kod=FLT-1001"_s);

    // Salesperson P01 (row 4) working for dealer B0002 (row 2, package 20); workstation 999.
    row("salesperson", u"Stok Eski"_s, B + u"stok_eski_numaralar.aspx?kod=c4711"_s);
    // The same pages for the salesperson. Dealer-keyed values now come from B0002, row 2 and
    // package 20, while the salesperson pages take P01.
    row("salesperson", u"Mutabakat"_s, B + u"mutabakat.aspx?kod=cB0002&yil=2024&ay=3"_s);
    row("salesperson", u"Bize Yazın Bulalım Sonuc"_s,
        B + u"bize_yazin_bulalim_cevap.aspx?kod=c4711"_s);
    row("salesperson", u"Stoga Giren Urunler"_s, B + u"stoga_giren_urunler.aspx?kod=c2"_s);
    row("salesperson", u"Onaylanmış Siparişler"_s, B + u"onaylanmis_siparisler.aspx?kod=c2"_s);
    row("salesperson", u"Onay Bekleyen Siparişler"_s, B + u"bekleyen_siparisler.aspx?kod=c2"_s);
    row("salesperson", u"Takip Ettiğim Ürünler"_s, B + u"musteri_stok_takibi.aspx?cari_kod=c2"_s);
    row("salesperson", u"Fiyatını Takip Ettiğim Ürünler"_s,
        B + u"fiyati_dusunce_haber_ver.aspx?cari_kod=c2"_s);
    row("salesperson", u"Ürün Karşılaştırma"_s, B + u"urun_karsilastirma.aspx?kod=W0002"_s);
    row("salesperson", u"Cari Hesap - Extra"_s, B + u"cari.aspx?kod=W0002"_s);
    row("salesperson", u"Ödeme Analizi"_s, B + u"odeme_analizi.aspx?kod=W0002"_s);
    row("salesperson", u"Neleri Kaçırdınız"_s, B + u"neleri_kacirdiniz.aspx?kod=W0002"_s);
    row("salesperson", u"Fiyatı Değişenler"_s, B + u"guncel.aspx"_s);
    row("salesperson", u"Çek Listesi"_s, B + u"cek.aspx?cari=c20"_s);
    // plasiyermi is E and plasiyer_kodu is P01 here. terminal_no comes out as 999 although
    // salesperson() does not set it.
    row("salesperson", u"Sevk Edilemeyenler"_s,
        B + u"stok_bakiye.aspx?cari=c20&plasiyermi=cE&plasiyer_kodu=cP01&terminal_no=c999"_s);
    row("salesperson", u"Banka Hesap Numaraları"_s, u"http://10.0.0.5:82/bankalar.aspx"_s);
    row("salesperson", u"Bize Yazın Bulalım"_s, B + u"bize_yazin_bulalim.aspx?kod=c2"_s);
    row("salesperson", u"Arayıpta Bulamadığınız ve Cevaplar"_s,
        B + u"arayipta_bulamadiginiz_stok_cevaplari.aspx?kod=c2"_s);
    row("salesperson", u"Sifremi Degistir"_s,
        B + u"sifremi_degistir.aspx?kod=W0002&terminal=c999"_s);
    row("salesperson", u"Doviz"_s, B + u"merkez_bankasi_doviz_kurlari.aspx"_s);
    row("salesperson", u"Parametreler"_s,
        B + u"parametreler.aspx?islem_tipi=cP&kod=c4&terminal=c999"_s);
    row("salesperson", u"Sanal Pos"_s,
        u"https://odeme.example.com.tr/payment/LogOn/korapos/1/B0002"_s);
    row("salesperson", u"İade"_s, B + u"iade_anlatim.aspx?kod=cB0002"_s);
    row("salesperson", u"Sanal Pos Raporları"_s, B + u"zet_pos_rapor.aspx?kod=W0002"_s);
    row("salesperson", u"Müşteri Şikayetleri"_s, B + u"musteri_sikayetleri.aspx?cari=cB0002"_s);
    row("salesperson", u"Bu Stogu En Son Kimler Almis"_s,
        B + u"bu_stogu_kimler_almis.aspx?kod=cP01"_s);
    row("salesperson", u"Musteri Sepetimdekiler"_s, B + u"musteri_sepetimdekiler.aspx?kod=cP01"_s);
    row("salesperson", u"Bugun Sevkedilemeyenler"_s,
        B + u"bugun_sevk_edilemeyenler.aspx?kod=cP01"_s);
    row("salesperson", u"Sipariş Detayları Müşteri"_s,
        B + u"siparis_durum_detayi_plasiyer.aspx?kod=cP01"_s);
    row("salesperson", u"Bakiye Ürünler"_s,
        B + u"bakiye_urunler.aspx?cari_kod=cB0002&pls=E&pls_kod=cP01"_s);
    row("salesperson", u"Sipariş Durumları"_s,
        B + u"siparis_durumlari.aspx?cari_kod=cB0002&pls=E"_s);
    row("salesperson", u"Musteri Borc Listesi"_s, B + u"musteri_borc_listesi.aspx?kod=cP01"_s);
    row("salesperson", u"Evrak Yaslandirma Raporu"_s,
        B + u"cari_hesap_yaslandirma.aspx?pls=cP01"_s);
    row("salesperson", u"Tahsilat Raporu"_s, B + u"tahsilat_raporu.aspx?kod=cP01"_s);
    row("salesperson", u"Satış Hedefi"_s, B + u"satis_hedefi.aspx?kod=cP01"_s);
    row("salesperson", u"Günlük Satış Raporu"_s, B + u"gunluk_satis_raporu.aspx?kod=cP01"_s);
    row("salesperson", u"Genel Sipariş Raporu"_s, B + u"genel_siparis_raporu.aspx?kod=cP01"_s);
    row("salesperson", u"Musteri Sistem Yukleme Listesi"_s,
        B + u"sistem_yuklenecek_musteriler.aspx?kod=cP01"_s);
    row("salesperson", u"Musteri Bakiye Urunler"_s,
        B + u"musteri_bakiye_urunler.aspx?cari_kod=cB0002"_s);
    row("salesperson", u"Sipariş Durumları Müşteri"_s,
        B + u"siparis_durumlari_musteri.aspx?cari_kod=cB0002"_s);
    row("salesperson", QString(), B + u"Stok_analiz.aspx?cari_kod=W0002&stok_kod=FLT-1001"_s);

    // The salesperson before his first pick: no dealer row (-1), no dealer codes.
    row("no dealer yet", u"Stoga Giren Urunler"_s, B + u"stoga_giren_urunler.aspx?kod=c-1"_s);
    // With no dealer picked, cari_artis -1 and paket_cari_id 0 are still encoded and sent. The
    // empty web_cari_kodu leaves a query key with nothing after it.
    row("no dealer yet", u"Onay Bekleyen Siparişler"_s, B + u"bekleyen_siparisler.aspx?kod=c-1"_s);
    row("no dealer yet", u"Takip Ettiğim Ürünler"_s,
        B + u"musteri_stok_takibi.aspx?cari_kod=c-1"_s);
    row("no dealer yet", u"Çek Listesi"_s, B + u"cek.aspx?cari=c0"_s);
    row("no dealer yet", u"Cari Hesap - Extra"_s, B + u"cari.aspx?kod="_s);
    // An empty cari_kodu still goes through the fake and gives a bare c. In the payment address
    // below it adds nothing after the last slash.
    row("no dealer yet", u"İade"_s, B + u"iade_anlatim.aspx?kod=c"_s);
    row("no dealer yet", u"Sanal Pos"_s,
        u"https://odeme.example.com.tr/payment/LogOn/korapos/1/"_s);
    // Parametreler depends only on the salesperson's own fields, so it matches the row with a
    // dealer.
    row("no dealer yet", u"Parametreler"_s,
        B + u"parametreler.aspx?islem_tipi=cP&kod=c4&terminal=c999"_s);
    row("no dealer yet", QString(), B + u"Stok_analiz.aspx?cari_kod=&stok_kod=FLT-1001"_s);
}

void TestFollowupAddresses::report_address() {
    QFETCH(QString, user);
    QFETCH(QString, key);
    QFETCH(QString, address);
    // A fresh source for each row, so m_asked starts empty every time.
    FakeReportSource source;
    // The fields are key, stock code, value, year and month. FLT-1001, 4711, 2024 and 3 are where
    // those numbers in every expected address come from.
    const ReportPage page{key, u"FLT-1001"_s, u"4711"_s, 2024, 3};
    QCOMPARE(kora::report_address(page, context_named(user), source), some(address));
}

// Keys match only exactly. Each row differs from a known key by its letters, case or a trailing
// blank, or is a caption, so each must fall back like an empty key.
void TestFollowupAddresses::an_inexact_key_is_the_stock_analysis_page_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("without Turkish letters") << u"Odeme Analizi"_s;
    QTest::newRow("without Turkish letters 2") << u"Cek Listesi"_s;
    QTest::newRow("dotted capital I") << u"Iade"_s;
    QTest::newRow("Turkish letters where the key has none") << u"Şifremi Değiştir"_s;
    QTest::newRow("other case") << u"doviz"_s;
    QTest::newRow("trailing blank") << u"Doviz "_s;
    QTest::newRow("menu caption instead of key") << u"Merkez Bankası Döviz Kurları"_s;
    QTest::newRow("the window's caption") << u"Stok Analizi"_s;
}

void TestFollowupAddresses::an_inexact_key_is_the_stock_analysis_page() {
    QFETCH(QString, key);
    FakeReportSource source;
    // Opened by key, the window has no stock code.
    const ReportPage page{key, QString(), u"4711"_s, 2024, 3};
    // The dealer's web_cari_kodu is still used for the fallback page.
    QCOMPARE(kora::report_address(page, dealer(), source),
             some(B + u"Stok_analiz.aspx?cari_kod=W0007&stok_kod="_s));
    // The fallback page asks the source for no value, even when the key is close to a page that
    // would ask.
    QCOMPARE(source.m_asked, QStringList());
}

void TestFollowupAddresses::values_are_kept_intact_in_the_address() {
    // Stock codes and dealer codes may hold what an address treats specially; the site must
    // read back the value, not a cut or altered one.
    UserContext c = dealer();
    // & and # would end the value or start a fragment if they were left raw.
    c.web_cari_kodu = u"W&7#"_s;
    FakeReportSource source;
    // The stock code holds a blank, a slash, a plus, an ampersand and an equals sign. With an
    // empty key this is the stock analysis page.
    const ReportPage page{QString(), u"FLT 10/1+2&x=1"_s, {}, 0, 0};
    const auto address = kora::report_address(page, c, source);
    QCOMPARE(address,
             some(B + u"Stok_analiz.aspx?cari_kod=W%267%23&stok_kod=FLT%2010%2F1%2B2%26x%3D1"_s));
    // Decoding the query must give back both values character for character, so none was cut or
    // altered.
    QCOMPARE(QUrl(*address).query(QUrl::FullyDecoded), u"cari_kod=W&7#&stok_kod=FLT 10/1+2&x=1"_s);

    // In the payment path, / and ? must not split the path or start a query, so they are
    // percent-encoded as well.
    c.cari_kodu = u"B/7?x"_s;
    const auto payment = kora::report_address({u"Sanal Pos"_s, {}, {}, 0, 0}, c, source);
    QCOMPARE(payment, some(u"https://odeme.example.com.tr/payment/LogOn/korapos/1/B%2F7%3Fx"_s));
}

void TestFollowupAddresses::pages_without_server_answers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("address");
    // Codes the server does not give are empty: the address ends with its query key.
    QTest::newRow("Çek Listesi") << u"Çek Listesi"_s << some(B + u"cek.aspx?cari="_s);
    QTest::newRow("Mutabakat") << u"Mutabakat"_s
                               << some(B + u"mutabakat.aspx?kod=&yil=2024&ay=3"_s);
    QTest::newRow("Sevk Edilemeyenler")
        << u"Sevk Edilemeyenler"_s
        << some(B + u"stok_bakiye.aspx?cari=&plasiyermi=&plasiyer_kodu=&terminal_no="_s);
    // web_cari_kodu is stored in the context, so this page is complete without any answers.
    QTest::newRow("stored dealer code needs no server")
        << u"Ürün Karşılaştırma"_s << some(B + u"urun_karsilastirma.aspx?kod=W0007"_s);
    // Pages read from the server first stay blank.
    QTest::newRow("Parametreler") << u"Parametreler"_s << std::optional<QString>();
    QTest::newRow("Banka Hesap Numaraları")
        << u"Banka Hesap Numaraları"_s << std::optional<QString>();
}

void TestFollowupAddresses::pages_without_server_answers() {
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, address);
    FakeReportSource source;
    // With m_answers false the fake gives no values, and the rows expect these as empty.
    source.m_answers = false;
    QCOMPARE(kora::report_address({key, {}, u"4711"_s, 2024, 3}, dealer(), source), address);
}

void TestFollowupAddresses::payment_site_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<std::optional<QString>>("address");
    // The configured site is joined to the fixed path with exactly one slash, whether or not the
    // site ends in one.
    QTest::newRow("with slash") << u"https://pos.example.com/"_s
                                << some(u"https://pos.example.com/payment/LogOn/korapos/1/B0007"_s);
    QTest::newRow("without slash")
        << u"https://pos.example.com/zet"_s
        << some(u"https://pos.example.com/zet/payment/LogOn/korapos/1/B0007"_s);
    // No site, or only blanks, gives no address at all rather than one without a host.
    QTest::newRow("not configured") << QString() << std::optional<QString>();
    QTest::newRow("blank") << u"  "_s << std::optional<QString>();
}

void TestFollowupAddresses::payment_site() {
    QFETCH(QString, site);
    QFETCH(std::optional<QString>, address);
    FakeReportSource source;
    source.m_payment_site = site;
    QCOMPARE(kora::report_address({u"Sanal Pos"_s, {}, {}, 0, 0}, dealer(), source), address);
}

void TestFollowupAddresses::first_list_key_data() {
    QTest::addColumn<QString>("start_key");
    QTest::addColumn<QString>("key");
    // An empty or blank start key lists everything as tumu. Any other key is uppercased whole, so
    // fr becomes FR.
    QTest::newRow("empty") << QString() << u"tumu"_s;
    QTest::newRow("blank") << u"   "_s << u"tumu"_s;
    QTest::newRow("letter") << u"k"_s << u"K"_s;
    QTest::newRow("upper letter") << u"M"_s << u"M"_s;
    QTest::newRow("two letters") << u"fr"_s << u"FR"_s;
}

void TestFollowupAddresses::first_list_key() {
    QFETCH(QString, start_key);
    QFETCH(QString, key);
    QCOMPARE(kora::first_list_key(start_key), key);
}

void TestFollowupAddresses::list_key_of_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QString>>("key");
    // Only a single ASCII letter, a to z or A to Z, yields a key, always in uppercase. Lowercase i
    // gives the ASCII I.
    QTest::newRow("a") << u"a"_s << some(u"A"_s);
    QTest::newRow("k") << u"k"_s << some(u"K"_s);
    QTest::newRow("z") << u"z"_s << some(u"Z"_s);
    QTest::newRow("i is the ASCII I") << u"i"_s << some(u"I"_s);
    QTest::newRow("A") << u"A"_s << some(u"A"_s);
    QTest::newRow("Z") << u"Z"_s << some(u"Z"_s);
    // Everything else gives no key: Turkish and accented letters, a digit, a blank, the characters
    // just outside both letter ranges (@ [ ` {), control keys, empty text and two letters. Row
    // names use the hex of the UTF-8 bytes so they stay ASCII.
    for (const QString& other :
         {u"ş"_s, u"Ş"_s, u"ı"_s, u"İ"_s, u"ç"_s, u"Ç"_s, u"ğ"_s,    u"ö"_s,  u"ü"_s,    u"é"_s,
          u"1"_s, u" "_s, u"@"_s, u"["_s, u"`"_s, u"{"_s, u"\x1b"_s, u"\r"_s, QString(), u"ab"_s})
        QTest::addRow("other %s", other.toUtf8().toHex().constData())
            << other << std::optional<QString>();
}

void TestFollowupAddresses::list_key_of() {
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, key);
    QCOMPARE(kora::list_key_of(typed), key);
}

void TestFollowupAddresses::list_address_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("address");
    QTest::addColumn<QStringList>("encoded");

    // Tedarikci, Ana Urun Grubu and Arac put web_cari_kodu in bare and ask the source for nothing,
    // so encoded stays empty. The key is written as given.
    QTest::newRow("Tedarikci") << u"Tedarikci"_s << u"tumu"_s
                               << some(B + u"tedarikci_listesi.aspx?kod=W0007&key=tumu"_s)
                               << QStringList();
    QTest::newRow("Ana Urun Grubu")
        << u"Ana Urun Grubu"_s << u"K"_s
        << some(B + u"ana_urun_grup_listesi.aspx?kod=W0007&key=K"_s) << QStringList();
    QTest::newRow("Arac") << u"Arac"_s << u"B"_s << some(B + u"arac_listesi.aspx?kod=W0007&key=B"_s)
                          << QStringList();
    // The sub-group and model lists encode the list's first value. Alt Urun Grubu2 also encodes
    // the second, in that order. encoded lists what the fake was asked, and the address holds each
    // answer percent-encoded as UTF-8.
    QTest::newRow("Alt Urun Grubu1")
        << u"Alt Urun Grubu1"_s << u"tumu"_s
        << some(B + u"alt_urun_grup_listesi_a.aspx?grubu=cFREN%20S%C4%B0STEM%C4%B0&key=tumu"_s)
        << QStringList{u"FREN SİSTEMİ"_s};
    QTest::newRow("Alt Urun Grubu2")
        << u"Alt Urun Grubu2"_s << u"A"_s
        << some(
               B +
               u"alt_urun_grup_listesi_b.aspx?grubu=cFREN%20S%C4%B0STEM%C4%B0&ozel1=cBALATA&key=A"_s)
        << QStringList{u"FREN SİSTEMİ"_s, u"BALATA"_s};
    QTest::newRow("Model")
        << u"Model"_s << u"tumu"_s
        << some(B + u"arac_model_istesi.aspx?marka=cFREN%20S%C4%B0STEM%C4%B0&key=tumu"_s)
        << QStringList{u"FREN SİSTEMİ"_s};
    // Kinds are matched exactly. An unknown kind, or a known one in other case, gives no address
    // and asks the source for nothing.
    QTest::newRow("unknown kind") << u"Marka"_s << u"tumu"_s << std::optional<QString>()
                                  << QStringList();
    QTest::newRow("kind in other case")
        << u"tedarikci"_s << u"tumu"_s << std::optional<QString>() << QStringList();
}

void TestFollowupAddresses::list_address() {
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, address);
    QFETCH(QStringList, encoded);
    FakeReportSource source;
    // The kind comes first, then the two values shared by every row. Only the kinds that use
    // values send them to the source.
    const PickList list{kind, u"FREN SİSTEMİ"_s, u"BALATA"_s};
    QCOMPARE(kora::list_address(list, key, dealer(), source), address);
    QCOMPARE(source.m_asked, encoded);
}

void TestFollowupAddresses::picked_item_data() {
    QTest::addColumn<QVariant>("hidden1");
    QTest::addColumn<std::optional<QString>>("item");
    // bos in the page's field means nothing is picked yet. Only that exact text counts, so bosch
    // is a pick.
    QTest::newRow("nothing picked yet") << QVariant(u"bos"_s) << std::optional<QString>();
    // A missing, empty or non-text value also means nothing was picked.
    QTest::newRow("no frame or field") << QVariant() << std::optional<QString>();
    QTest::newRow("empty field") << QVariant(QString()) << std::optional<QString>();
    QTest::newRow("not a text") << QVariant(5) << std::optional<QString>();
    QTest::newRow("picked") << QVariant(u"BOSCH"_s) << some(u"BOSCH"_s);
    QTest::newRow("picked, starts like bos") << QVariant(u"bosch"_s) << some(u"bosch"_s);
    // A pick comes back untouched, trailing blank included.
    QTest::newRow("picked with Turkish letters and blanks")
        << QVariant(u"FREN SİSTEMİ "_s) << some(u"FREN SİSTEMİ "_s);
}

void TestFollowupAddresses::picked_item() {
    QFETCH(QVariant, hidden1);
    QFETCH(std::optional<QString>, item);
    QCOMPARE(kora::picked_item(hidden1), item);
}

QTEST_GUILESS_MAIN(TestFollowupAddresses)
#include "tst_followup_addresses.moc"
