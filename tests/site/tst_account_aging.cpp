// SPDX-License-Identifier: MIT
// How the site ages a dealer's open debts: payments settle the oldest debts first, and what
// is left is put in the bucket of how long it is overdue.
#include <QTest>

#include "site/account_book.h"

using namespace Qt::StringLiterals;
using namespace kora::site;

class TestAccountAging : public QObject {
    Q_OBJECT
private slots:
    void aging_data();
    void aging();
};

void TestAccountAging::aging_data() {
    // A line is "B <amount> <days from today> [<due, days from today>]" for a debt and
    // "A <amount> <days from today>" for a payment; amounts in lira.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("buckets");
    QTest::addColumn<int>("advance");
    QTest::newRow("payments settle the oldest debt first")
        << QStringList{u"B 100 -150 -121"_s, u"B 50 -5 10"_s, u"A 120 -1"_s}
        << QList<int>{30, 0, 0, 0, 0} << 0;
    QTest::newRow("a payment before the debt still settles it")
        << QStringList{u"A 40 -200"_s, u"B 100 -100 -95"_s} << QList<int>{0, 0, 0, 0, 60} << 0;
    QTest::newRow("overpaid") << QStringList{u"B 100 -40 -10"_s, u"A 150 -2"_s}
                              << QList<int>{0, 0, 0, 0, 0} << 50;
    QTest::newRow("bucket edges") << QStringList{u"B 1 -200 0"_s,    u"B 2 -200 -1"_s,
                                                 u"B 4 -200 -30"_s,  u"B 8 -200 -31"_s,
                                                 u"B 16 -200 -60"_s, u"B 32 -200 -61"_s,
                                                 u"B 64 -200 -90"_s, u"B 128 -200 -91"_s}
                                  << QList<int>{1, 6, 24, 96, 128} << 0;
    QTest::newRow("a debt without a due date is due at its date")
        << QStringList{u"B 10 -45"_s} << QList<int>{0, 0, 10, 0, 0} << 0;
    QTest::newRow("nothing") << QStringList{} << QList<int>{0, 0, 0, 0, 0} << 0;
}

void TestAccountAging::aging() {
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, buckets);
    QFETCH(int, advance);
    const QDate today(2024, 6, 30);
    QList<Movement> movements;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        Movement m;
        m.tarih = today.addDays(f.at(2).toInt());
        if (f.size() > 3)
            m.vade = today.addDays(f.at(3).toInt());
        (f.at(0) == u"B" ? m.borc : m.alacak) = f.at(1).toLongLong() * 100;
        movements.append(m);
    }
    // The book is in date order, as the account statement reads it.
    std::stable_sort(movements.begin(), movements.end(),
                     [](const Movement& a, const Movement& b) { return a.tarih < b.tarih; });
    const Aging aging = age_account(movements, today);
    for (int b = 0; b < Aging::bucket_count; ++b)
        QCOMPARE(aging.buckets[static_cast<size_t>(b)], qint64(buckets.at(b)) * 100);
    QCOMPARE(aging.advance, qint64(advance) * 100);
}

QTEST_GUILESS_MAIN(TestAccountAging)
#include "tst_account_aging.moc"
