// SPDX-License-Identifier: MIT
// The deployers' tool as a deployer runs it: values written by `kurulum` are read back by the
// program's own settings and cipher code, and secrets never need the command line.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/cipher.h"
#include "platform/settings.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;
using namespace kora;

namespace {

// Exit code, trimmed standard output and raw standard error of one run of the tool.
struct Run {
    int code;
    QString out;
    QString err;
};

// Writes all of the input, then closes stdin so a command reading --stdin sees the end of input;
// waits up to 30 s.
Run tool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(KORA_SIFRELE), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    // Only standard output is trimmed, so one-line answers compare directly.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

class TestKoraSifrele : public QObject {
    Q_OBJECT
private slots:
    void install_writes_what_the_program_reads();
    void text_round_trip_through_stdin();
    void site_settings_are_written_and_printed();
    void refusals_data();
    void refusals();
};

void TestKoraSifrele::install_writes_what_the_program_reads() {
    QTemporaryDir dir;
    QFile secret(dir.filePath(u"sifre"_s));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    // The shared password holds a quote, a non-ASCII letter, ';' and '=', and ends in a newline
    // that the expected value at 855 lacks.
    secret.write("gizli'ş;=\n");
    secret.close();
    const Run r = tool({u"kurulum"_s, u"--ini"_s, dir.path(), u"--parola"_s, u"Pq8#aZ1x"_s,
                        u"--anahtar-metni"_s, u"0123456789abcdef0123456789abcdef"_s,
                        u"--veritabani"_s, u"kora"_s, u"--sunucu"_s, u"10.0.0.5"_s, u"--port"_s,
                        u"3307"_s, u"--ortak-sifre-dosyasi"_s, secret.fileName()});
    // On failure, the tool's standard error becomes the test message.
    QVERIFY2(r.code == 0, qPrintable(r.err));
    Settings s(dir.path());
    QCOMPARE(s.baglanti_anahtari().size(), 44);
    QCOMPARE(s.veritabani_portu(), 3307);
    QCOMPARE(s.terminal_no(), 999);  // untouched keys keep their defaults
    // The key stored in the file is unlocked with the stored pass phrase, then each enciphered
    // value is deciphered with it.
    QByteArray key = unlock_key_text(s.baglanti_anahtari(), s.parola());
    QCOMPARE(trim_text(decipher_text(s.veritabani(), key)), u"kora"_s);
    QCOMPARE(trim_text(decipher_text(s.ortak_sifre(), key)), u"gizli'ş;="_s);
    QCOMPARE(trim_text(decipher_text(s.iw(), key)), u"10.0.0.5"_s);
    // `coz` reads the missing key and pass phrase from the same file.
    const Run back = tool({u"coz"_s, u"--ini"_s, dir.path(), s.iw()});
    QCOMPARE(back.out, u"10.0.0.5"_s);
}

void TestKoraSifrele::text_round_trip_through_stdin() {
    // anahtar locks the key text read from stdin with the pass phrase p; its output is then passed
    // on as the locked key.
    const Run locked = tool({u"anahtar"_s, u"--parola"_s, u"p"_s, u"--stdin"_s}, "anahtar\n");
    QCOMPARE(locked.code, 0);
    const Run cipher =
        tool({u"metin"_s, u"--parola"_s, u"p"_s, u"--kilitli-anahtar"_s, locked.out, u"--stdin"_s},
             "İĞDIR şube\n");
    QCOMPARE(cipher.code, 0);
    // Deciphering directly with the key text shows that metin used the key anahtar locked, and
    // that dotted and breve capitals survive the trip.
    QCOMPARE(trim_text(decipher_text(cipher.out, "anahtar")), u"İĞDIR şube"_s);
}

void TestKoraSifrele::site_settings_are_written_and_printed() {
    QTemporaryDir dir;
    {
        // Scoped so this Settings is synced and gone before the tool reads the same file.
        Settings s(dir.path());
        s.set_terminal_no(7);
        QVERIFY(s.sync());
    }
    // Asking only prints the values in force, defaults included.
    const Run before = tool({u"ayar"_s, u"--ini"_s, dir.path()});
    QCOMPARE(before.code, 0);
    // Output is key=value lines, one per line; terminal_no, set just above, is not among them.
    QCOMPARE(before.out, u"rapor_portu=82\nyapimci_sitesi=http://127.0.0.1"_s);

    const Run r = tool({u"ayar"_s, u"--ini"_s, dir.path(), u"--rapor-portu"_s, u"38082"_s,
                        u"--yapimci-sitesi"_s, u"http://127.0.0.1:38082"_s});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out, u"rapor_portu=38082\nyapimci_sitesi=http://127.0.0.1:38082"_s);
    // A fresh Settings reads the file the tool has just rewritten.
    Settings s(dir.path());
    QCOMPARE(s.rapor_portu(), 38082);
    QCOMPARE(s.yapimci_sitesi(), u"http://127.0.0.1:38082"_s);
    QCOMPARE(s.terminal_no(), 7);  // other keys stay
}

void TestKoraSifrele::refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{u"yap"_s};
    QTest::newRow("site settings without a folder")
        << QStringList{u"ayar"_s, u"--rapor-portu"_s, u"82"_s};
    QTest::newRow("site port out of range")
        << QStringList{u"ayar"_s, u"--ini"_s, u"/tmp"_s, u"--rapor-portu"_s, u"70000"_s};
    QTest::newRow("install without port")
        << QStringList{u"kurulum"_s, u"--ini"_s, u"/tmp"_s, u"--parola"_s, u"p"_s};
    // The trailing argument is not valid cipher text, so coz must refuse rather than print
    // anything.
    QTest::newRow("damaged cipher text")
        << QStringList{u"coz"_s,
                       u"--parola"_s,
                       u"p"_s,
                       u"--kilitli-anahtar"_s,
                       u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="_s,
                       u"0102Z"_s};
}

void TestKoraSifrele::refusals() {
    QFETCH(QStringList, args);
    const Run r = tool(args);
    // Exactly 1, not merely nonzero, for every row.
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.startsWith(u"kora-sifrele: "_s));
    QVERIFY(r.out.isEmpty());
}

// Runs the slots under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestKoraSifrele)
#include "tst_kora_sifrele.moc"
