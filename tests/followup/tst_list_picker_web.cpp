// SPDX-License-Identifier: MIT
// The list picker and the report window with the real browser, offscreen, against the demo
// report site on a fresh database: what the user sees when he types letters and clicks an
// item of a pick list.
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "app/user_context.h"
#include "followup/listeler.h"
#include "followup/report_window.h"
#include "followup/server_report_source.h"
#include "followup/stok_analizi.h"
#include "platform/connection.h"
#include "platform/query.h"
#include "platform/web_engine_view.h"
#include "support/test_server.h"
#include "support/test_site.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;
using kora::test::TestSite;

namespace {

// Runs `script` in the page of `view` and waits for its answer.
QVariant page_answer(WebView* view, const QString& script) {
    QVariant answer;
    bool done = false;
    // The script's result arrives through this callback from the event loop, which qWaitFor below
    // keeps running until done is set.
    view->run_script(script, [&](const QVariant& v) {
        answer = v;
        done = true;
    });
    // On a timeout only a warning is printed and the invalid QVariant comes back, which list_items
    // turns into an empty list, so QTRY callers simply try again.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the page gave no answer to a script");
    return answer;
}

// The items the list frame of a pick list page shows.
QStringList list_items(WebView* view) {
    // The list sits in the page's second frame (index 1); the script returns the text of each link
    // there, or an empty array while that frame has no document yet.
    return page_answer(view,
                       uR"((function () {
            var d = window.frames[1] && window.frames[1].document;
            if (!d) return [];
            return Array.from(d.querySelectorAll('a')).map(function (a) {
                return a.textContent; });
        })())"_s)
        .toStringList();
}

// One key event with Qt::Key_unknown and the text, so the character reaches the page even when it
// has no Qt key code of its own.
void type_text(QWidget* w, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

}  // namespace

// Each test opens a window with a real browser against the demo site; initTestCase supplies the
// database, the dealer session and the user context they all share.
class TestListPickerWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void picker_filters_by_letters_and_returns_the_clicked_item();
    void picker_closed_with_esc_returns_nothing();
    void modeless_report_window_gains_minimise_after_its_page_has_loaded();

private:
    Tlisteler* open_supplier_list();

    std::unique_ptr<TestSite> m_site;
    // The dealer's connection behind every report source the factory makes; cleanupTestCase clears
    // the factory before destroying it.
    std::unique_ptr<Connection> m_session;
    QTemporaryDir m_dir;
    // Site address, always ending in a slash so page names can be appended as in the URL checks.
    QString m_base;
    // B0001's web code, read once from the cari table and put into both the user context and the
    // expected picker URL.
    QString m_web_cari_kodu;
};

void TestListPickerWeb::initTestCase() {
    const QString db = TestServer::suite_database();
    TestServer::create_database(db);
    m_site = std::make_unique<TestSite>(db);
    m_base = QUrl(m_site->url()).toString();
    if (!m_base.endsWith(u'/'))
        m_base += u'/';

    {
        auto admin = TestServer::admin(db);
        Query q(*admin, u"select web_cari_kodu from cari where cari_kodu='B0001'"_s);
        q.open();
        QVERIFY(!q.is_empty());
        m_web_cari_kodu = q.text(u"web_cari_kodu"_s);
    }
    // The windows ask the server for their codes as dealer B0001 would.
    m_session = std::make_unique<Connection>(u"bayi"_s);
    m_session->settings() = TestServer::user_settings(u"B0001"_s, db);
    m_session->connect();
    set_report_source_factory(
        [this] { return std::make_unique<ServerReportSource>(*m_session, m_dir.path()); });

    UserContext c;
    c.web_base_url = m_base;
    c.cari_artis = 1;
    c.cari_kodu = u"B0001"_s;
    c.web_cari_kodu = m_web_cari_kodu;
    user_context() = c;

    WebEngineView::install();
}

void TestListPickerWeb::cleanupTestCase() {
    // The factories go first so nothing made from them afterwards can reach the session or site
    // that are destroyed next.
    set_report_source_factory(nullptr);
    set_web_view_factory(nullptr);
    m_session.reset();
    m_site.reset();
}

void TestListPickerWeb::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // Widgets closed above may be queued for deleteLater; delivering those events now removes
    // them, so the next test's walk over top-level widgets meets no leftover window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Tlisteler* TestListPickerWeb::open_supplier_list() {
    // Cleared first so a value picked in an earlier test cannot pass for this picker's result.
    picked_value().clear();
    auto* picker = new Tlisteler;
    picker->setWindowTitle(u"Tedarikçiler"_s);
    picker->set_list_kind(u"Tedarikci"_s);
    // open() shows the dialog window-modal and returns at once, so the test keeps running while
    // the page loads; cleanup closes the dialog later.
    picker->open();
    return picker;
}

void TestListPickerWeb::picker_filters_by_letters_and_returns_the_clicked_item() {
    Tlisteler* picker = open_supplier_list();
    WebView* view = picker->browser();
    QSignalSpy loads(view, &WebView::load_finished);
    QSignalSpy finished(picker, &QDialog::finished);

    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, 20000);
    QCOMPARE(view->url(),
             QUrl(m_base + u"tedarikci_listesi.aspx?kod="_s + m_web_cari_kodu + u"&key=tumu"_s));
    QTRY_VERIFY(list_items(view).contains(u"BOSCH"_s));
    QCOMPARE(page_answer(view, hidden1_script()), QVariant(u"bos"_s));
    // Two polling intervals give the picker at least one look at the page; finished staying at 0
    // shows that the untouched page does not end the dialog.
    QTest::qWait(2 * Tlisteler::poll_interval_ms);
    QCOMPARE(finished.size(), 0);

    // "k" anywhere in the window: the list again, from K.
    QTest::keyClick(view, Qt::Key_K);
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 20000);
    // The letter comes back upper-case in the key parameter, and the page is loaded anew with it.
    QCOMPARE(QUrlQuery(view->url()).queryItemValue(u"key"_s), u"K"_s);
    const QStringList from_k = list_items(view);
    QVERIFY(from_k.contains(u"KYB"_s));
    QVERIFY(!from_k.contains(u"BOSCH"_s));

    // A Turkish letter filters nothing.
    type_text(view, u"ş"_s);
    QTest::qWait(500);
    // Still two loads and the key still K: the Turkish letter neither reloads the page nor changes
    // the filter.
    QCOMPARE(loads.size(), 2);
    QCOMPARE(picker->list_key(), u"K"_s);

    // The user clicks the first item: the page comes back with it and the picker closes.
    const QString item = page_answer(view,
                                     uR"((function () {
            var a = window.frames[1].document.querySelector('a');
            a.click();
            return a.textContent; })())"_s)
                             .toString();
    QVERIFY(from_k.contains(item));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().first(), QVariant(int(QDialog::Accepted)));
    QCOMPARE(picked_value(), item);
}

void TestListPickerWeb::picker_closed_with_esc_returns_nothing() {
    Tlisteler* picker = open_supplier_list();
    WebView* view = picker->browser();
    QSignalSpy loads(view, &WebView::load_finished);
    QSignalSpy finished(picker, &QDialog::finished);
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, 20000);

    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first(), QVariant(int(QDialog::Rejected)));
    // picked_value was cleared by open_supplier_list, so an empty value shows Escape picked
    // nothing.
    QCOMPARE(picked_value(), QString());
}

void TestListPickerWeb::modeless_report_window_gains_minimise_after_its_page_has_loaded() {
    open_report_window({u"Doviz"_s, u"Merkez Bankası Döviz Kurları"_s, {}, 0, 0, false});
    Tstok_analizi* window = nullptr;
    // The report window is not returned by open_report_window, so it is found among the top-level
    // widgets; if there were several, the last one found is used.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<Tstok_analizi*>(w))
            window = r;
    }
    QVERIFY(window);
    QSignalSpy loads(window->browser(), &WebView::load_finished);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, 20000);
    // True is load_finished's success argument, so a failed page load would not count.
    QCOMPARE(loads.first().first(), QVariant(true));
    QCOMPARE(window->browser()->url(), QUrl(m_base + u"merkez_bankasi_doviz_kurlari.aspx"_s));
    QTRY_VERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Changing window flags in Qt hides a widget until it is shown again, so this checks the
    // window reappeared after gaining the button.
    QVERIFY(window->isVisible());
}

int main(int argc, char** argv) {
    // QtWebEngine needs it before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestListPickerWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_list_picker_web.moc"
