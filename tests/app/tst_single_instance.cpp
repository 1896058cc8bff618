// SPDX-License-Identifier: MIT
// The real program started twice by the same user: the second copy hands over to the first,
// which comes to the front, and ends at once without a window of its own.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void second_copy_raises_the_first_and_ends();
};

void TestSingleInstance::second_copy_raises_the_first_and_ends() {
    QTemporaryDir program_dir;
    QTemporaryDir runtime_dir;
    QFile::setPermissions(runtime_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString program = program_dir.filePath(u"kora"_s);
    QVERIFY(QFile::copy(QStringLiteral(KORA_PROGRAM), program));
    // No server address and no reachable maker's site: the first copy stops at its
    // "Bağlantı Dosyası Yenilenemedi !" message and waits there, which is all we need.
    QFile ini(program_dir.filePath(u"ayarlar.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[kurulum]\nyapimci_sitesi=http://127.0.0.1:9\n");
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime_dir.path());
    env.insert(u"QT_LOGGING_RULES"_s, u"kora.instance.info=true"_s);
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_dir.filePath(u"Kora"_s)), 20000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    second.start(program, {});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAll().contains("another copy runs"));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));

    QByteArray first_output;
    QTRY_VERIFY_WITH_TIMEOUT((first_output += first.readAll()).contains("asked to come to the front"), 10000);
    QCOMPARE(first.state(), QProcess::Running);  // the first copy goes on
    first.kill();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
