// SPDX-License-Identifier: MIT
// The main window's rules without a window: the address of every report view for a dealer
// and for a salesperson, the caption, the exchange-rate text, the first-show decisions and
// where the drop-down menus open.
#include <QTest>

#include "app/user_context.h"
#include "shell/main_window_rules.h"
#include "shell/view_addresses.h"

using namespace Qt::StringLiterals;
using namespace kora;

// Registering both types is what lets them be QTest data columns, so QFETCH can copy a ReportView
// and a whole UserContext out of each row.
Q_DECLARE_METATYPE(kora::ReportView)
Q_DECLARE_METATYPE(kora::UserContext)

namespace {

// Each expected address is this base followed by the page and its query, so every row checks that
// view_address puts the context's web_base_url first, unchanged.
const QString base = u"http://10.1.2.3:8282/"_s;

// A dealer on workstation 3, as pr_cari_ac leaves the context.
UserContext dealer() {
    // The fields set here feed every dealer row below; anything left out keeps the UserContext
    // default.
    UserContext c;
    c.web_base_url = base;
    // The dealer's terminal number appears in the caption as "T:3" and in the Fırsat and Sevk
    // Edilemeyenler addresses as <3>. Contexts that leave it unset, as both salesperson contexts
    // do, give 999 in the same places.
    c.terminal_no = 3;
    // cari_artis 17 is the value coded into the Onay Bekleyen, Takip Ettiğim and Fiyatını Takip
    // addresses as <17>.
    c.cari_artis = 17;
    // cari_kodu goes into the dealer panel address as <B0017> and into the caption before the
    // title.
    c.cari_kodu = u"B0017"_s;
    c.unvani = u"ÖZ ÇAĞRI OTO"_s;
    c.web_cari_kodu = u"W%17+"_s;  // passed as stored, whatever it holds
    // paket_cari_id 5017 is the value the current-balance, Hesabım, Çek, Fiyatı Değişenler and
    // Sevk Edilemeyenler addresses carry as <5017>.
    c.paket_cari_id = 5017;
    // msn is used only by the bank-account refresh address, as <bayi17>.
    c.msn = u"bayi17"_s;
    // This code reaches only the İletişim address (<P02>). Fırsat and Sevk Edilemeyenler send
    // giris_kodu instead, which the dealer leaves empty, so those rows expect plasiyer_kodu=<>.
    c.plasiyer_kodu = u"P02"_s;
    return c;
}

// Salesperson P01 working for dealer B0002.
UserContext salesperson() {
    UserContext c;
    c.web_base_url = base;
    // With plasiyermi set, the Fırsat and Sevk Edilemeyenler addresses carry <E> where the
    // dealer's carry <H>, and the terminal shows as 999.
    c.plasiyermi = true;
    // giris_kodu P01 is what Fırsat and Sevk Edilemeyenler send as plasiyer_kodu, while İletişim
    // sends plasiyer_kodu P07. The two rows tell the fields apart.
    c.giris_kodu = u"P01"_s;
    c.cari_artis = 2;
    c.cari_kodu = u"B0002"_s;
    c.unvani = u"KAYA OTO"_s;
    c.web_cari_kodu = u"W2"_s;
    c.paket_cari_id = 5002;
    c.msn = u"kaya"_s;
    c.plasiyer_kodu = u"P07"_s;
    return c;
}

// Salesperson P01 right after his login: no dealer yet.
UserContext salesperson_without_dealer() {
    UserContext c;
    c.web_base_url = base;
    c.plasiyermi = true;
    c.giris_kodu = u"P01"_s;
    // plasiyer_kodu equals giris_kodu here, so the İletişim row for this context expects <P01>.
    c.plasiyer_kodu = u"P01"_s;
    return c;
}

// Codes that show what was encoded.
QString marked(const QString& text) {
    // Wrapping each coded value in angle brackets shows in the expected address which values went
    // through the coder. For example, cari_artis 17 becomes <17>, while web_cari_kodu appears bare
    // because it is appended as stored.
    return u"<"_s + text + u">"_s;
}

}  // namespace

class TestMainWindowLogic : public QObject {
    Q_OBJECT
private slots:
    void view_addresses_data();
    void view_addresses();
    void caption_data();
    void caption();
    void rate_text_data();
    void rate_text();
    void first_show_decisions();
    void menu_position_data();
    void menu_position();
};

// server_answers picks what the coder returns in view_addresses: the marked text, or an empty
// string. waiting_page is the flag ViewAddress carries beside the address.
void TestMainWindowLogic::view_addresses_data() {
    QTest::addColumn<ReportView>("view");
    QTest::addColumn<UserContext>("context");
    QTest::addColumn<bool>("server_answers");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("waiting_page");

    // Every view for the dealer and for the salesperson.
    const auto both = [](const char* name, ReportView view, const QString& for_dealer,
                         const QString& for_salesperson, bool waiting) {
        // Each call adds two rows with the same view and waiting flag. Only the context and the
        // expected page part differ.
        QTest::addRow("%s, dealer", name)
            << view << dealer() << true << base + for_dealer << waiting;
        QTest::addRow("%s, salesperson", name)
            << view << salesperson() << true << base + for_salesperson << waiting;
    };
    // Banner, ticker, catalogues, downloads and the salesperson files take no user data, so the
    // dealer and salesperson rows expect the same page.
    both("banner", ReportView::Banner, u"banner/index.html"_s, u"banner/index.html"_s, false);
    both("ticker", ReportView::Ticker, u"kayanyazi"_s, u"kayanyazi"_s, false);
    both("dealer panel", ReportView::DealerInfo, u"kora_cari_bilgi.aspx?kod=<B0017>"_s,
         u"kora_cari_bilgi.aspx?kod=<B0002>"_s, false);
    both("current balance", ReportView::CurrentBalance, u"guncel_borc_bakiyesi.aspx?kod=<5017>"_s,
         u"guncel_borc_bakiyesi.aspx?kod=<5002>"_s, true);
    both("Hesabım", ReportView::Account, u"Default.aspx?cari=<5017>"_s,
         u"Default.aspx?cari=<5002>"_s, true);
    both("İletişim", ReportView::Contact, u"iletisim.aspx?kod=<P02>&cari=W%17+"_s,
         u"iletisim.aspx?kod=<P07>&cari=W2"_s, false);
    both("Kataloglar", ReportView::Catalogues, u"dosya_arsivi/default.aspx"_s,
         u"dosya_arsivi/default.aspx"_s, false);
    // BankAccounts, the address used at creation, has no query; BankAccountsRefresh adds the coded
    // msn. That is why they are separate views.
    both("Iban at creation", ReportView::BankAccounts, u"bankalar.aspx"_s, u"bankalar.aspx"_s,
         false);
    both("Iban refresh", ReportView::BankAccountsRefresh, u"bankalar.aspx?kod=<bayi17>"_s,
         u"bankalar.aspx?kod=<kaya>"_s, false);
    // Here kod is the stored web_cari_kodu, so it stays bare, while the other three values are
    // coded. The salesperson row shows <E>, <P01> and the 999 terminal.
    both("Fırsat", ReportView::ProductIntroduction,
         u"urun_tanitimi.aspx?kod=W%17+&plasiyermi=<H>&plasiyer_kodu=<>&terminal_no=<3>"_s,
         u"urun_tanitimi.aspx?kod=W2&plasiyermi=<E>&plasiyer_kodu=<P01>&terminal_no=<999>"_s, true);
    both("Çek", ReportView::Cheques, u"cek.aspx?cari=<5017>"_s, u"cek.aspx?cari=<5002>"_s, true);
    both("Neleri Kaçırdım", ReportView::Missed, u"neleri_kacirdiniz.aspx?kod=W%17+"_s,
         u"neleri_kacirdiniz.aspx?kod=W2"_s, true);
    both("Fiyatı Değişenler menu", ReportView::PriceChanges,
         u"fiyati_degisenler.aspx?cari=<5017>"_s, u"fiyati_degisenler.aspx?cari=<5002>"_s, true);
    both("Fiyatı Değişenler refresh", ReportView::PriceChangesRefresh, u"guncel.aspx"_s,
         u"guncel.aspx"_s, true);
    both("Onay Bekleyen Siparişler", ReportView::AwaitingApproval,
         u"bekleyen_siparisler.aspx?kod=<17>"_s, u"bekleyen_siparisler.aspx?kod=<2>"_s, true);
    both("Takip Ettiğim Stoklar", ReportView::FollowedStocks,
         u"musteri_stok_takibi.aspx?cari_kod=<17>"_s, u"musteri_stok_takibi.aspx?cari_kod=<2>"_s,
         true);
    both("Fiyatını Takip Ettiklerim", ReportView::PriceFollow,
         u"fiyati_dusunce_haber_ver.aspx?cari_kod=<17>"_s,
         u"fiyati_dusunce_haber_ver.aspx?cari_kod=<2>"_s, true);
    both("Sevk Edilemeyenler", ReportView::Unshipped,
         u"stok_bakiye.aspx?cari=<5017>&plasiyermi=<H>&plasiyer_kodu=<>&terminal_no=<3>"_s,
         u"stok_bakiye.aspx?cari=<5002>&plasiyermi=<E>&plasiyer_kodu=<P01>&terminal_no=<999>"_s,
         true);
    both("Ödeme Analizi", ReportView::PaymentAnalysis, u"odeme_analizi.aspx?kod=W%17+"_s,
         u"odeme_analizi.aspx?kod=W2"_s, true);
    both("Ürün Karşılaştırma", ReportView::ProductComparison,
         u"urun_karsilastirma.aspx?kod=W%17+"_s, u"urun_karsilastirma.aspx?kod=W2"_s, true);
    both("Arama Gecmisi", ReportView::SearchHistory, u"arama_gecmisi.aspx?kod=W%17+"_s,
         u"arama_gecmisi.aspx?kod=W2"_s, false);
    both("Dosyalar Diğer", ReportView::Downloads, u"dosya_indir/default.aspx"_s,
         u"dosya_indir/default.aspx"_s, false);
    both("Plasiyer Dosyalar", ReportView::SalespersonFiles, u"plasiyer_download/default.aspx"_s,
         u"plasiyer_download/default.aspx"_s, false);

    // Before his first pick a salesperson has no dealer: the row id is -1, the package id 0.
    const UserContext none = salesperson_without_dealer();
    // A context with no dealer still yields full addresses: the coded row id -1 and package id 0
    // are sent as they are.
    QTest::newRow("no dealer yet, Onay Bekleyen")
        << ReportView::AwaitingApproval << none << true
        << base + u"bekleyen_siparisler.aspx?kod=<-1>"_s << true;
    QTest::newRow("no dealer yet, Takip Ettiğim")
        << ReportView::FollowedStocks << none << true
        << base + u"musteri_stok_takibi.aspx?cari_kod=<-1>"_s << true;
    QTest::newRow("no dealer yet, Hesabım")
        << ReportView::Account << none << true << base + u"Default.aspx?cari=<0>"_s << true;
    // web_cari_kodu is unset for this context and is appended as stored, so the address ends right
    // after kod=.
    QTest::newRow("no dealer yet, Ödeme Analizi") << ReportView::PaymentAnalysis << none << true
                                                  << base + u"odeme_analizi.aspx?kod="_s << true;
    QTest::newRow("no dealer yet, İletişim") << ReportView::Contact << none << true
                                             << base + u"iletisim.aspx?kod=<P01>&cari="_s << false;

    // The server answers no row: each code is empty and the address ends with its key.
    QTest::newRow("no code, Hesabım")
        << ReportView::Account << dealer() << false << base + u"Default.aspx?cari="_s << true;
    QTest::newRow("no code, Sevk Edilemeyenler")
        << ReportView::Unshipped << dealer() << false
        << base + u"stok_bakiye.aspx?cari=&plasiyermi=&plasiyer_kodu=&terminal_no="_s << true;
    // Only the coded keys go empty. kod keeps W2 because web_cari_kodu never passes through the
    // coder.
    QTest::newRow("no code, Fırsat keeps the stored code")
        << ReportView::ProductIntroduction << salesperson() << false
        << base + u"urun_tanitimi.aspx?kod=W2&plasiyermi=&plasiyer_kodu=&terminal_no="_s << true;
}

void TestMainWindowLogic::view_addresses() {
    QFETCH(ReportView, view);
    QFETCH(UserContext, context);
    QFETCH(bool, server_answers);
    QFETCH(QString, address);
    QFETCH(bool, waiting_page);
    // The coder is called once per coded value. It returns marked(text) or an empty QString
    // according to the row, so the expected address shows each call's input.
    const WebCoder code = [server_answers](const QString& text) {
        return server_answers ? marked(text) : QString();
    };
    // view_address builds both the address and the waiting-page flag from the view, the context
    // and the coder. The two comparisons below check each half.
    const ViewAddress built = view_address(view, context, code);
    QCOMPARE(built.address, address);
    QCOMPARE(built.waiting_page, waiting_page);
}

// The caption reads "T:" plus the terminal, then cari_kodu, " / " and unvani. Before a salesperson
// picks a dealer, both codes are empty, which leaves the double space and the trailing "/ ".
void TestMainWindowLogic::caption_data() {
    QTest::addColumn<UserContext>("context");
    QTest::addColumn<QString>("caption");
    QTest::newRow("dealer") << dealer() << u"T:3 B0017 / ÖZ ÇAĞRI OTO"_s;
    QTest::newRow("salesperson with a dealer") << salesperson() << u"T:999 B0002 / KAYA OTO"_s;
    QTest::newRow("salesperson before his pick") << salesperson_without_dealer() << u"T:999  / "_s;
}

void TestMainWindowLogic::caption() {
    QFETCH(UserContext, context);
    QFETCH(QString, caption);
    QCOMPARE(main_window_caption(context), caption);
    // minimised_caption takes no context, so every row expects the same fixed text.
    QCOMPARE(minimised_caption(), u"Ko-Ra"_s);
}

// The rows pin the format: a dot groups thousands, a comma marks decimals, and at most four
// decimals are kept after rounding, with trailing zeros dropped. For example, 2.71828 rounds to
// 2,7183, and 9.99996 rounds to 10.0000, which shows as "10". A value below one loses its leading
// zero, and anything that rounds to zero gives an empty string.
void TestMainWindowLogic::rate_text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("dollar") << 32.215 << u"32,215"_s;
    QTest::newRow("four decimals") << 34.8931 << u"34,8931"_s;
    QTest::newRow("fifth decimal rounds") << 2.71828 << u"2,7183"_s;
    QTest::newRow("rounding carries into the whole part") << 9.99996 << u"10"_s;
    QTest::newRow("thousands") << 1234.5 << u"1.234,5"_s;
    QTest::newRow("millions") << 1234567.0 << u"1.234.567"_s;
    QTest::newRow("whole number has no comma") << 100.0 << u"100"_s;
    QTest::newRow("below one has no leading zero") << 0.5 << u",5"_s;
    QTest::newRow("zero shows nothing") << 0.0 << QString();
    QTest::newRow("below the fourth decimal shows nothing") << 0.00004 << QString();
    QTest::newRow("negative") << -1234.25 << u"-1.234,25"_s;
}

void TestMainWindowLogic::rate_text() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(format_rate(value), text);
}

// rate_label_for matches exactly and case-sensitively: "Dolar" and unknown currencies give None.
void TestMainWindowLogic::first_show_decisions() {
    QCOMPARE(rate_label_for(u"DOLAR"_s), RateLabel::Dollar);
    QCOMPARE(rate_label_for(u"EURO"_s), RateLabel::Euro);
    QCOMPARE(rate_label_for(u"Dolar"_s), RateLabel::None);
    QCOMPARE(rate_label_for(u"STERLİN"_s), RateLabel::None);

    // Only the exact string "A" turns the ticker on. Lower case, other letters, empty text and "A"
    // followed by a space all keep it off.
    QVERIFY(shows_ticker(u"A"_s));
    for (const QString& off : {u"a"_s, u"P"_s, u""_s, u"A "_s})
        QVERIFY2(!shows_ticker(off), qPrintable(off));

    UserContext c = dealer();
    c.hizli_arama_aktifmi = u"E"_s;
    // Grid mode needs hizli_arama_aktifmi to be exactly "E"; lower-case "e" does not count.
    QVERIFY(uses_grid_mode(c));
    c.hizli_arama_aktifmi = u"e"_s;
    QVERIFY(!uses_grid_mode(c));

    // The picture panel is a salesperson's right; a dealer never gets it.
    c.resim_isleme_aktifmi = u"E"_s;
    QVERIFY(!shows_picture_panel(c));
    UserContext s = salesperson();
    s.resim_isleme_aktifmi = u"E"_s;
    QVERIFY(shows_picture_panel(s));
    s.resim_isleme_aktifmi = u"H"_s;
    QVERIFY(!shows_picture_panel(s));

    // reconciliation_due is true for 1 and false for 0; no other values are checked here.
    QVERIFY(reconciliation_due(1));
    QVERIFY(!reconciliation_due(0));
    // Hidden entries show only for "E"; "H", "e" and empty text all hide them.
    QVERIFY(shows_hidden_entries(u"E"_s));
    for (const QString& off : {u"H"_s, u"e"_s, u""_s})
        QVERIFY(!shows_hidden_entries(off));
}

// In every row, y is the window's top plus 110 (50+110=160, 0+110=110, -4+110=106). For a normal
// window, x is button_left plus the window's left plus 5: 120+200+5=325 and 400+200+5=605. For the
// maximised window, x is 120+5=125. When the window is maximised and screen_edge is set, x is the
// -10 passed as the last argument.
void TestMainWindowLogic::menu_position_data() {
    QTest::addColumn<int>("button_left");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("screen_edge");
    QTest::addColumn<QPoint>("at");
    const QRect window(200, 50, 900, 700);
    QTest::newRow("normal window adds its left edge")
        << 120 << window << false << false << QPoint(325, 160);
    QTest::newRow("maximised window does not")
        << 120 << QRect(0, 0, 1280, 800) << true << false << QPoint(125, 110);
    QTest::newRow("Fırsat, maximised: screen edge")
        << 400 << QRect(-4, -4, 1288, 808) << true << true << QPoint(-10, 106);
    QTest::newRow("Fırsat, normal window: like the others")
        << 400 << window << false << true << QPoint(605, 160);
}

void TestMainWindowLogic::menu_position() {
    QFETCH(int, button_left);
    QFETCH(QRect, window);
    QFETCH(bool, maximised);
    QFETCH(bool, screen_edge);
    QFETCH(QPoint, at);
    // The final argument -10 is the x the screen-edge row expects. It has no effect in the rows
    // where screen_edge is off or the window is normal.
    QCOMPARE(kora::menu_position(button_left, window, maximised, screen_edge, -10), at);
}

// No QApplication is created, since these rules are plain functions that need no widgets or event
// loop.
QTEST_APPLESS_MAIN(TestMainWindowLogic)
#include "tst_main_window_logic.moc"
