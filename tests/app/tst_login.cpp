// SPDX-License-Identifier: MIT
// The login form driven as a user drives it, against the private server: typing, keys,
// every refusal path, the version gate, the remembered password and the address refresh.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/data.h"
#include "app/login.h"
#include "app/password_store.h"
#include "app/sifre_girisi.h"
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

namespace {

// Types text the way a keyboard does, Turkish letters included.
void type(QWidget* w, const QString& text) {
    // Each character goes in as a key event with Key_unknown and its text. The field's own key
    // handling (upper-casing, dropping characters) therefore runs as it does for real typing,
    // unlike setText.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dealer_logs_in_data();
    void dealer_logs_in();
    void salesperson_logs_in();
    void refusals_data();
    void refusals();
    void version_gate_data();
    void version_gate();
    void keys_and_typing();
    void remembered_password_data();
    void remembered_password();
    void inside_terminal_writes_nothing();
    void salesperson_override_needs_kora_ini();
    void address_refresh_data();
    void address_refresh();

private:
    void make_form();
    void submit(const QString& code, const QString& password, bool salesperson = false);
    bool form_closed();

    QString m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FakeMessages> m_messages;
    std::unique_ptr<RecordingWebViews> m_views;
    FakeRemoteConfig m_remote;
    // Stands in for the system keyring; tests fill entries and switch working.
    FakePasswordStore m_passwords;
    UserContext m_context;
    std::unique_ptr<Tdata> m_data;
    std::unique_ptr<LoginController> m_controller;
    std::unique_ptr<Tsifre_girisi> m_form;
    // Counts update-runner calls in place of running an update.
    int m_updates = 0;
};

void TestLogin::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
}

void TestLogin::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    TestServer::write_deployment_settings(m_dir->path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir->path());
    m_messages = std::make_unique<FakeMessages>();
    m_views = std::make_unique<RecordingWebViews>();
    // islem_tipi 0 lets logins through; the maintenance row of refusals sets it to 1.
    m_remote.set({{u"hat_giderse"_s, u"0"_s}, {u"islem_tipi"_s, u"0"_s}});
    m_passwords = FakePasswordStore();
    m_context = UserContext{};
    m_data = std::make_unique<Tdata>(*m_settings, m_context, m_remote);
    KoraApplication::set_error_handler(
        [this](const std::exception& e) { m_data->handle_error(e); });
    m_updates = 0;
}

void TestLogin::cleanup() {
    m_form.reset();
    m_controller.reset();
    KoraApplication::set_error_handler(nullptr);
    m_data.reset();
    m_views.reset();
    m_messages.reset();
    m_settings.reset();
}

void TestLogin::make_form() {
    // Copied here so a set_terminal_no made earlier in the test reaches the context.
    m_context.terminal_no = m_settings->terminal_no();
    m_controller = std::make_unique<LoginController>(*m_data, *m_settings, m_context, m_remote,
                                                     m_dir->path() + u'/');
    m_form = std::make_unique<Tsifre_girisi>(*m_controller, *m_settings, m_context, m_passwords);
    // Replaces the real updater, so version_gate can count update runs without starting one.
    m_form->set_update_runner([this](QWidget*) { ++m_updates; });
    m_form->show();
    // Key tests need the window shown before any key is sent.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Fills the form like a user and presses Enter in the password field.
void TestLogin::submit(const QString& code, const QString& password, bool salesperson) {
    // Cleared first, so a second submit doesn't append to earlier text.
    m_form->cari_kodu->clear();
    m_form->sifre->clear();
    type(m_form->cari_kodu, code);
    type(m_form->sifre, password);
    m_form->plasiyer_bayi->setChecked(salesperson);
    QTest::keyClick(m_form->sifre, Qt::Key_Return);
}

bool TestLogin::form_closed() {
    QCoreApplication::processEvents();  // the form posts its own close
    return !m_form->isVisible();
}

void TestLogin::dealer_logs_in_data() {
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("quick_search");
    // Terminal 999 gives quick search H, and terminal 12 gives E.
    QTest::newRow("workstation 999") << 999 << u"H"_s;
    QTest::newRow("workstation 12") << 12 << u"E"_s;
}

void TestLogin::dealer_logs_in() {
    QFETCH(int, terminal);
    QFETCH(QString, quick_search);
    m_settings->set_terminal_no(terminal);
    make_form();
    // The first view's first navigation is the opening page: a numbered page from 0 to 11 under
    // acilis on port 82 of the local server.
    const QUrl opening = m_views->views().first()->m_navigated.value(0);
    QVERIFY2(opening.toString().contains(
                 QRegularExpression(u"^http://127\\.0\\.0\\.1:82/acilis/([0-9]|1[01])\\.html$"_s)),
             qPrintable(opening.toString()));
    // Typed in lowercase: the form upper-cases both fields, so the server receives B0001 and DEMO.
    submit(u"b0001"_s, u"demo"_s);
    QCOMPARE(m_messages->log(), QStringList{});
    QVERIFY(m_context.login_ok);
    QVERIFY(!m_context.plasiyermi);
    QCOMPARE(m_context.cari_kodu, u"B0001"_s);
    QCOMPARE(m_context.cari_artis, 1);
    QCOMPARE(m_context.hizli_arama_aktifmi, quick_search);
    QCOMPARE(m_context.plasiyer_kodu, u"P02"_s);  // the dealer's external salesperson
    QCOMPARE(m_context.musteri_grup_kodu1.size(), 20);
    QVERIFY(!m_context.unvani.isEmpty());
    QVERIFY(!m_context.url.isEmpty());
    QVERIFY(form_closed());
    // A fresh Settings reads the file back, showing the code was written to disk.
    QCOMPARE(Settings(m_dir->path()).bayi_kodu(), u"B0001"_s);
}

void TestLogin::salesperson_logs_in() {
    make_form();
    submit(u"P01"_s, u"DEMO"_s, true);
    QVERIFY(m_context.login_ok);
    QVERIFY(m_context.plasiyermi);
    QCOMPARE(m_context.giris_kodu, u"P01"_s);
    QCOMPARE(m_context.plasiyer_kodu, u"P01"_s);
    QCOMPARE(m_context.tum_carileri_gorebilsinmi, u"E"_s);
    QCOMPARE(m_context.cari_artis, -1);  // no dealer until he picks one
    QVERIFY(m_context.cari_kodu.isEmpty());
    QVERIFY(form_closed());
    QCOMPARE(Settings(m_dir->path()).plasiyer_bayi(), 1);
}

void TestLogin::refusals_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("salesperson");
    QTest::addColumn<bool>("maintenance");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("closes");
    // Most refusals close the form. An unknown code, an empty password and a blank code leave it
    // open. The unknown code shows two messages: the failed connect, then the invalid user from
    // the first query.
    QTest::newRow("wrong password") << u"B0001"_s << u"YANLIS"_s << false << false
                                    << QStringList{u"bilgi: Geçersiz Şifre !"_s} << true;
    QTest::newRow("passive dealer")
        << u"B0003"_s << u"DEMO"_s << false << false
        << QStringList{u"bilgi: Sisteme Girişiniz Durdurulumuş. Lütfen Yetkili Müşteri Temsilcinizle Görüşünüz."_s}
        << true;
    QTest::newRow("salesperson code as dealer")
        << u"P01"_s << u"DEMO"_s << false << false
        << QStringList{u"bilgi: Müşteri Olarak Giriş Yapmaya Çalışıyorsunuz."_s} << true;
    QTest::newRow("unknown code") << u"BILINMEZ"_s << u"DEMO"_s << false << false
                                  << QStringList{u"bilgi: Bağlantı Kurulamadı !"_s,
                                                 u"bilgi: Geçersiz Kullanıcı !"_s}
                                  << false;
    QTest::newRow("wrong salesperson password")
        << u"P01"_s << u"X"_s << true << false << QStringList{u"bilgi: Geçersiz Şifre !"_s} << true;
    QTest::newRow("dealer ticking the salesperson box")
        << u"B0001"_s << u"DEMO"_s << true << false << QStringList{u"bilgi: Geçersiz Şifre !"_s}
        << true;
    // A withdrawn salesperson is turned away with no message at all.
    QTest::newRow("withdrawn salesperson")
        << u"P03"_s << u"DEMO"_s << true << false << QStringList{} << true;
    QTest::newRow("empty password") << u"B0001"_s << QString() << false << false
                                    << QStringList{u"balon: Şifrenizi Belirtiniz !"_s} << false;
    QTest::newRow("blank code") << u"  "_s << u"DEMO"_s << false << false
                                << QStringList{u"bilgi: Giriş Kodunu Belirtmediniz !"_s} << false;
    // islem_tipi 1 in the remote document means maintenance.
    QTest::newRow("maintenance")
        << u"B0001"_s << u"DEMO"_s << false << true
        << QStringList{u"bilgi: Serverda Bakım Yapılıyor. Program Kapatılacaktır. Lütfen Daha Sonra Deneyiniz!"_s}
        << true;
}

void TestLogin::refusals() {
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(bool, salesperson);
    QFETCH(bool, maintenance);
    QFETCH(QStringList, shown);
    QFETCH(bool, closes);
    if (maintenance)
        m_remote.set({{u"islem_tipi"_s, u"1"_s}});
    make_form();
    submit(code, password, salesperson);
    QCOMPARE(m_messages->log(), shown);
    QVERIFY(!m_context.login_ok);
    QCOMPARE(form_closed(), closes);
    // For the two refusals that keep the form open, focus moves to the field that was left empty.
    if (!closes && password.isEmpty())
        QCOMPARE(QApplication::focusWidget(), m_form->sifre);
    if (!closes && code.trimmed().isEmpty())
        QCOMPARE(QApplication::focusWidget(), m_form->cari_kodu);
    // After a wrong password, the connection opened to check it is not left connected.
    if (shown.contains(u"bilgi: Geçersiz Şifre !"_s))
        QVERIFY(!m_data->MyConnection1.connected());
}

void TestLogin::version_gate_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("update");
    // The server version is compared as text with "2.1". Both "2.10" and "2.1 " differ, so each
    // runs the updater once and leaves login_ok false.
    QTest::newRow("2.1") << u"2.1"_s << false;
    QTest::newRow("2.10") << u"2.10"_s << true;
    QTest::newRow("2.1 and a blank") << u"2.1 "_s << true;
}

void TestLogin::version_gate() {
    QFETCH(QString, version);
    QFETCH(bool, update);
    auto admin = TestServer::admin(m_db);
    Query(*admin, u"update ayarlar set versiyon=:d_v"_s).bind(u"d_v"_s, version).exec();
    make_form();
    QTest::keyClicks(m_form->cari_kodu, u"B0001"_s);
    QTest::keyClicks(m_form->sifre, u"DEMO"_s);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // F2 submits the form; the window must be active for the form's key handling to receive it.
    QTest::keyClick(m_form.get(), Qt::Key_F2);
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // shared database at the test version.
    Query(*admin, u"update ayarlar set versiyon='2.1'"_s).exec();
    QCOMPARE(m_updates, update ? 1 : 0);
    QCOMPARE(m_context.login_ok, !update);
    QVERIFY(form_closed());
}

void TestLogin::keys_and_typing() {
    make_form();
    m_form->cari_kodu->setFocus();
    // Quotes and % are dropped and letters are upper-cased: "b'\"%ıi0" becomes "BII0", and "şifre"
    // becomes "ŞIFRE".
    type(m_form->cari_kodu, u"b'\"%ıi0"_s);
    QCOMPARE(m_form->cari_kodu->text(), u"BII0"_s);
    type(m_form->sifre, u"şifre"_s);
    QCOMPARE(m_form->sifre->text(), u"ŞIFRE"_s);
    QCOMPARE(m_form->sifre->echoMode(), QLineEdit::Password);
    m_form->cari_kodu->setFocus();
    // Down in the code field moves focus to the password field.
    QTest::keyClick(m_form->cari_kodu, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_form->sifre);
    // Neither Escape nor Alt+F4 may close the form.
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QTest::keyClick(m_form.get(), Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->Label1->text(), u"Versiyon - 2.1"_s);
    QCOMPARE(m_form->Label3->text(), u"18.09.2013"_s);
    QVERIFY(m_messages->log().isEmpty());
}

void TestLogin::remembered_password_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("keyring_works");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("filled_next_time");
    QTest::newRow("ticked") << true << true << u"E"_s << true;
    QTest::newRow("unticked") << false << true << u"H"_s << false;
    QTest::newRow("ticked without a keyring") << true << false << u"H"_s << false;
}

void TestLogin::remembered_password() {
    QFETCH(bool, ticked);
    QFETCH(bool, keyring_works);
    QFETCH(QString, flag);
    QFETCH(bool, filled_next_time);
    // An older keyring entry for B0001. The next start shows DEMO only when the ticked login
    // stored it and the flag is E.
    m_passwords.entries.insert(password_key(u"B0001"_s), u"ESKI"_s);
    // With a broken keyring the box is still ticked, but the stored flag becomes H.
    m_passwords.working = keyring_works;
    make_form();
    m_form->sifremi_hatirla->setChecked(ticked);
    submit(u"B0001"_s, u"DEMO"_s);
    QVERIFY(m_context.login_ok);
    QVERIFY(form_closed());
    Settings written(m_dir->path());
    QCOMPARE(written.sifremi_hatirla(), flag);
    QVERIFY(written.sifre().isEmpty());  // never a password in the file
    QFile ini(Settings::file_name(m_dir->path()));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The raw file is searched for the password, not only the sifre key.
    QVERIFY(!ini.readAll().contains("DEMO"));
    // The next start.
    m_form.reset();
    // The next start has a working keyring, so the fill depends only on what the login stored.
    m_passwords.working = true;
    make_form();
    QCOMPARE(m_form->sifremi_hatirla->isChecked(), filled_next_time);
    QCOMPARE(m_form->sifre->text(), filled_next_time ? u"DEMO"_s : QString());
    QCOMPARE(m_form->cari_kodu->text(), u"B0001"_s);
}

void TestLogin::inside_terminal_writes_nothing() {
    // ic_terminal E marks an inside workstation: even with the box ticked, no dealer code, no flag
    // and no keyring entry are written.
    m_settings->set_ic_terminal(u"E"_s);
    // Written to disk before the form is made.
    m_settings->sync();
    make_form();
    m_form->sifremi_hatirla->setChecked(true);
    submit(u"B0001"_s, u"DEMO"_s);
    QVERIFY(form_closed());
    Settings written(m_dir->path());
    QVERIFY(written.bayi_kodu().isEmpty());
    QVERIFY(written.sifremi_hatirla().isEmpty());
    QVERIFY(m_passwords.entries.isEmpty());
}

void TestLogin::salesperson_override_needs_kora_ini() {
    m_settings->set_giris_kodu(u"BASKA"_s);
    m_settings->set_plasiyer_kodu(u"P09"_s);
    m_settings->sync();
    make_form();
    submit(u"P01"_s, u"DEMO"_s, true);
    QCOMPARE(m_context.giris_kodu, u"P01"_s);  // without kora.ini the keys are ignored
    QCOMPARE(m_context.plasiyer_kodu, u"P01"_s);
    // cleanup and init give the second half a fresh directory and fresh settings.
    cleanup();
    init();
    m_settings->set_giris_kodu(u"BASKA"_s);
    m_settings->set_plasiyer_kodu(u"P09"_s);
    m_settings->sync();
    // An empty kora.ini next to the settings file is enough to let giris_kodu and plasiyer_kodu
    // from the settings replace the typed code.
    QFile marker(m_dir->path() + u"/kora.ini"_s);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    make_form();
    submit(u"P01"_s, u"DEMO"_s, true);
    QCOMPARE(m_context.giris_kodu, u"BASKA"_s);
    QCOMPARE(m_context.plasiyer_kodu, u"P09"_s);
}

void TestLogin::address_refresh_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // F10 refreshes the external address from dis_ip and F11 the internal one from ic_ip. Either
    // value becomes both the stored iw and the context's server_address.
    QTest::newRow("F10") << int(Qt::Key_F10) << true << u"DIS"_s
                         << u"bilgi: Dış Bağlantı Adresi Güncellendi."_s;
    QTest::newRow("F11") << int(Qt::Key_F11) << true << u"IC"_s
                         << u"bilgi: İç Bağlantı Adresi Güncellendi."_s;
    QTest::newRow("F10 unreadable") << int(Qt::Key_F10) << false << QString()
                                    << u"bilgi: Dış Bağlantı Adresi Güncellenemedi !"_s;
    QTest::newRow("F11 unreadable") << int(Qt::Key_F11) << false << QString()
                                    << u"bilgi: İç Bağlantı Adresi Güncellenemedi !"_s;
}

void TestLogin::address_refresh() {
    QFETCH(int, key);
    QFETCH(bool, readable);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString before = m_settings->iw();
    make_form();
    if (readable) {
        // Set after the form exists, so this is the document the key press reads.
        m_remote.set({{u"dis_ip"_s, u"DIS"_s}, {u"ic_ip"_s, u"IC"_s}});
    } else {
        m_remote.fail();
    }
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), static_cast<Qt::Key>(key));
    QCOMPARE(m_messages->log(), QStringList{shown});
    // When the document can't be read, both keep the value they had before.
    QCOMPARE(Settings(m_dir->path()).iw(), readable ? stored : before);
    QCOMPARE(m_context.server_address, readable ? stored : before);
}

// A KoraApplication rather than a plain test application, so errors escaping event handlers reach
// the handler set in init.
int main(int argc, char** argv) {
    KoraApplication app(argc, argv);
    TestLogin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_login.moc"
