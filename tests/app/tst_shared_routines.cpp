// SPDX-License-Identifier: MIT
// The shared text routines, and the server wrappers run as a dealer through the data
// module's connection, checked against what the administrator sees in the database.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/data.h"
#include "app/shared_routines.h"
#include "app/user_context.h"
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

// Each test runs against one suite database. The admin connection prepares tables and reads back
// what the routines wrote, and the dealer and salesperson sessions act as the users under test.
class TestSharedRoutines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void strip_search_symbols_data();
    void strip_search_symbols();
    void filter_clause_data();
    void filter_clause();
    void filter_clause_finds_exactly_the_value_on_the_server();
    void flags();
    void web_code_is_made_for_the_session_user();
    void trigger_id_data();
    void trigger_id();
    void basket_sending_switch_reads_the_settings_row();
    void search_log_records_the_session_user_data();
    void search_log_records_the_session_user();
    void search_log_ignores_a_blank_text();
    void search_log_is_reached_only_through_the_procedure();

private:
    // Returns the data module's own connection for B0001, so calls made through this helper and
    // calls through the routines' defaults share one session; any other user gets a session from
    // m_sessions.
    Connection& session(const QString& user);
    // Counts the search log through the admin connection, because dealer and salesperson sessions
    // are refused direct access to that table (see the last test).
    int log_rows();

    QString m_db;
    std::unique_ptr<Connection> m_admin;
    // Per-user sessions on the suite database; they are cleared before the data module is
    // released.
    kora::test::UserSessions m_sessions;
    // Holds the deployment settings file that m_settings reads, so it must outlive m_settings.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FakeMessages> m_messages;
    FakeRemoteConfig m_remote;
    std::unique_ptr<Tdata> m_data;
};

void TestSharedRoutines::initTestCase() {
    m_db = TestServer::suite_database();
    // The sessions must know the database name before create_database runs and before any session
    // is opened.
    m_sessions.set_database(m_db);
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);

    // The routines' default connection: the data module's, logged in as demo dealer B0001.
    m_dir = std::make_unique<QTemporaryDir>();
    TestServer::write_deployment_settings(m_dir->path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir->path());
    m_messages = std::make_unique<FakeMessages>();
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    // Resets the process-wide context so nothing from an earlier run leaks in; the routines'
    // defaults read it later in search_log_ignores_a_blank_text.
    user_context() = UserContext{};
    user_context().server_address = m_settings->iw();
    m_data = std::make_unique<Tdata>(*m_settings, user_context(), m_remote);
    // Connecting as B0001 must succeed without showing any message; the check below drains the
    // fake message log.
    m_data->connect_to_server(u"B0001"_s);
    QVERIFY(m_data->MyConnection1.connected());
    QCOMPARE(m_messages->take(), QStringList());
}

void TestSharedRoutines::cleanupTestCase() {
    // Sessions are closed before the data module's connection goes away.
    m_sessions.clear();
    m_data.reset();
    m_messages.reset();
}

Connection& TestSharedRoutines::session(const QString& user) {
    if (user == u"B0001"_s)
        return m_data->MyConnection1;
    return m_sessions(user);
}

int TestSharedRoutines::log_rows() {
    Query q(*m_admin, u"select count(*) n from tb_kart_arama_sonuclari"_s);
    q.open();
    return q.integer(u"n"_s);
}

void TestSharedRoutines::strip_search_symbols_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    // Only the seven symbols ? + - _ / * and backslash are removed; for example "12+34_56*7"
    // becomes "1234567". Spaces, dots, commas, quotes and Turkish letters stay as they are.
    QTest::newRow("stock code") << u"12+34_56*7"_s << u"1234567"_s;
    QTest::newRow("every symbol") << u"?+-_/*\\"_s << QString();
    QTest::newRow("symbols between words") << u"a?b/c\\d-e f"_s << u"abcde f"_s;
    QTest::newRow("Turkish text untouched") << u"Çığ ÖŞÜ iİ.,;%'\""_s << u"Çığ ÖŞÜ iİ.,;%'\""_s;
}

void TestSharedRoutines::strip_search_symbols() {
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(kora::strip_search_symbols(text), stripped);
}

void TestSharedRoutines::filter_clause_data() {
    QTest::addColumn<QString>("clause");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    // With an empty clause the result is just the condition, otherwise " and " joins them. The
    // value is trimmed, and a blank value leaves the clause unchanged. Apostrophe and backslash
    // are escaped with a backslash, so O'NEIL becomes 'O\'NEIL'.
    QTest::newRow("empty clause") << QString() << u"ABC"_s << u"(x='ABC')"_s;
    QTest::newRow("clause continues") << u"a"_s << u"ABC"_s << u"a and (x='ABC')"_s;
    QTest::newRow("value trimmed") << u"a"_s << u" \tABC  "_s << u"a and (x='ABC')"_s;
    QTest::newRow("blank value") << u"a"_s << u"   "_s << u"a"_s;
    QTest::newRow("empty value, empty clause") << QString() << QString() << QString();
    QTest::newRow("Turkish value") << QString() << u"ŞİŞE çığ"_s << u"(x='ŞİŞE çığ')"_s;
    QTest::newRow("apostrophe") << QString() << u"O'NEIL"_s << u"(x='O\\'NEIL')"_s;
    QTest::newRow("backslash") << QString() << u"A\\B"_s << u"(x='A\\\\B')"_s;
}

void TestSharedRoutines::filter_clause() {
    QFETCH(QString, clause);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QCOMPARE(kora::filter_clause(clause, value, u"x"_s), result);
}

void TestSharedRoutines::filter_clause_finds_exactly_the_value_on_the_server() {
    // The binary collation makes comparison exact, so a match can only be the very same text, with
    // case and accents as stored.
    Query(*m_admin,
          u"create table filtre_deneme (deger varchar(100) collate utf8mb4_bin not null)"_s)
        .exec();
    // Quotes, backslashes, injection-shaped text and ":d_b", which looks like a bind placeholder,
    // are all included to test the escaping in filter_clause.
    const QStringList values{u"ABC"_s,       u"O'NEIL"_s,           u"O\\NEIL"_s, u"O\\'NEIL"_s,
                             u"' or ''='"_s, u"x\\' or 1=1 -- x"_s, u"ŞİŞE'Çİ"_s, u"a :d_b"_s,
                             u"ABC\\"_s,     u"\"çift\""_s};
    for (const QString& v : values) {
        // Stored through a bound parameter, so each row holds the value exactly.
        Query(*m_admin, u"insert into filtre_deneme (deger) values (:d_deger)"_s)
            .bind(u"d_deger"_s, v)
            .exec();
    }
    for (const QString& v : values) {
        const QString where = kora::filter_clause(u"(1=1)"_s, v, u"deger"_s);
        Query q(*m_admin, u"select deger from filtre_deneme where "_s + where);
        q.open();
        // Exactly one row, and it is the value's own row: the built clause neither broke out of
        // its quotes nor matched another value.
        QCOMPARE(q.row_count(), 1);
        QCOMPARE(q.text(u"deger"_s), v);
    }
}

void TestSharedRoutines::flags() {
    QCOMPARE(flag_of(true), u"E"_s);
    QCOMPARE(flag_of(false), u"H"_s);
}

void TestSharedRoutines::web_code_is_made_for_the_session_user() {
    QFile f(TestServer::state_dir() + u"/secret.web_anahtari"_s);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Trimmed so that a trailing newline in the file is not part of the key.
    const QByteArray secret = f.readAll().trimmed();
    for (const QString& text : {u"B0001"_s, u"Çağrı/1 +x"_s}) {
        const QString code = web_code(text);
        // Called without a user, web_code uses the session user B0001; decoding gives that user
        // back together with the text unchanged, including non-ASCII letters, slash and plus.
        QCOMPARE(decode_web_code(code, secret), std::optional<WebCode>(WebCode{u"B0001"_s, text}));
    }
}

void TestSharedRoutines::trigger_id_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("cari_artis");
    QTest::addColumn<int>("id");
    // Only the row with source Siparis and cari_artis 1 gives 4711. The source is trimmed first.
    // Siparis with 2 gives 0, because the row with 2 belongs to Sepet, and an unknown source also
    // gives 0.
    QTest::newRow("order header") << u"Siparis"_s << 1 << 4711;
    QTest::newRow("source trimmed") << u"  Siparis "_s << 1 << 4711;
    QTest::newRow("another dealer") << u"Siparis"_s << 2 << 0;
    QTest::newRow("another source") << u"Fatura"_s << 1 << 0;
}

void TestSharedRoutines::trigger_id() {
    QFETCH(QString, source);
    QFETCH(int, cari_artis);
    QFETCH(int, id);
    // The same insert runs once for each data row; "insert ignore" skips a row instead of failing
    // when it hits a duplicate key.
    Query(*m_admin,
          u"insert ignore into trigger_artislar (kaynak, cari_artis, terminal_no, cari_kodu, "
          u"artis_no) "
          "values ('Siparis', 1, 0, '', 4711), ('Sepet', 2, 999, 'B0002', 55)"_s)
        .exec();
    QCOMPARE(kora::trigger_id(source, cari_artis), id);
}

void TestSharedRoutines::basket_sending_switch_reads_the_settings_row() {
    // The suite database's settings row gives "E"; with the table empty the routine falls back to
    // "H".
    QCOMPARE(basket_sending_switch(), u"E"_s);
    // The temporary backup exists only in the admin connection's session.
    Query(*m_admin, u"create temporary table ayarlar_yedek as select * from ayarlar"_s).exec();
    Query(*m_admin, u"delete from ayarlar"_s).exec();
    // The result is kept and compared only after the restore, because a failing QCOMPARE returns
    // at once and would otherwise leave ayarlar empty for later tests.
    const QString without_row = basket_sending_switch();
    Query(*m_admin, u"insert into ayarlar select * from ayarlar_yedek"_s).exec();
    QCOMPARE(without_row, u"H"_s);
}

void TestSharedRoutines::search_log_records_the_session_user_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("salesperson");
    QTest::addColumn<QString>("cari_kodu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("cari_yetkili");
    // cari_yetkili is 1 when the session user may act for the code sent: a dealer's own code, or a
    // salesperson naming a dealer. It is 0 for another dealer's code or no code at all. Text is
    // trimmed, and 600 characters are cut to 500.
    QTest::newRow("dealer, own code")
        << u"B0001"_s << false << u"B0001"_s << u"  fren balatası\t"_s << u"fren balatası"_s << 1;
    QTest::newRow("dealer sending another dealer's code")
        << u"B0001"_s << false << u"B0002"_s << u"filtre"_s << u"filtre"_s << 0;
    QTest::newRow("salesperson for a dealer")
        << u"P01"_s << true << u"B0002"_s << u"A-7/1"_s << u"A-7/1"_s << 1;
    QTest::newRow("salesperson before picking a dealer")
        << u"P02"_s << true << QString() << u"conta"_s << u"conta"_s << 0;
    QTest::newRow("over-long text is cut, not refused")
        << u"B0001"_s << false << u"B0001"_s << QString(600, u'ş') << QString(500, u'ş') << 1;
}

void TestSharedRoutines::search_log_records_the_session_user() {
    QFETCH(QString, user);
    QFETCH(bool, salesperson);
    QFETCH(QString, cari_kodu);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(int, cari_yetkili);
    // A local context, not the process-wide one; its plasiyer_kodu P02 is stored even when the
    // session user is P01.
    UserContext context;
    context.plasiyermi = salesperson;
    context.cari_kodu = cari_kodu;
    context.unvani = u"ÖZTÜRK OTO YEDEK PARÇA"_s;
    context.plasiyer_kodu = u"P02"_s;

    // Exactly one new row per call.
    const int before = log_rows();
    search_log(text, 7, session(user), context);
    QCOMPARE(log_rows(), before + 1);
    // The newest row by id is the one just written; yas is its age in seconds by the server clock.
    Query q(*m_admin,
            u"select arama, sayi, cari_kodu, pls, cari_adi, dis_plasiyer_kodu, oturum_kullanicisi, "
            "cari_yetkili, timestampdiff(second, zaman, now()) yas "
            "from tb_kart_arama_sonuclari order by id desc limit 1"_s);
    q.open();
    QCOMPARE(q.text(u"arama"_s), stored);
    QCOMPARE(q.integer(u"sayi"_s), 7);
    QCOMPARE(q.text(u"cari_kodu"_s), cari_kodu);
    QCOMPARE(q.text(u"pls"_s), salesperson ? u"E"_s : u"H"_s);
    QCOMPARE(q.text(u"cari_adi"_s), context.unvani);
    QCOMPARE(q.text(u"dis_plasiyer_kodu"_s), u"P02"_s);
    // The recorded user comes from the connection's session, not from the context.
    QCOMPARE(q.text(u"oturum_kullanicisi"_s), user);
    QCOMPARE(q.integer(u"cari_yetkili"_s), cari_yetkili);
    QVERIFY(q.integer(u"yas"_s) < 60);
}

void TestSharedRoutines::search_log_ignores_a_blank_text() {
    // Through the defaults: the data module's connection and the process-wide context.
    user_context().cari_kodu = u"B0001"_s;
    const int before = log_rows();
    // Whitespace-only and null texts add nothing; the call with "x" and count 0 does add a row, so
    // a zero count is not what skips a call.
    search_log(u" \t "_s, 0);
    search_log(QString(), 3);
    QCOMPARE(log_rows(), before);
    search_log(u"x"_s, 0);
    QCOMPARE(log_rows(), before + 1);
}

void TestSharedRoutines::search_log_is_reached_only_through_the_procedure() {
    for (const QString& user : {u"B0001"_s, u"P01"_s}) {
        for (
            const QString& sql :
            {u"select * from tb_kart_arama_sonuclari"_s,
             u"insert into tb_kart_arama_sonuclari (arama, sayi, oturum_kullanicisi) values ('a', 1, 'P09')"_s}) {
            // Both a dealer and a salesperson must be refused a direct select and a direct insert
            // with the same server error number.
            try {
                Query(session(user), sql).exec();
                // Reached only if the statement ran.
                QFAIL(qPrintable(user + u": "_s + sql));
            } catch (const DbError& e) {
                QVERIFY2(e.number() == 1142, qPrintable(e.message()));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSharedRoutines)
#include "tst_shared_routines.moc"
