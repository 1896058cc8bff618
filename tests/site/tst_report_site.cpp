// SPDX-License-Identifier: MIT
// The report web site as the client reaches it: the real kora-site on the test server,
// asked for pages with codes that the server made for the demo users. Each dealer gets
// marked rows of his own, so a page that shows another dealer's rows, or hides its own,
// fails.
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/query.h"
#include "platform/remote_config.h"
#include "platform/web_code.h"
#include "support/test_server.h"
#include "support/test_site.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;
using kora::test::TestSite;

namespace {

// A status of 0 means no HTTP status arrived, for example when get gives up after its timeout.
// `type` is the raw Content-Type header.
struct Page {
    int status = 0;
    QByteArray type;
    QByteArray bytes;
    QString body() const { return QString::fromUtf8(bytes); }
};

// &amp; is replaced last so an escaped entity survives one level. "&amp;lt;" becomes "&lt;", not
// "<".
QString unescape(QString html) {
    html.replace(u"&#39;"_s, u"'"_s).replace(u"&quot;"_s, u"\""_s);
    html.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&amp;"_s, u"&"_s);
    return html;
}

// The frames of a frameset, in order.
QStringList frames(const QString& html) {
    // Matches only frames written with name before src in exactly this form. A frame written
    // otherwise is not found, which the size checks of the callers then catch.
    static const QRegularExpression frame(u"<frame name=\"\\w+\" src=\"([^\"]+)\">"_s);
    QStringList out;
    for (const auto& m : frame.globalMatch(html))
        out << unescape(m.captured(1));
    return out;
}

// The value of the field "Hidden1", or a null string when there is none.
QString hidden1(const QString& html) {
    // Only an input written exactly in this form is found. A page without it yields a null string,
    // which no expected value equals.
    static const QRegularExpression field(
        u"<input type=\"hidden\" id=\"Hidden1\" name=\"Hidden1\" value=\"([^\"]*)\">"_s);
    const auto m = field.match(html);
    return m.hasMatch() ? unescape(m.captured(1)) : QString();
}

// The items of a list frame: text -> address.
QList<std::pair<QString, QString>> items(const QString& html) {
    // Only anchors that target _top count. Each pair is (link text, href), both unescaped.
    static const QRegularExpression item(u"<a target=\"_top\" href=\"([^\"]+)\">([^<]*)</a>"_s);
    QList<std::pair<QString, QString>> out;
    for (const auto& m : item.globalMatch(html))
        out.append({unescape(m.captured(2)), unescape(m.captured(1))});
    return out;
}

}  // namespace

// Marked rows are seeded once per dealer and for one catalogue item, then the site is started over
// the same database. Tests fetch pages with codes made under a named user's session and look for
// those marks. m_values holds every plain value a template may name.
class TestReportSite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addresses_data();
    void addresses();
    void edited_codes_are_refused_data();
    void edited_codes_are_refused();
    void site_rule_is_the_session_rule();
    void pick_list_returns_the_clicked_item();
    void pick_list_filters_data();
    void pick_list_filters();
    void maker_documents();
    void pictures();
    void site_account_only_reads_data();
    void site_account_only_reads();

private:
    // Requests go to the shared site unless another running TestSite is given.
    Page get(const QString& address, const TestSite* site = nullptr);
    Connection& as(const QString& user);
    QString code(const QString& user, const QString& text);
    QString expand(const QString& text, const QString& maker, const QString& dealer);
    void mark_dealer(const QString& dealer);
    void mark_catalogue();
    QStringList column(const QString& sql, const QVariantHash& params = {});

    QString m_db;
    std::unique_ptr<Connection> m_admin;
    // Called with a user name, it gives that user's own session connection to the suite database.
    kora::test::UserSessions m_sessions;
    std::unique_ptr<TestSite> m_site;
    QNetworkAccessManager m_network;
    // Plain values by name; per dealer they are named "<name>@<dealer>".
    QHash<QString, QString> m_values;
};

// The sessions are pointed at the database before it is created. The site starts only after every
// marked row exists.
void TestReportSite::initTestCase() {
    m_db = TestServer::suite_database();
    m_sessions.set_database(m_db);
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
    for (const QString& dealer : {u"B0001"_s, u"B0002"_s, u"B0003"_s})
        mark_dealer(dealer);
    mark_catalogue();
    m_site = std::make_unique<TestSite>(m_db);
}

// The site is stopped here, before the connections and sessions held by the other members are
// destroyed.
void TestReportSite::cleanupTestCase() {
    m_site.reset();
}

Connection& TestReportSite::as(const QString& user) {
    return m_sessions(user);
}

// The code is made by the server inside the user's own session, so each code belongs to the user
// who asked for it. The refusal rows depend on this.
QString TestReportSite::code(const QString& user, const QString& text) {
    Query q(as(user), u"select fn_web_cari_kod_sifrele(:d_deger) sonuc"_s);
    q.bind(u"d_deger"_s, text).open();
    return q.text(u"sonuc"_s);
}

// Returns the first column of every row as text, after binding each parameter by name. Callers
// take value(0), which is an empty string when there are no rows.
QStringList TestReportSite::column(const QString& sql, const QVariantHash& params) {
    Query q(*m_admin, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

// A dealer's own marked rows in every table a dealer page reads.
void TestReportSite::mark_dealer(const QString& dealer) {
    // The dealer's ids are read first. Each is stored as "<name>@<dealer>", for example
    // "paket@B0002", so templates can fill them for any dealer.
    Query row(*m_admin,
              u"select artis, paket_cari_id, msn, web_cari_kodu, dis_plasiyer_kodu "
              u"from cari where cari_kodu=:d_kodu"_s);
    row.bind(u"d_kodu"_s, dealer).open();
    const int artis = row.integer(u"artis"_s);
    const QString at = u"@"_s + dealer;
    m_values[u"artis"_s + at] = QString::number(artis);
    m_values[u"paket"_s + at] = row.text(u"paket_cari_id"_s);
    m_values[u"msn"_s + at] = row.text(u"msn"_s);
    m_values[u"W"_s + at] = row.text(u"web_cari_kodu"_s);
    m_values[u"dis"_s + at] = row.text(u"dis_plasiyer_kodu"_s);
    m_values[u"kod"_s + at] = dealer;
    // Each dealer's marked product has its own accounting id.
    m_values[u"stok"_s + at] = QString::number(9990000 + artis);

    // Binds both d_artis and d_kodu on every statement and returns the new row's id, which the
    // order and request inserts keep.
    const auto run = [&](const QString& sql) {
        Query q(*m_admin, sql);
        q.bind(u"d_artis"_s, artis).bind(u"d_kodu"_s, dealer);
        q.exec();
        return q.last_insert_id();
    };
    // An invoice debt of 100 due in 30 days, a card payment of 10 and a return of 5. Each has an
    // evrak_no carrying the dealer's code, and the pages are searched for that text.
    run(uR"(insert into cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama,
                                          borc, alacak)
            values (:d_artis, curdate(), curdate() + interval 30 day, 'Fatura',
                    concat('ISARET-EKSTRE-', :d_kodu), 'deneme', 100, 0),
                   (:d_artis, curdate(), null, 'Sanal Pos', concat('ISARET-POS-', :d_kodu),
                    'deneme', 0, 10),
                   (:d_artis, curdate(), null, 'İade', concat('ISARET-IADE-', :d_kodu),
                    'deneme', 0, 5))"_s);
    run(uR"(insert into cek_senet (cari_artis, tur, seri_no, giris_tarihi, vade, tutar, durum)
            values (:d_artis, 'Çek', concat('ISARET-CEK-', :d_kodu), curdate(),
                    curdate() + interval 10 day, 50, 'Portföyde'))"_s);
    // Inserted through the admin connection with yordam_kaydi 'E'. Its id becomes
    // "siparis@<dealer>", which the detail line and state rows below refer to.
    const QVariant order =
        run(uR"(insert into siparis (cari_artis, cari_kodu, tarih, aciklama, tutar, kdv, ara_toplam,
                                     yekun, yordam_kaydi)
                values (:d_artis, :d_kodu, now(), concat('ISARET-SIPARIS-', :d_kodu), 100, 20,
                        100, 120, 'E'))"_s);
    m_values[u"siparis"_s + at] = order.toString();
    Query line(*m_admin,
               uR"(insert into siparis_detay (siparis_artis, paket_stok_id, stok_kodu,
                                                        urun_adi, tedarikci, miktar, fiyat, kdv, tutar)
                             values (:d_siparis, :d_stok, concat('ISARET-STOK-', :d_kodu),
                                     concat('ISARET-URUN-', :d_kodu), 'DENEME', 5, 20, 20, 100))"_s);
    line.bind(u"d_siparis"_s, order).bind(u"d_stok"_s, m_values[u"stok"_s + at]);
    line.bind(u"d_kodu"_s, dealer).exec();
    // The only state of the order is 'Onay Bekliyor', so the approved-orders page must leave it
    // out.
    Query state(*m_admin,
                uR"(insert into siparis_durumlari (siparis_artis, durum, tarih, aciklama)
                              values (:d_siparis, 'Onay Bekliyor', now(),
                                      concat('ISARET-DURUM-', :d_kodu)))"_s);
    state.bind(u"d_siparis"_s, order).bind(u"d_kodu"_s, dealer).exec();
    // A follow-list entry with state 'Mevcut'; both the follow list and the now-in-stock page are
    // expected to show it.
    run(uR"(insert into stok_bekleme_listesi (cari_artis, stok_kodu, stok_adi, miktar, durum)
            values (:d_artis, 'X', concat('ISARET-TAKIP-', :d_kodu), 1, 'Mevcut'))"_s);
    run(uR"(insert into fiyat_takip_listesi (cari_artis, stok_kodu, urun_adi, takip_fiyati)
            values (:d_artis, 'X', concat('ISARET-FIYAT-TAKIP-', :d_kodu), 10))"_s);
    // The log keeps what a client sent; a row its session could not act for stays hidden.
    run(uR"(insert into tb_kart_arama_sonuclari (arama, sayi, cari_kodu, oturum_kullanicisi,
                                                 cari_yetkili)
            values (concat('ISARET-ARAMA-', :d_kodu), 3, :d_kodu, :d_kodu, 1),
                   (concat('ISARET-YETKISIZ-', :d_kodu), 3, :d_kodu, 'P09', 0))"_s);
    // The request's id is kept as "istek@<dealer>" for the single-answer page.
    m_values[u"istek"_s + at] =
        run(uR"(insert into tb_kart_bize_yazin_stogu_bulalim (cari_artis, aranan, sonuc, cevap)
                values (:d_artis, concat('ISARET-ISTEK-', :d_kodu), 'E',
                        concat('ISARET-CEVAP-', :d_kodu)))"_s)
            .toString();
    run(uR"(insert into musteri_sikayetleri (cari_artis, tarih, konu)
            values (:d_artis, curdate(), concat('ISARET-SIKAYET-', :d_kodu)))"_s);
    // This row has no dealer column. It links to the dealer only through the stock code the
    // dealer's order line bought, and the all-changes page shows every dealer's row.
    run(uR"(insert into fiyat_degisiklikleri (stok_kodu, urun_adi, eski_fiyat, yeni_fiyat, tarih)
            values (concat('ISARET-STOK-', :d_kodu), concat('ISARET-DEGISIM-', :d_kodu), 30, 20,
                    curdate()))"_s);
    // An offer that ran from five days ago until a day ago, so it is already over when the pages
    // are fetched.
    run(uR"(insert into kora_teklif_mesajlari (kodu, cari_artis, stok_kodu, urun_adi, baslangic,
                                               bitis)
            values (concat('TST-', :d_kodu), :d_artis, 'X', concat('ISARET-TEKLIF-', :d_kodu),
                    now() - interval 5 day, now() - interval 1 day))"_s);
    // A comparison list of one product, different for every dealer.
    run(u"delete from tb_kart_urun_karsilastirma where cari_kodu=:d_kodu"_s);
    // Any earlier comparison of the dealer is deleted first, so the list holds one product,
    // stok_artis 100 + artis. Its stock code is kept, or an empty string if no such catalogue row
    // exists.
    run(uR"(insert into tb_kart_urun_karsilastirma (cari_kodu, stok_artis, grup_id)
            values (:d_kodu, 100 + :d_artis, 0))"_s);
    m_values[u"karsilastirma"_s + at] =
        column(u"select stok_kodu from tb_kart_memory_stok where artis=100 + :d_artis"_s,
               {{u"d_artis"_s, artis}})
            .value(0);
}

// Details of one catalogue item X of an equivalence group, and another member Y of it.
void TestReportSite::mark_catalogue() {
    // Takes the first catalogue item that has a group and a picture. A failed QVERIFY here returns
    // from this helper only, but the failure is still recorded for initTestCase.
    Query x(*m_admin,
            uR"(select artis, grup_id, stok_kodu, resim_url from tb_kart_memory_stok
                           where grup_id > 0 and resim_varmi='E' order by artis limit 1)"_s);
    x.open();
    QVERIFY(!x.is_empty());
    m_values[u"sa"_s] = x.text(u"artis"_s);
    m_values[u"grup"_s] = x.text(u"grup_id"_s);
    m_values[u"sk"_s] = x.text(u"stok_kodu"_s);
    m_values[u"resim"_s] = x.text(u"resim_url"_s);
    // Another member of the same group, whose stock code, supplier code and vehicle brand the
    // equivalents, competitor and vehicle pages must show.
    Query y(*m_admin,
            uR"(select stok_kodu, tedarikci_kodu, arac_marka from tb_kart_memory_stok
                           where grup_id=:d_grup and artis<>:d_artis order by artis limit 1)"_s);
    y.bind(u"d_grup"_s, m_values[u"grup"_s]).bind(u"d_artis"_s, m_values[u"sa"_s]).open();
    QVERIFY(!y.is_empty());
    m_values[u"esdeger"_s] = y.text(u"stok_kodu"_s);
    m_values[u"rakip"_s] = y.text(u"tedarikci_kodu"_s);
    m_values[u"arac"_s] = y.text(u"arac_marka"_s);

    // Each statement binds only the placeholders it contains. Properties are stored for TR, DE and
    // an empty country, so a page for TR should list the TR and empty-country rows but not the DE
    // one. Shared information is keyed by stock code and OEM numbers by group.
    for (const QString& sql :
         {uR"(insert into stok_eski_numaralari (stok_artis, eski_stok_kodu, degisim_tarihi)
                 values (:d_artis, 'ISARET-ESKI', curdate()))"_s,
          uR"(insert into stok_ozellikleri (stok_artis, ulke_kodu, sira, ozellik, deger)
                 values (:d_artis, 'TR', 1, 'ISARET-OZELLIK-TR', '1'),
                        (:d_artis, 'DE', 1, 'ISARET-OZELLIK-DE', '1'),
                        (:d_artis, '', 0, 'ISARET-OZELLIK-HEPSI', '1'))"_s,
          uR"(insert into stok_parcalari (stok_artis, parca_kodu, parca_adi)
                 values (:d_artis, 'P-1', 'ISARET-PARCA'))"_s,
          uR"(insert into stok_teknik_bilgileri (stok_artis, sira, baslik, bilgi)
                 values (:d_artis, 1, 'ISARET-TEKNIK', 'deneme'))"_s,
          uR"(insert into tb_kart_stok_bilgi_paylasimi (stok_kodu, bayi_kodu, aciklama)
                 values (:d_kodu, 'B0001', 'ISARET-PAYLASIM'))"_s,
          uR"(insert into tb_kart_memory_stok_oem (grup_id, oem_no, marka)
                 values (:d_grup, 'ISARET-OEM', 'DENEME'))"_s}) {
        Query q(*m_admin, sql);
        if (sql.contains(u":d_artis"_s))
            q.bind(u"d_artis"_s, m_values[u"sa"_s]);
        if (sql.contains(u":d_kodu"_s))
            q.bind(u"d_kodu"_s, m_values[u"sk"_s]);
        if (sql.contains(u":d_grup"_s))
            q.bind(u"d_grup"_s, m_values[u"grup"_s]);
        q.exec();
    }
}

// Fills a template: {name} is the code `maker` gets from the server for the value `name`
// (of `dealer` where the value is a dealer's), {=name} the plain value, {W} the dealer's
// stored site code. Names that are not values are codes of their own text.
QString TestReportSite::expand(const QString& text, const QString& maker, const QString& dealer) {
    // Each name is looked up as "name@dealer", then as "name", then falls back to the name itself,
    // so {999} becomes the code of the text "999". With maker B0001 and dealer B0002, {paket}
    // becomes B0001's percent-encoded code of B0002's paket id. {giris}, {bos} and {eksi} give
    // codes of the maker's own name, of empty text and of "-1", without percent-encoding.
    static const QRegularExpression place(u"\\{(=?)([A-Za-z0-9]+)\\}"_s);
    QString out;
    qsizetype last = 0;
    for (const auto& m : place.globalMatch(text)) {
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(2);
        const QString value = m_values.value(name + u'@' + dealer, m_values.value(name, name));
        if (!m.captured(1).isEmpty())
            out += value;
        else if (name == u"W")
            out += QString::fromLatin1(QUrl::toPercentEncoding(value));
        else if (name == u"giris")
            out += code(maker, maker);
        else if (name == u"bos")
            out += code(maker, QString());
        else if (name == u"eksi")
            out += code(maker, u"-1"_s);
        else
            out += QString::fromLatin1(QUrl::toPercentEncoding(code(maker, value)));
    }
    // Text after the last placeholder is appended unchanged; a template with no placeholders is
    // returned as it was.
    return out + text.mid(last);
}

// A leading slash is dropped so the address resolves below the base URL's path instead of
// replacing it. The loop ends on the reply or after 20 seconds. An unfinished reply then gives
// status 0 and whatever bytes had arrived.
Page TestReportSite::get(const QString& address, const TestSite* site) {
    const QUrl base = (site ? site : m_site.get())->url();
    QNetworkRequest request(
        base.resolved(QUrl(address.startsWith(u'/') ? address.mid(1) : address)));
    QNetworkReply* reply = m_network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    Page page;
    page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    page.type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    page.bytes = reply->readAll();
    // The reply is deleted only when an event loop next runs, after its data has been copied out.
    reply->deleteLater();
    return page;
}

// Every cell is a template. `maker` is whose session makes the codes and `dealer` whose values
// fill the names. Both the address and each contains or lacks text are expanded before use.
void TestReportSite::addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("contains");
    QTest::addColumn<QStringList>("lacks");
    // B0001 both makes the code and is the dealer, and the page must answer 200.
    const auto dealer = [](const char* name, const QString& address, const QStringList& contains,
                           const QStringList& lacks = {}) {
        QTest::newRow(name) << address << u"B0001"_s << u"B0001"_s << 200 << contains << lacks;
    };
    // The marks B0001 must see and B0002's marks it must not, as written into evrak_no, aciklama
    // and the other marked columns.
    const auto mark = [](const QString& what) -> QString {
        return u"ISARET-"_s + what + u"-B0001"_s;
    };
    const auto other = [](const QString& what) -> QString {
        return u"ISARET-"_s + what + u"-B0002"_s;
    };

    // A dealer's own pages, with a code the server made for him.
    dealer("account statement", u"Default.aspx?cari={paket}"_s, {mark(u"EKSTRE"_s)},
           {other(u"EKSTRE"_s)});
    dealer("account extra", u"cari.aspx?kod={W}"_s, {u"Aylık Özet"_s, mark(u"EKSTRE"_s)},
           {other(u"EKSTRE"_s)});
    dealer("current balance", u"guncel_borc_bakiyesi.aspx?kod={paket}"_s,
           {u"Güncel Bakiye"_s, u"B0001"_s}, {u"B0002"_s});
    dealer("payment analysis", u"odeme_analizi.aspx?kod={W}"_s,
           {u"Vadesi Gelmemiş"_s, mark(u"EKSTRE"_s)}, {other(u"EKSTRE"_s)});
    // yil and ay are plain values set in addresses() from today's date, not codes.
    dealer("reconciliation", u"mutabakat.aspx?kod={kod}&yil={=yil}&ay={=ay}"_s,
           {u"cari hesap bakiyeniz"_s, mark(u"EKSTRE"_s)}, {other(u"EKSTRE"_s)});
    dealer("cheques", u"cek.aspx?cari={paket}"_s, {mark(u"CEK"_s)}, {other(u"CEK"_s)});
    dealer("card payments", u"zet_pos_rapor.aspx?kod={W}"_s, {mark(u"POS"_s)}, {other(u"POS"_s)});
    dealer("bank accounts for the dealer", u"bankalar.aspx?kod={msn}"_s,
           {u"B0001"_s, u"TR760001000012345678505001"_s});
    dealer("dealer information", u"kora_cari_bilgi.aspx?kod={kod}"_s, {u"B0001"_s, u"Ünvan"_s});
    dealer("contact", u"iletisim.aspx?kod={dis}&cari={W}"_s, {u"MEHMET KAYA"_s});
    // {M} and {999} are codes of those literal texts. The page must show 999, the decoded
    // terminal.
    dealer("dealer parameters", u"parametreler.aspx?islem_tipi={M}&kod={artis}&terminal={999}"_s,
           {u"B0001"_s, u"İskonto"_s, u"999"_s});
    dealer("password change", u"sifremi_degistir.aspx?kod={W}&terminal={999}"_s, {u"B0001"_s});
    dealer("returns", u"iade_anlatim.aspx?kod={kod}"_s, {mark(u"IADE"_s)}, {other(u"IADE"_s)});
    dealer("complaints", u"musteri_sikayetleri.aspx?cari={kod}"_s, {mark(u"SIKAYET"_s)},
           {other(u"SIKAYET"_s)});
    // {=siparis} in an expected text is replaced by B0001's order id.
    dealer("orders waiting for approval", u"bekleyen_siparisler.aspx?kod={artis}"_s,
           {u"{=siparis}"_s, mark(u"SIPARIS"_s)}, {other(u"SIPARIS"_s)});
    // B0001's only order is still waiting, so its mark must not appear here.
    dealer("approved orders leave out waiting ones", u"onaylanmis_siparisler.aspx?kod={artis}"_s,
           {u"Onaylandı"_s}, {mark(u"SIPARIS"_s)});
    dealer("order states", u"siparis_durumlari_musteri.aspx?cari_kod={kod}"_s, {mark(u"SIPARIS"_s)},
           {other(u"SIPARIS"_s)});
    dealer("order states, salesperson menu", u"siparis_durumlari.aspx?cari_kod={kod}&pls=E"_s,
           {mark(u"SIPARIS"_s)}, {other(u"SIPARIS"_s)});
    dealer("order sent", u"onay1.aspx?kod={siparis}"_s,
           {u"{=siparis} Nolu siparişiniz"_s, mark(u"URUN"_s), mark(u"DURUM"_s)});
    // {H} and {bos} are codes of "H" and of empty text.
    dealer("unshipped items",
           u"stok_bakiye.aspx?cari={paket}&plasiyermi={H}&plasiyer_kodu={bos}&terminal_no={999}"_s,
           {mark(u"URUN"_s)}, {other(u"URUN"_s)});
    dealer("unshipped items, basket menu", u"musteri_bakiye_urunler.aspx?cari_kod={kod}"_s,
           {mark(u"URUN"_s)}, {other(u"URUN"_s)});
    dealer("unshipped items, salesperson menu",
           u"bakiye_urunler.aspx?cari_kod={kod}&pls=H&pls_kod={bos}"_s, {mark(u"URUN"_s)},
           {other(u"URUN"_s)});
    dealer("unshipped of a product", u"stok_bakiye_lite.aspx?cari={paket}&stok={stok}"_s,
           {mark(u"URUN"_s)});
    dealer("purchases of a product", u"stok_analiz_lite.aspx?cari={paket}&stok={stok}"_s,
           {mark(u"STOK"_s)});
    dealer("stock analysis by ids", u"Stok_analiz.aspx?cari={paket}&stok={stok}"_s,
           {mark(u"STOK"_s), u"{=siparis}"_s});
    dealer("stock analysis by code", u"Stok_analiz.aspx?cari_kod={W}&stok_kod=ISARET-STOK-B0001"_s,
           {u"{=siparis}"_s});
    dealer("stock analysis without a code", u"Stok_analiz.aspx?cari_kod={W}&stok_kod="_s,
           {u"En Çok Aldığınız Ürünler"_s});
    dealer("stock follow list", u"musteri_stok_takibi.aspx?cari_kod={artis}"_s, {mark(u"TAKIP"_s)},
           {other(u"TAKIP"_s)});
    dealer("products now in stock", u"stoga_giren_urunler.aspx?kod={artis}"_s, {mark(u"TAKIP"_s)},
           {other(u"TAKIP"_s)});
    dealer("price follow list", u"fiyati_dusunce_haber_ver.aspx?cari_kod={artis}"_s,
           {mark(u"FIYAT-TAKIP"_s)}, {other(u"FIYAT-TAKIP"_s)});
    // The page must show B0001's comparison product and not B0002's.
    dealer("comparison", u"urun_karsilastirma.aspx?kod={W}"_s, {u"{=karsilastirma}"_s},
           {u"{=karsilastirma@B0002}"_s});
    // The YETKISIZ row is B0001's own, but it was logged with cari_yetkili 0, so it must stay
    // hidden.
    dealer("search history", u"arama_gecmisi.aspx?kod={W}"_s, {mark(u"ARAMA"_s)},
           {other(u"ARAMA"_s), mark(u"YETKISIZ"_s)});
    dealer("what did I miss", u"neleri_kacirdiniz.aspx?kod={W}"_s,
           {mark(u"TEKLIF"_s), mark(u"DEGISIM"_s)}, {other(u"TEKLIF"_s), other(u"DEGISIM"_s)});
    dealer("write to us", u"bize_yazin_bulalim.aspx?kod={artis}"_s, {mark(u"ISTEK"_s)},
           {other(u"ISTEK"_s)});
    dealer("answers", u"arayipta_bulamadiginiz_stok_cevaplari.aspx?kod={artis}"_s,
           {mark(u"CEVAP"_s)}, {other(u"CEVAP"_s)});
    dealer("one answer", u"bize_yazin_bulalim_cevap.aspx?kod={istek}"_s, {mark(u"CEVAP"_s)});
    dealer("price changes of bought products", u"fiyati_degisenler.aspx?cari={paket}"_s,
           {mark(u"DEGISIM"_s)}, {other(u"DEGISIM"_s)});
    dealer("product introduction",
           u"urun_tanitimi.aspx?kod={W}&plasiyermi={H}&plasiyer_kodu={bos}&terminal_no={999}"_s,
           {u"B0001"_s, u"Kampanyalı Ürünler"_s});

    // Salespeople: for the dealers they serve, and their own reports of those dealers.
    const auto sales = [](const char* name, const QString& maker, const QString& address,
                          const QString& dealer_code, int status, const QStringList& contains,
                          const QStringList& lacks = {}) {
        QTest::newRow(name) << address << maker << dealer_code << status << contains << lacks;
    };
    sales("own-dealers salesperson, his dealer", u"P02"_s, u"cek.aspx?cari={paket}"_s, u"B0001"_s,
          200, {mark(u"CEK"_s)});
    sales("all-dealers salesperson", u"P01"_s, u"cek.aspx?cari={paket}"_s, u"B0002"_s, 200,
          {other(u"CEK"_s)});
    // {eksi} is the code of "-1", which the page must treat as no dealer picked yet.
    sales("salesperson before his first pick", u"P01"_s, u"cek.aspx?cari={eksi}"_s, u"B0001"_s, 200,
          {u"bayi seçiniz"_s}, {mark(u"CEK"_s)});
    sales("site code before his first pick", u"P01"_s, u"odeme_analizi.aspx?kod="_s, u"B0001"_s,
          200, {u"bayi seçiniz"_s}, {u"Vade"_s});
    sales("introduction without a dealer", u"P01"_s,
          u"urun_tanitimi.aspx?kod=&plasiyermi={E}&plasiyer_kodu={giris}&terminal_no={999}"_s,
          u"B0001"_s, 200, {u"Kampanyalı Ürünler"_s}, {u"ISARET-TEKLIF"_s});
    // {p02} is P02's plasiyer artis, which addresses() looks up before expanding.
    sales("salesperson parameters", u"P02"_s,
          u"parametreler.aspx?islem_tipi={P}&kod={p02}&terminal={999}"_s, u"B0001"_s, 200,
          {u"MEHMET KAYA"_s, u"Tüm Carileri Görebilir"_s});
    sales("debts", u"P02"_s, u"musteri_borc_listesi.aspx?kod={giris}"_s, u"B0001"_s, 200,
          {u"B0001"_s}, {u"B0002"_s});
    sales("debts of every dealer", u"P01"_s, u"musteri_borc_listesi.aspx?kod={giris}"_s, u"B0001"_s,
          200, {u"B0001"_s, u"B0002"_s});
    sales("aging", u"P02"_s, u"cari_hesap_yaslandirma.aspx?pls={giris}"_s, u"B0001"_s, 200,
          {u"B0001"_s, u"90 Günden Fazla"_s}, {u"B0002"_s});
    sales("collections", u"P02"_s, u"tahsilat_raporu.aspx?kod={giris}"_s, u"B0001"_s, 200,
          {mark(u"POS"_s)}, {other(u"POS"_s)});
    sales("daily sales", u"P02"_s, u"gunluk_satis_raporu.aspx?kod={giris}"_s, u"B0001"_s, 200,
          {u"{=siparis}"_s}, {u"{=siparis@B0002}"_s});
    sales("order details", u"P02"_s, u"siparis_durum_detayi_plasiyer.aspx?kod={giris}"_s,
          u"B0001"_s, 200, {u"{=siparis}"_s}, {u"{=siparis@B0002}"_s});
    sales("general order report", u"P02"_s, u"genel_siparis_raporu.aspx?kod={giris}"_s, u"B0001"_s,
          200, {u"B0001"_s}, {u"B0002"_s});
    sales("unshipped today", u"P02"_s, u"bugun_sevk_edilemeyenler.aspx?kod={giris}"_s, u"B0001"_s,
          200, {mark(u"URUN"_s)}, {other(u"URUN"_s)});
    sales("who bought it", u"P02"_s,
          u"bu_stogu_kimler_almis.aspx?kod={giris}&stok=ISARET-STOK-B0001"_s, u"B0001"_s, 200,
          {u"B0001"_s});
    // Asked by P02 about B0002's product, the page must find nothing and list no B0002 cell.
    sales("who bought it, not his dealer", u"P02"_s,
          u"bu_stogu_kimler_almis.aspx?kod={giris}&stok=ISARET-STOK-B0002"_s, u"B0001"_s, 200,
          {u"Kayıt bulunamadı"_s}, {u"<td>B0002</td>"_s});
    sales("sales target", u"P02"_s, u"satis_hedefi.aspx?kod={giris}"_s, u"B0001"_s, 200,
          {u"Hedef"_s, u"P02"_s});
    sales("customers to install", u"P02"_s, u"sistem_yuklenecek_musteriler.aspx?kod={giris}"_s,
          u"B0001"_s, 200, {u"Müşteri Sistem Yükleme Listesi"_s}, {u"B0001"_s});
    sales("customer baskets", u"P02"_s, u"musteri_sepetimdekiler.aspx?kod={giris}"_s, u"B0001"_s,
          200, {u"Müşteri Sepetimdekiler"_s});

    // Codes their makers may not use.
    const auto refused = [](const char* name, const QString& maker, const QString& address,
                            const QString& dealer_code) {
        QTest::newRow(name) << address << maker << dealer_code << 403
                            << QStringList{u"Erişim Engellendi"_s}
                            << QStringList{u"ISARET"_s, dealer_code};
    };
    // B0001 makes a code of B0002's paket id; the site must refuse a code whose maker may not act
    // for that dealer.
    refused("B0001's code for B0002's account", u"B0001"_s, u"Default.aspx?cari={paket}"_s,
            u"B0002"_s);
    refused("B0001's code for B0002's orders", u"B0001"_s,
            u"bekleyen_siparisler.aspx?kod={artis}"_s, u"B0002"_s);
    refused("B0001's code for B0002's code", u"B0001"_s,
            u"siparis_durumlari_musteri.aspx?cari_kod={kod}"_s, u"B0002"_s);
    refused("B0001's code of B0002 as a site code", u"B0001"_s, u"cari.aspx?kod={kod}"_s,
            u"B0002"_s);
    refused("B0001's code for B0002's mail", u"B0001"_s, u"bankalar.aspx?kod={msn}"_s, u"B0002"_s);
    refused("B0001's code for B0002's order", u"B0001"_s, u"onay1.aspx?kod={siparis}"_s,
            u"B0002"_s);
    refused("B0001's code for B0002's request", u"B0001"_s,
            u"bize_yazin_bulalim_cevap.aspx?kod={istek}"_s, u"B0002"_s);
    refused("B0001's parameters code for B0002", u"B0001"_s,
            u"parametreler.aspx?islem_tipi={M}&kod={artis}"_s, u"B0002"_s);
    refused("own-dealers salesperson, another dealer", u"P02"_s, u"cek.aspx?cari={paket}"_s,
            u"B0002"_s);
    // Made by P03 for B0001's cheques, yet refused.
    refused("withdrawn salesperson", u"P03"_s, u"cek.aspx?cari={paket}"_s, u"B0001"_s);
    refused("passive dealer himself", u"B0003"_s, u"cek.aspx?cari={paket}"_s, u"B0003"_s);
    refused("a dealer asks for a salesperson report", u"B0001"_s,
            u"musteri_borc_listesi.aspx?kod={giris}"_s, u"B0001"_s);
    // No value is named "P01" (the hash keys are case-sensitive and only "p01" exists), so this is
    // P02's code of the text "P01".
    refused("a salesperson's code of another salesperson", u"P02"_s,
            u"musteri_borc_listesi.aspx?kod={P01}"_s, u"B0001"_s);
    refused("withdrawn salesperson's report", u"P03"_s, u"musteri_borc_listesi.aspx?kod={giris}"_s,
            u"B0001"_s);
    // Here {p01} is P01's plasiyer artis, coded by P02.
    refused("another salesperson's parameters", u"P02"_s,
            u"parametreler.aspx?islem_tipi={P}&kod={p01}"_s, u"B0001"_s);

    // Pages about no one.
    const auto general = [](const char* name, const QString& address, int status,
                            const QStringList& contains, const QStringList& lacks = {}) {
        QTest::newRow(name) << address << u"B0001"_s << u"B0001"_s << status << contains << lacks;
    };
    // Pages 0 to 11 must exist; the next row expects page 12 to be 404.
    for (int n = 0; n < 12; ++n) {
        QTest::newRow(qPrintable(u"opening page %1"_s.arg(n)))
            << u"acilis/%1.html"_s.arg(n) << u"B0001"_s << u"B0001"_s << 200
            << QStringList{u"<html lang=\"tr\">"_s} << QStringList{};
    }
    general("no thirteenth opening page", u"acilis/12.html"_s, 404, {u"Sayfa Bulunamadı"_s});
    general("banner", u"banner/index.html"_s, 200, {u"DOLAR"_s, u"hoş geldiniz"_s});
    general("ticker", u"kayanyazi"_s, 200, {u"Kora bayi sipariş sistemine hoş geldiniz."_s});
    general("advertisement", u"reklam"_s, 200, {u"BAHAR BAKIM KAMPANYASI"_s});
    general("advertisements of the settings", u"reklamlar/index.html"_s, 200, {u"Kampanya"_s});
    general("bank accounts", u"bankalar.aspx"_s, 200, {u"TR760001000012345678505001"_s});
    general("all price changes", u"guncel.aspx"_s, 200, {mark(u"DEGISIM"_s), other(u"DEGISIM"_s)});
    general("exchange rates", u"merkez_bankasi_doviz_kurlari.aspx"_s, 200, {u"EURO"_s});
    general("catalogues", u"dosya_arsivi/default.aspx"_s, 200, {u"Fren Sistemi Kataloğu"_s});
    general("other files", u"dosya_indir/default.aspx"_s, 200, {u"Fiyat Listesi"_s});
    general("salespeople's files", u"plasiyer_download/default.aspx"_s, 200,
            {u"Ziyaret Raporu Şablonu"_s});
    // With {E} the page lists the group's other stock codes beside the OEM number; the lite page
    // below must not.
    general("OEM numbers", u"stok_oem.aspx?kod={grup}&oytk={E}"_s, 200,
            {u"ISARET-OEM"_s, u"{=esdeger}"_s});
    general("OEM numbers without the right", u"stok_oem_lite.aspx?kod={grup}"_s, 200,
            {u"ISARET-OEM"_s}, {u"{=esdeger}"_s});
    general("competitor codes", u"kora_rakip_kodlar.aspx?kod={sk}"_s, 200, {u"{=rakip}"_s});
    general("old numbers", u"stok_eski_numaralar.aspx?kod={sa}"_s, 200, {u"ISARET-ESKI"_s});
    general("vehicles", u"stok_araclar.aspx?kod={grup}"_s, 200, {u"{=arac}"_s});
    general("vehicles, add dialog", u"stok_araclar_lite.aspx?kod={grup}"_s, 200, {u"{=arac}"_s});
    general("properties of a country", u"stok_parca_kriterleri.aspx?kod={sa}&ulke_kodu={TR}"_s, 200,
            {u"ISARET-OZELLIK-TR"_s, u"ISARET-OZELLIK-HEPSI"_s}, {u"ISARET-OZELLIK-DE"_s});
    general("parts", u"stok_parcalari.aspx?kod={sa}"_s, 200, {u"ISARET-PARCA"_s});
    general("technical information", u"teknik_bilgiler.aspx?kod={sa}"_s, 200, {u"ISARET-TEKNIK"_s});
    general("shared information", u"stok_bilgi_paylasimi.aspx?kod={sk}"_s, 200,
            {u"ISARET-PAYLASIM"_s});
    general("equivalents", u"stok_esdeger_urunler_lite.aspx?kod={grup}"_s, 200,
            {u"{=esdeger}"_s, u"{=sk}"_s});
    // The picture path is passed plainly, and the page must refer to it from the site root.
    general("picture page", u"stok_resmi.aspx?kod={=resim}"_s, 200,
            {u"{=sk}"_s, u"src=\"/{=resim}\""_s});
    // {77} is the code of "77"; the next row passes a catalogue path instead and must reach the
    // same kind of address.
    general("vehicle picture by code", u"arac_resmi.aspx?kod={77}"_s, 200,
            {u"/resimler/arac/77.jpg"_s});
    general("vehicle picture by address", u"arac_resmi.aspx?kod=katalog_resimleri/78.jpg"_s, 200,
            {u"/resimler/arac/78.jpg"_s});

    // Values that look like SQL or HTML are only data; addresses that name nothing are 404.
    sales("quote in a stock code of a salesperson", u"P01"_s,
          u"bu_stogu_kimler_almis.aspx?kod={giris}&stok=%27%20OR%20%271%27%3D%271"_s, u"B0001"_s,
          200, {u"Kayıt bulunamadı"_s, u"&#39; OR &#39;1&#39;=&#39;1"_s}, {u"B0001"_s});
    // The tag must come back escaped, never as markup.
    sales("markup in a stock code", u"P01"_s,
          u"bu_stogu_kimler_almis.aspx?kod={giris}&stok=%3Cscript%3Ealert(1)%3C/script%3E"_s,
          u"B0001"_s, 200, {u"&lt;script&gt;alert(1)&lt;/script&gt;"_s}, {u"<script>"_s});
    dealer("quote in a stock analysis code",
           u"Stok_analiz.aspx?cari_kod={W}&stok_kod=x%27%20or%201%3D1%20--%20"_s,
           {u"Kayıt bulunamadı"_s, u"x&#39; or 1=1 --"_s});
    // %25 is "%", which must not match every supplier.
    general("wildcard as a list key", u"tedarikci_listesi.aspx?key=%25&cerceve=liste"_s, 200,
            {u"Kayıt bulunamadı"_s}, {u"BOSCH"_s});
    general("quote as a list key",
            u"tedarikci_listesi.aspx?key=%27%20OR%201%3D1%20--&cerceve=liste"_s, 200,
            {u"Kayıt bulunamadı"_s}, {u"BOSCH"_s});
    // A path that leaves the picture folder is a bad request, not a missing page.
    general("path in a picture name", u"stok_resmi.aspx?kod=../../etc/passwd"_s, 400,
            {u"Geçersiz İstek"_s});
    general("unknown page", u"yok.aspx"_s, 404, {u"Sayfa Bulunamadı"_s});
    general("below a page", u"Default.aspx/ek"_s, 404, {u"Sayfa Bulunamadı"_s});
    general("unknown opening page", u"acilis/x.html"_s, 404, {u"Sayfa Bulunamadı"_s});
    general("picture of no item", u"resimler/YOK0000000.jpg"_s, 404, {u"Resim bulunamadı"_s});
    general("unknown download", u"dosyalar/9999/yok.pdf"_s, 404, {u"Dosya bulunamadı"_s});
    general("maker's document without a folder", u"sirketler/kora/veri.xml"_s, 404, {});
    // An empty code is a bad request rather than a refusal.
    general("missing code", u"cek.aspx?cari="_s, 400, {u"Geçersiz İstek"_s});
}

// Year, month and the two plasiyer ids are set on every run because they depend on today's date
// and on database rows. The status check prints the first 600 characters of the page, and every
// row, error pages included, must be served as text/html.
void TestReportSite::addresses() {
    QFETCH(QString, address);
    QFETCH(QString, maker);
    QFETCH(QString, dealer);
    QFETCH(int, status);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, lacks);
    const QDate today = QDate::currentDate();
    m_values[u"yil"_s] = QString::number(today.year());
    m_values[u"ay"_s] = QString::number(today.month());
    m_values[u"p01"_s] = column(u"select artis from plasiyer where plasiyer_kodu='P01'"_s).value(0);
    m_values[u"p02"_s] = column(u"select artis from plasiyer where plasiyer_kodu='P02'"_s).value(0);

    const Page page = get(expand(address, maker, dealer));
    const QString body = page.body();
    QVERIFY2(page.status == status,
             qPrintable(u"status %1, page: %2"_s.arg(page.status).arg(body.left(600))));
    QVERIFY(page.type.startsWith("text/html"));
    for (const QString& text : contains) {
        const QString t = expand(text, maker, dealer);
        QVERIFY2(body.contains(t), qPrintable(u"missing \""_s + t + u"\""_s));
    }
    for (const QString& text : lacks) {
        const QString t = expand(text, maker, dealer);
        QVERIFY2(!body.contains(t), qPrintable(u"shows \""_s + t + u"\""_s));
    }
}

// Each edit turns B0001's valid code for its own paket id into a code the site must not accept.
void TestReportSite::edited_codes_are_refused_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("one character changed") << u"change"_s;
    QTest::newRow("cut short") << u"cut"_s;
    QTest::newRow("a block dropped") << u"block"_s;
    QTest::newRow("made with another secret") << u"secret"_s;
    QTest::newRow("not a code at all") << u"plain"_s;
}

// The unedited code is fetched first and must answer 200, so any refusal below comes from the
// edit. "change" flips the middle character between A and B; for a 44-character code that is index
// 22. "cut" drops the last three characters, and "plain" sends the paket id itself.
void TestReportSite::edited_codes_are_refused() {
    QFETCH(QString, edit);
    const QString good = code(u"B0001"_s, m_values[u"paket@B0001"_s]);
    QCOMPARE(get(u"cek.aspx?cari="_s + good).status, 200);
    QString bad = good;
    if (edit == u"change") {
        const qsizetype i = bad.size() / 2;
        bad[i] = bad.at(i) == u'A' ? u'B' : u'A';
    } else if (edit == u"cut") {
        bad.chop(3);
    } else if (edit == u"block") {
        // 16 bytes of cipher are 21 or 22 characters; dropping the first block leaves valid
        // cipher text of the rest, which must still fail.
        const QByteArray raw = QByteArray::fromBase64(
            good.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        bad = QString::fromLatin1(
            raw.mid(16).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    } else if (edit == u"secret") {
        // Built the way the server would build it, but with a key other than the server's.
        bad = encode_web_code({u"B0001"_s, m_values[u"paket@B0001"_s]}, "baska-bir-anahtar");
    } else {
        bad = m_values[u"paket@B0001"_s];
    }
    const Page page = get(u"cek.aspx?cari="_s + bad);
    // Either refusal status is accepted, but the cheque mark must never appear.
    QVERIFY2(page.status == 400 || page.status == 403, qPrintable(QString::number(page.status)));
    QVERIFY(!page.body().contains(u"ISARET-CEK"_s));
}

// The site's rule, which names the user, must answer as the server's own rule answers for
// that user's session (pr_cari_ac opens exactly the dealers that rule allows).
void TestReportSite::site_rule_is_the_session_rule() {
    // More than 12 dealers are required so the comparison covers more than the marked ones. For
    // each of the six users and each dealer, a non-empty result from pr_cari_ac in the user's
    // session must match a 1 from the site's rule, and an empty one a 0.
    const QStringList dealers = column(u"select artis from cari order by artis"_s);
    QVERIFY(dealers.size() > 12);
    for (const QString& user : {u"B0001"_s, u"B0002"_s, u"B0003"_s, u"P01"_s, u"P02"_s, u"P03"_s}) {
        for (const QString& artis : dealers) {
            Query session(as(user), u"call pr_cari_ac(:d_deger)"_s);
            session.bind(u"d_deger"_s, artis.toInt()).open();
            Query site(*m_admin, u"select fn_site_cari_yetkisi(:d_veren, :d_artis) yetkili"_s);
            site.bind(u"d_veren"_s, user).bind(u"d_artis"_s, artis.toInt()).open();
            QVERIFY2(site.integer(u"yetkili"_s) == (session.is_empty() ? 0 : 1),
                     qPrintable(user + u" / "_s + artis));
        }
    }
}

// The frameset's first frame holds the picked value, "bos" before any pick. Its second frame lists
// every supplier in the table's order.
void TestReportSite::pick_list_returns_the_clicked_item() {
    const QString W = QString::fromLatin1(QUrl::toPercentEncoding(m_values[u"W@B0001"_s]));
    const Page frameset = get(u"tedarikci_listesi.aspx?kod="_s + W + u"&key=tumu"_s);
    QCOMPARE(frameset.status, 200);
    const QStringList first = frames(frameset.body());
    QCOMPARE(first.size(), 2);
    QCOMPARE(hidden1(get(first.at(0)).body()), u"bos"_s);

    const auto list = items(get(first.at(1)).body());
    QStringList names;
    for (const auto& [name, address] : list)
        names << name;
    QCOMPARE(names, column(u"select tedarikci from tedarikciler order by tedarikci"_s));

    // Clicking loads the whole frameset again; its first frame now carries the item.
    const auto& [name, address] = list.at(list.size() / 2);
    const QStringList after = frames(get(address).body());
    QCOMPARE(after.size(), 2);
    QCOMPARE(hidden1(get(after.at(0)).body()), name);

    // An item that is not on the list is not picked, whatever the address says.
    const QStringList forged = frames(
        get(u"tedarikci_listesi.aspx?kod="_s + W + u"&key=tumu&secilen=OLMAYAN%20FIRMA"_s).body());
    QCOMPARE(hidden1(get(forged.at(0)).body()), u"bos"_s);
}

// {W} fills B0001's stored site code. {FIAT} is the code of the text "FIAT", since no value has
// that name.
void TestReportSite::pick_list_filters_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("sql");
    QTest::newRow("suppliers by letter") << u"tedarikci_listesi.aspx?kod={W}&key=K"_s
                                         << u"select tedarikci from tedarikciler "
                                            u"where tedarikci like 'K%' order by tedarikci"_s;
    QTest::newRow("product groups, all")
        << u"ana_urun_grup_listesi.aspx?kod={W}&key=tumu"_s
        << u"select distinct grubu from stok where aktif_pasif='A' and grubu<>'' "
           u"order by grubu"_s;
    QTest::newRow("brands by letter") << u"arac_listesi.aspx?kod={W}&key=F"_s
                                      << u"select distinct arac_marka from tb_kart_memory_stok "
                                         u"where arac_marka like 'F%' order by arac_marka"_s;
    QTest::newRow("models of a brand")
        << u"arac_model_istesi.aspx?marka={FIAT}&key=tumu"_s
        << u"select distinct arac_model from tb_kart_memory_stok where arac_marka='FIAT' "
           u"order by arac_model"_s;
}

// The expected list must not be empty, so an empty page cannot match an empty query.
void TestReportSite::pick_list_filters() {
    QFETCH(QString, address);
    QFETCH(QString, sql);
    const QStringList expected = column(sql);
    QVERIFY(!expected.isEmpty());
    const QStringList parts = frames(get(expand(address, u"B0001"_s, u"B0001"_s)).body());
    QCOMPARE(parts.size(), 2);
    QCOMPARE(hidden1(get(parts.at(0)).body()), u"bos"_s);
    QStringList names;
    for (const auto& [name, link] : items(get(parts.at(1)).body()))
        names << name;
    QCOMPARE(names, expected);
}

// A second site is started on a temporary folder of the maker's files. An exception from its start
// becomes a test failure instead of an abort. veri.xml must carry the two files' values beside
// fixed ones.
void TestReportSite::maker_documents() {
    QTemporaryDir docs;
    const auto write = [&docs](const QString& name, const QByteArray& text) {
        QFile f(docs.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(u"dis_ip"_s, "3A00000000000000AB12\n");
    write(u"ic_ip"_s, "3A00000000000000CD34\n");
    write(u"gizli.txt"_s, "okunmamali");
    std::unique_ptr<TestSite> started;
    try {
        started = std::make_unique<TestSite>(m_db, docs.path());
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    const TestSite& site = *started;

    const Page xml = get(u"sirketler/kora/veri.xml"_s, &site);
    QCOMPARE(xml.status, 200);
    const RemoteConfig config = parse_remote_config(xml.bytes);
    QCOMPARE(config.value(u"dis_ip"_s), u"3A00000000000000AB12"_s);
    QCOMPARE(config.value(u"ic_ip"_s), u"3A00000000000000CD34"_s);
    QCOMPARE(config.value(u"islem_tipi"_s), u"0"_s);
    QCOMPARE(config.value(u"ip_yenilensinmi"_s), u"H"_s);
    QCOMPARE(config.value(u"hat_giderse"_s), u"0"_s);

    // The update file is missing at first and is served byte for byte once written, so the folder
    // is read when the request arrives.
    QCOMPARE(get(u"sirketler/kora/guncelleme.inf"_s, &site).status, 404);
    write(u"guncelleme.inf"_s, "[guncelleme]\nsurum=2.2\n");
    const Page inf = get(u"sirketler/kora/guncelleme.inf"_s, &site);
    QCOMPARE(inf.status, 200);
    QCOMPARE(inf.bytes, QByteArray("[guncelleme]\nsurum=2.2\n"));

    // Only files of the folder itself.
    QCOMPARE(get(u"sirketler/kora/..%2F..%2Fetc%2Fpasswd"_s, &site).status, 404);
    QCOMPARE(get(u"sirketler/kora/.%2Fgizli.txt"_s, &site).status, 404);
}

// The first catalogue picture must be a 480 × 360 JPEG. Another item's picture must differ in its
// bytes, and the no-picture image and a catalogue PDF must also be served.
void TestReportSite::pictures() {
    const Page picture = get(m_values[u"resim"_s]);
    QCOMPARE(picture.status, 200);
    QCOMPARE(picture.type, QByteArray("image/jpeg"));
    QImage image;
    QVERIFY(image.loadFromData(picture.bytes));
    QCOMPARE(image.size(), QSize(480, 360));

    // Different items, different pictures: the code is written on each.
    const QString other = column(
                              uR"(select resim_url from tb_kart_memory_stok
                                      where resim_varmi='E' and resim_url<>:d_url limit 1)"_s,
                              {{u"d_url"_s, m_values[u"resim"_s]}})
                              .value(0);
    QVERIFY(get(other).bytes != picture.bytes);

    const Page none = get(u"resimler/resmi_yok.jpg"_s);
    QCOMPARE(none.status, 200);
    QVERIFY(QImage::fromData(none.bytes).width() > 0);

    const Page document = get(u"dosyalar/1/fren_katalogu.pdf"_s);
    QCOMPARE(document.status, 200);
    QVERIFY(document.bytes.startsWith("%PDF"));
}

// An error of 0 means the statement must succeed; any other value is the server error number it
// must fail with.
void TestReportSite::site_account_only_reads_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("error");
    QTest::newRow("reads its tables") << u"select count(*) from cari_hareketleri"_s << 0;
    QTest::newRow("reads dealer names") << u"select cari_kodu, unvani from cari"_s << 0;
    QTest::newRow("no password hashes") << u"select sifre1 from cari"_s << 1143;
    QTest::newRow("no secrets") << u"select * from kora_gizli"_s << 1142;
    QTest::newRow("no code making") << u"select fn_web_cari_kod_sifrele('x')"_s << 1370;
    QTest::newRow("no client routines") << u"call pr_cari_ac(1)"_s << 1370;
    QTest::newRow("no inserts")
        << u"insert into cari_hareketleri (cari_artis, tarih, evrak_turu) values (1, curdate(), 'x')"_s
        << 1142;
    QTest::newRow("no updates") << u"update siparis set aciklama='x'"_s << 1142;
    QTest::newRow("no deletes") << u"delete from cek_senet"_s << 1142;
    QTest::newRow("no drops") << u"drop table banka_hesaplari"_s << 1142;
}

// The site account's password is read from the test server's state folder, with surrounding
// whitespace trimmed. Every statement is executed, selects included. QCOMPARE(0, error) after a
// success fails each row that expected a refusal.
void TestReportSite::site_account_only_reads() {
    QFETCH(QString, sql);
    QFETCH(int, error);
    QFile password(TestServer::state_dir() + u"/secret.site_sifre"_s);
    QVERIFY(password.open(QIODevice::ReadOnly));
    Connection site(u"site_hesabi"_s);
    site.settings() = TestServer::user_settings(u"kora_site"_s, m_db);
    site.settings().password = QString::fromUtf8(password.readAll().trimmed());
    site.connect();
    try {
        Query(site, sql).exec();
        QCOMPARE(0, error);
    } catch (const DbError& e) {
        QVERIFY2(e.number() == error, qPrintable(e.message()));
    }
}

QTEST_MAIN(TestReportSite)
#include "tst_report_site.moc"
