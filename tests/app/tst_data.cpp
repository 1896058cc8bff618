// SPDX-License-Identifier: MIT
// The data module: the connect routine over the enciphered deployment settings, the reactions
// to connection events, and the process-wide error handler reached from the event loop.
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/data.h"
#include "app/user_context.h"
#include "platform/cipher.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "support/fake_messages.h"
#include "support/fake_remote_config.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeMessages;
using kora::test::FakeRemoteConfig;
using kora::test::TestServer;

namespace {

// Throws from inside an event handler, as a window's command handler would.
class Thrower : public QObject {
public:
    // Runs on each QEvent::User. Whatever it throws leaves event() into the event loop, which is
    // the path the handler tests exercise.
    std::function<void()> action;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            action();
        return QObject::event(e);
    }
};

}  // namespace

class TestData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void error_handler_table_data();
    void error_handler_table();
    void errors_escaping_event_handlers_reach_the_handler();
    void connect_routine_opens_the_dealer_session();
    void connect_routine_failures_data();
    void connect_routine_failures();
    void unknown_code_then_next_query_says_invalid_user();
    void after_connect_data();
    void after_connect();
    void error_event_consults_the_switch_only_for_1044_data();
    void error_event_consults_the_switch_only_for_1044();
    void connection_lost_stops_the_poller();
    void lost_link_in_working_phase_restarts_the_poller();

private:
    // The suite database, created once in initTestCase and shared by every test.
    QString m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FakeMessages> m_messages;
    // Fake remote settings document: tests set hat_giderse or make it fail, and read how often it
    // was fetched.
    FakeRemoteConfig m_remote;
    UserContext m_context;
    std::unique_ptr<Tdata> m_data;
    // Stands in for the main window's poller; Tdata starts or stops it, and tests check
    // isActive().
    QTimer m_poller;
};

void TestData::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
}

void TestData::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    TestServer::write_deployment_settings(m_dir->path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir->path());
    m_messages = std::make_unique<FakeMessages>();
    // A fresh context per test, so flags such as main_window_ready set by one test don't leak into
    // the next.
    m_context = UserContext{};
    m_context.server_address = m_settings->iw();
    // The switch defaults to 0, so a lost link in a test that doesn't set it shows no fatal
    // message.
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    m_data = std::make_unique<Tdata>(*m_settings, m_context, m_remote);
    m_data->set_poller_timer(&m_poller);
    m_poller.stop();
    // The handler captures this and calls m_data, so cleanup must clear it before m_data is
    // destroyed.
    KoraApplication::set_error_handler(
        [this](const std::exception& e) { m_data->handle_error(e); });
}

void TestData::cleanup() {
    // Cleared first because the handler uses m_data. Tdata is built over m_settings and m_context,
    // so it is destroyed before the settings.
    KoraApplication::set_error_handler(nullptr);
    m_data.reset();
    m_messages.reset();
    m_settings.reset();
}

// Every row uses error number 1146, so the shown text follows from the message alone. Surrounding
// blanks and CR/LF are ignored for the 404 text. A 404 inside a longer message, and "Too many
// connections." with a full stop, both fall to the generic Hata/Açıklama form.
void TestData::error_handler_table_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("404 exact")
        << u"HTTP/1.1 404 Not Found"_s
        << u"bilgi: Bağlantı Dosyası Bulunamadı.Lütfen Kora İle Görüşünüz !"_s;
    QTest::newRow("404 with blanks")
        << u"  HTTP/1.1 404 Not Found \r\n"_s
        << u"bilgi: Bağlantı Dosyası Bulunamadı.Lütfen Kora İle Görüşünüz !"_s;
    QTest::newRow("404 among other text")
        << u"Sunucu: HTTP/1.1 404 Not Found"_s
        << u"hata: Hata     : DbError\nAçıklama : Sunucu: HTTP/1.1 404 Not Found"_s;
    QTest::newRow("access denied")
        << u"#28000Access denied for user 'X'@'127.0.0.1' (using password: YES)"_s
        << u"bilgi: Geçersiz Kullanıcı !"_s;
    QTest::newRow("too many, trailing blank")
        << u"Too many connections "_s
        << u"olumcul: Internet Bağlantınız Koptu. Program Kapatılacaktır. Lütfen Tekrar Giriş Yapınız !"_s;
    QTest::newRow("too many, full stop")
        << u"Too many connections."_s
        << u"hata: Hata     : DbError\nAçıklama : Too many connections."_s;
    QTest::newRow("anything else")
        << u"Table 'kora.yok' doesn't exist"_s
        << u"hata: Hata     : DbError\nAçıklama : Table 'kora.yok' doesn't exist"_s;
}

void TestData::error_handler_table() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    m_data->handle_error(DbError(1146, message));
    QCOMPARE(m_messages->take(), QStringList{shown});
}

void TestData::errors_escaping_event_handlers_reach_the_handler() {
    Thrower thrower;
    // A non-database error keeps its own class name, RemoteConfigError, in the generic text.
    thrower.action = [] { throw RemoteConfigError("HTTP/1.1 500 Internal Server Error"); };
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(
        m_messages->take(),
        QStringList{
            u"hata: Hata     : RemoteConfigError\nAçıklama : HTTP/1.1 500 Internal Server Error"_s});

    // A database error raised inside a handler keeps its class and message.
    thrower.action = [this] { Query(m_data->MyConnection1, u"select yok from ayarlar"_s).open(); };
    // Connects before posting, because the query in the action needs an open MyConnection1. Only
    // the prefix is compared, since the server's message continues after the column name.
    m_data->connect_to_server(u"B0001"_s);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    const QStringList shown = m_messages->take();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith(u"hata: Hata     : DbError\nAçıklama : Unknown column 'yok'"_s),
             qPrintable(shown[0]));
}

// The session user must equal the dealer code, and the database must be the suite one from the
// deployment settings.
void TestData::connect_routine_opens_the_dealer_session() {
    m_data->connect_to_server(u"B0001"_s);
    QVERIFY(m_messages->log().isEmpty());
    QVERIFY(m_data->MyConnection1.connected());
    Query q(m_data->MyConnection1, u"select database() db, substring_index(user(),'@',1) u"_s);
    q.open();
    QCOMPARE(q.text(u"db"_s), m_db);
    QCOMPARE(q.text(u"u"_s), u"B0001"_s);
    QCOMPARE(m_data->decipher_server_address(), u"127.0.0.1"_s);
    // The login phase: connecting consulted nothing remote.
    QCOMPARE(m_remote.fetches(), 0);
}

void TestData::connect_routine_failures_data() {
    QTest::addColumn<QString>("broken");
    // Three ways to break the enciphered settings: a wrong pass phrase, the stored database cipher
    // cut to its first 37 characters, and an empty server address in the context. Each must end
    // with the same message and no connection.
    QTest::newRow("wrong pass phrase") << u"parola"_s;
    QTest::newRow("damaged database cipher") << u"veritabani"_s;
    QTest::newRow("empty server address") << u"iw"_s;
}

void TestData::connect_routine_failures() {
    QFETCH(QString, broken);
    if (broken == u"parola"_s)
        m_settings->set_parola(u"yanlis!!"_s);
    if (broken == u"veritabani"_s)
        m_settings->set_veritabani(m_settings->veritabani().left(37));
    if (broken == u"iw"_s)
        m_context.server_address.clear();
    m_data->connect_to_server(u"B0001"_s);
    QCOMPARE(m_messages->take(), QStringList{u"bilgi: Bağlantı Kurulamadı !"_s});
    QVERIFY(!m_data->MyConnection1.connected());
}

void TestData::unknown_code_then_next_query_says_invalid_user() {
    // An unknown code fails at connect time. The next query on the unconnected session then raises
    // the error the handler maps to "Geçersiz Kullanıcı !".
    m_data->connect_to_server(u"BILINMEYEN"_s);
    QCOMPARE(m_messages->take(), QStringList{u"bilgi: Bağlantı Kurulamadı !"_s});
    try {
        Query(m_data->MyConnection1, u"select versiyon,url,resim_klasoru from ayarlar limit 1"_s)
            .open();
        QFAIL("the query should fail");
    } catch (const std::exception& e) {
        // Called directly because this throw happens outside any event handler.
        m_data->handle_error(e);
    }
    QCOMPARE(m_messages->take(), QStringList{u"bilgi: Geçersiz Kullanıcı !"_s});
}

void TestData::after_connect_data() {
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("switch_value");  // empty = document unreadable
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("poller_on");
    QTest::addColumn<int>("fetches");
    // With main_window_ready false, nothing remote is fetched and the poller stays off. When
    // ready, exactly one fetch is made: switch 1 is fatal and keeps the poller off, while switch 0
    // or an unreadable document starts the poller, the unreadable case with a notice.
    QTest::newRow("login phase") << false << u"1"_s << QStringList{} << false << 0;
    QTest::newRow("switch 1") << true << u"1"_s << QStringList{u"olumcul: Bağlantı Hatası"_s}
                              << false << 1;
    QTest::newRow("switch 0") << true << u"0"_s << QStringList{} << true << 1;
    QTest::newRow("unreadable") << true << QString()
                                << QStringList{u"bilgi: Bağlantı Dosyası Yenilenemedi !"_s} << true
                                << 1;
}

void TestData::after_connect() {
    QFETCH(bool, ready);
    QFETCH(QString, switch_value);
    QFETCH(QStringList, shown);
    QFETCH(bool, poller_on);
    QFETCH(int, fetches);
    m_context.main_window_ready = ready;
    if (switch_value.isEmpty()) {
        m_remote.fail();
    } else {
        m_remote.set({{u"hat_giderse"_s, switch_value}});
    }
    // Counted from here because init and earlier calls may already have fetched.
    const int before = m_remote.fetches();
    m_data->after_connect();
    QCOMPARE(m_messages->take(), shown);
    QCOMPARE(m_poller.isActive(), poller_on);
    QCOMPARE(m_remote.fetches() - before, fetches);
}

void TestData::error_event_consults_the_switch_only_for_1044_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QStringList>("shown");
    // Only 1044 while the main window is ready shows the fatal message; in the login phase, or for
    // 1045, nothing is shown.
    QTest::newRow("1044 working") << 1044 << true << QStringList{u"olumcul: Bağlantı Hatası"_s};
    QTest::newRow("1044 login phase") << 1044 << false << QStringList{};
    QTest::newRow("1045 working") << 1045 << true << QStringList{};
}

void TestData::error_event_consults_the_switch_only_for_1044() {
    QFETCH(int, number);
    QFETCH(bool, ready);
    QFETCH(QStringList, shown);
    m_context.main_window_ready = ready;
    m_remote.set({{u"hat_giderse"_s, u"1"_s}});
    m_data->on_error(DbError(number, u"Access denied for user 'B0001'@'%' to database 'x'"_s));
    QCOMPARE(m_messages->take(), shown);
    m_remote.fail();
    m_data->on_error(DbError(number, u"x"_s));  // an unreadable document is ignored
    QCOMPARE(m_messages->take(), QStringList{});
}

void TestData::connection_lost_stops_the_poller() {
    m_poller.start(200000);
    m_remote.set({{u"hat_giderse"_s, u"1"_s}});
    bool retry = true;
    // retry must stay true, the running poller must stop, and switch 1 gives the fatal message.
    m_data->connection_lost(retry);
    QVERIFY(retry);
    QVERIFY(!m_poller.isActive());
    QCOMPARE(m_messages->take(), QStringList{u"olumcul: Bağlantı Hatası"_s});
    // Before the main window exists there is no poller, and nothing breaks.
    m_data->set_poller_timer(nullptr);
    m_remote.fail();
    m_data->connection_lost(retry);
    QCOMPARE(m_messages->take(), QStringList{});
}

void TestData::lost_link_in_working_phase_restarts_the_poller() {
    m_data->connect_to_server(u"B0001"_s);
    m_context.main_window_ready = true;
    m_poller.start(200000);
    const int fetches_before = m_remote.fetches();
    const qint64 session = m_data->MyConnection1.session_id();
    auto admin = TestServer::admin(m_db, u"yonetici"_s);
    // Kills the dealer's session from an admin connection, so the next query meets a dropped link.
    Query(*admin, u"KILL "_s + QString::number(session)).exec();
    Query q(m_data->MyConnection1, u"select versiyon from ayarlar limit 1"_s);
    // The query must succeed after a reconnect with no message shown, and the poller must be
    // running again.
    q.open();
    QCOMPARE(q.text(u"versiyon"_s), u"2.1"_s);
    QVERIFY(m_poller.isActive());
    QCOMPARE(m_remote.fetches() - fetches_before, 2);  // once on the loss, once after reconnecting
    QCOMPARE(m_messages->take(), QStringList{});
}

// A KoraApplication rather than a plain test application, so exceptions escaping event handlers
// take the path set in init.
int main(int argc, char** argv) {
    KoraApplication app(argc, argv);
    TestData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_data.moc"
