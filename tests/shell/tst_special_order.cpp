// SPDX-License-Identifier: MIT
// Ordering from an offer notice against the private server: the real notice window sends the
// order over the data module's connection as demo dealer B0001, and the server decides what
// is stored. Also the agreement dialog, which reads its address from the server settings.
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/data.h"
#include "app/dealer_opening.h"
#include "app/user_context.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "platform/settings.h"
#include "shell/bilgilendirme.h"
#include "shell/diyalog.h"
#include "support/fake_messages.h"
#include "support/fake_remote_config.h"
#include "support/recording_web_view.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeMessages;
using kora::test::FakeRemoteConfig;
using kora::test::RecordingWebViews;
using kora::test::TestServer;

namespace {

// The notice as the poller fills it from the demo offer T0001 (10.00, VAT 18 %).
OfferNotice demo_notice(const QString& kodu = u"T0001"_s) {
    // Only `kodu` changes between callers. The price, VAT, stock code and names match the demo
    // offer T0001, so the stored order can be compared against them. Tests that overwrite
    // ozel_fiyat or kdv expect the stored row to keep T0001's server-side values.
    OfferNotice n;
    n.islem_tipi = 1;
    n.web_url = u"http://127.0.0.1:82/teklifler/T0001.html"_s;
    n.ses_url = u"http://127.0.0.1:82/teklifler/ses.html"_s;
    n.kodu = kodu;
    n.ozel_fiyat = 10.00;
    n.kdv = 18;
    n.sure_dakika = 5;
    n.d_stok_kodu = u"FLT-1001"_s;
    n.d_urun_adi = u"YAĞ FİLTRESİ"_s;
    n.d_tedarikci = u"KORA OTOMOTİV"_s;
    n.d_liste_fiyati = u"14,50"_s;
    n.d_size_ozel_fiyat = u"10,00"_s;
    return n;
}

// The field is cleared first so digits left from an earlier value are not prefixed to the new
// text. An empty `typed` leaves the field empty, which the "quantity cleared" row relies on.
void enter_quantity(Tbilgilendirme& w, const QString& typed) {
    w.miktar()->clear();
    if (!typed.isEmpty())
        QTest::keyClicks(w.miktar(), typed);
}

}  // namespace

// Each test runs in a fixed order. init logs in as B0001 with fresh fake message boxes and web
// views, the test opens a notice window and clicks send, and cleanup closes whatever notice is
// still current. All tests share one suite database, created once, and read results through a
// separate admin connection.
class TestSpecialOrder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void order_is_priced_by_the_server_data();
    void order_is_priced_by_the_server();
    void nothing_is_sent_data();
    void nothing_is_sent();
    void refused_order_leaves_the_notice_open_data();
    void refused_order_leaves_the_notice_open();
    void salesperson_order_is_marked_as_his();
    void client_cannot_write_orders_around_the_checks_data();
    void client_cannot_write_orders_around_the_checks();
    void agreement_dialog_data();
    void agreement_dialog();

private:
    void log_in(const QString& code, const QString& dealer);
    int order_count();
    QPointer<Tbilgilendirme> open_notice(const OfferNotice& notice);

    QString m_db;
    QTemporaryDir m_dir;
    // Built from the deployment settings that initTestCase writes into m_dir, so it must be
    // created after they are written.
    std::unique_ptr<Settings> m_settings;
    // Given to Tdata at construction; it is filled with hat_giderse = 0 before Tdata is made.
    FakeRemoteConfig m_remote;
    std::unique_ptr<Tdata> m_data;
    // An admin connection to the same database. It seeds notices and reads stored orders
    // regardless of what the client's session may see.
    std::unique_ptr<Connection> m_admin;
    // answer_next queues the answer to the next question. take returns every message shown so far
    // as "kind: text" and empties the record.
    std::unique_ptr<FakeMessages> m_messages;
    std::unique_ptr<RecordingWebViews> m_views;
    QStringList m_handled;  // errors that reached the process-wide handler
};

// The order matters: the database exists before the admin connection opens, the settings files
// exist before Settings reads the directory, and the remote values are set before Tdata takes
// them.
void TestSpecialOrder::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
    TestServer::write_deployment_settings(m_dir.path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir.path());
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    m_data = std::make_unique<Tdata>(*m_settings, user_context(), m_remote);
    // Only DbError messages are recorded; any other exception reaching the handler is dropped
    // without a trace.
    KoraApplication::set_error_handler([this](const std::exception& e) {
        if (const auto* db = dynamic_cast<const DbError*>(&e))
            m_handled.append(db->message());
    });

    // Notices the demo does not have: another dealer's, an expired one, an announcement
    // without an offer, and one for every dealer.
    Query(*m_admin,
          uR"(
        insert into kora_teklif_mesajlari
            (kodu, cari_artis, islem_tipi, stok_kodu, urun_adi, ozel_fiyat, kdv, baslangic, bitis)
        values
            ('T0102', (select artis from cari where cari_kodu='B0002'), 1, 'S2', 'U2', 5, 18,
             now() - interval 1 day, null),
            ('T0103', null, 1, 'S3', 'U3', 5, 18, now() - interval 2 day, now() - interval 1 hour),
            ('T0104', null, 2, '', '', 0, 0, now() - interval 1 day, null),
            ('T0105', null, 1, 'S5', 'U5', 7.5, 8, now() - interval 1 day, null))"_s)
        .exec();
}

// The fakes are recreated for every test, so a queued answer or a recorded message never carries
// over. log_in also resets the whole user context, undoing fields a previous test forged.
void TestSpecialOrder::init() {
    m_messages = std::make_unique<FakeMessages>();
    m_views = std::make_unique<RecordingWebViews>();
    m_handled.clear();
    log_in(u"B0001"_s, u"B0001"_s);
}

// Deferred deletes are run both before and after closing the current notice. Windows already
// scheduled for deletion go before current() is asked, and any deletion the close posts is run
// before the fake views and messages are reset.
void TestSpecialOrder::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Tbilgilendirme::current())
        Tbilgilendirme::current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_views.reset();
    m_messages.reset();
}

// Replacing the context with a default one drops every field a test changed. Logging in as "P01"
// sets plasiyermi and giris_kodu to P01, while "B0001" leaves both unset. The payment type set
// here is what the stored order's odeme_tipi and odeme_aciklamasi are later compared with.
void TestSpecialOrder::log_in(const QString& code, const QString& dealer) {
    UserContext& c = user_context();
    c = UserContext{};
    c.server_address = m_settings->iw();
    m_data->connect_to_server(code);
    QVERIFY(m_data->MyConnection1.connected());
    c.plasiyermi = code.startsWith(u'P');
    if (c.plasiyermi)
        c.giris_kodu = code;
    c.odeme_tipi1 = u"AÇIK HESAP"_s;
    // The dealer is opened by its artis read through the admin connection. The check after it
    // confirms the context now names the expected dealer.
    open_dealer(TestServer::dealer_artis(*m_admin, dealer), m_data->MyConnection1, c);
    QCOMPARE(c.cari_kodu, dealer);
}

// Counts every row of siparis through the admin connection, so tests compare counts before and
// after instead of absolute numbers.
int TestSpecialOrder::order_count() {
    Query q(*m_admin, u"select count(*) n from siparis"_s);
    q.open();
    return q.integer(u"n"_s);
}

// The window has no parent. The returned QPointer becomes null if the window is deleted, which the
// refusal test checks with isNull.
QPointer<Tbilgilendirme> TestSpecialOrder::open_notice(const OfferNotice& notice) {
    auto* w = new Tbilgilendirme;
    w->set_notice(notice);
    w->show();
    return w;
}

// client_price and client_vat are what the notice carries to the client. The last three columns
// are what the server must store from its own offer of 10.00 at 18 %: 3 × 10.00 = 30.00, 18 % of
// that is 5.40, total 35.40. For 1000 pieces the values are 10000.00, 1800.00 and 11800.00.
void TestSpecialOrder::order_is_priced_by_the_server_data() {
    QTest::addColumn<double>("client_price");
    QTest::addColumn<double>("client_vat");
    QTest::addColumn<bool>("forged_dealer");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<double>("yekun");
    QTest::newRow("3 x 10.00 at 18 %") << 10.00 << 18.0 << false << 3 << 30.00 << 5.40 << 35.40;
    QTest::newRow("forged client price") << 1.00 << 0.0 << false << 3 << 30.00 << 5.40 << 35.40;
    QTest::newRow("forged dealer data") << 10.00 << 18.0 << true << 3 << 30.00 << 5.40 << 35.40;
    QTest::newRow("most pieces") << 10.00 << 18.0 << false << 1000 << 10000.00 << 1800.00
                                 << 11800.00;
}

// With forged_dealer, the context claims B0002 with a made-up title, code and salesperson after
// logging in as B0001. The stored row must still carry B0001's artis and the values the cari table
// holds for it.
void TestSpecialOrder::order_is_priced_by_the_server() {
    QFETCH(double, client_price);
    QFETCH(double, client_vat);
    QFETCH(bool, forged_dealer);
    QFETCH(int, quantity);
    QFETCH(double, tutar);
    QFETCH(double, kdv);
    QFETCH(double, yekun);
    if (forged_dealer) {
        user_context().cari_kodu = u"B0002"_s;
        user_context().unvani = u"SAHTE ÜNVAN"_s;
        user_context().ozel_kod5 = u"SAHTE"_s;
        user_context().plasiyer_kodu = u"P03"_s;
    }
    OfferNotice notice = demo_notice();
    notice.ozel_fiyat = client_price;
    notice.kdv = client_vat;
    const int before = order_count();
    // Taken before the click; the stored tarih must fall within 60 seconds of it.
    const QDateTime sent_at = QDateTime::currentDateTime();

    QPointer<Tbilgilendirme> w = open_notice(notice);
    QSignalSpy finished(w.data(), &QDialog::finished);
    enter_quantity(*w, QString::number(quantity));
    // The answer is queued before the click because the confirmation question comes from the click
    // itself.
    m_messages->answer_next(true);
    QTest::mouseClick(w->siparis_gonder_button(), Qt::LeftButton);

    // Checked first, so a server refusal shows up as its message rather than only as a wrong row
    // count.
    QCOMPARE(m_handled, QStringList{});
    QCOMPARE(m_messages->take(), QStringList{u"soru: Göndermek İstediginizden Emin misiniz ?"_s});
    QCOMPARE(finished.count(), 1);  // the notice closed
    QCOMPARE(order_count(), before + 1);

    // The highest artis is the order just sent. Joining cari gives the dealer's stored title, code
    // and outside salesperson to compare the copied fields with.
    Query row(*m_admin,
              uR"(
        select s.*, c.unvani cari_unvani, c.ozel_kod5 cari_kod5, c.dis_plasiyer_kodu cari_dis
          from siparis s join cari c on c.artis = s.cari_artis
         order by s.artis desc limit 1)"_s);
    row.open();
    const int artis = row.integer(u"artis"_s);
    // The message is built from the stored artis; an artis of 42 would give "42 Nolu Sipariş
    // Gönderildi !".
    QCOMPARE(user_context().order_sent_message,
             QString::number(artis) + u" Nolu Sipariş Gönderildi !"_s);
    QCOMPARE(row.number(u"tutar"_s), tutar);
    QCOMPARE(row.number(u"ara_toplam"_s), tutar);
    QCOMPARE(row.number(u"kdv"_s), kdv);
    QCOMPARE(row.number(u"yekun"_s), yekun);
    QCOMPARE(row.number(u"iskonto"_s), 0.0);
    // The offer price is 10.00 even in the row where the notice claimed 1.00.
    QCOMPARE(row.number(u"ozel_siparis_fiyati"_s), 10.00);
    QCOMPARE(row.integer(u"ozel_siparis_miktari"_s), quantity);
    QCOMPARE(row.text(u"ozel_siparismi"_s), u"E"_s);
    QCOMPARE(row.text(u"ozel_siparis_kodu"_s), u"T0001"_s);
    QCOMPARE(row.text(u"ozel_siparis_stok_kodu"_s), u"FLT-1001"_s);
    QCOMPARE(row.text(u"ozel_siparis_urun_adi"_s), u"YAĞ FİLTRESİ"_s);
    QCOMPARE(row.integer(u"cari_artis"_s), TestServer::dealer_artis(*m_admin, u"B0001"_s));
    QCOMPARE(row.text(u"cari_kodu"_s), u"B0001"_s);
    QCOMPARE(row.text(u"unvani"_s), row.text(u"cari_unvani"_s));
    QCOMPARE(row.text(u"cari_ozel_kod5"_s), row.text(u"cari_kod5"_s));
    QCOMPARE(row.text(u"dis_plasiyer_kodu"_s), row.text(u"cari_dis"_s));
    QCOMPARE(row.text(u"aciklama"_s), u"Özel Sipariş>Mesaj Kodu:T0001"_s);
    QCOMPARE(row.text(u"odeme_tipi"_s), u"AÇIK HESAP"_s);
    QCOMPARE(row.text(u"odeme_aciklamasi"_s), u"AÇIK HESAP"_s);
    // H because the B0001 login is not a salesperson's.
    QCOMPARE(row.text(u"plasiyermi_gonderdi"_s), u"H"_s);
    QVERIFY(qAbs(row.value(u"tarih"_s).toDateTime().secsTo(sent_at)) < 60);
}

// `shown` lists every message in order. Answering no stops after the question. Quantity 0 or an
// empty field passes the question and is then refused with the quantity message, so the question
// comes before the quantity check.
void TestSpecialOrder::nothing_is_sent_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    const QString asked = u"soru: Göndermek İstediginizden Emin misiniz ?"_s;
    QTest::newRow("no to the question") << false << u"3"_s << QStringList{asked};
    QTest::newRow("quantity 0") << true << u"0"_s
                                << QStringList{asked, u"bilgi: Miktar Belirtiniz !"_s};
    QTest::newRow("quantity cleared")
        << true << QString() << QStringList{asked, u"bilgi: Miktar Belirtiniz !"_s};
}

// Each row must leave the order count unchanged, leave the window open and leave the sent message
// empty.
void TestSpecialOrder::nothing_is_sent() {
    QFETCH(bool, answer);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    const int before = order_count();
    QPointer<Tbilgilendirme> w = open_notice(demo_notice());
    QSignalSpy finished(w.data(), &QDialog::finished);
    enter_quantity(*w, typed);
    m_messages->answer_next(answer);
    QTest::mouseClick(w->siparis_gonder_button(), Qt::LeftButton);
    QCOMPARE(m_messages->take(), shown);
    QCOMPARE(order_count(), before);
    QCOMPARE(finished.count(), 0);
    QVERIFY(user_context().order_sent_message.isEmpty());
}

// T0102 belongs to B0002. T0103 ended an hour ago. T0104 has islem_tipi 2 and no price. T9999 was
// never inserted. The last row claims B0002 in the context for T0105, a notice meant for every
// dealer, while the session is still B0001's.
void TestSpecialOrder::refused_order_leaves_the_notice_open_data() {
    QTest::addColumn<QString>("kodu");
    QTest::addColumn<QString>("dealer");  // the dealer the context claims
    QTest::addColumn<QString>("refusal");
    QTest::newRow("another dealer's notice")
        << u"T0102"_s << u"B0001"_s << u"Özel sipariş teklifi bulunamadı ya da süresi doldu !"_s;
    QTest::newRow("expired notice")
        << u"T0103"_s << u"B0001"_s << u"Özel sipariş teklifi bulunamadı ya da süresi doldu !"_s;
    QTest::newRow("notice without an offer")
        << u"T0104"_s << u"B0001"_s << u"Özel sipariş teklifi bulunamadı ya da süresi doldu !"_s;
    QTest::newRow("unknown notice")
        << u"T9999"_s << u"B0001"_s << u"Özel sipariş teklifi bulunamadı ya da süresi doldu !"_s;
    QTest::newRow("a dealer the session may not act for")
        << u"T0105"_s << u"B0002"_s << u"Bu cari adına sipariş verme yetkiniz yok !"_s;
}

// Only cari_artis is overwritten. The refusal must reach the process-wide handler exactly once,
// and the window must stay neither finished nor deleted.
void TestSpecialOrder::refused_order_leaves_the_notice_open() {
    QFETCH(QString, kodu);
    QFETCH(QString, dealer);
    QFETCH(QString, refusal);
    user_context().cari_artis = TestServer::dealer_artis(*m_admin, dealer);
    const int before = order_count();
    QPointer<Tbilgilendirme> w = open_notice(demo_notice(kodu));
    QSignalSpy finished(w.data(), &QDialog::finished);
    enter_quantity(*w, u"2"_s);
    m_messages->answer_next(true);
    // Clicked as a user clicks: the error leaves the handler and reaches the process-wide
    // error handler through the event loop.
    QTest::mouseClick(w->siparis_gonder_button(), Qt::LeftButton);
    QCOMPARE(m_handled, QStringList{refusal});
    QCOMPARE(finished.count(), 0);
    QVERIFY(!w.isNull());
    QVERIFY(user_context().order_sent_message.isEmpty());
    QCOMPARE(order_count(), before);
}

// After the P01 login the context is changed to claim P02 as the sender. The stored row must name
// P01. T0105 is 7.5 at 8 %: 2 × 7.5 = 15.00, 8 % gives 1.20, total 16.20.
void TestSpecialOrder::salesperson_order_is_marked_as_his() {
    log_in(u"P01"_s, u"B0001"_s);
    // Whatever the client claims about the sender, the session decides.
    user_context().giris_kodu = u"P02"_s;
    QPointer<Tbilgilendirme> w = open_notice(demo_notice(u"T0105"_s));
    enter_quantity(*w, u"2"_s);
    m_messages->answer_next(true);
    QTest::mouseClick(w->siparis_gonder_button(), Qt::LeftButton);
    QCOMPARE(m_handled, QStringList{});
    Query row(*m_admin, u"select * from siparis order by artis desc limit 1"_s);
    row.open();
    QCOMPARE(user_context().order_sent_message,
             row.text(u"artis"_s) + u" Nolu Sipariş Gönderildi !"_s);
    QCOMPARE(row.text(u"plasiyermi_gonderdi"_s), u"E"_s);
    QCOMPARE(row.text(u"giris_plasiyer_kodu"_s), u"P01"_s);
    QCOMPARE(row.text(u"cari_kodu"_s), u"B0001"_s);
    QCOMPARE(row.number(u"tutar"_s), 15.00);
    QCOMPARE(row.number(u"kdv"_s), 1.20);
    QCOMPARE(row.number(u"yekun"_s), 16.20);
}

// Each statement goes straight to the client's own connection, skipping the notice window.
// `number` is the server error number expected, and `refusal` is text the error message must
// contain. The rows cover a non-special order, a row claiming yordam_kaydi, an insert without
// ozel_siparis_miktari, and reading siparis.
void TestSpecialOrder::client_cannot_write_orders_around_the_checks_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("an order that is not from a notice")
        << u"insert into siparis(cari_artis,tarih,ozel_siparismi,tutar,yekun) values(:d_cari_artis,now(),'H',1,1)"_s
        << 1644 << u"Sipariş yalnızca sipariş gönderme ile kaydedilebilir !"_s;
    QTest::newRow("posing as a server routine")
        << u"insert into siparis(cari_artis,tarih,ozel_siparismi,ozel_siparis_kodu,ozel_siparis_miktari,yordam_kaydi) values(:d_cari_artis,now(),'E','T0001',1,'E')"_s
        << 1143 << u"yordam_kaydi"_s;
    QTest::newRow("no quantity")
        << u"insert into siparis(cari_artis,tarih,ozel_siparismi,ozel_siparis_kodu) values(:d_cari_artis,now(),'E','T0001')"_s
        << 1644 << u"Miktar Belirtiniz !"_s;
    QTest::newRow("reading the orders")
        << u"select * from siparis where cari_artis=:d_cari_artis"_s << 1142 << u"siparis"_s;
}

// The bound dealer is the session's own B0001, so a refusal cannot be explained by acting for
// another dealer. Selects are opened and the rest executed. QFAIL is reached only when no DbError
// is thrown, and the count is checked afterwards as well.
void TestSpecialOrder::client_cannot_write_orders_around_the_checks() {
    QFETCH(QString, sql);
    QFETCH(int, number);
    QFETCH(QString, refusal);
    const int before = order_count();
    Query q(m_data->MyConnection1, sql);
    q.bind(u"d_cari_artis"_s, TestServer::dealer_artis(*m_admin, u"B0001"_s));
    try {
        sql.startsWith(u"select"_s) ? q.open() : q.exec();
        QFAIL("the server accepted it");
    } catch (const DbError& e) {
        QCOMPARE(e.number(), number);
        QVERIFY2(e.message().contains(refusal), qPrintable(e.message()));
    }
    QCOMPARE(order_count(), before);
}

// With the settings rows, the dialog navigates exactly once, to the agreement page. With ayarlar
// emptied, it navigates nowhere but must still open.
void TestSpecialOrder::agreement_dialog_data() {
    QTest::addColumn<bool>("settings_row");
    QTest::addColumn<QList<QUrl>>("navigated");
    QTest::newRow("agreement address")
        << true << QList<QUrl>{QUrl(u"http://127.0.0.1:82/sozlesme.html"_s)};
    QTest::newRow("no settings row") << false << QList<QUrl>{};
}

// The table is copied and emptied for the second row, then restored right after ask_agreement
// returns and before any check. A failing QVERIFY returns early and would otherwise leave ayarlar
// empty for the rest of the suite.
void TestSpecialOrder::agreement_dialog() {
    QFETCH(bool, settings_row);
    QFETCH(QList<QUrl>, navigated);
    if (!settings_row) {
        Query(*m_admin, u"create table ayarlar_yedek as select * from ayarlar"_s).exec();
        Query(*m_admin, u"delete from ayarlar"_s).exec();
    }
    QSize size;
    bool browser_shown = false;
    QList<QUrl> seen;
    // A zero-delay timer runs once the dialog's own event loop is running. If no modal Tdiyalog is
    // active, the captured values keep their defaults and the checks below fail. The Space key on
    // the dialog must end it with a true answer.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<Tdiyalog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        size = dialog->size();
        browser_shown = dialog->browser() && dialog->browser()->isVisible();
        seen = m_views->navigated();  // the views go with the dialog
        QTest::keyClick(dialog, Qt::Key_Space);
    });
    const bool answer = Tdiyalog::ask_agreement();
    if (!settings_row) {
        Query(*m_admin, u"insert into ayarlar select * from ayarlar_yedek"_s).exec();
        Query(*m_admin, u"drop table ayarlar_yedek"_s).exec();
    }
    QVERIFY(answer);
    // The size is the same whether or not the settings row exists.
    QCOMPARE(size, QSize(850, 500));
    QVERIFY(browser_shown);
    QCOMPARE(seen, navigated);
    QCOMPARE(m_handled, QStringList{});
}

// The application object is created before the test object and lives through the whole qExec run,
// which calls initTestCase, then init, each test and cleanup per test.
int main(int argc, char** argv) {
    KoraApplication app(argc, argv);
    TestSpecialOrder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_special_order.moc"
