// SPDX-License-Identifier: MIT
// The connection layer against the private server: the demo dealer's own account, compression,
// CALLs with result sets among other statements, escaping, blobs, transactions, the loss of
// the link and its reopening, and the time limits.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

#include "platform/connection.h"
#include "platform/query.h"
#include "platform/sql_text.h"
#include "support/tcp_proxy.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;

namespace {

// Counts the connection's events in the order they came.
struct EventLog {
    // Event names in arrival order, such as "error 1045" or "lost retry".
    QStringList events;
    // Replaces the connection's three callbacks; the lost handler only records the retry flag it
    // is given and leaves it unchanged.
    void attach(Connection& c) {
        c.on_after_connect = [this] { events << u"after_connect"_s; };
        c.on_error = [this](const DbError& e) { events << u"error %1"_s.arg(e.number()); };
        c.on_connection_lost = [this](bool& retry) {
            events << (retry ? u"lost retry"_s : u"lost"_s);
        };
    }
};

// First column of the first row as text.
QString scalar(Connection& c, const QString& sql) {
    Query q(c, sql);
    q.open();
    return q.value(0).toString();
}

}  // namespace

class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dealer_connects_with_compression();
    void unknown_user_is_refused();
    void interleaved_calls_selects_and_inserts();
    void values_round_trip_data();
    void values_round_trip();
    void blob_round_trip();
    void rows_of_a_call_drive_other_statements();
    void faults_raise_db_error_after_the_error_event_data();
    void faults_raise_db_error_after_the_error_event();
    void transactions();
    void killed_session_data();
    void killed_session();
    void silent_server_fails_within_read_timeout();
    void server_that_never_greets_fails_within_connect_timeout();

private:
    // Logs in as B0001 on the suite database; the log is attached before connect so after_connect
    // is caught.
    void open_dealer(Connection& c, EventLog* log = nullptr);
    QString m_db;
    std::unique_ptr<Connection> m_admin;
};

void TestConnection::initTestCase() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
    // The test table and echo procedure, granted to kora_bayi only for select, insert, delete and
    // execute; the procedure returns rows 1 to d_adet from the seq_1_to_1000 sequence, so at most
    // 1000.
    for (const QString& sql : {
             u"CREATE TABLE deneme (id INT AUTO_INCREMENT PRIMARY KEY, metin VARCHAR(200), "
             u"sayi INT, veri BLOB)"_s,
             u"CREATE PROCEDURE pr_deneme_yankisi(IN d_metin VARCHAR(200), IN d_adet INT) "
             u"SELECT seq AS sira, CONCAT(d_metin, '#', seq) AS metin FROM seq_1_to_1000 "
             u"WHERE seq <= d_adet"_s,
             u"GRANT SELECT, INSERT, DELETE ON deneme TO kora_bayi"_s,
             u"GRANT EXECUTE ON PROCEDURE pr_deneme_yankisi TO kora_bayi"_s,
         }) {
        Query(*m_admin, sql).exec();
    }
}

void TestConnection::open_dealer(Connection& c, EventLog* log) {
    c.settings() = TestServer::user_settings(u"B0001"_s, m_db);
    if (log)
        log->attach(c);
    c.connect();
}

void TestConnection::dealer_connects_with_compression() {
    Connection c;
    EventLog log;
    open_dealer(c, &log);
    QVERIFY(c.connected());
    QCOMPARE(log.events, QStringList{u"after_connect"_s});
    // The server itself reports compression for this session, not just the client setting.
    Query q(c, u"SHOW SESSION STATUS LIKE 'Compression'"_s);
    q.open();
    QCOMPARE(q.text(u"Value"_s), u"ON"_s);
    QCOMPARE(scalar(c, u"SELECT SUBSTRING_INDEX(USER(),'@',1)"_s), u"B0001"_s);
    QCOMPARE(scalar(c, u"SELECT @@SESSION.character_set_client"_s), u"utf8mb4"_s);
    // Backslash must keep its escape meaning in string literals, which the round-trip cases with
    // backslashes depend on.
    QVERIFY(!scalar(c, u"SELECT @@SESSION.sql_mode"_s).contains(u"NO_BACKSLASH_ESCAPES"_s));
}

void TestConnection::unknown_user_is_refused() {
    Connection c(u"yabanci"_s);
    EventLog log;
    // A user the server does not know, so connect must fail with 1045.
    c.settings() = TestServer::user_settings(u"YOKBOYLEBIRI"_s, m_db);
    log.attach(c);
    try {
        c.connect();
        QFAIL("connect should fail");
    } catch (const DbError& e) {
        QCOMPARE(e.number(), 1045);
        QVERIFY(e.message().contains(u"Access denied for user"_s));
    }
    // Exactly one error event and no after_connect: the failed login is reported once and never
    // counts as connected.
    QCOMPARE(log.events, QStringList{u"error 1045"_s});
    QVERIFY(!c.connected());
}

void TestConnection::interleaved_calls_selects_and_inserts() {
    Connection c;
    open_dealer(c);
    Query own(c, u"SELECT artis FROM cari WHERE cari_kodu=:d_kodu"_s);
    own.bind(u"d_kodu"_s, u"B0001"_s).open();
    const int artis = own.integer(u"artis"_s);
    const QStringList samples{u"O'NEIL"_s, u"yol\\kenarı"_s, u"ŞİŞLİ ığdır ÇÖĞÜ"_s,
                              u"\"çift\" tırnak"_s, u"'; DROP TABLE deneme; --"_s};
    // 200 rounds mix CALLs, inserts and selects on one connection; a CALL that returns rows also
    // sends a final status result, which must be consumed before the next statement runs.
    for (int i = 0; i < 200; ++i) {
        // The number keeps each text unique; e.g. i = 9 gives sample 4 with "9" appended, d_adet
        // 3, and three rows with the first ending in "#1".
        const QString text = samples[i % samples.size()] + QString::number(i);
        Query call(c, u"call pr_deneme_yankisi(:d_metin, :d_adet)"_s);
        call.bind(u"d_metin"_s, text).bind(u"d_adet"_s, 1 + i % 7).open();
        QCOMPARE(call.row_count(), 1 + i % 7);
        QCOMPARE(call.text(u"metin"_s), text + u"#1"_s);

        Query insert(c, u"insert into deneme (metin, sayi) values (:d_metin, :d_sayi)"_s);
        insert.bind(u"d_metin"_s, text).bind(u"d_sayi"_s, i).exec();
        QCOMPARE(insert.rows_affected(), 1);

        if (i % 10 == 0) {
            // Every tenth round also calls pr_cari_ac with the artis read above, which must give
            // back the dealer's own code.
            Query cari(c, u"call pr_cari_ac(:d_deger)"_s);
            cari.bind(u"d_deger"_s, artis).open();
            QCOMPARE(cari.text(u"cari_kodu"_s), u"B0001"_s);
        }
        Query back(c, u"select metin from deneme where sayi=:d_sayi and metin=:d_metin"_s);
        back.bind(u"d_sayi"_s, i).bind(u"d_metin"_s, text).open();
        QCOMPARE(back.row_count(), 1);
        QCOMPARE(back.text(u"metin"_s), text);
    }
    QCOMPARE(scalar(c, u"select count(*) from deneme where sayi between 0 and 199"_s), u"200"_s);
    // The admin session sees all 200 rows too, so the dealer's inserts were not left uncommitted.
    QCOMPARE(scalar(m_admin.get() ? *m_admin : c, u"select count(*) from deneme"_s), u"200"_s);
    // Emptied again, since later tests count the rows of deneme.
    Query(c, u"delete from deneme"_s).exec();
}

void TestConnection::values_round_trip_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("apostrophe") << QVariant(u"O'NEIL"_s);
    QTest::newRow("backslash quote") << QVariant(u"a\\' OR '1'='1"_s);
    QTest::newRow("trailing backslash") << QVariant(u"C:\\"_s);
    QTest::newRow("turkish") << QVariant(u"İĞÜŞÖÇ ığüşöç"_s);
    QTest::newRow("colon name inside value") << QVariant(u":d_deger"_s);
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("integer") << QVariant(-42);
    QTest::newRow("decimal") << QVariant(1234.5);
    QTest::newRow("null") << QVariant();
}

void TestConnection::values_round_trip() {
    QFETCH(QVariant, value);
    Connection c;
    open_dealer(c);
    // One named parameter used three times in the same statement must be bound at each place.
    Query q(c, u"select :d_v as a, :d_v as b, :d_v is null as bos"_s);
    q.bind(u"d_v"_s, value).open();
    // bos is 1 only for the null QVariant; the empty string is not null and gives 0.
    QCOMPARE(q.value(u"bos"_s).toInt(), value.isNull() ? 1 : 0);
    if (!value.isNull()) {
        QCOMPARE(q.text(u"a"_s), value.toString());
        QCOMPARE(q.text(u"b"_s), value.toString());
    }
    // The routine for pasted values must give the same text back as data.
    if (value.typeId() == QMetaType::QString) {
        // quote_sql_value is checked for string values only, pasting the quoted text straight into
        // the statement.
        QCOMPARE(scalar(c, u"select "_s + quote_sql_value(value.toString())), value.toString());
    }
}

void TestConnection::blob_round_trip() {
    Connection c;
    open_dealer(c);
    QByteArray bytes;
    // All 256 byte values twice, 512 bytes, including zero and bytes above 127.
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    bytes += bytes;
    Query insert(c, u"insert into deneme (metin, veri) values ('blob', :d_veri)"_s);
    insert.bind(u"d_veri"_s, bytes).exec();
    Query q(c, u"select veri from deneme where id=:d_id"_s);
    q.bind(u"d_id"_s, insert.last_insert_id()).open();
    QCOMPARE(q.value(u"veri"_s).toByteArray(), bytes);
    Query(c, u"delete from deneme"_s).exec();
}

void TestConnection::rows_of_a_call_drive_other_statements() {
    Connection c;
    open_dealer(c);
    Query call(c, u"call pr_deneme_yankisi('x', 5)"_s);
    call.open();
    int seen = 0;
    // While the outer CALL's rows are read, each row starts another CALL; e.g. the third row's
    // metin x#3 must come back as x#3#1.
    while (call.next()) {
        ++seen;
        Query inner(c, u"call pr_deneme_yankisi(:d_m, 2)"_s);
        inner.bind(u"d_m"_s, call.text(u"metin"_s)).open();
        QCOMPARE(inner.text(u"metin"_s), u"x#%1#1"_s.arg(seen));
    }
    QCOMPARE(seen, 5);
}

void TestConnection::faults_raise_db_error_after_the_error_event_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("number");
    QTest::newRow("unknown column") << u"select yok from ayarlar"_s << true << 1054;
    QTest::newRow("syntax") << u"selec 1"_s << true << 1064;
    // 1142 for both the hidden table and the write to ayarlar: the dealer lacks the privilege,
    // whether the statement is opened or executed.
    QTest::newRow("secret table") << u"select * from kora_gizli"_s << true << 1142;
    QTest::newRow("write to ayarlar") << u"update ayarlar set versiyon='9'"_s << false << 1142;
    // Number 0: the unbound parameter is reported through the same event and exception as a server
    // error.
    QTest::newRow("unbound parameter") << u"select :d_yok"_s << true << 0;
}

void TestConnection::faults_raise_db_error_after_the_error_event() {
    QFETCH(QString, sql);
    QFETCH(bool, open);
    QFETCH(int, number);
    Connection c;
    EventLog log;
    open_dealer(c, &log);
    try {
        Query q(c, sql);
        open ? q.open() : q.exec();
        QFAIL("statement should fail");
    } catch (const DbError& e) {
        QCOMPARE(e.number(), number);
        // The error event is already logged when the exception reaches the caller.
        QCOMPARE(log.events.last(), u"error %1"_s.arg(number));
    }
    QCOMPARE(scalar(c, u"select 7"_s), u"7"_s);  // the connection is still usable
    // A field the result does not have is an error too, not an empty value.
    Query q(c, u"select 1 as var"_s);
    q.open();
    QVERIFY_THROWS_EXCEPTION(DbError, q.value(u"yok"_s));
}

void TestConnection::transactions() {
    Connection c;
    open_dealer(c);
    c.start_transaction();
    Query(c, u"insert into deneme (metin) values ('geri')"_s).exec();
    c.rollback();
    c.start_transaction();
    Query(c, u"insert into deneme (metin) values ('kalici')"_s).exec();
    QVERIFY(c.in_transaction());
    c.commit();
    QVERIFY(!c.in_transaction());
    // Another session sees only the committed row, so the rollback dropped geri and the commit
    // made kalici visible.
    QCOMPARE(scalar(*m_admin, u"select group_concat(metin) from deneme"_s), u"kalici"_s);
    Query(c, u"delete from deneme"_s).exec();
}

void TestConnection::killed_session_data() {
    QTest::addColumn<QString>("next_sql");
    QTest::addColumn<bool>("in_transaction");
    QTest::addColumn<bool>("succeeds");
    // Only a select outside a transaction is sent again on a reopened session; an insert is not
    // repeated, and a select inside a transaction fails since the transaction died with the old
    // session.
    QTest::newRow("select is sent again") << u"select 5"_s << false << true;
    QTest::newRow("insert is not")
        << u"insert into deneme (metin) values ('x')"_s << false << false;
    QTest::newRow("select inside a transaction is not") << u"select 5"_s << true << false;
}

void TestConnection::killed_session() {
    QFETCH(QString, next_sql);
    QFETCH(bool, in_transaction);
    QFETCH(bool, succeeds);
    Connection c;
    EventLog log;
    open_dealer(c, &log);
    if (in_transaction)
        c.start_transaction();
    const qint64 before = c.session_id();
    // The admin session kills the dealer's session on the server; the log is then cleared so only
    // what follows is counted.
    Query(*m_admin, u"KILL "_s + QString::number(before)).exec();
    log.events.clear();

    bool raised = false;
    try {
        Query q(c, next_sql);
        next_sql.startsWith(u"select"_s) ? q.open() : q.exec();
    } catch (const DbError& e) {
        raised = true;
        // Any failure here must be the lost-connection kind, not an ordinary statement error.
        QVERIFY2(e.is_connection_lost(), qPrintable(e.message()));
    }
    QCOMPARE(raised, !succeeds);
    // One lost event, with or without retry, and one reconnect, whatever the statement.
    QCOMPARE(log.events.count(u"lost retry"_s) + log.events.count(u"lost"_s), 1);
    QCOMPARE(log.events.count(u"after_connect"_s), 1);
    QVERIFY(log.events.indexOf(u"after_connect"_s) > 0);  // reported before reopening
    // The transaction does not survive the reopening.
    QVERIFY(!c.in_transaction());
    // The next statement runs on the new session.
    QVERIFY(c.session_id() != before);
    QCOMPARE(scalar(c, u"select 'tamam'"_s), u"tamam"_s);
    // Still one after_connect: the statement after the reopening needed no further reconnect.
    QCOMPARE(log.events.count(u"after_connect"_s), 1);
    Query(c, u"delete from deneme"_s).exec();
}

void TestConnection::silent_server_fails_within_read_timeout() {
    // The proxy forwards to the real server until set_black_hole makes it stop passing data.
    test::TcpProxy proxy(TestServer::port());
    Connection c(u"vekil"_s);
    EventLog log;
    c.settings() = TestServer::user_settings(u"B0001"_s, m_db);
    c.settings().port = proxy.port();
    // Two-second limits for reading and connecting bound how long the silent link can hold a
    // statement.
    c.settings().read_timeout_s = 2;
    c.settings().connect_timeout_s = 2;
    log.attach(c);
    c.connect();
    QCOMPARE(scalar(c, u"select 1"_s), u"1"_s);
    proxy.set_black_hole(true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(DbError, scalar(c, u"select sleep(0)"_s));
    // The client library may try a read up to three times, then reopening meets the silent
    // listener and its connect time limit; all of it is bounded.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    // At least 1.5 s shows the failure waited for the read limit rather than coming at once.
    QVERIFY(clock.elapsed() >= 1500);
    QVERIFY(log.events.contains(u"lost retry"_s));
}

void TestConnection::server_that_never_greets_fails_within_connect_timeout() {
    QTcpServer silent;  // accepts (the kernel completes the handshake) and never writes
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    Connection c(u"sessiz"_s);
    c.settings() = TestServer::user_settings(u"B0001"_s, m_db);
    c.settings().port = silent.serverPort();
    c.settings().connect_timeout_s = 2;
    c.settings().read_timeout_s = 2;
    QElapsedTimer clock;
    clock.start();
    // Only the time limits end the wait for a greeting that never comes; under 10 s shows they
    // hold.
    QVERIFY_THROWS_EXCEPTION(DbError, c.connect());
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!c.connected());
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
