// SPDX-License-Identifier: MIT
// The start-up after the single-copy check: finding the server address, the login, the
// opening settings with their notice and system stop, and the entry form's main window.
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/data.h"
#include "app/sifre_girisi.h"
#include "app/startup.h"
#include "app/user_context.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "platform/settings.h"
#include "support/fake_messages.h"
#include "support/fake_password_store.h"
#include "support/fake_remote_config.h"
#include "support/recording_web_view.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using namespace kora::test;

// Every test gets a fresh settings directory, fakes, context and data module from init; cleanup
// undoes the opening-settings changes in ayarlar.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void address_is_fetched_only_when_missing();
    void unreadable_document_still_reaches_the_login();
    void opening_settings_data();
    void opening_settings();
    void refused_login_opens_no_main_window();

private:
    bool start(const QString& code, const QString& password);
    QString m_db;
    std::unique_ptr<Connection> m_admin;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FakeMessages> m_messages;
    std::unique_ptr<RecordingWebViews> m_views;
    FakeRemoteConfig m_remote;
    FakePasswordStore m_passwords;
    UserContext m_context;
    std::unique_ptr<Tdata> m_data;
    // Counts calls to create_main_window.
    int m_main_windows = 0;
};

void TestStartup::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
}

void TestStartup::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    TestServer::write_deployment_settings(m_dir->path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir->path());
    m_messages = std::make_unique<FakeMessages>();
    m_views = std::make_unique<RecordingWebViews>();
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    m_context = UserContext{};
    m_data = std::make_unique<Tdata>(*m_settings, m_context, m_remote);
    // Routes exceptions to the data module; cleanup clears the handler before m_data is destroyed.
    KoraApplication::set_error_handler(
        [this](const std::exception& e) { m_data->handle_error(e); });
    m_main_windows = 0;
}

void TestStartup::cleanup() {
    // Frees the main window if the start-up made one.
    if (QWidget* w = main_window())
        delete w;
    KoraApplication::set_error_handler(nullptr);
    m_data.reset();
    m_views.reset();
    m_messages.reset();
    m_settings.reset();
    // Clears the notice and the stop flag that opening_settings sets, so later tests start without
    // them.
    Query(*m_admin,
          u"update ayarlar set program_acilis_mesaji='', sistem_girisi_durduruldumu='H'"_s)
        .exec();
}

// Runs the start-up; the login form is answered as a user would.
bool TestStartup::start(const QString& code, const QString& password) {
    // The login form is answered inside login_shown, and create_main_window stands in for the real
    // window.
    StartupEnvironment env;
    env.program_dir = m_dir->path() + u'/';
    env.settings = m_settings.get();
    env.context = &m_context;
    env.remote_config = &m_remote;
    env.passwords = &m_passwords;
    env.create_main_window = [this] {
        ++m_main_windows;
        return new QWidget;
    };
    env.login_shown = [&](QDialog* dialog) {
        auto* form = static_cast<Tsifre_girisi*>(dialog);
        form->cari_kodu->setText(code);
        form->sifre->setText(password);
        // A failed connection leaves the form open for another try; the user then closes it.
        QTimer::singleShot(0, form, &QWidget::close);
        form->tamamExecute();
    };
    return start_program(*m_data, env);
}

void TestStartup::address_is_fetched_only_when_missing() {
    const QString address = m_settings->iw();
    // With no address in the file, the start-up takes dis_ip from the remote config and writes it
    // back; a fresh Settings object reads the file to confirm it.
    m_settings->set_iw(QString());
    m_settings->sync();
    m_remote.set({{u"dis_ip"_s, address}, {u"hat_giderse"_s, u"0"_s}});
    QVERIFY(start(u"B0001"_s, u"DEMO"_s));
    QCOMPARE(Settings(m_dir->path()).iw(), address);
    const int fetches = m_remote.fetches();
    QVERIFY(fetches >= 1);
    // The next start reads the file; a changed remote address is not fetched.
    cleanup();
    init();
    m_remote.set({{u"dis_ip"_s, u"BASKA"_s}});
    QVERIFY(start(u"B0001"_s, u"DEMO"_s));
    QCOMPARE(m_context.server_address, address);
    QCOMPARE(m_messages->log(), QStringList{});
}

void TestStartup::unreadable_document_still_reaches_the_login() {
    m_settings->set_iw(QString());
    m_settings->sync();
    // Neither the file nor the remote config gives an address. Both messages follow, yet the login
    // still opens and the start-up returns false.
    m_remote.fail();
    QVERIFY(!start(u"B0001"_s, u"DEMO"_s));
    QCOMPARE(m_messages->log().value(0), u"bilgi: Bağlantı Dosyası Yenilenemedi !"_s);
    QCOMPARE(m_messages->log().value(1), u"bilgi: Bağlantı Kurulamadı !"_s);
    QCOMPARE(m_main_windows, 0);
}

void TestStartup::opening_settings_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("runs");
    // A blank notice is not shown, and a non-blank one is shown untrimmed. Only upper-case "E"
    // stops the system, and its message comes after the notice.
    QTest::newRow("nothing") << QString() << u"H"_s << QStringList{} << true;
    QTest::newRow("blank notice") << u"   "_s << u"H"_s << QStringList{} << true;
    QTest::newRow("notice kept untrimmed")
        << u"  Hoş geldiniz "_s << u"H"_s << QStringList{u"bilgi:   Hoş geldiniz "_s} << true;
    QTest::newRow("lower-case e does not stop") << QString() << u"e"_s << QStringList{} << true;
    QTest::newRow("stopped after the notice")
        << u"Duyuru"_s << u"E"_s << QStringList{u"bilgi: Duyuru"_s, u"bilgi: Sistem bakımda."_s}
        << false;
}

void TestStartup::opening_settings() {
    QFETCH(QString, notice);
    QFETCH(QString, stopped);
    QFETCH(QStringList, shown);
    QFETCH(bool, runs);
    Query(
        *m_admin,
        u"update ayarlar set program_acilis_mesaji=:d_m, sistem_girisi_durduruldumu=:d_d, sistem_durdurma_mesaji='Sistem bakımda.'"_s)
        .bind(u"d_m"_s, notice)
        .bind(u"d_d"_s, stopped)
        .exec();
    QCOMPARE(start(u"B0001"_s, u"DEMO"_s), runs);
    QCOMPARE(m_messages->log(), shown);
    QCOMPARE(m_main_windows, runs ? 1 : 0);
    QCOMPARE(main_window() != nullptr, runs);
    QCOMPARE(m_data->MyConnection1.connected(), runs);
    // Payment types are loaded even when the system is stopped, so the context is filled before
    // the stop check.
    QVERIFY(!m_context.odeme_tipi1.isEmpty());
}

void TestStartup::refused_login_opens_no_main_window() {
    // A wrong password gives a single message and no main window.
    QVERIFY(!start(u"B0001"_s, u"YANLIS"_s));
    QCOMPARE(m_main_windows, 0);
    QCOMPARE(m_messages->log(), QStringList{u"bilgi: Geçersiz Şifre !"_s});
}

int main(int argc, char** argv) {
    // The tests run inside a KoraApplication, which the QTest main macros would not create.
    KoraApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
