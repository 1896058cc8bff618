// SPDX-License-Identifier: MIT
// The main window against the private server, as a dealer and a salesperson meet it: the
// creation and first show, the pages it loads with the server's real web codes, its buttons,
// menus and keys, the hidden entries, the report page buttons and the ways it will not close.
// Browsers record what they are asked to load; the parts that fill the pages later are
// recorders installed through the shell hooks.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include "app/data.h"
#include "app/dealer_opening.h"
#include "app/shared_routines.h"
#include "app/user_context.h"
#include "followup/analysis_commands.h"
#include "followup/report_window.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "platform/settings.h"
#include "platform/web_code.h"
#include "shell/embedded_report_page.h"
#include "shell/fiyat_ogrenme.h"
#include "shell/main_window_queries.h"
#include "shell/prg_cikma.h"
#include "shell/right_click_filter.h"
#include "shell/shell_hooks.h"
#include "shell/waiting_frame.h"
#include "support/fake_messages.h"
#include "support/fake_remote_config.h"
#include "support/recording_web_view.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeMessages;
using kora::test::FakeRemoteConfig;
using kora::test::RecordingWebView;
using kora::test::RecordingWebViews;
using kora::test::TestServer;

namespace {

// Every expected report-site address starts with this base. log_in writes it into the context as
// web_base_url.
const QString base = u"http://127.0.0.1:18282/"_s;
// Opening messages as FakeMessages records them, with their "bilgi: " prefix, for the two demo
// dealers that have one.
const QString opening_b0001 =
    u"bilgi: Sayın bayimiz, Haziran ayı kampanyalarımız başlamıştır. İyi çalışmalar dileriz."_s;
const QString opening_b0002 =
    u"bilgi: Sayın bayimiz, lütfen bekleyen cari hesap mutabakatınızı onaylayınız."_s;

// Flattens a request to key|caption|flag so a data row can state it as one string. For example, a
// modal request gives Mutabakat|Mutabakat|E.
QString shown(const ReportRequest& r) {
    return u"%1|%2|%3"_s.arg(r.key, r.caption, flag_of(r.modal));
}

// A widget standing for the part of a browser that receives the mouse.
class ClickTarget final : public QWidget {
public:
    using QWidget::QWidget;
    // Counts the presses and double clicks that reach the widget. A right click swallowed on the
    // way leaves the count where it was.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++presses; }
};

// A field that claims every key it is offered, as editors and grids do with keys they use.
class GreedyField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Accepting ShortcutOverride claims the key for the field, which normally keeps the window's
    // shortcuts from firing. shortcuts_that_steer_the_view relies on this to show that the
    // window's keys still come first.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
};

}  // namespace

// Drives one main window per test against the suite's database. init replaces every shell hook and
// both window openers with recorders that append to m_events, so a test compares one ordered event
// list. cleanup undoes the hooks and puts back the settings some tests change.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void creation_and_first_show_data();
    void creation_and_first_show();
    void pages_loaded_at_start_use_the_servers_codes();
    void pick_lists_and_exchange_rates_come_from_the_server();
    void ticker_data();
    void ticker();
    void opening_message_comes_before_the_reconciliation();
    void server_answers_only_for_dealers_the_session_may_act_for_data();
    void server_answers_only_for_dealers_the_session_may_act_for();
    void alt_f4_is_swallowed_and_closing_asks();
    void minimised_caption();
    void navigation_data();
    void navigation();
    void shortcuts_that_steer_the_view();
    void drop_down_buttons_open_their_menus();
    void hidden_entries_data();
    void hidden_entries();
    void visual_catalogue_is_prepared_once_behind_the_waiting_frame();
    void page_buttons_data();
    void page_buttons();
    void right_clicks_inside_browsers_are_swallowed();
    void dealer_opening_reloads_the_product_introduction();

private:
    void log_in(const QString& code, const QString& dealer = {}, int terminal = 999);
    QString unvani_of(const QString& dealer);
    void open_window();
    RecordingWebView* browser(const QString& name) const;
    QString expected(const QString& pattern);
    QAction* menu_action(const QStringList& path);
    QPushButton* button_in(const QString& bar, const QString& caption) const;
    void trigger(const QString& control);
    void set_setting(const QString& column, const QVariant& value);

    QString m_db;
    QTemporaryDir m_dir;
    // Deployment settings read from the temporary directory; hidden_entries changes and syncs
    // them.
    std::unique_ptr<Settings> m_settings;
    FakeRemoteConfig m_remote;
    // The data module, which owns MyConnection1, the session connection that log_in opens and the
    // window uses.
    std::unique_ptr<Tdata> m_data;
    std::unique_ptr<Connection> m_admin;
    std::unique_ptr<FakeMessages> m_messages;
    std::unique_ptr<RecordingWebViews> m_views;
    std::unique_ptr<Tfiyat_ogrenme> m_window;
    QStringList m_handled;  // errors that reached the process-wide handler
    QStringList m_events;   // hooks and report windows, in order
    QList<ReportRequest> m_reports;
    // The number of messages shown when a report window was last opened, or -1 when none was
    // opened. This lets a test tell whether a message came before the report.
    qsizetype m_messages_before_report = -1;
    // The lists the window last handed to the set_pick_lists hook.
    PickLists m_lists;
    QString m_pick;  // the dealer the salesperson's dealer selection picks; empty: cancelled
};

// The settings file is written into the temporary directory before Settings reads it, and the data
// module is built on those settings. The error handler only collects messages, so cleanup can fail
// any test during which an error reached it.
void TestMainWindow::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
    TestServer::write_deployment_settings(m_dir.path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir.path());
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    m_data = std::make_unique<Tdata>(*m_settings, user_context(), m_remote);
    KoraApplication::set_error_handler(
        [this](const std::exception& e) { m_handled.append(QString::fromUtf8(e.what())); });
    // A group that only passive items carry and an active item without a group: neither
    // may reach the product-group list.
    Query(
        *m_admin,
        u"update stok set grubu='ZZ PASİF GRUP', aktif_pasif='P' where artis=(select min(artis) from stok)"_s)
        .exec();
    // The item with the highest artis becomes active with an empty group, so the group list must
    // skip empty names as well.
    Query(*m_admin,
          u"update stok set grubu='', aktif_pasif='A' where artis=(select max(artis) from stok)"_s)
        .exec();
}

// Resets every per-test recorder before the hooks are installed, so no test sees events, lists or
// picks left over from the previous one.
void TestMainWindow::init() {
    m_messages = std::make_unique<FakeMessages>();
    m_views = std::make_unique<RecordingWebViews>();
    m_handled.clear();
    m_events.clear();
    m_reports.clear();
    m_messages_before_report = -1;
    m_lists = {};
    m_pick.clear();

    ShellHooks& h = shell_hooks();
    // Starts from empty hooks, so a hook that one test set, such as search_page, does not carry
    // over into the next.
    h = ShellHooks{};
    // Makes a hook that only appends a fixed event name. Most hooks need nothing more.
    const auto record = [this](const QString& event) {
        return [this, event] { m_events << event; };
    };
    h.set_result_columns = [this](bool salesperson) {
        m_events << u"columns:"_s + flag_of(salesperson);
    };
    h.set_pick_lists = [this](const PickLists& lists) {
        m_lists = lists;
        m_events << u"pick_lists"_s;
    };
    h.open_basket = record(u"open_basket"_s);
    h.load_basket = record(u"load_basket"_s);
    h.set_result_column_widths = [this](int group, int name) {
        m_events << u"widths:%1/%2"_s.arg(group).arg(name);
    };
    h.set_grid_mode = record(u"grid_mode"_s);
    h.hide_dealer_stock_columns = record(u"hide_stock_columns"_s);
    h.arrange_for_user = [this](bool salesperson, bool pictures) {
        m_events << u"arrange:"_s + flag_of(salesperson) + u'/' + flag_of(pictures);
    };
    h.run_search = record(u"run_search"_s);
    h.clear_search = record(u"clear_search"_s);
    // Stands in for the dealer selection dialog. It opens m_pick the way a picked row would, and
    // with m_pick empty it acts as a cancelled pick that leaves the context without a dealer.
    h.select_dealer = [this] {
        m_events << u"select_dealer"_s;
        if (!m_pick.isEmpty())
            open_dealer(TestServer::dealer_artis(*m_admin, m_pick), m_data->MyConnection1,
                        user_context());
    };
    h.salesperson_baskets = record(u"salesperson_baskets"_s);
    h.refresh_basket_on_show = record(u"refresh_basket"_s);
    // Records whether the waiting frame was visible at the moment the hook ran, which is the point
    // the catalogue test checks.
    h.open_visual_catalogue = [this] {
        m_events << u"open_catalogue:"_s + (m_window && m_window->waiting_frame()->isVisible()
                                                ? u"bekle1 görünür"_s
                                                : u"bekle1 yok"_s);
    };
    h.monthly_order_chart = record(u"monthly_chart"_s);
    h.start_calculator = record(u"calculator"_s);
    // Stores the request and the message count at that moment, then logs it as
    // report:key|caption|flag.
    set_report_window_opener([this](const ReportRequest& r) {
        m_reports << r;
        m_messages_before_report = m_messages->log().size();
        m_events << u"report:"_s + shown(r);
    });
    set_customer_window_opener(record(u"customer_window"_s));
}

// The window is destroyed first, and its deferred deletes are flushed, so none of its children
// outlive the hooks and web views that are reset after it.
void TestMainWindow::cleanup() {
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell_hooks() = ShellHooks{};
    set_report_window_opener(nullptr);
    set_customer_window_opener(nullptr);
    m_views.reset();
    m_messages.reset();
    // ticker and hidden_entries change these values on the server and in the settings. They are
    // put back to the delivered state before the next test logs in.
    m_settings->set_gizli_menuler(u"H"_s);
    QVERIFY(m_settings->sync());
    set_setting(u"kayan_yazi_aktifmi"_s, u"A"_s);
    set_setting(u"kayan_yazi_yukseklik"_s, 24);
    // No error may have reached the process-wide handler during the test.
    QCOMPARE(m_handled, QStringList{});
}

void TestMainWindow::cleanupTestCase() {
    KoraApplication::set_error_handler(nullptr);
}

// Rebuilds the user context as a real login would leave it, then connects the data module as
// `code`. Dealers then open their own row; salespeople start without a dealer. Workstation 999 is
// the default.
void TestMainWindow::log_in(const QString& code, const QString& dealer, int terminal) {
    UserContext& c = user_context();
    c = UserContext{};
    c.server_address = m_settings->iw();
    c.terminal_no = terminal;
    c.program_dir = m_dir.path() + u'/';
    c.web_base_url = base;
    m_data->connect_to_server(code);
    QVERIFY(m_data->MyConnection1.connected());
    // The salesperson flags are set by hand. P01 gets quick search and pictures set to E, and
    // every other salesperson gets H, which the expected grid_mode and arrange events follow.
    if (code.startsWith(u'P')) {
        // What the login leaves for these demo salespeople.
        const bool p01 = code == u"P01"_s;
        c.plasiyermi = true;
        c.giris_kodu = code;
        c.plasiyer_kodu = code;
        c.carilerini_gorebilsinmi = u"E"_s;
        c.hizli_arama_aktifmi = p01 ? u"E"_s : u"H"_s;
        c.resim_isleme_aktifmi = p01 ? u"E"_s : u"H"_s;
    } else {
        open_dealer(TestServer::dealer_artis(*m_admin, dealer), m_data->MyConnection1, c);
        // open_dealer must have written the opened dealer into the context.
        QCOMPARE(c.cari_kodu, dealer);
    }
}

// Reads through the admin connection because a dealer session may not select unvani from cari.
QString TestMainWindow::unvani_of(const QString& dealer) {
    Query q(*m_admin, u"select unvani from cari where cari_kodu=:d_kodu"_s);
    q.bind(u"d_kodu"_s, dealer).open();
    return q.text(u"unvani"_s);
}

void TestMainWindow::set_setting(const QString& column, const QVariant& value) {
    // `column` is one of this test's own names.
    Query(*m_admin, u"update ayarlar set %1=:d_deger"_s.arg(column))
        .bind(u"d_deger"_s, value)
        .exec();
}

// The window is created after log_in so that it builds from the logged-in context. Waiting until
// it is exposed lets the first-show work finish before a test checks its events.
void TestMainWindow::open_window() {
    m_window = std::make_unique<Tfiyat_ogrenme>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Looks the view up by object name and returns nullptr when no such view exists.
RecordingWebView* TestMainWindow::browser(const QString& name) const {
    return m_window->findChild<RecordingWebView*>(name);
}

// The address a view must load: `pattern` after the report site's base, where {field}
// stands for the server's web code of that context field made in this session, and
// [web_cari_kodu] for the dealer's stored site code. Full addresses are taken as they are.
QString TestMainWindow::expected(const QString& pattern) {
    if (pattern.startsWith(u"http"_s))
        return pattern;
    const UserContext& c = user_context();
    const QList<std::pair<QString, QString>> fields{
        {u"{paket_cari_id}"_s, QString::number(c.paket_cari_id)},
        {u"{cari_artis}"_s, QString::number(c.cari_artis)},
        {u"{cari_kodu}"_s, c.cari_kodu},
        {u"{msn}"_s, c.msn},
        {u"{giris_kodu}"_s, c.giris_kodu},
        {u"{plasiyer_kodu}"_s, c.plasiyer_kodu},
        {u"{terminal_no}"_s, QString::number(c.terminal_no)},
        {u"{EH}"_s, user_flag(c)},
    };
    QString address = pattern;
    // Each placeholder becomes the server's web code for that context value, made over the session
    // connection. If paket_cari_id were 17, "{paket_cari_id}" would become the server's code for
    // the text "17".
    for (const auto& [name, value] : fields) {
        if (address.contains(name))
            address.replace(name, web_code(value, m_data->MyConnection1));
    }
    // The stored site code goes in as it is, with no further encoding.
    address.replace(u"[web_cari_kodu]"_s, c.web_cari_kodu);
    return base + address;
}

// Finds the top menu by title among the window's direct child menus, then walks each later path
// element through the menu's actions. It returns the action at the last element, or descends into
// that action's submenu. A one-element path, an unknown title, or a middle step with no submenu
// gives nullptr.
QAction* TestMainWindow::menu_action(const QStringList& path) {
    QMenu* menu = nullptr;
    for (QMenu* top : m_window->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (top->title() == path.first())
            menu = top;
    }
    for (qsizetype i = 1; menu && i < path.size(); ++i) {
        QMenu* next = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text() != path.at(i))
                continue;
            if (i == path.size() - 1)
                return a;
            next = a->menu();
        }
        menu = next;
    }
    return nullptr;
}

// Returns the first button below the named bar whose text matches, or nullptr if there is none.
QPushButton* TestMainWindow::button_in(const QString& bar, const QString& caption) const {
    for (QPushButton* b : m_window->findChild<QWidget*>(bar)->findChildren<QPushButton*>()) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

// "menu:Arama/Arama Sayfası", "quick:Sepet" or "key:Ctrl+S".
void TestMainWindow::trigger(const QString& control) {
    const QString how = control.section(u':', 0, 0);
    const QString what = control.section(u':', 1);
    if (how == u"menu"_s) {
        QAction* action = menu_action(what.split(u'/'));
        QVERIFY2(action, qPrintable(what));
        action->trigger();
    } else if (how == u"quick"_s) {
        QPushButton* button = button_in(u"hizli_butonlar"_s, what);
        QVERIFY2(button, qPrintable(what));
        button->click();
    } else {
        const QKeySequence key(what);
        // Only single-chord sequences are sent, since only key[0] is clicked.
        QVERIFY2(key.count() == 1, qPrintable(what));
        // The window is made active and the test waits for it, so the key goes through the
        // window's shortcut handling as a user's key would.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Keys go where the user's keys go: to the control that has the focus.
        QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window.get();
        QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
    }
}

void TestMainWindow::creation_and_first_show_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("caption_dealer");  // empty: no dealer in the caption
    QTest::addColumn<bool>("salesperson_button");
    QTest::addColumn<QStringList>("shown_messages");

    QTest::newRow("dealer B0001") << u"B0001"_s << 999 << QString()
                                  << QStringList{u"columns:H"_s,     u"pick_lists"_s,
                                                 u"open_basket"_s,   u"load_basket"_s,
                                                 u"widths:70/500"_s, u"hide_stock_columns"_s,
                                                 u"arrange:H/H"_s}
                                  << u"B0001"_s << false << QStringList{opening_b0001};
    // B0001's hizli_arama flag is E for workstation 12 and H for 999, so grid_mode appears only on
    // workstation 12. The salesperson rows follow the flags log_in sets: E for P01 and H for P02.
    QTest::newRow("dealer B0001 on workstation 12 searches in grid mode")
        << u"B0001"_s << 12 << QString()
        << QStringList{u"columns:H"_s,          u"pick_lists"_s,    u"open_basket"_s,
                       u"load_basket"_s,        u"widths:70/500"_s, u"grid_mode"_s,
                       u"hide_stock_columns"_s, u"arrange:H/H"_s}
        << u"B0001"_s << false << QStringList{opening_b0001};
    // The dealer's opening message and pending reconciliation are for the dealer himself.
    QTest::newRow("salesperson P01 picks B0002")
        << u"P01"_s << 999 << u"B0002"_s
        << QStringList{u"columns:E"_s,     u"pick_lists"_s, u"open_basket"_s, u"select_dealer"_s,
                       u"widths:70/500"_s, u"grid_mode"_s,  u"arrange:E/E"_s}
        << u"B0002"_s << true << QStringList{};
    QTest::newRow("salesperson P02 cancels his first pick")
        << u"P02"_s << 999 << QString()
        << QStringList{u"columns:E"_s,     u"pick_lists"_s,    u"open_basket"_s,
                       u"select_dealer"_s, u"widths:70/500"_s, u"arrange:E/H"_s}
        << QString() << true << QStringList{};
}

void TestMainWindow::creation_and_first_show() {
    QFETCH(QString, login);
    QFETCH(int, terminal);
    QFETCH(QString, pick);
    QFETCH(QStringList, events);
    QFETCH(QString, caption_dealer);
    QFETCH(bool, salesperson_button);
    QFETCH(QStringList, shown_messages);

    // Dealers log in on their own row, and salespeople start with no dealer until the
    // select_dealer hook picks one.
    log_in(login, login.startsWith(u'B') ? login : QString(), terminal);
    m_pick = pick;
    open_window();

    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->log(), shown_messages);
    QCOMPARE(m_reports.size(), 0);
    // For example, workstation 999 with no dealer gives "T:999  / ", with two spaces, and with
    // B0001 it gives "T:999 B0001 / " followed by its unvani.
    const QString caption =
        u"T:%1 "_s.arg(terminal) + (caption_dealer.isEmpty()
                                        ? u" / "_s
                                        : caption_dealer + u" / "_s + unvani_of(caption_dealer));
    QCOMPARE(m_window->windowTitle(), caption);
    // The Plasiyer button in the menu bar is enabled only in the salesperson rows.
    QCOMPARE(button_in(u"menu_butonlari"_s, u"Plasiyer"_s)->isEnabled(), salesperson_button);

    const UserContext& c = user_context();
    QVERIFY(c.main_window_ready);
    QVERIFY(c.sorgulaniyor_html.contains(u"Sorgulanıyor"_s));
    QCOMPARE(c.sepet_guncelleme, u"H"_s);
    QCOMPARE(c.download_link, u"katalog_resimleri"_s);
    QCOMPARE(m_window->current_page(), u"sayfa_klasik_arama"_s);
    QCOMPARE(m_window->focusWidget(), m_window->findChild<QLineEdit*>(u"hizli_arama"_s));
    QVERIFY(m_window->isMaximized());
    // The poller runs from the start; the data module stops it on a lost line and starts it
    // again after the reconnect.
    QTimer* poller = m_window->findChild<QTimer*>(u"Timer1"_s);
    QVERIFY(poller && poller->isActive());
    // The poller fires every 200000 ms.
    QCOMPARE(poller->interval(), 200000);
    // The retry flag is passed as connection_lost asks for it; its value after the call is not
    // checked.
    bool retry = false;
    m_data->connection_lost(retry);
    QVERIFY(!poller->isActive());
    m_data->after_connect();
    QVERIFY(poller->isActive());
    // After the first show, the application's tooltip wake-up delay is 2500 ms.
    QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 2500);
    // Every page is in the page control, none shows a tab.
    const auto* pages = m_window->findChild<QStackedWidget*>(u"PageControl1"_s);
    QVERIFY(pages);
    for (const char* name :
         {"sayfa_klasik_arama", "sayfa_sepet", "sayfa_cari_extre", "sayfa_iletisim",
          "sayfa_dosyalar", "sayfa_iban", "sayfa_firsat", "sayfa_cek", "sayfa_neleri_kacirdim",
          "sayfa_fiyati_degisenler", "sayfa_onay_bekleyen_siparisler",
          "sayfa_takip_ettigim_stoklar", "sayfa_sanal_pos_haber", "sayfa_sevkedilemeyenler",
          "sayfa_odeme_analizi", "sayfa_urun_karsilastirma", "sayfa_arama_gecmisi",
          "sayfa_dosya_indir", "sayfa_plasiyer_dosyalar"}) {
        const auto* page = pages->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(page && pages->indexOf(page) >= 0, name);
    }
}

void TestMainWindow::pages_loaded_at_start_use_the_servers_codes() {
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    // Taken after the first show, when the context holds the waiting page the views showed.
    const QString html = user_context().sorgulaniyor_html;

    // Each view's addresses are listed in load order. WebBrowser5 loads two pages, one after the
    // other, and WebBrowser3 loads none.
    const QList<std::pair<QString, QStringList>> loads{
        {u"WebBrowser4"_s, {base + u"banner/index.html"_s}},
        {u"WebBrowser13"_s, {u"http://127.0.0.1:82/alt_bilgi.html"_s}},
        {u"WebBrowser1"_s, {u"http://127.0.0.1:82/dosya_arsivi/default.aspx"_s}},
        {u"WebBrowser18"_s, {base + u"reklamlar/index.html"_s}},
        {u"WebBrowser11"_s, {base + u"bankalar.aspx"_s}},
        {u"WebBrowser8"_s, {expected(u"Default.aspx?cari={paket_cari_id}"_s)}},
        {u"WebBrowser17"_s,
         {expected(u"stok_bakiye.aspx?cari={paket_cari_id}&plasiyermi={EH}"
                   u"&plasiyer_kodu={giris_kodu}&terminal_no={terminal_no}"_s)}},
        {u"WebBrowser5"_s,
         {expected(u"kora_cari_bilgi.aspx?kod={cari_kodu}"_s),
          expected(u"guncel_borc_bakiyesi.aspx?kod={paket_cari_id}"_s)}},
        {u"WebBrowser6"_s, {base + u"kayanyazi"_s}},
        {u"WebBrowser3"_s, {}},  // the product introduction waits for its menu
    };
    for (const auto& [name, addresses] : loads) {
        RecordingWebView* view = browser(name);
        QVERIFY2(view, qPrintable(name));
        QStringList got;
        for (const QUrl& url : view->m_navigated)
            got << url.toString();
        QCOMPARE(got, addresses);
    }
    // The pages loaded through the waiting page showed it; the others did not.
    for (const char* name : {"WebBrowser8", "WebBrowser17", "WebBrowser5"})
        QCOMPARE(browser(QString::fromLatin1(name))->m_html, html);
    for (const char* name : {"WebBrowser4", "WebBrowser11", "WebBrowser18"})
        QCOMPARE(browser(QString::fromLatin1(name))->m_html, QString());

    // The codes are the server's for this session: the site can read them back.
    QFile secret_file(TestServer::state_dir() + u"/secret.web_anahtari"_s);
    QVERIFY(secret_file.open(QIODevice::ReadOnly));
    const QByteArray secret = secret_file.readAll().trimmed();
    // The first address WebBrowser5 loaded carries the dealer's code in its kod item.
    const QUrlQuery dealer_panel(browser(u"WebBrowser5"_s)->m_navigated.first());
    // Decoding with the server's key gives back the session user together with the encoded text,
    // so the address was made by the server in this session.
    QCOMPARE(decode_web_code(dealer_panel.queryItemValue(u"kod"_s), secret),
             std::optional<WebCode>(WebCode{u"B0001"_s, u"B0001"_s}));
    const QUrlQuery account(browser(u"WebBrowser8"_s)->m_navigated.first());
    QCOMPARE(
        decode_web_code(account.queryItemValue(u"cari"_s), secret),
        std::optional<WebCode>(WebCode{u"B0001"_s, QString::number(user_context().paket_cari_id)}));
}

void TestMainWindow::pick_lists_and_exchange_rates_come_from_the_server() {
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    // The two labels carry the server's rates as formatted text, with a comma before the decimals.
    QCOMPARE(m_window->findChild<QLabel*>(u"Label2"_s)->text(), u"32,215"_s);
    QCOMPARE(m_window->findChild<QLabel*>(u"Label1"_s)->text(), u"35,048"_s);

    for (const QStringList* list :
         {&m_lists.product_groups, &m_lists.vehicle_makes, &m_lists.suppliers}) {
        QVERIFY(list->size() > 2);
        QVERIFY(!list->contains(QString()));
        // A list with a repeated name would build a smaller set than the list itself, so equal
        // sizes rule out duplicates.
        QCOMPARE(QSet<QString>(list->begin(), list->end()).size(), list->size());
    }
    // The group that initTestCase gave only to a passive item must not appear.
    QVERIFY(!m_lists.product_groups.contains(u"ZZ PASİF GRUP"_s));
    QVERIFY(m_lists.suppliers.contains(u"BOSCH"_s));
    // The server's order is kept.
    Query q(*m_admin, u"select tedarikci from tedarikciler order by tedarikci"_s);
    q.open();
    QStringList suppliers;
    while (q.next())
        suppliers << q.text(u"tedarikci"_s);
    QCOMPARE(m_lists.suppliers, suppliers);
}

void TestMainWindow::ticker_data() {
    QTest::addColumn<QString>("kayan_yazi_aktifmi");
    QTest::addColumn<bool>("shown");
    QTest::newRow("A shows it") << u"A"_s << true;
    QTest::newRow("a hides it") << u"a"_s << false;
    QTest::newRow("P hides it") << u"P"_s << false;
}

// The settings are written before log_in and open_window so the window reads them when it is
// created. cleanup puts them back.
void TestMainWindow::ticker() {
    QFETCH(QString, kayan_yazi_aktifmi);
    QFETCH(bool, shown);
    set_setting(u"kayan_yazi_aktifmi"_s, kayan_yazi_aktifmi);
    set_setting(u"kayan_yazi_yukseklik"_s, 31);
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();

    const auto* strip = m_window->findChild<QWidget*>(u"Panel132"_s);
    // Only upper-case A shows the strip, so lower-case a and P both hide it.
    QCOMPARE(strip->isVisible(), shown);
    QCOMPARE(browser(u"WebBrowser6"_s)->m_navigated,
             shown ? QList<QUrl>{QUrl(base + u"kayanyazi"_s)} : QList<QUrl>{});
    // The strip's height follows kayan_yazi_yukseklik, which is set to 31 above.
    if (shown)
        QCOMPARE(strip->height(), 31);
}

// B0002 has both an opening message and a pending reconciliation. The message is shown first and
// the modal reconciliation report opens after it.
void TestMainWindow::opening_message_comes_before_the_reconciliation() {
    log_in(u"B0002"_s, u"B0002"_s);
    open_window();
    QCOMPARE(m_messages->log(), QStringList{opening_b0002});
    QCOMPARE(m_reports.size(), 1);
    const ReportRequest& r = m_reports.first();
    QCOMPARE(shown(r), u"Mutabakat|Mutabakat|E"_s);
    QCOMPARE(r.year, 2024);
    // The year and month of the oldest pending period are expected here.
    QCOMPARE(r.month, 11);  // the oldest pending period
    // Exactly one message had been shown when the report opened, so the message came first.
    QCOMPARE(m_messages_before_report, 1);
    QVERIFY(user_context().main_window_ready);
}

// pending is the expected miktar, and -1 means the server gives no row at all. A row with 0
// pending also carries zero for its year and month.
void TestMainWindow::server_answers_only_for_dealers_the_session_may_act_for_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("asked_for");
    QTest::addColumn<int>("pending");  // -1: no row
    QTest::addColumn<bool>("sees_message");
    QTest::newRow("B0002 for himself") << u"B0002"_s << u"B0002"_s << 2 << true;
    // The server matches the code without regard to case, so the lower-case code gets the same
    // answer.
    QTest::newRow("B0002 in lower case") << u"B0002"_s << u"b0002"_s << 2 << true;
    QTest::newRow("B0001 for B0002") << u"B0001"_s << u"B0002"_s << -1 << false;
    QTest::newRow("B0001, nothing pending") << u"B0001"_s << u"B0001"_s << 0 << true;
    QTest::newRow("P01 may act for every dealer") << u"P01"_s << u"B0002"_s << 2 << true;
    QTest::newRow("P02 does not serve B0002") << u"P02"_s << u"B0002"_s << -1 << false;
    QTest::newRow("unknown dealer") << u"B0002"_s << u"X9999"_s << -1 << false;
    QTest::newRow("salesperson code as dealer") << u"P01"_s << u"P01"_s << -1 << false;
}

void TestMainWindow::server_answers_only_for_dealers_the_session_may_act_for() {
    QFETCH(QString, login);
    QFETCH(QString, asked_for);
    QFETCH(int, pending);
    QFETCH(bool, sees_message);
    log_in(login, login.startsWith(u'B') ? login : QString());
    Connection& db = m_data->MyConnection1;

    // Calls the read function over the session connection directly, without the window, so the
    // answer depends on the session's rights alone.
    const auto reconciliation = read_reconciliation(db, asked_for);
    QCOMPARE(reconciliation.has_value(), pending >= 0);
    if (reconciliation) {
        QCOMPARE(reconciliation->miktar, pending);
        QCOMPARE(reconciliation->yil, pending ? 2024 : 0);
        QCOMPARE(reconciliation->ay, pending ? 11 : 0);
    }
    // Only B0001 and B0002 have opening messages in the demo data, and the comparison ignores case
    // to match the server. A message counts only where the session may act for the dealer.
    const bool has_message = asked_for.compare(u"B0001"_s, Qt::CaseInsensitive) == 0 ||
                             asked_for.compare(u"B0002"_s, Qt::CaseInsensitive) == 0;
    QCOMPARE(read_opening_message(db, asked_for).has_value(), sees_message && has_message);
}

void TestMainWindow::alt_f4_is_swallowed_and_closing_asks() {
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    // The real exit dialog answers: Esc is "no", Space is "yes".
    int asked = 0;
    // Schedules the answer on a zero timer. The timer fires inside the exit dialog's own event
    // loop, after close() has opened it, and presses the key on the dialog that is open at that
    // moment.
    const auto answer_with = [&](Qt::Key key) {
        QTimer::singleShot(0, this, [&asked, key] {
            Tprg_cikma* dialog = Tprg_cikma::current();
            QVERIFY(dialog);
            ++asked;
            QTest::keyClick(dialog, key);
        });
    };
    // Alt+F4 is sent both to the focused control and to the window. Neither closes the window or
    // even opens the exit dialog.
    QTest::keyClick(m_window->focusWidget(), Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(m_window.get(), Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::processEvents();
    QCOMPARE(asked, 0);
    QVERIFY(m_window->isVisible());

    answer_with(Qt::Key_Escape);
    // Esc answers no, so close() returns false and the window stays.
    QVERIFY(!m_window->close());
    QCOMPARE(asked, 1);
    QVERIFY(m_window->isVisible());

    // Space answers yes, so close() returns true and the window is hidden.
    answer_with(Qt::Key_Space);
    QVERIFY(m_window->close());
    QCOMPARE(asked, 2);
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::minimised_caption() {
    log_in(u"B0001"_s, u"B0001"_s, 4);
    open_window();
    const QString caption = u"T:4 B0001 / "_s + unvani_of(u"B0001"_s);
    QCOMPARE(m_window->windowTitle(), caption);
    m_window->setWindowState(Qt::WindowMinimized);
    // While the window is minimised, its title is a fixed text and not the workstation and dealer.
    QCOMPARE(m_window->windowTitle(), u"Ko-Ra"_s);
    // A salesperson's pick may have renamed the window meanwhile: restoring builds it anew.
    m_window->setWindowTitle(u"B0001 / eski"_s);
    m_window->setWindowState(Qt::WindowMinimized);
    m_window->setWindowState(Qt::WindowMaximized);
    QCOMPARE(m_window->windowTitle(), caption);
}

// Each row triggers one control from the sayfa_dosyalar start page and states the page that ends
// up current, the view that loads and the address it loads, whether the waiting page comes first,
// the hook events, and the messages shown.
void TestMainWindow::navigation_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("view");     // the browser that must load, or must not
    QTest::addColumn<QString>("address");  // empty: the browser loads nothing
    QTest::addColumn<bool>("waiting_page");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("shown_messages");

    const QString dealer = u"B0001"_s;
    const QString salesperson = u"P01"_s;  // works for B0002
    const QString start = u"sayfa_dosyalar"_s;
    // A row where one view must load an address, or must load nothing when the address is empty,
    // with no hook events.
    const auto page = [&](const char* name, const QString& login, const QString& control,
                          const QString& page_name, const QString& view, const QString& address,
                          bool waiting, const QStringList& events = {}) {
        QTest::newRow(name) << login << control << page_name << view << address << waiting << events
                            << QStringList{};
    };
    // A row that stays on the start page, where the only event is the given report request.
    const auto report = [&](const char* name, const QString& login, const QString& control,
                            const QString& request) {
        QTest::newRow(name) << login << control << start << QString() << QString() << false
                            << QStringList{u"report:"_s + request} << QStringList{};
    };
    // A row that loads no view and checks only the page, the events and the messages.
    const auto events = [&](const char* name, const QString& login, const QString& control,
                            const QString& page_name, const QStringList& expected_events,
                            const QStringList& messages = {}) {
        QTest::newRow(name) << login << control << page_name << QString() << QString() << false
                            << expected_events << messages;
    };

    // Quick buttons.
    page("quick Arama", dealer, u"quick:Arama"_s, u"sayfa_klasik_arama"_s, {}, {}, false);
    events("quick Sepet", dealer, u"quick:Sepet"_s, u"sayfa_sepet"_s, {u"refresh_basket"_s});
    // WebBrowser8 already loaded its page at the first show, so the quick button only switches
    // page and the view must load nothing.
    page("quick Hesabım: no refresh", dealer, u"quick:Hesabım"_s, u"sayfa_cari_extre"_s,
         u"WebBrowser8"_s, {}, false);
    page("quick Sevk edilemeyenler: no refresh", dealer, u"quick:Sevk edilemeyenler"_s,
         u"sayfa_sevkedilemeyenler"_s, u"WebBrowser17"_s, {}, false);
    report("quick Sanal Pos", dealer, u"quick:Sanal Pos"_s, u"Sanal Pos|Sanal Pos|E"_s);

    // "Arama"
    page("Arama Sayfası", dealer, u"menu:Arama/Arama Sayfası"_s, u"sayfa_klasik_arama"_s, {}, {},
         false);
    page("En Son Stok Sorgularım", dealer, u"menu:Arama/En Son Stok Sorgularım"_s,
         u"sayfa_arama_gecmisi"_s, u"WebBrowser49"_s, u"arama_gecmisi.aspx?kod=[web_cari_kodu]"_s,
         false);
    report("Bize Yazın Biz Bulalım Cevaplarınız", dealer,
           u"menu:Arama/Bize Yazın Biz Bulalım Cevaplarınız"_s,
           u"Arayıpta Bulamadığınız ve Cevaplar|Liste|E"_s);
    page("Fiyatı Değişen Ürünler", dealer, u"menu:Arama/Fiyatı Değişen Ürünler"_s,
         u"sayfa_fiyati_degisenler"_s, u"WebBrowser19"_s,
         u"fiyati_degisenler.aspx?cari={paket_cari_id}"_s, true);
    // The action exists but leaves the page and the events unchanged.
    events("Özel Fırsatlı Ürünler does nothing", dealer, u"menu:Arama/Özel Fırsatlı Ürünler"_s,
           start, {});
    // Hidden entries are only invisible: triggering the action directly still switches page.
    page("Klasik Araç Arama (hidden)", dealer, u"menu:Arama/Araç/Klasik Araç Arama"_s,
         u"sayfa_standart_arac_arama"_s, {}, {}, false);
    events("Araç Parkı (hidden) does nothing", dealer, u"menu:Arama/Araç/Araç Parkı"_s, start, {});

    // "Sepet"
    events("Sepet", dealer, u"menu:Sepet/Sepet"_s, u"sayfa_sepet"_s, {u"refresh_basket"_s});
    page("Onay Bekleyenler", dealer, u"menu:Sepet/Onay Bekleyenler"_s,
         u"sayfa_onay_bekleyen_siparisler"_s, u"WebBrowser31"_s,
         u"bekleyen_siparisler.aspx?kod={cari_artis}"_s, true);
    page("Takip Ettiğim Stoklar", dealer, u"menu:Sepet/Takip Ettiğim Stoklar"_s,
         u"sayfa_takip_ettigim_stoklar"_s, u"WebBrowser33"_s,
         u"musteri_stok_takibi.aspx?cari_kod={cari_artis}"_s, true);
    page("Ürün Karşılaştırma", dealer, u"menu:Sepet/Ürün Karşılaştırma"_s,
         u"sayfa_urun_karsilastirma"_s, u"WebBrowser23"_s,
         u"urun_karsilastirma.aspx?kod=[web_cari_kodu]"_s, true);
    const QString unshipped =
        u"stok_bakiye.aspx?cari={paket_cari_id}&plasiyermi={EH}"
        u"&plasiyer_kodu={giris_kodu}&terminal_no={terminal_no}"_s;
    page("Sevk Edilemeyen Stok Listesi", dealer, u"menu:Sepet/Sevk Edilemeyen Stok Listesi"_s,
         u"sayfa_sevkedilemeyenler"_s, u"WebBrowser17"_s, unshipped, true);
    page("Sevk Edilemeyen Stok Listesi, salesperson", salesperson,
         u"menu:Sepet/Sevk Edilemeyen Stok Listesi"_s, u"sayfa_sevkedilemeyenler"_s,
         u"WebBrowser17"_s, unshipped, true);
    report("İade", dealer, u"menu:Sepet/İade"_s, u"İade|İade|E"_s);
    page("Fiyatı Düşünce Haber Ver (hidden)", dealer, u"menu:Sepet/Fiyatı Düşünce Haber Ver"_s,
         u"sayfa_fiyati_dusunce_haber_ver"_s, u"WebBrowser34"_s,
         u"fiyati_dusunce_haber_ver.aspx?cari_kod={cari_artis}"_s, true);
    report("Onaylanmış Siparişler (hidden)", dealer, u"menu:Sepet/Onaylanmış Siparişler"_s,
           u"Onaylanmış Siparişler|Onaylanmış Siparişler|E"_s);
    report("Bakiye Stok Listesi > Bakiye Ürünler (hidden)", dealer,
           u"menu:Sepet/Bakiye Stok Listesi/Bakiye Ürünler"_s,
           u"Musteri Bakiye Urunler|Musteri Bakiye Urunler|E"_s);
    report("Bakiye Stok Listesi > Sipariş Durumları (hidden)", dealer,
           u"menu:Sepet/Bakiye Stok Listesi/Sipariş Durumları"_s,
           u"Sipariş Durumları Müşteri|Sipariş Durumları Müşteri|E"_s);

    // "Hesabım"
    page("Cari Hesabım", dealer, u"menu:Hesabım/Cari Hesabım"_s, u"sayfa_cari_extre"_s,
         u"WebBrowser8"_s, u"Default.aspx?cari={paket_cari_id}"_s, true);
    page("Çek-Senet Listesi", dealer, u"menu:Hesabım/Çek-Senet Listesi"_s, u"sayfa_cek"_s,
         u"WebBrowser27"_s, u"cek.aspx?cari={paket_cari_id}"_s, true);
    page("Sanal Pos Haberleri", dealer, u"menu:Hesabım/Sanal Pos Haberleri"_s,
         u"sayfa_sanal_pos_haber"_s, u"WebBrowser18"_s,
         u"http://127.0.0.1:82/sanal_pos_haber.html"_s, false);
    page("Ödeme Analizi", dealer, u"menu:Hesabım/Ödeme Analizi"_s, u"sayfa_odeme_analizi"_s,
         u"WebBrowser25"_s, u"odeme_analizi.aspx?kod=[web_cari_kodu]"_s, true);
    page("Banka Hesap Numaraları", dealer, u"menu:Hesabım/Banka Hesap Numaraları"_s,
         u"sayfa_iban"_s, u"WebBrowser11"_s, u"bankalar.aspx?kod={msn}"_s, false);
    page("İletişim", dealer, u"menu:Hesabım/İletişim"_s, u"sayfa_iletisim"_s, u"WebBrowser45"_s,
         u"iletisim.aspx?kod={plasiyer_kodu}&cari=[web_cari_kodu]"_s, false);
    report("Hesabım > Sanal Pos", dealer, u"menu:Hesabım/Sanal Pos"_s, u"Sanal Pos|Sanal Pos|E"_s);
    report("Sanal Pos Raporları", dealer, u"menu:Hesabım/Sanal Pos Raporları"_s,
           u"Sanal Pos Raporları|Sanal Pos Raporları|E"_s);
    report("Müşteri Şikayeti", dealer, u"menu:Hesabım/Müşteri Şikayeti"_s,
           u"Müşteri Şikayetleri|Müşteri Şikayetleri|E"_s);
    events("Aylık Sipariş (hidden)", dealer, u"menu:Hesabım/Aylık Sipariş"_s, start,
           {u"monthly_chart"_s});

    // "Fırsat"
    const QString introduction =
        u"urun_tanitimi.aspx?kod=[web_cari_kodu]&plasiyermi={EH}"
        u"&plasiyer_kodu={giris_kodu}&terminal_no={terminal_no}"_s;
    page("Günün Fırsat Ürünleri", dealer, u"menu:Fırsat/Günün Fırsat Ürünleri"_s, u"sayfa_firsat"_s,
         u"WebBrowser3"_s, introduction, true);
    page("Günün Fırsat Ürünleri, salesperson", salesperson, u"menu:Fırsat/Günün Fırsat Ürünleri"_s,
         u"sayfa_firsat"_s, u"WebBrowser3"_s, introduction, true);
    page("Neleri Kaçırdım", dealer, u"menu:Fırsat/Neleri Kaçırdım"_s, u"sayfa_neleri_kacirdim"_s,
         u"WebBrowser36"_s, u"neleri_kacirdiniz.aspx?kod=[web_cari_kodu]"_s, true);

    // "Dosyalar"
    page("Kataloglar", dealer, u"menu:Dosyalar/Kataloglar"_s, u"sayfa_dosyalar"_s, u"WebBrowser1"_s,
         u"dosya_arsivi/default.aspx"_s, false);
    page("Diğer", dealer, u"menu:Dosyalar/Diğer"_s, u"sayfa_dosya_indir"_s, u"WebBrowser54"_s,
         u"dosya_indir/default.aspx"_s, false);

    // "Ek İşlemler"
    report("Şifremi Değiştir, dealer", dealer, u"menu:Ek İşlemler/Şifremi Değiştir"_s,
           u"Sifremi Degistir|Şifre Değiştirme|E"_s);
    // A salesperson gets a message instead of the report, and the page does not change.
    events("Şifremi Değiştir, salesperson", salesperson, u"menu:Ek İşlemler/Şifremi Değiştir"_s,
           start, {}, {u"bilgi: Müşteri İçin Geçerlidir !"_s});
    events("Hesap Makinesi", dealer, u"menu:Ek İşlemler/Hesap Makinesi"_s, start,
           {u"calculator"_s});
    report("Merkez Bankası Döviz Kurları: not modal", dealer,
           u"menu:Ek İşlemler/Merkez Bankası Döviz Kurları"_s,
           u"Doviz|Merkez Bankası Döviz Kurları|H"_s);
    report("Parametreler", dealer, u"menu:Ek İşlemler/Parametreler"_s,
           u"Parametreler|Parametreler|E"_s);

    // "Plasiyer"
    events("Bayi Seçimi clears the search afterwards", salesperson, u"menu:Plasiyer/Bayi Seçimi"_s,
           start, {u"select_dealer"_s, u"clear_search"_s});
    report("Bu Stoğu En Son Kimler Almış", salesperson,
           u"menu:Plasiyer/Stok/Bu Stoğu En Son Kimler Almış"_s,
           u"Bu Stogu En Son Kimler Almis|Bu Stoğu En Son Kimler Almış|E"_s);
    report("Bugün Sevkedilemeyen Stoklar", salesperson,
           u"menu:Plasiyer/Stok/Bugün Sevkedilemeyen Stoklar"_s,
           u"Bugun Sevkedilemeyenler|Bugün Sevkedilemeyenler|E"_s);
    report("Müşteri Sepetimdekiler", salesperson, u"menu:Plasiyer/Stok/Müşteri Sepetimdekiler"_s,
           u"Musteri Sepetimdekiler|Müşteri Sepetimdekiler|E"_s);
    report("Stok > Bakiye Ürünler", salesperson, u"menu:Plasiyer/Stok/Bakiye Ürünler"_s,
           u"Bakiye Ürünler|Bakiye Ürünler|E"_s);
    report("Stok > Sipariş Durumları", salesperson, u"menu:Plasiyer/Stok/Sipariş Durumları"_s,
           u"Sipariş Durumları|Sipariş Durumları|E"_s);
    report("Stok > Sipariş Detayları", salesperson, u"menu:Plasiyer/Stok/Sipariş Detayları"_s,
           u"Sipariş Detayları Müşteri|Sipariş Detayları Müşteri|E"_s);
    report("Müşteri Borç Listesi", salesperson, u"menu:Plasiyer/Finans/Müşteri Borç Listesi"_s,
           u"Musteri Borc Listesi|Müsteri Borç Listesi|E"_s);
    report("Evrak Yaşlandırma Raporu", salesperson,
           u"menu:Plasiyer/Finans/Evrak Yaşlandırma Raporu"_s,
           u"Evrak Yaslandirma Raporu|Evrak Yaşlandırma Raporu|E"_s);
    report("Tahsilat Listesi", salesperson, u"menu:Plasiyer/Finans/Tahsilat Listesi"_s,
           u"Tahsilat Raporu|Tahsilat Raporu|E"_s);
    report("Satış Hedefi", salesperson, u"menu:Plasiyer/Finans/Satış Hedefi"_s,
           u"Satış Hedefi|Satış Hedefi|E"_s);
    report("Günlük Satış Raporu", salesperson,
           u"menu:Plasiyer/Genel Raporlar/Günlük Satış Raporu"_s,
           u"Günlük Satış Raporu|Günlük Satış Raporu|E"_s);
    // A dealer can trigger the entry, but nothing happens.
    events("Günlük Satış Raporu is the salesperson's only", dealer,
           u"menu:Plasiyer/Genel Raporlar/Günlük Satış Raporu"_s, start, {});
    report("Yükleme Yapılacak Müşteriler", salesperson,
           u"menu:Plasiyer/Genel Raporlar/Yükleme Yapılacak Müşteriler"_s,
           u"Musteri Sistem Yukleme Listesi|Müşteri Sistem Yükleme Listesi|E"_s);
    report("Genel Sipariş Raporu", salesperson,
           u"menu:Plasiyer/Genel Raporlar/Genel Sipariş Raporu"_s,
           u"Genel Sipariş Raporu|Genel Sipariş Raporu|E"_s);
    page("Plasiyer > Dosyalar", salesperson, u"menu:Plasiyer/Dosyalar"_s,
         u"sayfa_plasiyer_dosyalar"_s, u"WebBrowser55"_s, u"plasiyer_download/default.aspx"_s,
         false);

    // Keys, with the focus in the quick search field as after the first show.
    events("F1", dealer, u"key:F1"_s, start, {u"run_search"_s});
    events("F3", dealer, u"key:F3"_s, start, {u"clear_search"_s});
    // Ctrl+1, Ctrl+2 and Ctrl+M act only for a salesperson and do nothing for a dealer.
    events("Ctrl+1, salesperson", salesperson, u"key:Ctrl+1"_s, start, {u"select_dealer"_s});
    events("Ctrl+1, dealer: nothing", dealer, u"key:Ctrl+1"_s, start, {});
    events("Ctrl+2, salesperson", salesperson, u"key:Ctrl+2"_s, start, {u"customer_window"_s});
    events("Ctrl+2, dealer: nothing", dealer, u"key:Ctrl+2"_s, start, {});
    events("Ctrl+M, salesperson", salesperson, u"key:Ctrl+M"_s, start, {u"salesperson_baskets"_s});
    events("Ctrl+M, dealer: nothing", dealer, u"key:Ctrl+M"_s, start, {});
    // Unlike the Sepet menu entry and the quick button, Ctrl+S switches to the basket without the
    // refresh event.
    events("Ctrl+S: basket page without its refresh", dealer, u"key:Ctrl+S"_s, u"sayfa_sepet"_s,
           {});
}

void TestMainWindow::navigation() {
    QFETCH(QString, login);
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(QString, view);
    QFETCH(QString, address);
    QFETCH(bool, waiting_page);
    QFETCH(QStringList, events);
    QFETCH(QStringList, shown_messages);

    const bool salesperson = login.startsWith(u'P');
    // Dealers open their own row. A salesperson gets B0002 through the select_dealer hook when the
    // window is created.
    log_in(login, salesperson ? QString() : login);
    m_pick = u"B0002"_s;
    open_window();
    // The start page is chosen before the trigger, so a control that does nothing leaves
    // current_page at sayfa_dosyalar.
    m_window->show_page(u"sayfa_dosyalar"_s);
    // Clearing the events and messages shown at the first show leaves only what the trigger itself
    // causes.
    m_events.clear();
    m_messages->take();

    // What the browser shows, in order: the waiting page comes as about:blank.
    QStringList loads;
    RecordingWebView* target = view.isEmpty() ? nullptr : browser(view);
    if (!view.isEmpty()) {
        QVERIFY2(target, qPrintable(view));
        // Records each finished load. The waiting page finishes as about:blank, before the real
        // address.
        connect(target, &WebView::load_finished, this,
                [&loads, target] { loads << target->url().toString(); });
    }
    trigger(control);

    QCOMPARE(m_window->current_page(), page);
    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->log(), shown_messages);
    if (target) {
        QStringList expected_loads;
        if (!address.isEmpty()) {
            if (waiting_page)
                expected_loads << u"about:blank"_s;
            expected_loads << expected(address);
        }
        // An empty address expects no loads at all, so a row whose view must stay idle fails if
        // anything loads.
        QCOMPARE(loads, expected_loads);
        if (waiting_page)
            QCOMPARE(target->m_html, user_context().sorgulaniyor_html);
    }
}

void TestMainWindow::shortcuts_that_steer_the_view() {
    // The search page's own content, with a quick search field that wants every key.
    shell_hooks().search_page = [](QWidget* page) {
        auto* field = new GreedyField(page);
        field->setObjectName(u"hizli_arama"_s);
        return field;
    };
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    auto* quick = m_window->findChild<QLineEdit*>(u"hizli_arama"_s);
    QVERIFY(dynamic_cast<GreedyField*>(quick));
    QCOMPARE(m_window->focusWidget(), quick);
    auto* strip = m_window->findChild<QWidget*>(u"Panel12"_s);
    QVERIFY(strip->isHidden());
    // The window's keys come first, whatever the focused control would do with them.
    trigger(u"key:Ctrl+K"_s);
    // Ctrl+K toggles the Panel12 strip while the greedy field has the focus.
    QVERIFY(!strip->isHidden());
    trigger(u"key:Ctrl+K"_s);
    QVERIFY(strip->isHidden());
    m_events.clear();
    trigger(u"key:F1"_s);
    QCOMPARE(m_events, QStringList{u"run_search"_s});

    m_window->show_page(u"sayfa_cek"_s);
    m_window->findChild<QWidget*>(u"WebBrowser27"_s)->setFocus();
    // Ctrl+F from inside another page's browser moves the focus back to the quick search field.
    trigger(u"key:Ctrl+F"_s);
    QCOMPARE(m_window->focusWidget(), quick);
}

void TestMainWindow::drop_down_buttons_open_their_menus() {
    log_in(u"P01"_s);
    m_pick = u"B0002"_s;
    open_window();
    for (const char* caption :
         {"Arama", "Sepet", "Hesabım", "Fırsat", "Dosyalar", "Ek İşlemler", "Plasiyer"}) {
        const QString text = QString::fromUtf8(caption);
        QPushButton* button = button_in(u"menu_butonlari"_s, text);
        QVERIFY2(button, caption);
        QMenu* menu = nullptr;
        for (QMenu* top : m_window->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (top->title() == text)
                menu = top;
        }
        QVERIFY2(menu, caption);
        button->click();
        // The menu may show only after the click returns, so the check polls until it is visible.
        QTRY_VERIFY2(menu->isVisible(), caption);
        menu->close();
    }
}

void TestMainWindow::hidden_entries_data() {
    QTest::addColumn<QString>("gizli_menuler");
    QTest::addColumn<bool>("shown");
    QTest::newRow("as delivered") << u"H"_s << false;
    QTest::newRow("switched on") << u"E"_s << true;
}

void TestMainWindow::hidden_entries() {
    QFETCH(QString, gizli_menuler);
    QFETCH(bool, shown);
    // The setting is written and synced before log_in and open_window, so the window reads it when
    // it builds its menus.
    m_settings->set_gizli_menuler(gizli_menuler);
    QVERIFY(m_settings->sync());
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    const QList<QStringList> hidden{
        {u"Arama"_s, u"Araç"_s},
        {u"Arama"_s, u"Fiyatı Yükselen-Azalan-Değişen Stoklar"_s},
        {u"Sepet"_s, u"Fiyatı Düşünce Haber Ver"_s},
        {u"Sepet"_s, u"Onaylanmış Siparişler"_s},
        {u"Sepet"_s, u"Bakiye Stok Listesi"_s},
        {u"Hesabım"_s, u"Aylık Sipariş"_s},
    };
    for (const QStringList& path : hidden) {
        QAction* action = menu_action(path);
        QVERIFY2(action, qPrintable(path.join(u'/')));
        QVERIFY2(action->isVisible() == shown, qPrintable(path.join(u'/')));
    }
    // Their neighbours are there either way.
    for (const QStringList& path : QList<QStringList>{{u"Arama"_s, u"Fiyatı Değişen Ürünler"_s},
                                                      {u"Sepet"_s, u"İade"_s},
                                                      {u"Hesabım"_s, u"Müşteri Şikayeti"_s}})
        QVERIFY(menu_action(path)->isVisible());
}

void TestMainWindow::visual_catalogue_is_prepared_once_behind_the_waiting_frame() {
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    m_events.clear();
    trigger(u"menu:Arama/Araç/Görsel Araç Arama"_s);
    QCOMPARE(m_window->current_page(), u"sayfa_gorsel_arac_arama"_s);
    // The waiting frame is hidden again once the page is shown.
    QVERIFY(!m_window->waiting_frame()->isVisible());
    m_window->show_page(u"sayfa_cek"_s);
    trigger(u"menu:Arama/Araç/Görsel Araç Arama"_s);
    QCOMPARE(m_window->current_page(), u"sayfa_gorsel_arac_arama"_s);
    // After two visits there is only one open_catalogue event, so the second visit reuses what the
    // first prepared. The event records that the waiting frame was visible while the hook ran.
    QCOMPARE(m_events, QStringList{u"open_catalogue:bekle1 görünür"_s});
}

void TestMainWindow::page_buttons_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("refresh");
    // The refresh address may differ from the one the menu loads. sayfa_fiyati_degisenler, for
    // example, refreshes with guncel.aspx.
    QTest::addColumn<QString>("wider");  // the report request, empty: no such button
    const auto row = [](const char* page, const char* view, const QString& refresh,
                        const QString& wider) {
        QTest::newRow(page) << QString::fromLatin1(page) << QString::fromLatin1(view) << refresh
                            << wider;
    };
    row("sayfa_cari_extre", "WebBrowser8", u"Default.aspx?cari={paket_cari_id}"_s,
        u"Cari Hesap - Extra|Cari Hesap - Extra|E"_s);
    row("sayfa_iban", "WebBrowser11", u"bankalar.aspx?kod={msn}"_s,
        u"Banka Hesap Numaraları|Banka Hesap Numaraları|H"_s);
    row("sayfa_cek", "WebBrowser27", u"cek.aspx?cari={paket_cari_id}"_s,
        u"Çek Listesi|Çek Listesi|H"_s);
    row("sayfa_neleri_kacirdim", "WebBrowser36", u"neleri_kacirdiniz.aspx?kod=[web_cari_kodu]"_s,
        u"Neleri Kaçırdınız|Neleri Kaçırdınız|E"_s);
    row("sayfa_fiyati_degisenler", "WebBrowser19", u"guncel.aspx"_s,
        u"Fiyatı Değişenler|Fiyatı Değişenler|E"_s);
    row("sayfa_onay_bekleyen_siparisler", "WebBrowser31",
        u"bekleyen_siparisler.aspx?kod={cari_artis}"_s,
        u"Onay Bekleyen Siparişler|Onay Bekleyen Siparişler|E"_s);
    row("sayfa_takip_ettigim_stoklar", "WebBrowser33",
        u"musteri_stok_takibi.aspx?cari_kod={cari_artis}"_s,
        u"Takip Ettiğim Ürünler|Takip Ettiğim Ürünler|E"_s);
    row("sayfa_sanal_pos_haber", "WebBrowser18", u"http://127.0.0.1:82/sanal_pos_haber.html"_s,
        QString());
    row("sayfa_sevkedilemeyenler", "WebBrowser17",
        u"stok_bakiye.aspx?cari={paket_cari_id}&plasiyermi={EH}&plasiyer_kodu={giris_kodu}"
        u"&terminal_no={terminal_no}"_s,
        u"Sevk Edilemeyenler|Sevk Edilemeyenler|E"_s);
    row("sayfa_odeme_analizi", "WebBrowser25", u"odeme_analizi.aspx?kod=[web_cari_kodu]"_s,
        u"Ödeme Analizi|Ödeme Analizi|E"_s);
    row("sayfa_urun_karsilastirma", "WebBrowser23",
        u"urun_karsilastirma.aspx?kod=[web_cari_kodu]"_s,
        u"Ürün Karşılaştırma|Ürün Karşılaştırma|E"_s);
    row("sayfa_arama_gecmisi", "WebBrowser49", u"arama_gecmisi.aspx?kod=[web_cari_kodu]"_s,
        QString());
}

void TestMainWindow::page_buttons() {
    QFETCH(QString, page);
    QFETCH(QString, view);
    QFETCH(QString, refresh);
    QFETCH(QString, wider);
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    m_window->show_page(page);
    m_events.clear();
    auto* page_widget = m_window->findChild<QWidget*>(page);
    RecordingWebView* browser_view = browser(view);
    QVERIFY(page_widget && browser_view && page_widget->isAncestorOf(browser_view));
    const auto button = [&](const QString& caption) -> QPushButton* {
        for (QPushButton* b : page_widget->findChildren<QPushButton*>()) {
            if (b->text() == caption)
                return b;
        }
        return nullptr;
    };

    button(u"Ara Bul"_s)->click();
    // Ara Bul shows the find field and gives it the focus, and Return passes its text to this
    // page's browser.
    auto* find = page_widget->findChild<QLineEdit*>(u"ara_bul_metni"_s);
    QVERIFY(find->isVisible());
    QCOMPARE(m_window->focusWidget(), find);
    QTest::keyClicks(find, u"fren"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(browser_view->m_found, QStringList{u"fren"_s});

    button(u"Yazdır"_s)->click();
    QCOMPARE(browser_view->m_previews, 1);

    const qsizetype before = browser_view->m_navigated.size();
    button(u"Sayfayı Yenile"_s)->click();
    QCOMPARE(browser_view->m_navigated.size(), before + 1);
    // Refresh adds exactly one load, and that load is the row's refresh address built for the
    // current context.
    QCOMPARE(browser_view->m_navigated.last().toString(), expected(refresh));

    QPushButton* wider_button = button(u"Daha Geniş Bir Sayfada Göster"_s);
    // The wider-page button must exist only when the row names a report request.
    QCOMPARE(wider_button != nullptr, !wider.isEmpty());
    if (wider_button) {
        wider_button->click();
        QCOMPARE(m_events, QStringList{u"report:"_s + wider});
    }
    // The buttons act on their own page only.
    for (RecordingWebView* other : m_views->views()) {
        if (other != browser_view) {
            QCOMPARE(other->m_found, QStringList{});
            QCOMPARE(other->m_previews, 0);
        }
    }
}

void TestMainWindow::right_clicks_inside_browsers_are_swallowed() {
    log_in(u"B0001"_s, u"B0001"_s);
    open_window();
    m_window->show_page(u"sayfa_cari_extre"_s);
    // The part of a browser that takes the mouse is a child of the browser.
    auto* inside = new ClickTarget(browser(u"WebBrowser8"_s));
    // The basket's browser keeps its own menu; a control outside every browser too.
    auto* basket_page = m_window->findChild<QWidget*>(u"sayfa_sepet"_s);
    // A browser created in the basket page keeps its right click, unlike the browsers on the other
    // pages.
    WebView* basket_browser = create_web_view(basket_page);
    basket_browser->setObjectName(u"sepet_browser"_s);
    auto* in_basket = new ClickTarget(basket_browser);
    auto* outside = new ClickTarget(m_window->findChild<QWidget*>(u"sayfa_cari_extre"_s));

    // sendEvent passes through the event filters installed on the application and on the object,
    // so a filter the window installed sees these events as it would real clicks.
    const auto click = [](QWidget* w, QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    // Right presses and right double clicks inside a browser never reach the target, while a left
    // press does.
    click(inside, QEvent::MouseButtonPress, Qt::RightButton);
    click(inside, QEvent::MouseButtonDblClick, Qt::RightButton);
    QCOMPARE(inside->presses, 0);
    click(inside, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(inside->presses, 1);
    click(in_basket, QEvent::MouseButtonPress, Qt::RightButton);
    QCOMPARE(in_basket->presses, 1);
    click(outside, QEvent::MouseButtonPress, Qt::RightButton);
    QCOMPARE(outside->presses, 1);
}

void TestMainWindow::dealer_opening_reloads_the_product_introduction() {
    log_in(u"P01"_s);
    m_pick = u"B0002"_s;
    open_window();
    RecordingWebView* introduction = browser(u"WebBrowser3"_s);
    // The dealer pick during creation happens before the introduction view is set up, so it loads
    // nothing.
    QCOMPARE(introduction->m_navigated.size(), 0);  // the pick during creation is before it
    // A later open_dealer reloads the introduction once, built from the newly opened B0001
    // context.
    open_dealer(TestServer::dealer_artis(*m_admin, u"B0001"_s), m_data->MyConnection1,
                user_context());
    QCOMPARE(introduction->m_navigated.size(), 1);
    QCOMPARE(introduction->m_navigated.last().toString(),
             expected(u"urun_tanitimi.aspx?kod=[web_cari_kodu]&plasiyermi={EH}"
                      u"&plasiyer_kodu={giris_kodu}&terminal_no={terminal_no}"_s));
    QCOMPARE(user_context().cari_kodu, u"B0001"_s);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
