// SPDX-License-Identifier: MIT
// The login part of the ServerDatabase as the demo users see it: who may open which dealer,
// the salesperson login, the opening settings, the report site codes, and what the roles
// keep away from a client.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "platform/connection.h"
#include "platform/query.h"
#include "platform/web_code.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;

// Runs each statement as one of the demo users through that user's own session and checks what the
// server's login procedures return or refuse. The admin connection is kept apart and is used only
// to look up values the data rows need.
class TestLoginSchema : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test. It names the suite's database and points the per-user sessions at
    // it. Only after the database is built does it open the admin connection, because that
    // connection needs the database to exist.
    void initTestCase();
    void who_may_open_which_dealer_data();
    void who_may_open_which_dealer();
    void opened_dealer_row_carries_every_context_column();
    void dealer_login_statement_per_workstation_data();
    void dealer_login_statement_per_workstation();
    void salesperson_login_data();
    void salesperson_login();
    void opening_settings();
    void web_codes_decode_only_with_the_secret();
    void roles_keep_secrets_and_master_data_away_data();
    void roles_keep_secrets_and_master_data_away();

private:
    Connection& as(const QString& user);
    QString m_db;
    // Admin connection, used in this suite only to turn dealer codes into row ids through
    // TestServer::dealer_artis, so no statement under test runs with admin rights.
    std::unique_ptr<Connection> m_admin;
    kora::test::UserSessions m_sessions;
};

void TestLoginSchema::initTestCase() {
    m_db = TestServer::suite_database();
    m_sessions.set_database(m_db);
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
}

// The connection belongs to m_sessions and not to the caller. Asking twice for the same user goes
// back to m_sessions each time.
Connection& TestLoginSchema::as(const QString& user) {
    return m_sessions(user);
}

// Each row holds a session user, the dealer code whose row id is passed to pr_cari_ac, and whether
// exactly one row comes back. B0003 cannot open even his own row, yet P01 opens it. P01's own code
// names an account row that P01 cannot open. P03 opens nothing, not even a dealer that P02 opens.
void TestLoginSchema::who_may_open_which_dealer_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("dealer himself") << u"B0001"_s << u"B0001"_s << true;
    QTest::newRow("dealer another") << u"B0001"_s << u"B0002"_s << false;
    QTest::newRow("passive dealer himself") << u"B0003"_s << u"B0003"_s << false;
    QTest::newRow("all-dealers salesperson") << u"P01"_s << u"B0002"_s << true;
    QTest::newRow("all-dealers salesperson, passive") << u"P01"_s << u"B0003"_s << true;
    QTest::newRow("salesperson's own account row") << u"P01"_s << u"P01"_s << false;
    QTest::newRow("own-dealers salesperson, his") << u"P02"_s << u"B0001"_s << true;
    QTest::newRow("own-dealers salesperson, not his") << u"P02"_s << u"B0002"_s << false;
    QTest::newRow("withdrawn salesperson") << u"P03"_s << u"B0001"_s << false;
}

void TestLoginSchema::who_may_open_which_dealer() {
    QFETCH(QString, user);
    QFETCH(QString, dealer);
    QFETCH(bool, opens);
    // The procedure takes a row id, not a code, so the code is first turned into its id through
    // the admin connection.
    Query q(as(user), u"call pr_cari_ac(:d_deger)"_s);
    q.bind(u"d_deger"_s, TestServer::dealer_artis(*m_admin, dealer)).open();
    // A dealer the session may not open gives an empty result and not an error, so the row count
    // alone tells the two cases apart.
    QCOMPARE(q.row_count(), opens ? 1 : 0);
    // When a row does come back, its cari_kodu must be the dealer that was asked for, so a
    // procedure that answered with some other permitted row would fail here.
    if (opens)
        QCOMPARE(q.text(u"cari_kodu"_s), dealer);
}

void TestLoginSchema::opened_dealer_row_carries_every_context_column() {
    Query q(as(u"B0001"_s), u"call pr_cari_ac(:d_deger)"_s);
    q.bind(u"d_deger"_s, TestServer::dealer_artis(*m_admin, u"B0001"_s)).open();
    QCOMPARE(q.row_count(), 1);
    const QStringList columns{u"artis"_s,
                              u"cari_kodu"_s,
                              u"unvani"_s,
                              u"web_cari_kodu"_s,
                              u"cari_tahsilat_problem_id"_s,
                              u"kampanya"_s,
                              u"iskonto"_s,
                              u"paket_cari_id"_s,
                              u"cari_bolge_id"_s,
                              u"cari_mensei_id"_s,
                              u"tek_sepetmi"_s,
                              u"msn"_s,
                              u"ozel_kod5"_s,
                              u"dis_plasiyer_kodu"_s,
                              u"dis_plasiyer_artis"_s,
                              u"dis_plasiyer_adi"_s,
                              u"ic_plasiyer_artis"_s,
                              u"ic_plasiyer_kodu"_s,
                              u"ic_plasiyer_adi"_s,
                              u"ulke_kodu"_s,
                              u"musteri_grup_kodu1"_s,
                              u"abone_bilgisi"_s,
                              u"oem_giris"_s,
                              u"aktif_pasif"_s};
    for (const QString& c : columns)
        QVERIFY2(q.has_field(c), qPrintable(c));
    // The workstation numbers 1 to 12 and 999 each have their own pair of flag columns. For each
    // of them the row must carry both flags but no sifre column with that number.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 999}) {
        QVERIFY(q.has_field(u"hizli_arama_aktifmi%1"_s.arg(n)));
        QVERIFY(q.has_field(u"sepet_bilgilendirme_aktifmi%1"_s.arg(n)));
        QVERIFY2(!q.has_field(u"sifre%1"_s.arg(n)), "password hashes stay on the server");
    }
    // For B0001 the flags differ between workstation 12 and workstation 999, which shows the value
    // is read per workstation and is not one shared value.
    QCOMPARE(q.text(u"hizli_arama_aktifmi12"_s), u"E"_s);
    QCOMPARE(q.text(u"hizli_arama_aktifmi999"_s), u"H"_s);
    QCOMPARE(q.text(u"dis_plasiyer_kodu"_s), u"P02"_s);
    // Only the length is checked: the demo value for B0001 is longer than 20 characters, so a
    // cut-off column would show up here.
    QVERIFY(q.text(u"musteri_grup_kodu1"_s).size() > 20);
}

void TestLoginSchema::dealer_login_statement_per_workstation_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("rows");
    QTest::newRow("999") << u"B0001"_s << 999 << u"DEMO"_s << 1;
    QTest::newRow("12") << u"B0002"_s << 12 << u"DEMO"_s << 1;
    // md5 of the lower-case text is a different hash, so the same account gives no row.
    QTest::newRow("lower case is another password") << u"B0001"_s << 999 << u"demo"_s << 0;
    // A salesperson's code also has an account row in cari that answers to the password, with
    // plasiyermi set to E.
    QTest::newRow("salesperson's account row") << u"P01"_s << 999 << u"DEMO"_s << 1;
}

void TestLoginSchema::dealer_login_statement_per_workstation() {
    QFETCH(QString, code);
    QFETCH(int, terminal);
    QFETCH(QString, password);
    QFETCH(int, rows);
    // The workstation number goes into the column name itself: terminal 12 compares sifre12 and
    // terminal 999 compares sifre999. Only the code and the password are bound as parameters.
    Query q(
        as(code),
        u"select artis,plasiyermi,aktif_pasif from cari where (cari_kodu=:d_kodu) and (sifre%1=md5(:d_sifre))"_s
            .arg(terminal));
    q.bind(u"d_kodu"_s, code).bind(u"d_sifre"_s, password).open();
    QCOMPARE(q.row_count(), rows);
    // The expected flag is derived from the code: codes that start with P must answer E, and all
    // others must answer H.
    if (rows)
        QCOMPARE(q.text(u"plasiyermi"_s), code.startsWith(u'P') ? u"E"_s : u"H"_s);
}

void TestLoginSchema::salesperson_login_data() {
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("withdrawn");  // empty = no row
    QTest::newRow("own code") << u"P01"_s << u"P01"_s << u"DEMO"_s << u"H"_s;
    // A withdrawn salesperson still gets his row, with yetki_iptalmi set to E, so the client can
    // tell him why he is turned away.
    QTest::newRow("withdrawn rights still answer") << u"P03"_s << u"P03"_s << u"DEMO"_s << u"E"_s;
    QTest::newRow("wrong password") << u"P01"_s << u"P01"_s << u"DEMOX"_s << QString();
    QTest::newRow("another salesperson's code") << u"P01"_s << u"P02"_s << u"DEMO"_s << QString();
    // A dealer's code passed to the salesperson procedure gives no row, even with the right
    // password.
    QTest::newRow("dealer ticking the box") << u"B0001"_s << u"B0001"_s << u"DEMO"_s << QString();
}

void TestLoginSchema::salesperson_login() {
    QFETCH(QString, session);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, withdrawn);
    Query q(as(session), u"call pr_plasiyer_listesi(:d_kodu,:d_sifre)"_s);
    q.bind(u"d_kodu"_s, code).bind(u"d_sifre"_s, password).open();
    // An empty withdrawn value stands for "no row", so that one column covers both the refusals
    // and the expected flag.
    QCOMPARE(q.row_count(), withdrawn.isEmpty() ? 0 : 1);
    if (withdrawn.isEmpty())
        return;
    QCOMPARE(q.text(u"yetki_iptalmi"_s), withdrawn);
    for (const QString& c :
         {u"artis"_s, u"plasiyer_kodu"_s, u"plasiyer_adi"_s, u"carilerini_gorebilsinmi"_s,
          u"tum_carileri_gorebilsinmi"_s, u"hizli_arama_aktifmi"_s,
          u"plasiyer_musteri_sepetini_gorsunmu"_s, u"sepete_mudahale_edebilsinmi"_s,
          u"resim_isleme_aktifmi"_s, u"oem_yetki"_s, u"tum_sepeti_gorebilsinmi"_s,
          u"sepet_bilgilendirme_aktifmi"_s}) {
        QVERIFY2(q.has_field(c), qPrintable(c));
    }
    // Like the dealer row, the salesperson row never carries the password hash.
    QVERIFY(!q.has_field(u"sifre"_s));
}

void TestLoginSchema::opening_settings() {
    Query q(as(u"B0002"_s), u"call pr_ayarlar_acilis"_s);
    q.open();
    QCOMPARE(q.row_count(), 1);
    for (const QString& c :
         {u"odeme_tipi1"_s, u"program_acilis_mesaji"_s, u"sistem_girisi_durduruldumu"_s,
          u"sistem_durdurma_mesaji"_s, u"haberler_sayfasi"_s}) {
        QVERIFY2(q.has_field(c), qPrintable(c));
    }
    // The demo settings leave the system open, so H is expected.
    QCOMPARE(q.text(u"sistem_girisi_durduruldumu"_s), u"H"_s);
    // A dealer session may select these columns of ayarlar directly. The roles test below shows
    // that a salesperson may not update ayarlar.
    Query v(as(u"B0002"_s),
            u"select versiyon,url,resim_klasoru,sepet_gonderme_aktifmi from ayarlar limit 1"_s);
    v.open();
    QCOMPARE(v.text(u"versiyon"_s), u"2.1"_s);
}

void TestLoginSchema::web_codes_decode_only_with_the_secret() {
    QFile f(TestServer::state_dir() + u"/secret.web_anahtari"_s);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // trimmed() drops the line end of the key file, so the key bytes match the ones the server
    // uses.
    const QByteArray secret = f.readAll().trimmed();
    // The texts cover a plain code, Turkish letters in both cases, characters that carry a meaning
    // in URLs, and a 70-character string.
    const QStringList texts{u"B0001"_s, u"İĞÜŞÖÇ ığüşöç"_s, u"a/b+c=d&e"_s, QString(70, u'x')};
    for (const QString& user : {u"B0001"_s, u"P01"_s}) {
        for (const QString& text : texts) {
            Query q(as(user), u"select fn_web_cari_kod_sifrele(:d_deger) sonuc"_s);
            q.bind(u"d_deger"_s, text).open();
            const QString code = q.text(u"sonuc"_s);
            // The code must use only letters, digits, '_' and '-', with no padding, so it can go
            // into a query string as it is.
            QVERIFY2(QRegularExpression(u"^[A-Za-z0-9_-]+$"_s).match(code).hasMatch(),
                     qPrintable(code));
            // A decoded code carries the session user as well as the text. The same text encoded
            // by B0001 and by P01 therefore decodes to two different values.
            const WebCode expected{user, text};
            QCOMPARE(decode_web_code(code, secret), std::optional<WebCode>(expected));
            QCOMPARE(encode_web_code(expected, secret), code);  // the site's links match
            // A key with one extra byte must refuse every code, so decoding depends on the exact
            // key.
            QCOMPARE(decode_web_code(code, secret + "x"), std::nullopt);
            // An edited character in any block is refused. (The last character is left
            // alone: part of its bits are Base64 filler that decoding ignores.)
            for (qsizetype i = 0; i + 1 < code.size(); i += 5) {
                QString edited = code;
                // Swapping A and B makes sure the character really changes whatever it was before.
                edited[i] = edited[i] == u'A' ? u'B' : u'A';
                QCOMPARE(decode_web_code(edited, secret), std::nullopt);
            }
        }
    }
    // A plain dealer code, an empty string and characters outside the alphabet are all refused
    // without an error.
    QCOMPARE(decode_web_code(u"B0001"_s, secret), std::nullopt);
    QCOMPARE(decode_web_code(QString(), secret), std::nullopt);
    QCOMPARE(decode_web_code(u"!!!!"_s, secret), std::nullopt);
}

void TestLoginSchema::roles_keep_secrets_and_master_data_away_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("sql");
    QTest::newRow("dealer reads the secret") << u"B0001"_s << u"select * from kora_gizli"_s;
    QTest::newRow("salesperson reads the secret") << u"P01"_s << u"select * from kora_gizli"_s;
    QTest::newRow("dealer reads salespeople") << u"B0001"_s << u"select * from plasiyer"_s;
    QTest::newRow("dealer reads other columns of cari")
        << u"B0001"_s << u"select unvani from cari"_s;
    QTest::newRow("dealer changes cari") << u"B0001"_s << u"update cari set iskonto=99"_s;
    QTest::newRow("salesperson changes ayarlar")
        << u"P01"_s << u"update ayarlar set versiyon='9'"_s;
    // A dealer may not call this function directly, even though the server's procedures depend on
    // the same kind of check.
    QTest::newRow("dealer calls the right check")
        << u"B0001"_s << u"select fn_oturum_cari_yetkisi(2)"_s;
}

void TestLoginSchema::roles_keep_secrets_and_master_data_away() {
    QFETCH(QString, user);
    QFETCH(QString, sql);
    try {
        // A temporary Query runs the statement as the given user. Any statement that runs without
        // throwing reaches QFAIL.
        Query(as(user), sql).exec();
        QFAIL("the statement should be refused");
    } catch (const DbError& e) {
        // Any of these three server error numbers counts as a refusal. Any other error fails the
        // test and prints its number and message.
        QVERIFY2(e.number() == 1142 || e.number() == 1143 || e.number() == 1370,
                 qPrintable(u"%1 %2"_s.arg(e.number()).arg(e.message())));
    }
}

QTEST_GUILESS_MAIN(TestLoginSchema)
#include "tst_login_schema.moc"
