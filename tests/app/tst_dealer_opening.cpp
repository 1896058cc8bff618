// SPDX-License-Identifier: MIT
// Opening a dealer into the user context: what a salesperson's pick changes and keeps.
#include <QTest>

#include "app/dealer_opening.h"
#include "app/user_context.h"
#include "platform/connection.h"
#include "platform/query.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;

class TestDealerOpening : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void salesperson_pick_replaces_the_dealer_part();
    void unknown_or_forbidden_dealer_changes_nothing_data();
    void unknown_or_forbidden_dealer_changes_nothing();
    void hook_runs_only_once_the_main_window_is_up();

private:
    Connection& session(const QString& user);
    QString m_db;
    // Connections keyed by user name on the suite database; session() returns the one for a user.
    kora::test::UserSessions m_sessions;
};

void TestDealerOpening::initTestCase() {
    m_db = TestServer::suite_database();
    m_sessions.set_database(m_db);
    TestServer::create_database(m_db);
}

Connection& TestDealerOpening::session(const QString& user) {
    return m_sessions(user);
}

void TestDealerOpening::salesperson_pick_replaces_the_dealer_part() {
    UserContext c;
    c.plasiyermi = true;
    c.plasiyer_kodu = u"P01"_s;
    c.giris_kodu = u"P01"_s;
    c.hizli_arama_aktifmi = u"E"_s;  // the salesperson's own flag stays his
    // Opening dealer 1 fills the dealer part: code B0001, row id 1 and his external salesperson
    // P02 in plasiyer_kodu. giris_kodu keeps the salesperson who logged in.
    open_dealer(1, session(u"P01"_s), c);
    QCOMPARE(c.cari_artis, 1);
    QCOMPARE(c.cari_kodu, u"B0001"_s);
    QCOMPARE(c.plasiyer_kodu, u"P02"_s);  // the dealer's external salesperson
    QCOMPARE(c.giris_kodu, u"P01"_s);
    QCOMPARE(c.hizli_arama_aktifmi, u"E"_s);
    QCOMPARE(c.musteri_grup_kodu1.size(), 20);
    const UserContext first = c;
    open_dealer(1, session(u"P01"_s), c);  // the same pick twice gives the same context
    QCOMPARE(c.cari_kodu, first.cari_kodu);
    QCOMPARE(c.unvani, first.unvani);
    QCOMPARE(c.iskonto, first.iskonto);
    // Dealer 2's external salesperson is P01 himself, so plasiyer_kodu goes back to P01.
    open_dealer(2, session(u"P01"_s), c);
    QCOMPARE(c.cari_kodu, u"B0002"_s);
    QCOMPARE(c.plasiyer_kodu, u"P01"_s);
}

void TestDealerOpening::unknown_or_forbidden_dealer_changes_nothing_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("artis");
    // An unknown row id, a salesperson who is not the dealer's, and a dealer opening another
    // dealer. Each must leave the pre-filled values as they were.
    QTest::newRow("unknown row id") << u"P01"_s << 999999;
    QTest::newRow("not his dealer") << u"P02"_s << 2;
    QTest::newRow("a dealer opening another") << u"B0001"_s << 2;
}

void TestDealerOpening::unknown_or_forbidden_dealer_changes_nothing() {
    QFETCH(QString, user);
    QFETCH(int, artis);
    UserContext c;
    // Sentinel values that any successful opening would overwrite.
    c.cari_artis = 7;
    c.cari_kodu = u"ONCEKI"_s;
    c.plasiyer_kodu = u"PX"_s;
    open_dealer(artis, session(user), c);
    QCOMPARE(c.cari_artis, 7);
    QCOMPARE(c.cari_kodu, u"ONCEKI"_s);
    QCOMPARE(c.plasiyer_kodu, u"PX"_s);
}

void TestDealerOpening::hook_runs_only_once_the_main_window_is_up() {
    int reloads = 0;
    // The hook captures a local by reference, so it is cleared at the end, before reloads goes out
    // of scope.
    set_dealer_opened_hook([&] { ++reloads; });
    UserContext c;
    c.plasiyermi = true;
    open_dealer(1, session(u"P01"_s), c);
    QCOMPARE(reloads, 0);
    // Only the second opening, made after the main window is marked ready, may run the hook.
    c.main_window_ready = true;
    open_dealer(2, session(u"P01"_s), c);
    QCOMPARE(reloads, 1);
    set_dealer_opened_hook(nullptr);
}

QTEST_GUILESS_MAIN(TestDealerOpening)
#include "tst_dealer_opening.moc"
