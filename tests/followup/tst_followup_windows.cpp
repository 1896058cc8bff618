// SPDX-License-Identifier: MIT
// The report window, the list picker and the two analysis commands as their openers use
// them, with recording browsers and a report source without a server.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/user_context.h"
#include "followup/analysis_commands.h"
#include "followup/fake_report_source.h"
#include "followup/listeler.h"
#include "followup/report_window.h"
#include "followup/stok_analizi.h"
#include "support/recording_web_view.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeReportSource;
using kora::test::RecordingWebView;
using kora::test::RecordingWebViews;

namespace {

// Same base and dealer fields as the address tests, so the expected addresses read alike.
const QString B = u"http://10.0.0.5:82/"_s;

// Only visible report windows are counted, so a closed window waiting for deletion is left out.
// The order follows topLevelWidgets().
QList<Tstok_analizi*> report_windows() {
    QList<Tstok_analizi*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<Tstok_analizi*>(w); r && r->isVisible())
            out.append(r);
    }
    return out;
}

// Returns null when the browser is not a recording view. The tests call it unchecked, so they rely
// on every window holding a recording view.
RecordingWebView* view_of(const Tstok_analizi* w) {
    return qobject_cast<RecordingWebView*>(w->browser());
}

// The minimise button is what a modeless window gains once its page has loaded.
bool has_minimise(const QWidget* w) {
    return w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

// Drains deferred deletions so a window that closed is really gone.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `act` on the picker once the opener's exec() has shown it and the picker has asked for
// its first page. Whatever `act` leaves open is rejected, so a failing expectation cannot
// hang the test.
void on_picker(std::function<void(Tlisteler*, RecordingWebView*)> act) {
    // A zero timer fires inside the event loop of the opener's exec(), which does not return until
    // the picker closes.
    QTimer::singleShot(0, qApp, [act] {
        auto* picker = qobject_cast<Tlisteler*>(QApplication::activeModalWidget());
        if (!picker)
            return;
        // act may close the picker, and a closed dialog may be deleted. The QPointer lets the
        // reject below skip a dialog that is gone.
        QPointer<Tlisteler> guard(picker);
        auto* view = qobject_cast<RecordingWebView*>(picker->browser());
        // A non-empty list_key means the first page was requested. After the wait times out, act
        // still runs, with a warning.
        if (!QTest::qWaitFor([picker] { return !picker->list_key().isEmpty(); }))
            QWARN("the picker never asked for its first page");
        act(picker, view);
        if (auto* open = qobject_cast<QDialog*>(guard.data()); open && open->isVisible())
            open->reject();
    });
}

// Sends the text with Key_unknown, so characters that have no Qt key, such as ş or ı, can still be
// typed.
void type_text(QWidget* w, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

}  // namespace

class TestFollowupWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modeless_window_gains_minimise_after_its_page_has_loaded();
    void a_window_whose_page_never_loads_keeps_its_buttons();
    void modal_window_blocks_and_never_gains_minimise();
    void request_fields_reach_the_page_data();
    void request_fields_reach_the_page();
    void print_and_find_act_on_the_windows_page();
    void a_recording_opener_replaces_the_window();
    void stock_analysis_opens_the_focused_product();
    void customer_analysis_is_for_salespeople_only();

    void picker_opens_the_list_and_filters_by_letters();
    void picker_returns_the_item_the_page_reports();
    void picker_closed_with_esc_returns_nothing();
    void picker_of_an_unknown_list_navigates_nowhere();

private:
    // Made afresh in init(). Its navigated() gives the addresses loaded by the views, for tests
    // that never look up a window.
    std::unique_ptr<RecordingWebViews> m_views;
    FakeReportSource* m_source = nullptr;  // of the window created last
};

void TestFollowupWindows::init() {
    // Each test starts with fresh views, a factory that remembers the latest source, dealer B0007
    // as the user and no earlier pick.
    m_views = std::make_unique<RecordingWebViews>();
    set_report_source_factory([this] {
        auto source = std::make_unique<FakeReportSource>();
        m_source = source.get();
        return source;
    });
    UserContext c;
    c.web_base_url = B;
    c.cari_artis = 7;
    c.cari_kodu = u"B0007"_s;
    c.web_cari_kodu = u"W0007"_s;
    c.paket_cari_id = 70;
    c.terminal_no = 3;
    user_context() = c;
    // picked_value() persists between calls, so a pick from one test would otherwise show up in
    // the next.
    picked_value().clear();
}

void TestFollowupWindows::cleanup() {
    // Closes every top-level window and drains the deletions before checking that no report window
    // is left. It then removes the openers and the factory, which init() sets again.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    settle();
    QVERIFY(report_windows().isEmpty());
    set_report_window_opener(nullptr);
    set_customer_window_opener(nullptr);
    set_report_source_factory(nullptr);
    m_source = nullptr;
    m_views.reset();
}

void TestFollowupWindows::modeless_window_gains_minimise_after_its_page_has_loaded() {
    // The request fields are key, caption, value, year, month and modal.
    open_report_window({u"Doviz"_s, u"Merkez Bankası Döviz Kurları"_s, {}, 0, 0, false});

    const auto windows = report_windows();
    QCOMPARE(windows.size(), 1);
    Tstok_analizi* w = windows.first();
    // A window of its own, with its own task-bar entry, not owned by any other window.
    QVERIFY(w->isWindow());
    QCOMPARE(w->parentWidget(), nullptr);
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QCOMPARE(w->windowTitle(), u"Merkez Bankası Döviz Kurları"_s);
    QCOMPARE(view_of(w)->m_navigated,
             QList<QUrl>{QUrl(B + u"merkez_bankasi_doviz_kurlari.aspx"_s)});
    QVERIFY(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    // No minimise button while the page is still loading.
    QVERIFY(!has_minimise(w));

    // QTRY_VERIFY spins the event loop until the load is handled and the flag appears.
    QTRY_VERIFY(has_minimise(w));
    QVERIFY(w->isVisible());
    // The page is loaded once; showing the window again does not reload it.
    QCOMPARE(view_of(w)->m_navigated.size(), 1);
}

void TestFollowupWindows::a_window_whose_page_never_loads_keeps_its_buttons() {
    // No settings row on the server: the bank accounts page stays blank, nothing loads.
    set_report_source_factory([] {
        auto source = std::make_unique<FakeReportSource>();
        source->m_answers = false;
        return source;
    });
    open_report_window({u"Banka Hesap Numaraları"_s, u"Banka Hesap Numaraları"_s, {}, 0, 0, false});
    const auto windows = report_windows();
    QCOMPARE(windows.size(), 1);
    // Gives a started load time to be handled, so its absence means none was started.
    QTest::qWait(50);
    QCOMPARE(view_of(windows.first())->m_navigated, QList<QUrl>());
    QVERIFY(!has_minimise(windows.first()));
}

void TestFollowupWindows::modal_window_blocks_and_never_gains_minimise() {
    bool seen = false;
    Qt::WindowModality modality = Qt::NonModal;
    QList<QUrl> navigated;
    bool minimise = true;
    // open_report_window blocks for a modal window. The checks therefore run from a timer inside
    // its loop and store their findings for after it returns.
    QTimer::singleShot(0, qApp, [&] {
        const auto windows = report_windows();
        if (windows.size() != 1)
            return;
        Tstok_analizi* w = windows.first();
        QTest::qWait(50);  // the load has been handled
        seen = true;
        modality = w->windowModality();
        navigated = view_of(w)->m_navigated;
        minimise = has_minimise(w);
        // Closing ends the modal loop and lets open_report_window return.
        w->close();
    });
    open_report_window({u"Çek Listesi"_s, u"Çek Listesi"_s, {}, 0, 0, true});

    // Back here only after the window has closed.
    QVERIFY(seen);
    QCOMPARE(modality, Qt::ApplicationModal);
    // cari=c70 because Çek Listesi encodes paket_cari_id.
    QCOMPARE(navigated, QList<QUrl>{QUrl(B + u"cek.aspx?cari=c70"_s)});
    QVERIFY(!minimise);
    settle();
    QVERIFY(report_windows().isEmpty());
}

void TestFollowupWindows::request_fields_reach_the_page_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("address");
    QTest::newRow("value") << u"Stok Eski"_s << u"4711"_s << 0 << 0
                           << B + u"stok_eski_numaralar.aspx?kod=c4711"_s;
    QTest::newRow("period") << u"Mutabakat"_s << QString() << 2024 << 11
                            << B + u"mutabakat.aspx?kod=cB0007&yil=2024&ay=11"_s;
    QTest::newRow("payment site")
        << u"Sanal Pos"_s << QString() << 0 << 0
        << u"https://odeme.example.com.tr/payment/LogOn/korapos/1/B0007"_s;
    // An unknown key drops the value 4711 and opens stock analysis with an empty stock code.
    QTest::newRow("unknown key") << u"Odeme Analizi"_s << u"4711"_s << 0 << 0
                                 << B + u"Stok_analiz.aspx?cari_kod=W0007&stok_kod="_s;
}

void TestFollowupWindows::request_fields_reach_the_page() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, address);
    open_report_window({key, key, value, year, month, false});
    // Read from the shared recorder, so the window itself never has to be found.
    QCOMPARE(m_views->navigated(), QList<QUrl>{QUrl(address)});
}

void TestFollowupWindows::print_and_find_act_on_the_windows_page() {
    open_report_window({u"Doviz"_s, u"Döviz"_s, {}, 0, 0, false});
    open_report_window({u"Çek Listesi"_s, u"Çek"_s, {}, 0, 0, false});
    const auto windows = report_windows();
    QCOMPARE(windows.size(), 2);
    // The order of top-level windows is not fixed, so the window is told apart by its caption.
    Tstok_analizi* w = windows.first()->windowTitle() == u"Çek" ? windows.first() : windows.last();
    Tstok_analizi* other = w == windows.first() ? windows.last() : windows.first();

    auto* yazdir = w->findChild<QPushButton*>(u"yazdir"_s);
    auto* ara_bul = w->findChild<QPushButton*>(u"ara_bul"_s);
    QVERIFY(yazdir && ara_bul);
    QCOMPARE(yazdir->text(), u"Yazdır"_s);
    QCOMPARE(ara_bul->text(), u"Ara Bul"_s);

    QTest::mouseClick(yazdir, Qt::LeftButton);
    QCOMPARE(view_of(w)->m_previews, 1);

    QTest::mouseClick(ara_bul, Qt::LeftButton);
    auto* aranan = w->findChild<QLineEdit*>(u"aranan"_s);
    QVERIFY(aranan && aranan->isVisible());
    QTest::keyClicks(aranan, u"kur"_s);
    QTest::keyClick(aranan, Qt::Key_Return);
    // Each Return searches again with the same text, so two searches are recorded.
    QTest::keyClick(aranan, Qt::Key_Return);
    QCOMPARE(view_of(w)->m_found, (QStringList{u"kur"_s, u"kur"_s}));

    // Print and find must not reach the other window's view.
    QCOMPARE(view_of(other)->m_previews, 0);
    QCOMPARE(view_of(other)->m_found, QStringList());
}

void TestFollowupWindows::a_recording_opener_replaces_the_window() {
    QList<ReportRequest> requests;
    // With an opener set, the request goes to it unchanged, and no window or navigation is made.
    set_report_window_opener([&](const ReportRequest& r) { requests.append(r); });
    open_report_window({u"Doviz"_s, u"Döviz"_s, u"5"_s, 2024, 1, true});
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().key, u"Doviz"_s);
    QVERIFY(requests.first().modal);
    QVERIFY(report_windows().isEmpty());
    QCOMPARE(m_views->navigated(), QList<QUrl>());
}

void TestFollowupWindows::stock_analysis_opens_the_focused_product() {
    open_stock_analysis(std::nullopt);  // result closed or empty
    QVERIFY(report_windows().isEmpty());

    open_stock_analysis(u"FLT-1001"_s);
    const auto windows = report_windows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), u"Stok Analizi"_s);
    QCOMPARE(windows.first()->windowModality(), Qt::NonModal);
    QCOMPARE(m_views->navigated(),
             QList<QUrl>{QUrl(B + u"Stok_analiz.aspx?cari_kod=W0007&stok_kod=FLT-1001"_s)});
    QTest::qWait(50);
    QVERIFY(!has_minimise(windows.first()));
}

void TestFollowupWindows::customer_analysis_is_for_salespeople_only() {
    UserContext salesperson = user_context();
    salesperson.plasiyermi = true;
    open_customer_analysis(salesperson);  // no customer window yet: nothing, and no failure

    int opened = 0;
    set_customer_window_opener([&] { ++opened; });
    // A dealer context never reaches the opener. The salesperson context calls it once.
    open_customer_analysis(user_context());
    QCOMPARE(opened, 0);
    open_customer_analysis(salesperson);
    QCOMPARE(opened, 1);
}

void TestFollowupWindows::picker_opens_the_list_and_filters_by_letters() {
    QList<QUrl> navigated;
    bool bekle_hidden = false;
    on_picker([&](Tlisteler* picker, RecordingWebView* view) {
        bekle_hidden = !picker->findChild<QWidget*>(u"bekle"_s)->isVisible();
        // Keys reach the window wherever the focus is inside it, the page included.
        QTest::keyClick(view, Qt::Key_K);
        // K and Shift+B each load a page. ş, ı, 1 and Ctrl+M are not list keys and load nothing,
        // so three pages load in all, the first being tumu.
        type_text(view, u"ş"_s);
        type_text(view, u"ı"_s);
        QTest::keyClick(view, Qt::Key_1);
        QTest::keyClick(view, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(picker, Qt::Key_B, Qt::ShiftModifier);
        navigated = view->m_navigated;
    });
    // Empty, because act ends without a pick and the leftover picker is rejected.
    const QString picked = pick_from_list(u"Tedarikçiler"_s, {u"Tedarikci"_s, {}, {}});

    QVERIFY(picked.isEmpty());
    QCOMPARE(navigated, (QList<QUrl>{QUrl(B + u"tedarikci_listesi.aspx?kod=W0007&key=tumu"_s),
                                     QUrl(B + u"tedarikci_listesi.aspx?kod=W0007&key=K"_s),
                                     QUrl(B + u"tedarikci_listesi.aspx?kod=W0007&key=B"_s)}));
    QVERIFY(bekle_hidden);  // hidden again once the page has loaded
}

void TestFollowupWindows::picker_returns_the_item_the_page_reports() {
    bool still_open_while_bos = false;
    QList<QUrl> navigated;
    QString caption;
    Qt::WindowFlags flags;
    QSize size;
    on_picker([&](Tlisteler* picker, RecordingWebView* view) {
        caption = picker->windowTitle();
        flags = picker->windowFlags();
        size = picker->size();
        // m_script_answer is what the page returns when the picker polls its field. While it is
        // bos, the picker stays open.
        view->m_script_answer = u"bos"_s;
        QTest::qWait(3 * Tlisteler::poll_interval_ms);
        still_open_while_bos = picker->isVisible();
        // The user clicks an item: the page's field now holds it.
        view->m_script_answer = u"FREN SİSTEMİ"_s;
        // A later poll sees the item, so the picker closes and exec() hands it back.
        QTest::qWait(3 * Tlisteler::poll_interval_ms);
        navigated = view->m_navigated;
    });
    // Set before the pick to show that it gets overwritten.
    picked_value() = u"earlier pick"_s;
    // Start key f makes the first page F instead of tumu.
    const QString picked =
        pick_from_list(u"Ana Ürün Grupları"_s, {u"Ana Urun Grubu"_s, {}, {}}, u"f"_s);

    QVERIFY(still_open_while_bos);
    QCOMPARE(picked, u"FREN SİSTEMİ"_s);
    QCOMPARE(picked_value(), u"FREN SİSTEMİ"_s);
    QCOMPARE(caption, u"Ana Ürün Grupları"_s);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(size, QSize(947, 415));
    QCOMPARE(navigated, QList<QUrl>{QUrl(B + u"ana_urun_grup_listesi.aspx?kod=W0007&key=F"_s)});
}

void TestFollowupWindows::picker_closed_with_esc_returns_nothing() {
    bool closed = false;
    on_picker([&](Tlisteler* picker, RecordingWebView* view) {
        QPointer<Tlisteler> guard(picker);
        QTest::keyClick(view, Qt::Key_Escape);
        const auto* open = qobject_cast<QDialog*>(guard.data());
        closed = !open || !open->isVisible();
    });
    picked_value() = u"earlier pick"_s;
    QCOMPARE(pick_from_list(u"Araçlar"_s, {u"Arac"_s, {}, {}}), QString());
    QVERIFY(closed);
    // Esc also clears the stored pick.
    QCOMPARE(picked_value(), QString());
}

void TestFollowupWindows::picker_of_an_unknown_list_navigates_nowhere() {
    // Starts non-empty, so an empty result proves act ran and that no navigation happened.
    QList<QUrl> navigated{QUrl(u"about:blank"_s)};
    on_picker([&](Tlisteler* picker, RecordingWebView* view) {
        // Even a valid letter loads nothing for a kind that has no address.
        QTest::keyClick(picker, Qt::Key_A);
        navigated = view->m_navigated;
    });
    QCOMPARE(pick_from_list(u"Markalar"_s, {u"Marka"_s, {}, {}}), QString());
    QCOMPARE(navigated, QList<QUrl>());
}

QTEST_MAIN(TestFollowupWindows)
#include "tst_followup_windows.moc"
