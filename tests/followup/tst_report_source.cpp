// SPDX-License-Identifier: MIT
// The program's report source as the windows get it: codes made by the server for the
// logged-in user, the two settings read from the server, and the payment site of the
// settings file beside the program.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "app/data.h"
#include "app/user_context.h"
#include "followup/report_address.h"
#include "followup/report_source.h"
#include "platform/query.h"
#include "platform/settings.h"
#include "platform/web_code.h"
#include "support/fake_messages.h"
#include "support/fake_remote_config.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeMessages;
using kora::test::FakeRemoteConfig;
using kora::test::TestServer;

// Checks, against the suite database and as dealer B0001, the addresses and codes the report
// source gives and where it reads its two settings.
class TestReportSource : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addresses_carry_the_servers_codes_data();
    void addresses_carry_the_servers_codes();
    void parameters_page_codes_the_user_kind_and_row();
    void bank_accounts_page_is_the_settings_address();
    void payment_site_is_read_from_the_settings_file();

private:
    // Decodes a web code with the server's secret, so tests can compare what the server made with
    // the expected user and value.
    std::optional<WebCode> decode(const QString& code) const;

    QByteArray m_secret;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FakeMessages> m_messages;
    FakeRemoteConfig m_remote;
    std::unique_ptr<Tdata> m_data;
    std::unique_ptr<Connection> m_admin;
};

void TestReportSource::initTestCase() {
    const QString db = TestServer::suite_database();
    TestServer::create_database(db);
    m_admin = TestServer::admin(db);
    QFile f(TestServer::state_dir() + u"/secret.web_anahtari"_s);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Trimmed so a line end in the file does not become part of the secret.
    m_secret = f.readAll().trimmed();

    // The data module's connection, as demo dealer B0001, with the program folder holding
    // the settings file.
    m_dir = std::make_unique<QTemporaryDir>();
    TestServer::write_deployment_settings(m_dir->path(), db);
    m_settings = std::make_unique<Settings>(m_dir->path());
    m_messages = std::make_unique<FakeMessages>();
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    // Reset to a default context, then given the server address from the settings file and the
    // program folder with its trailing slash.
    user_context() = UserContext{};
    user_context().server_address = m_settings->iw();
    user_context().program_dir = m_dir->path() + u'/';
    m_data = std::make_unique<Tdata>(*m_settings, user_context(), m_remote);
    m_data->connect_to_server(u"B0001"_s);
    // Every test below asks the server for codes through this connection, so the suite stops here
    // if it did not open.
    QVERIFY(m_data->MyConnection1.connected());
}

void TestReportSource::cleanupTestCase() {
    m_data.reset();
    m_messages.reset();
}

std::optional<WebCode> TestReportSource::decode(const QString& code) const {
    return decode_web_code(code, m_secret);
}

void TestReportSource::addresses_carry_the_servers_codes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("query_key");
    QTest::addColumn<QString>("value");
    // Each row names a report, the query item holding its code, and the value the code must carry.
    QTest::newRow("dealer row") << u"Onay Bekleyen Siparişler"_s << u"kod"_s << u"1"_s;
    QTest::newRow("no dealer yet") << u"Stoga Giren Urunler"_s << u"kod"_s << u"-1"_s;
    QTest::newRow("package dealer") << u"Çek Listesi"_s << u"cari"_s << u"10"_s;
    QTest::newRow("dealer code") << u"İade"_s << u"kod"_s << u"B0001"_s;
    QTest::newRow("user flag") << u"Sevk Edilemeyenler"_s << u"plasiyermi"_s << u"H"_s;
}

void TestReportSource::addresses_carry_the_servers_codes() {
    QFETCH(QString, key);
    QFETCH(QString, query_key);
    QFETCH(QString, value);
    UserContext c;
    c.web_base_url = u"http://127.0.0.1:82/"_s;
    // Only the "no dealer yet" row gets cari_artis -1, and its code must carry that -1; all other
    // rows use 1.
    c.cari_artis = value == u"-1" ? -1 : 1;
    c.cari_kodu = u"B0001"_s;
    // 10 is what the "package dealer" row expects in its cari item.
    c.paket_cari_id = 10;
    const auto source = make_report_source();
    const auto address = report_address({key, {}, {}, 0, 0}, c, *source);
    QVERIFY(address);
    const QString code = QUrlQuery(QUrl(*address)).queryItemValue(query_key);
    QVERIFY(!code.isEmpty());
    // Made by the server for the session's user; the site decodes it back to the value.
    QCOMPARE(decode(code), std::optional<WebCode>(WebCode{u"B0001"_s, value}));
}

void TestReportSource::parameters_page_codes_the_user_kind_and_row() {
    const auto source = make_report_source();
    // Two kinds with rows, M with 1 and P with 3; each code must decode to user B0001 and the
    // given text.
    for (const auto& [p_m, kod] : {std::pair{u"M"_s, 1}, std::pair{u"P"_s, 3}}) {
        const auto codes = source->parameter_codes(p_m, kod);
        QVERIFY(codes);
        QCOMPARE(decode(codes->plasiyermi), std::optional<WebCode>(WebCode{u"B0001"_s, p_m}));
        QCOMPARE(decode(codes->kod),
                 std::optional<WebCode>(WebCode{u"B0001"_s, QString::number(kod)}));
    }
}

void TestReportSource::bank_accounts_page_is_the_settings_address() {
    const auto source = make_report_source();
    Query q(*m_admin, u"select anasayfa4 from ayarlar limit 1"_s);
    q.open();
    QVERIFY(!q.text(u"anasayfa4"_s).isEmpty());
    QCOMPARE(source->bank_accounts_address(), std::optional(q.text(u"anasayfa4"_s)));

    // With every ayarlar row gone the source gives no address, showing it reads the table on each
    // call rather than keeping the first answer.
    Query(*m_admin, u"delete from ayarlar"_s).exec();
    QCOMPARE(source->bank_accounts_address(), std::optional<QString>());
}

void TestReportSource::payment_site_is_read_from_the_settings_file() {
    const auto source = make_report_source();
    // The deployment settings written in initTestCase hold no payment site yet.
    QCOMPARE(source->payment_site(), QString());
    m_settings->set_odeme_sitesi(u"https://pos.example.com.tr/"_s);
    // Written to disk before asking, since the source reads the file.
    QVERIFY(m_settings->sync());
    // Read at each request: a deployer's change counts without a restart of the window.
    QCOMPARE(source->payment_site(), u"https://pos.example.com.tr/"_s);
}

QTEST_GUILESS_MAIN(TestReportSource)
#include "tst_report_source.moc"
