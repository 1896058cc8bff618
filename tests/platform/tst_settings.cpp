// SPDX-License-Identifier: MIT
#include "platform/settings.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a fresh temporary folder, so no test sees a settings file left by
    // another.
    void init();
    void defaults_when_file_is_missing();
    void every_key_round_trips_in_its_section();
    void tricky_values_round_trip_data();
    void tricky_values_round_trip();
    void hand_edited_file();
    void unwritable_file_is_reported();

private:
    // A fresh reader of what is on disk: the file is copied to another folder first, so that
    // nothing can come from the in-process cache of the writer's file.
    std::unique_ptr<kora::Settings> reread();
    // Replaces the settings file in m_dir with raw bytes, so a test can feed text exactly as a
    // person would type it.
    void write_file(const QByteArray& contents);

    std::unique_ptr<QTemporaryDir> m_dir;
    // This folder is replaced on each reread() call, and the previous copy is removed together
    // with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_copy_dir;
};

namespace {

// Section -> key -> raw value text, parsed by hand: deployers and the README see the file,
// so its section and key names are an interface of their own.
QMap<QString, QMap<QString, QString>> sections_of(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty map, so the key comparisons then fail instead of
    // crashing.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    // Text mode turns CRLF into '\n' before the split; lines that come before any header are filed
    // under the empty section name.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // "[kurulum]" sets the section to "kurulum"; mid(1, size - 2) drops both brackets.
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
            sections[section][line.left(eq)] = line.mid(eq + 1);
        }
    }
    return sections;
}

}  // namespace

void TestSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns null when the copy fails, for example when no file was ever written; callers check the
// result with QVERIFY.
std::unique_ptr<kora::Settings> TestSettings::reread() {
    m_copy_dir = std::make_unique<QTemporaryDir>();
    // QFile::copy does not overwrite an existing target, and the fresh m_copy_dir guarantees there
    // is none.
    if (!QFile::copy(kora::Settings::file_name(m_dir->path()),
                     kora::Settings::file_name(m_copy_dir->path()))) {
        return nullptr;
    }
    return std::make_unique<kora::Settings>(m_copy_dir->path());
}

void TestSettings::write_file(const QByteArray& contents) {
    QFile file(kora::Settings::file_name(m_dir->path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QVERIFY and QCOMPARE return only from this helper, so a caller keeps running after a failed
    // write; QTest still marks the test as failed.
    QCOMPARE(file.write(contents), contents.size());
}

void TestSettings::defaults_when_file_is_missing() {
    // The file is "ayarlar.ini" directly inside the folder given to Settings.
    QCOMPARE(kora::Settings::file_name(m_dir->path()), m_dir->path() + u"/ayarlar.ini"_s);
    kora::Settings s(m_dir->path());

    QCOMPARE(s.iw(), QString());
    QCOMPARE(s.bayi_kodu(), QString());
    QCOMPARE(s.plasiyer_bayi(), 0);
    QCOMPARE(s.sifremi_hatirla(), QString());
    QCOMPARE(s.sifre(), QString());
    QCOMPARE(s.ic_terminal(), QString());
    // With the key missing, giris_kodu and plasiyer_kodu return the argument they are passed, so
    // the caller supplies the default.
    QCOMPARE(s.giris_kodu(u"P001"_s), u"P001"_s);
    QCOMPARE(s.plasiyer_kodu(u"S42"_s), u"S42"_s);
    QCOMPARE(s.terminal_no(), 999);
    QCOMPARE(s.yapimci_sitesi(), u"http://127.0.0.1"_s);
    QCOMPARE(s.rapor_portu(), 82);
    QCOMPARE(s.odeme_sitesi(), QString());
    QCOMPARE(s.destek_posta(), QString());
    QCOMPARE(s.veritabani_portu(), 3306);
    QCOMPARE(s.veritabani(), QString());
    QCOMPARE(s.ortak_sifre(), QString());
    QCOMPARE(s.baglanti_anahtari(), QString());
    QCOMPARE(s.parola(), QString());
    QCOMPARE(s.guncelleme_acik_anahtari(), QString());
    QCOMPARE(s.gizli_menuler(), u"H"_s);

    // Reading alone leaves no file behind.
    QVERIFY(s.sync());
    QVERIFY(!QFile::exists(kora::Settings::file_name(m_dir->path())));
}

void TestSettings::every_key_round_trips_in_its_section() {
    {
        // The writer lives in its own scope, so it is destroyed before the copy is read back.
        kora::Settings s(m_dir->path());
        s.set_iw(u"0B00000000000000663175E4C183E49BFC186A885C5CED05"_s);
        s.set_bayi_kodu(u"120.01.ŞĞ"_s);
        s.set_plasiyer_bayi(1);
        s.set_sifremi_hatirla(u"E"_s);
        s.set_sifre(u"x"_s);
        s.set_ic_terminal(u"E"_s);
        s.set_giris_kodu(u"giris"_s);
        s.set_plasiyer_kodu(u"plasiyer"_s);
        s.set_terminal_no(17);
        s.set_yapimci_sitesi(u"https://yapimci.example"_s);
        s.set_rapor_portu(8082);
        s.set_odeme_sitesi(u"https://odeme.example/ode?x=1"_s);
        s.set_destek_posta(u"destek@example.com"_s);
        s.set_veritabani_portu(3307);
        s.set_veritabani(u"AB01"_s);
        s.set_ortak_sifre(u"CD02"_s);
        s.set_baglanti_anahtari(u"il/mNqcc0xsnX9+gcH9mPKHO5XY9KG0P/sypaySNCfQ="_s);
        s.set_parola(u"Kr8xP2qa"_s);
        s.set_guncelleme_acik_anahtari(u"11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="_s);
        s.set_gizli_menuler(u"E"_s);
        // A false result here means the values never reached the disk.
        QVERIFY(s.sync());
    }

    const auto r = reread();
    QVERIFY(r);
    QCOMPARE(r->iw(), u"0B00000000000000663175E4C183E49BFC186A885C5CED05"_s);
    QCOMPARE(r->bayi_kodu(), u"120.01.ŞĞ"_s);
    QCOMPARE(r->plasiyer_bayi(), 1);
    QCOMPARE(r->sifremi_hatirla(), u"E"_s);
    QCOMPARE(r->sifre(), u"x"_s);
    QCOMPARE(r->ic_terminal(), u"E"_s);
    QCOMPARE(r->giris_kodu(u"fallback"_s), u"giris"_s);
    QCOMPARE(r->plasiyer_kodu(u"fallback"_s), u"plasiyer"_s);
    QCOMPARE(r->terminal_no(), 17);
    QCOMPARE(r->yapimci_sitesi(), u"https://yapimci.example"_s);
    QCOMPARE(r->rapor_portu(), 8082);
    QCOMPARE(r->odeme_sitesi(), u"https://odeme.example/ode?x=1"_s);
    QCOMPARE(r->destek_posta(), u"destek@example.com"_s);
    QCOMPARE(r->veritabani_portu(), 3307);
    QCOMPARE(r->veritabani(), u"AB01"_s);
    QCOMPARE(r->ortak_sifre(), u"CD02"_s);
    QCOMPARE(r->baglanti_anahtari(), u"il/mNqcc0xsnX9+gcH9mPKHO5XY9KG0P/sypaySNCfQ="_s);
    QCOMPARE(r->parola(), u"Kr8xP2qa"_s);
    QCOMPARE(r->guncelleme_acik_anahtari(), u"11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="_s);
    QCOMPARE(r->gizli_menuler(), u"E"_s);

    const auto sections = sections_of(kora::Settings::file_name(m_dir->path()));
    // QMap keeps its keys sorted, so the expected section and key lists are given in alphabetical
    // order.
    QCOMPARE(sections.keys(), (QStringList{u"ayarlar"_s, u"connect"_s, u"kurulum"_s}));
    QCOMPARE(sections[u"connect"_s].keys(), QStringList{u"iw"_s});
    QCOMPARE(sections[u"ayarlar"_s].keys(),
             (QStringList{u"bayi_kodu"_s, u"giris_kodu"_s, u"ic_terminal"_s, u"plasiyer_bayi"_s,
                          u"plasiyer_kodu"_s, u"sifre"_s, u"sifremi_hatirla"_s}));
    QCOMPARE(sections[u"kurulum"_s].keys(),
             (QStringList{u"baglanti_anahtari"_s, u"destek_posta"_s, u"gizli_menuler"_s,
                          u"guncelleme_acik_anahtari"_s, u"odeme_sitesi"_s, u"ortak_sifre"_s,
                          u"parola"_s, u"rapor_portu"_s, u"terminal_no"_s, u"veritabani"_s,
                          u"veritabani_portu"_s, u"yapimci_sitesi"_s}));
    // Numbers are plain numbers and Turkish letters plain UTF-8, as a deployer would type them.
    QCOMPARE(sections[u"kurulum"_s][u"terminal_no"_s], u"17"_s);
    QCOMPARE(sections[u"ayarlar"_s][u"bayi_kodu"_s], u"120.01.ŞĞ"_s);
}

// Every value here has a character with meaning in INI text or in QSettings' own value encoding:
// commas (read as string lists), '=', ';', '#', quotes, backslashes, a leading '@', a line break
// and brackets.
void TestSettings::tricky_values_round_trip_data() {
    QTest::addColumn<QString>("value");
    // A null string must come back as an empty QString.
    QTest::newRow("empty") << QString();
    QTest::newRow("comma") << u"destek@a.com, satis@a.com"_s;
    QTest::newRow("comma, no blank") << u"a,b"_s;
    QTest::newRow("equals signs") << u"https://odeme.example/?bayi=1&tur=2"_s;
    QTest::newRow("Base64 padding") << u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
    QTest::newRow("semicolon") << u"a;b ; c"_s;
    QTest::newRow("hash") << u"#1 ve #2"_s;
    QTest::newRow("Turkish letters") << u"İĞÜŞÖÇ ığüşöç"_s;
    QTest::newRow("blanks at both ends") << u"  ortada  "_s;
    QTest::newRow("double quotes") << u"\"tırnak\" içinde"_s;
    QTest::newRow("backslash") << u"C:\\Kora\\ayarlar"_s;
    // QSettings writes some special values in the form "@Invalid()", so a plain text value that
    // starts with '@' must still come back as text.
    QTest::newRow("at sign first") << u"@Invalid()"_s;
    QTest::newRow("line end") << u"iki\nsatır"_s;
    QTest::newRow("brackets") << u"[kurulum]"_s;
}

// The same value goes into two sections, kurulum (odeme_sitesi) and ayarlar (sifre), so escaping
// is checked in both of them.
void TestSettings::tricky_values_round_trip() {
    QFETCH(QString, value);
    {
        kora::Settings s(m_dir->path());
        s.set_odeme_sitesi(value);
        s.set_sifre(value);
        s.set_terminal_no(5);  // a neighbour that must not be disturbed
        QVERIFY(s.sync());
    }
    const auto r = reread();
    QVERIFY(r);
    QCOMPARE(r->odeme_sitesi(), value);
    QCOMPARE(r->sifre(), value);
    QCOMPARE(r->terminal_no(), 5);
}

// A file as a deployer might write it with a text editor.
void TestSettings::hand_edited_file() {
    write_file(
        "; Kora kurulum ayarları\n"
        "[kurulum]\n"
        "terminal_no=on iki\n"
        "rapor_portu= 8082 \n"
        "veritabani_portu=3307 ; yerel sunucu\n"
        "yapimci_sitesi=\n"
        "destek_posta=destek@example.com, satis@example.com\n"
        "odeme_sitesi=\"https://odeme.example/?a=1;b=2\"\n"
        "parola=yarım;kaldı\n"
        "[ayarlar]\n"
        "bayi_kodu=ŞİĞ-001\n"
        "giris_kodu=\n");
    // The getters are usable on a const Settings.
    const kora::Settings s(m_dir->path());

    QCOMPARE(s.terminal_no(), 999);  // not a number: the default
    // The blanks around " 8082 " are trimmed before the text is read as a number.
    QCOMPARE(s.rapor_portu(), 8082);
    // The text after the unquoted ';' is dropped, and the "3307 " that remains is read as 3307.
    QCOMPARE(s.veritabani_portu(), 3307);
    QCOMPARE(s.yapimci_sitesi(), QString());  // present but empty is not missing
    // The key is present but empty, so the result is empty and not the fallback P001.
    QCOMPARE(s.giris_kodu(u"P001"_s), QString());
    // Without quotes, a comma-separated value still comes back as one single string.
    QCOMPARE(s.destek_posta(), u"destek@example.com, satis@example.com"_s);
    // The double quotes protect the ';' inside them and are removed from the result.
    QCOMPARE(s.odeme_sitesi(), u"https://odeme.example/?a=1;b=2"_s);
    QCOMPARE(s.parola(), u"yarım"_s);  // an unquoted semicolon starts a comment
    QCOMPARE(s.bayi_kodu(), u"ŞİĞ-001"_s);
    // A key absent from the file keeps its default.
    QCOMPARE(s.gizli_menuler(), u"H"_s);
}

// Tests run as root, for whom a read-only folder is still writable; a folder whose parent is
// a regular file cannot be created by anyone.
void TestSettings::unwritable_file_is_reported() {
    // A regular file, so nothing can create a folder beneath it.
    const QString blocker = m_dir->filePath(u"dosya"_s);
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The constructor does not report the problem; it shows only at sync().
    kora::Settings s(blocker + u"/kora"_s);
    s.set_bayi_kodu(u"120.01"_s);
    QVERIFY(!s.sync());
    QCOMPARE(s.status(), QSettings::AccessError);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
