// SPDX-License-Identifier: MIT
// The shell's logic without windows: the offer countdown, the special-order amounts the
// dealer sees, and the error report's mail address.
#include <QTest>
#include <QUrlQuery>

#include "shell/countdown.h"
#include "shell/error_mail.h"
#include "shell/special_order.h"

using namespace Qt::StringLiterals;
using namespace kora;

namespace {

// The text must be "hours:minutes:seconds" with three parts. Each part becomes a quint16, in the
// same order the Countdown fields are filled.
Countdown parse(const QString& text) {
    const QStringList parts = text.split(u':');
    return {static_cast<quint16>(parts[0].toUInt()), static_cast<quint16>(parts[1].toUInt()),
            static_cast<quint16>(parts[2].toUInt())};
}

// This prints the fields in the same order parse reads them, so the rows can write start and
// expected states the same way.
QString shown(const Countdown& t) {
    return u"%1:%2:%3"_s.arg(t.sure_saat).arg(t.sure_dakika).arg(t.sure_saniye);
}

}  // namespace

class TestShellLogic : public QObject {
    Q_OBJECT
private slots:
    void countdown_ticks_data();
    void countdown_ticks();
    void countdown_runs_out_data();
    void countdown_runs_out();
    void extension_data();
    void extension();
    void amounts_data();
    void amounts();
    void error_mail_data();
    void error_mail();
};

// The rows pin the borrowing rule. A tick lowers the seconds; when the seconds reach 0, a minute
// is borrowed and the seconds restart at 60 on that same tick. If the minutes are then 0, an hour
// is borrowed the same way. For example, 2:0:1 becomes 1:60:60 in one tick. When all three fields
// are zero, the tick reports that the notice closes.
void TestShellLogic::countdown_ticks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("after_each_tick");  // "kapandı": the notice closes
    QTest::newRow("0:0:5 closes on the fifth tick")
        << u"0:0:5"_s << QStringList{u"0:0:4"_s, u"0:0:3"_s, u"0:0:2"_s, u"0:0:1"_s, u"kapandı"_s};
    QTest::newRow("1:0:0 borrows an hour")
        << u"1:0:0"_s << QStringList{u"0:60:60"_s, u"0:60:59"_s, u"0:60:58"_s};
    QTest::newRow("0:1:0 borrows a minute") << u"0:1:0"_s << QStringList{u"0:0:60"_s, u"0:0:59"_s};
    QTest::newRow("seconds reaching 0 borrow on the same tick")
        << u"0:2:1"_s << QStringList{u"0:1:60"_s, u"0:1:59"_s};
    QTest::newRow("last minute of an hour borrows the hour too")
        << u"1:1:0"_s << QStringList{u"0:60:60"_s, u"0:60:59"_s};
    QTest::newRow("hour borrowed when the minutes run out")
        << u"2:0:1"_s << QStringList{u"1:60:60"_s, u"1:60:59"_s};
    QTest::newRow("0:0:0 closes on the first tick") << u"0:0:0"_s << QStringList{u"kapandı"_s};
}

void TestShellLogic::countdown_ticks() {
    QFETCH(QString, start);
    QFETCH(QStringList, after_each_tick);
    Countdown t = parse(start);
    QStringList seen;
    for (int i = 0; i < after_each_tick.size(); ++i) {
        // countdown_tick returns true when the notice should close. The loop records the state
        // after each tick and stops at the first close, so a row lists ticks only up to "kapandı".
        seen << (countdown_tick(t) ? u"kapandı"_s : shown(t));
        if (seen.last() == u"kapandı"_s)
            break;
    }
    QCOMPARE(seen, after_each_tick);
}

void TestShellLogic::countdown_runs_out_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("ticks");
    // Five ticks take 0:0:5 to 0:0:0. 0:1:0 needs one tick to reach 0:0:60 and sixty more to reach
    // zero. 0:1:1 drops to 0 seconds and borrows on its first tick, so it also needs 61.
    QTest::newRow("five seconds") << u"0:0:5"_s << 5;
    // A borrowed minute restarts the seconds at 60, so a minute lasts 61 ticks.
    QTest::newRow("one minute") << u"0:1:0"_s << 61;
    QTest::newRow("one minute one second") << u"0:1:1"_s << 61;
}

void TestShellLogic::countdown_runs_out() {
    QFETCH(QString, start);
    QFETCH(int, ticks);
    Countdown t = parse(start);
    // n starts at 1 because the tick that returns true is counted too. The cap ends the loop if no
    // tick ever reports the close.
    int n = 1;
    while (!countdown_tick(t) && n < 100000)
        ++n;
    QCOMPARE(n, ticks);
    QCOMPARE(shown(t), u"0:0:0"_s);
}

void TestShellLogic::extension_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("extended");
    // An extension adds 20 seconds to the seconds field only; hours and minutes stay as they are.
    // Past 65535 the value stops at the quint16 maximum instead of wrapping.
    QTest::newRow("0:0:3") << u"0:0:3"_s << u"0:0:23"_s;
    QTest::newRow("only the seconds grow") << u"1:2:50"_s << u"1:2:70"_s;
    QTest::newRow("saturates at the 16-bit limit") << u"0:0:65530"_s << u"0:0:65535"_s;
}

void TestShellLogic::extension() {
    QFETCH(QString, start);
    QFETCH(QString, extended);
    Countdown t = parse(start);
    countdown_extend(t);
    QCOMPARE(shown(t), extended);
}

void TestShellLogic::amounts_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("vat_rate");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<double>("yekun");
    // The amount is price times quantity, the VAT is that amount times the rate over 100, and the
    // total is their sum. For example, 19.99×7=139.93, 139.93×0.20=27.986, and the total is
    // 167.916, left unrounded. QCOMPARE on doubles compares with a relative tolerance.
    QTest::newRow("3 x 10.00 at 18 %") << 10.00 << 3 << 18.0 << 30.00 << 5.40 << 35.40;
    QTest::newRow("one piece at 8 %") << 12.50 << 1 << 8.0 << 12.50 << 1.00 << 13.50;
    QTest::newRow("no VAT") << 7.25 << 4 << 0.0 << 29.00 << 0.0 << 29.00;
    QTest::newRow("cents are not rounded here")
        << 19.99 << 7 << 20.0 << 139.93 << 27.986 << 167.916;
}

void TestShellLogic::amounts() {
    QFETCH(double, price);
    QFETCH(int, quantity);
    QFETCH(double, vat_rate);
    QFETCH(double, tutar);
    QFETCH(double, kdv);
    QFETCH(double, yekun);
    const SpecialOrderAmounts a = special_order_amounts(price, quantity, vat_rate);
    QCOMPARE(a.tutar, tutar);
    QCOMPARE(a.kdv, kdv);
    QCOMPARE(a.yekun, yekun);
}

void TestShellLogic::error_mail_data() {
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("encoded");
    // The expected URL shows that the subject is the dealer code, a hyphen and a fixed title. The
    // body is the lines joined with CR LF, with &, =, +, # and ? percent-encoded so they cannot
    // end the body or start a new query item.
    QTest::newRow("report of the error handler")
        << u"destek@kora.com.tr"_s
        << QStringList{u"Hata     : DbError"_s, u"Açıklama : a&b=c+d #1 ?"_s}
        << QByteArray(
               "mailto:destek@kora.com.tr"
               "?subject=B0001-Kora%20Otomotiv%20Sipari%C5%9F%20Hatas%C4%B1"
               "&body=Hata%20%20%20%20%20%3A%20DbError%0D%0A"
               "A%C3%A7%C4%B1klama%20%3A%20a%26b%3Dc%2Bd%20%231%20%3F");
    // A "+" in the recipient stays raw in the mailto path, and a single empty line gives an empty
    // body.
    QTest::newRow("one empty line")
        << u"destek+hata@kora.com.tr"_s << QStringList{QString()}
        << QByteArray(
               "mailto:destek+hata@kora.com.tr"
               "?subject=B0001-Kora%20Otomotiv%20Sipari%C5%9F%20Hatas%C4%B1"
               "&body=");
}

void TestShellLogic::error_mail() {
    QFETCH(QString, recipient);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, encoded);
    // B0001 is the dealer code that opens the subject.
    const QUrl url = error_report_mail(recipient, u"B0001"_s, lines);
    QCOMPARE(url.toEncoded(), encoded);
    // What a mail program decodes is exactly the report.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
             u"B0001-Kora Otomotiv Sipariş Hatası"_s);
    // Decoding the body must give back the lines joined with CR LF, so nothing in the report text
    // is lost or altered by the encoding.
    QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), lines.join(u"\r\n"_s));
    QCOMPARE(url.path(), recipient);
}

// QCoreApplication is enough here: the URL code needs no widgets.
QTEST_GUILESS_MAIN(TestShellLogic)
#include "tst_shell_logic.moc"
