// SPDX-License-Identifier: MIT
// The web update as the field meets it: a description and a package served over HTTP, a
// temporary program folder, and a restarter that only counts. Whatever the server sends, the
// folder changes only for a package signed by the configured key with a newer version.
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/program_restarter.h"
#include "app/signing_key.h"
#include "app/update_description.h"
#include "app/update_installer.h"
#include "app/update_package.h"
#include "app/update_refused.h"
#include "app/update_wizard.h"
#include "app/version_number.h"
#include "app/web_update.h"
#include "platform/settings.h"

using namespace Qt::StringLiterals;
using namespace kora;
using State = WebUpdate::State;

namespace {

// Drives the web update end to end against a local HTTP server, then checks the program folder
// byte for byte. The signing keys and the Site are made once in initTestCase and live for the
// whole run, while init clears the Site, zeroes the restart count and builds a fresh program
// folder whose snapshot becomes m_before. Each test serves a description and a package, builds an
// engine with engine(), drives check, download and install through run_step or run_all, and
// compares snapshot() with m_before or with an expected map.
const QString description_path = u"/sirketler/kora/guncelleme.inf"_s;
const QString package_path = u"/sirketler/kora/kora-2.2.paket"_s;

// A web site of fixed files; every other path is 404. Runs on the test's thread and answers
// while the test waits on the event loop.
class Site : public QObject {
public:
    // The Site is built in initTestCase and shared by every test, so one server and port serve the
    // whole run and only clear() resets it between tests.
    Site() {
        // With no port given, the system picks a free one, which address() reads back through
        // serverPort().
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can cover several queued sockets, so the loop drains all of
            // them. Each socket is freed by deleteLater once the client disconnects.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // The address has no trailing slash. engine() adds one, and no_connection builds its own
    // address without using this one.
    QString address() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }
    void serve(const QString& path, const QByteArray& body) { m_files.insert(path, body); }
    // Called from init, so files, recorded requests and silence from one test never reach the
    // next.
    void clear() {
        m_files.clear();
        m_requests.clear();
        m_silent = false;
    }
    // Accepts requests and never answers them.
    void go_silent() { m_silent = true; }
    // Each entry is a request path in arrival order. Tests compare this list exactly, so an extra
    // or repeated fetch fails them.
    const QStringList& requests() const { return m_requests; }

private:
    // A request can arrive over several readyRead calls. Its bytes pile up per socket in m_pending
    // until the blank line that ends the headers shows up, and only then is it handled.
    void answer(QTcpSocket* s) {
        QByteArray& request = m_pending[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        // The path is the second space-separated token of the request line, as in "GET /x
        // HTTP/1.1". A request with no space yields an empty path, which matches no served file.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        // The socket's buffer is dropped before any early return, so a silent site still records
        // the path and frees the buffer.
        m_pending.remove(s);
        m_requests.append(path);
        // In silent mode the socket stays open and gets no reply, so the client must give up on
        // its own timeout.
        if (m_silent) {
            return;
        }
        const auto file = m_files.constFind(path);
        const bool found = file != m_files.constEnd();
        // An unknown path gets a 404 with a small HTML body. The refusal rows rely on this when
        // they leave the description or package unserved.
        const QByteArray body = found ? *file : QByteArray("<html>yok</html>");
        // Content-Length is the exact body size and the connection is closed afterwards. A client
        // can use either one to tell a full download from a cut-off one.
        s->write((found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                 QByteArray("\r\nContent-Type: application/octet-stream\r\nContent-Length: ") +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_files;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QStringList m_requests;
    bool m_silent = false;
};

// Each call to restart() only adds one to m_restarts, so tests can check that a refused or failed
// update never restarts and a finished one restarts exactly once.
class CountingRestarter final : public ProgramRestarter {
public:
    void restart() override { ++m_restarts; }
    int m_restarts = 0;
};

// The folder as bytes: path -> kind, executable bit and contents. The log is left out: it is
// the one file the update writes when it refuses, and the tests read it on its own.
using Snapshot = QMap<QString, QByteArray>;

// Walks the whole tree, hidden and system entries included, and keys each entry by its path
// relative to root. QMap keeps the keys sorted, so two snapshots compare equal whatever order the
// iterator finds files in.
Snapshot snapshot(const QString& root) {
    Snapshot files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = QDir(root).relativeFilePath(info.filePath());
        // Only the log at the top of the folder is skipped. A kora.log inside a subfolder would
        // still be recorded.
        if (path == u"kora.log") {
            continue;
        }
        // The link test comes before isDir because QFileInfo follows links and would report a link
        // to a folder as a folder. The iterator does not follow links either, so nothing behind a
        // link is listed.
        if (info.isSymLink()) {
            files[path] = "link:" + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            files[path] = "dir";
        } else {
            QFile file(info.filePath());
            (void)file.open(QIODevice::ReadOnly);
            // A file that cannot be opened is recorded with empty contents. The exe: or file:
            // prefix puts a change of the executable bit into the comparison.
            files[path] = (info.isExecutable() ? "exe:" : "file:") + file.readAll();
        }
    }
    return files;
}

// Returns an empty array when no log exists, so contains() checks on it simply fail.
QByteArray log_of(const QString& root) {
    QFile file(QDir(root).filePath(u"kora.log"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are created first, so nested paths such as lib/libkora.so need no setup. A
// failing QVERIFY here marks the test failed but returns only from this helper.
void write_file(const QString& path, const QByteArray& bytes, bool executable = false) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    if (executable) {
        // Only the owner's execute bit is added, and that bit is what snapshot() reads back as the
        // exe: prefix.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
}

// Two entries replace files that init creates and one adds a file in a folder that does not exist
// yet. The installer's replace, add and new-folder paths all run, and only the first entry is
// marked executable, as the expected exe: snapshot shows.
QList<UpdateEntry> new_files() {
    return {{u"kora"_s, true, "yeni program"},
            {u"lib/libkora.so"_s, false, "yeni kitaplık"},
            {u"yardim/neler_yeni.txt"_s, false, "yeni dosya"}};
}

// Builds the description text through to_text with a fixed two-line neler_yeni. An empty paket
// gives a description that names no package, and a non-empty lisans makes the wizard show its
// license page.
QByteArray description(const QString& surum, const QString& paket = u"kora-2.2.paket"_s,
                       const QString& lisans = {}) {
    return UpdateDescription{surum, paket, u"Hızlı arama düzeltildi.\nYeni raporlar eklendi."_s,
                             lisans}
        .to_text();
}

// Runs one step and waits for it to end.
bool run_step(WebUpdate& engine, void (WebUpdate::*step)()) {
    // The spy exists before the step runs, so a finished signal sent synchronously inside the step
    // is still caught. The isEmpty check then skips the wait.
    QSignalSpy finished(&engine, &WebUpdate::finished);
    (engine.*step)();
    // Returns false only when finished does not arrive within ten seconds.
    return !finished.isEmpty() || finished.wait(10000);
}

// As far as the engine lets the update go, then the restart the wizard would ask for.
void run_all(WebUpdate& engine) {
    // These QVERIFYs return only from run_all, so callers must check QTest::currentTestFailed()
    // before going on.
    QVERIFY(run_step(engine, &WebUpdate::check));
    // Download runs only after a check that found a newer version, and install only after a
    // verified download. Any other state stops the chain where it is, and the refusal rows rely on
    // that.
    if (engine.state() == State::NewVersion) {
        QVERIFY(run_step(engine, &WebUpdate::download));
    }
    if (engine.state() == State::Verified) {
        QVERIFY(run_step(engine, &WebUpdate::install));
    }
    // Restart is asked for whatever state was reached, so the tests that expect zero restarts show
    // that the engine itself refuses to restart unless an install finished.
    engine.restart();
}

}  // namespace

// Each slot is one Qt test. init and the shared fixtures give each slot a fresh program folder, a
// cleared site and a zeroed restarter, so slots do not depend on each other's order.
class TestWebUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void compares_versions_by_number_data();
    void compares_versions_by_number();
    void refuses_ambiguous_versions_data();
    void refuses_ambiguous_versions();
    void reads_the_description();
    void resolves_the_package_address_data();
    void resolves_the_package_address();

    void installs_a_signed_newer_package_data();
    void installs_a_signed_newer_package();
    void refuses_and_changes_nothing_data();
    void refuses_and_changes_nothing();
    void no_connection_data();
    void no_connection();
    void refuses_to_write_through_a_link();
    void puts_everything_back_when_a_move_fails_data();
    void puts_everything_back_when_a_move_fails();

    void restarts_only_after_the_old_copy_ends();
    void tool_packs_what_the_program_installs();
    void wizard_walks_from_start_to_restart();

private:
    // Builds a package signed by m_maker unless another key is given. The defaults give the signed
    // 2.2 package carrying new_files().
    QByteArray package(const QString& version = u"2.2"_s, QList<UpdateEntry> entries = new_files(),
                       const SigningKey* key = nullptr) const;
    // The engine is configured with the public key as Base64 text.
    // puts_everything_back_when_a_move_fails passes the raw bytes to verify instead.
    QString public_key() const { return QString::fromLatin1(m_maker->public_key().toBase64()); }
    // Each call writes settings into the temporary folder and returns a new engine. The default
    // five-second timeout is lowered only where a silent server is expected.
    std::unique_ptr<WebUpdate> engine(const QString& key, int timeout_ms = 5000);

    std::optional<SigningKey> m_maker;
    std::optional<SigningKey> m_stranger;
    std::unique_ptr<Site> m_site;
    // Replaced in each init, so every test starts from a new folder and the old one is removed
    // with the previous QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;  // program/, settings/, outside/
    // One test points this at a link to the real folder. init resets it for the next test.
    QString m_program;
    CountingRestarter m_restarter;
    Snapshot m_before;
};

void TestWebUpdate::initTestCase() {
    // Two independent keys: packages are normally signed with the maker's, and the stranger's is
    // used only to make a package the configured key must reject.
    m_maker.emplace(SigningKey::generate());
    m_stranger.emplace(SigningKey::generate());
    m_site = std::make_unique<Site>();
}

void TestWebUpdate::init() {
    m_site->clear();
    m_restarter.m_restarts = 0;
    // The old temporary folder is removed when the pointer is replaced, along with any link or log
    // a previous test left in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath(u"program"_s);
    write_file(m_program + u"/kora"_s, "eski program", true);
    write_file(m_program + u"/lib/libkora.so"_s, "eski kitaplık");
    // A file that no package entry names, so every expected snapshot must still contain it
    // unchanged.
    write_file(m_program + u"/veri/stok.txt"_s, "dokunulmaz");
    // Taken after the folder is built, so each test compares against this exact starting state.
    // refuses_to_write_through_a_link retakes it after adding its link.
    m_before = snapshot(m_program);
}

QByteArray TestWebUpdate::package(const QString& version, QList<UpdateEntry> entries,
                                  const SigningKey* key) const {
    return UpdatePackage::build(version, entries, key ? *key : *m_maker);
}

std::unique_ptr<WebUpdate> TestWebUpdate::engine(const QString& key, int timeout_ms) {
    Settings settings(m_dir->filePath(u"settings"_s));
    // The site address gets a trailing slash, and resolves_the_package_address expects
    // description_url() to be that address with description_path.
    settings.set_yapimci_sitesi(m_site->address() + u'/');
    settings.set_guncelleme_acik_anahtari(key);
    auto update = std::make_unique<WebUpdate>(settings, m_program, m_restarter);
    // The size rows below exceed 64 KiB for the description and 1 MiB for the package and expect
    // TooLarge. no_connection passes 300 ms to cut the wait on a silent server.
    update->set_limits({64 * 1024, 1024 * 1024, timeout_ms});
    return update;
}

void TestWebUpdate::compares_versions_by_number_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("2.10 after 2.9") << u"2.10"_s << u"2.9"_s << 1;
    QTest::newRow("2.9 after 2.1") << u"2.9"_s << u"2.1"_s << 1;
    QTest::newRow("2.10 after 2.1") << u"2.10"_s << u"2.1"_s << 1;
    QTest::newRow("same") << u"2.1"_s << u"2.1"_s << 0;
    QTest::newRow("missing part is 0") << u"2.1.0"_s << u"2.1"_s << 0;
    QTest::newRow("more parts") << u"2.1.1"_s << u"2.1"_s << 1;
    QTest::newRow("major wins") << u"3"_s << u"2.99"_s << 1;
    QTest::newRow("two-digit major") << u"10.0"_s << u"9.9"_s << 1;
    QTest::newRow("older") << u"2.0"_s << u"2.1"_s << -1;
    QTest::newRow("zero") << u"0"_s << u"0.0.0"_s << 0;
}

// Each row is also checked with its arguments swapped and the order negated. A row such as "zero"
// therefore proves that 0 and 0.0.0 are equal in both directions.
void TestWebUpdate::compares_versions_by_number() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // A valid pair must give a value, never nullopt. The order is compared as plain -1, 0 or 1.
    QCOMPARE(compare_versions(a, b), std::optional<int>(order));
    QCOMPARE(compare_versions(b, a), std::optional<int>(-order));
}

void TestWebUpdate::refuses_ambiguous_versions_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("leading zero") << u"2.09"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing dot") << u"2."_s;
    QTest::newRow("leading dot") << u".1"_s;
    QTest::newRow("empty part") << u"2..1"_s;
    QTest::newRow("letter") << u"2.1a"_s;
    QTest::newRow("blank") << u"2.1 "_s;
    QTest::newRow("sign") << u"-2.1"_s;
    QTest::newRow("comma") << u"2,1"_s;
    QTest::newRow("too many digits") << u"2.1234567890"_s;
    QTest::newRow("other digits") << u"٢.١"_s;
}

// Every row is invalid on both sides of a comparison. Compared with 2.1, 2.09 must give nullopt,
// not 2.9 or 2.90.
void TestWebUpdate::refuses_ambiguous_versions() {
    QFETCH(QString, text);
    QVERIFY(!is_valid_version(text));
    QCOMPARE(compare_versions(text, u"2.1"), std::nullopt);
    QCOMPARE(compare_versions(u"2.1", text), std::nullopt);
}

void TestWebUpdate::reads_the_description() {
    // The input mixes a comment line, another section that also sets surum, spaces around a key
    // and a value, an unknown key, CRLF endings and escapes. Only keys inside guncelleme count,
    // with the blanks trimmed.
    const auto parsed = UpdateDescription::parse(
        "; yapımcının notu\r\n"
        "[baska]\r\nsurum=9.9\r\n"
        "[guncelleme]\r\n"
        "surum = 2.2 \r\n"
        "paket=kora-2.2.paket\r\n"
        "bilinmeyen=x\r\n"
        "neler_yeni=Birinci satır\\nİkinci: C:\\\\Kora\r\n");
    QVERIFY(parsed);
    QCOMPARE(parsed->surum, u"2.2"_s);
    QCOMPARE(parsed->paket, u"kora-2.2.paket"_s);
    // The text \n turns into a real newline and a doubled backslash into one backslash, so a
    // Windows path such as C:\Kora survives.
    QCOMPARE(parsed->neler_yeni, u"Birinci satır\nİkinci: C:\\Kora"_s);
    QCOMPARE(parsed->lisans, QString());

    // The written values hold a literal backslash-n next to a real newline, an equals sign, spaces
    // and a blank line in lisans. The round trip proves to_text escapes all of them so parse gives
    // the same strings back.
    const UpdateDescription written{u"2.3"_s, u"a b.paket"_s, u"x\\n\ny = z"_s, u"Lisans\n\n2."_s};
    const auto back = UpdateDescription::parse(written.to_text());
    QVERIFY(back);
    QCOMPARE(back->surum, written.surum);
    QCOMPARE(back->paket, written.paket);
    QCOMPARE(back->neler_yeni, written.neler_yeni);
    QCOMPARE(back->lisans, written.lisans);

    // Keys outside the section are not enough, and neither is an HTML error page, so a 404 body
    // can never be read as a description.
    QVERIFY(!UpdateDescription::parse("surum=2.2\npaket=x"));  // outside the section
    QVERIFY(!UpdateDescription::parse("<html>Bulunamadı</html>"));
}

void TestWebUpdate::resolves_the_package_address_data() {
    QTest::addColumn<QString>("paket");
    QTest::addColumn<QString>("path");
    // The three forms of paket are a bare name resolved beside the description, a path from the
    // site's root, and a full http address on the same site.
    QTest::newRow("beside the description") << u"kora-2.2.paket"_s << package_path;
    QTest::newRow("from the site's root") << u"/dagitim/kora.paket"_s << u"/dagitim/kora.paket"_s;
    // m_site is already set here because initTestCase runs before any data function.
    QTest::newRow("absolute address")
        << m_site->address() + u"/baska/k.paket"_s << u"/baska/k.paket"_s;
}

void TestWebUpdate::resolves_the_package_address() {
    QFETCH(QString, paket);
    QFETCH(QString, path);
    m_site->serve(description_path, description(u"2.2"_s, paket));
    m_site->serve(path, package());
    auto update = engine(public_key());
    QCOMPARE(update->description_url().toString(), m_site->address() + description_path);
    run_all(*update);
    QCOMPARE(update->state(), State::Installed);
    // The list must be exactly these two paths in this order: one description fetch, then one
    // package fetch at the resolved address, with no other request.
    QCOMPARE(m_site->requests(), (QStringList{description_path, path}));
}

void TestWebUpdate::installs_a_signed_newer_package_data() {
    QTest::addColumn<bool>("through_link");
    QTest::newRow("program folder") << false;
    QTest::newRow("program folder reached through a link") << true;
}

void TestWebUpdate::installs_a_signed_newer_package() {
    QFETCH(bool, through_link);
    const QString real_program = m_program;
    if (through_link) {
        // The engine gets a link to the program folder, while the checks read the real folder. An
        // install through the link must change the real files.
        m_program = m_dir->filePath(u"kora-guncel"_s);
        QVERIFY(QFile::link(real_program, m_program));
    }
    m_site->serve(description_path, description(u"2.2"_s));
    m_site->serve(package_path, package());
    auto update = engine(public_key());
    // The spy is made before any step runs, so it catches every progress signal from install.
    QSignalSpy installing(update.get(), &WebUpdate::install_progress);

    QVERIFY(run_step(*update, &WebUpdate::check));
    QCOMPARE(update->state(), State::NewVersion);
    QCOMPARE(update->notice(), u"Yeni sürüm mevcut."_s);
    QCOMPARE(update->description().neler_yeni,
             u"Hızlı arama düzeltildi.\nYeni raporlar eklendi."_s);
    QVERIFY(run_step(*update, &WebUpdate::download));
    QCOMPARE(update->state(), State::Verified);
    QCOMPARE(update->package_files(),
             (QStringList{u"kora"_s, u"lib/libkora.so"_s, u"yardim/neler_yeni.txt"_s}));
    // Only the entries that already exist in the folder count as replaced, so the new yardim file
    // appears in package_files but not here.
    QCOMPARE(update->replaced_files(), (QStringList{u"kora"_s, u"lib/libkora.so"_s}));
    // Download and verification alone must leave the folder exactly as init made it.
    QCOMPARE(snapshot(real_program), m_before);  // nothing before the installation
    QVERIFY(run_step(*update, &WebUpdate::install));
    QCOMPARE(update->state(), State::Installed);
    QCOMPARE(update->notice(), u"Güncelleme tamamlandı ..."_s);
    // Three signals for the three package entries, and the last one carries 3 as its first
    // argument.
    QCOMPARE(installing.size(), 3);
    QCOMPARE(installing.last().at(0).toInt(), 3);

    // Replaced, added, untouched, and no staging folder left behind.
    const Snapshot expected{{u"kora"_s, "exe:yeni program"},
                            {u"lib"_s, "dir"},
                            {u"lib/libkora.so"_s, "file:yeni kitaplık"},
                            {u"yardim"_s, "dir"},
                            {u"yardim/neler_yeni.txt"_s, "file:yeni dosya"},
                            {u"veri"_s, "dir"},
                            {u"veri/stok.txt"_s, "file:dokunulmaz"}};
    QCOMPARE(snapshot(real_program), expected);

    QVERIFY(update->restart());
    // A second restart request is refused, and the count shows the restarter ran once.
    QVERIFY(!update->restart());
    QCOMPARE(m_restarter.m_restarts, 1);
    const QByteArray log = log_of(real_program);
    QVERIFY2(log.contains("Yüklendi: lib/libkora.so"), log.constData());
    QVERIFY2(log.contains("Güncelleme tamamlandı ..."), log.constData());
    QVERIFY2(log.contains("yeniden başlatılıyor"), log.constData());
}

void TestWebUpdate::refuses_and_changes_nothing_data() {
    QTest::addColumn<QByteArray>("inf");  // null: not on the server
    QTest::addColumn<QByteArray>("paket");
    QTest::addColumn<QString>("key");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("refusal");

    // Everything these rows build is signed by m_maker and uses its key unless a row passes
    // another one.
    const QByteArray inf = description(u"2.2"_s);
    const QByteArray good = package();
    const QString key = public_key();
    // A null k means the configured public key. A row passes an empty literal that is not null to
    // configure an empty key, so the lambda keeps it.
    const auto row = [&](const char* name, const QByteArray& d, const QByteArray& p, State state,
                         Refusal refusal = Refusal::None, const QString& k = {}) {
        QTest::newRow(name) << d << p << (k.isNull() ? key : k) << state << int(refusal);
    };
    // Appends one fourth entry to the three good files. Only that entry is bad, so the rows show
    // that one bad entry refuses the whole package.
    const auto with_entry = [&](const QString& path) {
        QList<UpdateEntry> entries = new_files();
        entries.append({path, false, "x"});
        return package(u"2.2"_s, entries);
    };

    QByteArray changed = good;
    // Flips the lowest bit of one byte near the end of an otherwise valid package, and the
    // signature check must catch it.
    changed[changed.size() - 69] = char(changed.at(changed.size() - 69) ^ 1);
    row("one byte of the payload changed", inf, changed, State::Refused, Refusal::BadSignature);
    row("signed with another key", inf, package(u"2.2"_s, new_files(), &*m_stranger),
        State::Refused, Refusal::BadSignature);
    // Cuts the same number of trailing bytes, and the row expects Unsigned rather than Truncated
    // or Malformed.
    row("signature missing", inf, good.chopped(68), State::Refused, Refusal::Unsigned);
    row("truncated download", inf, good.first(good.size() / 2), State::Refused, Refusal::Truncated);
    row("not a package", inf, "<html>Bakımdayız</html>", State::Refused, Refusal::Malformed);
    row("no public key configured", inf, good, State::Refused, Refusal::MissingKey, u""_s);
    row("public key not 32 bytes", inf, good, State::Refused, Refusal::BadKey,
        QString::fromLatin1(QByteArray(16, 'k').toBase64()));
    row("public key not Base64", inf, good, State::Refused, Refusal::BadKey, u"*yok*"_s);

    // These rows treat 2.1 as the running version. An announced 2.1 or 2.0 ends at UpToDate
    // without fetching a package, and an ambiguous 2.09 counts as no description at all.
    row("same version announced", description(u"2.1"_s), good, State::UpToDate);
    row("2.0 announced", description(u"2.0"_s), good, State::UpToDate);
    row("2.09 announced", description(u"2.09"_s), good, State::NothingOnServer);
    // The signed package's version is checked on its own. Too old gives NotNewer, ambiguous gives
    // InvalidVersion, and one that differs from the announced 2.2 gives VersionMismatch even when
    // it is newer.
    row("signed 2.0 behind an announced 2.2", inf, package(u"2.0"_s), State::Refused,
        Refusal::NotNewer);
    row("signed 2.1 behind an announced 2.2", inf, package(u"2.1"_s), State::Refused,
        Refusal::NotNewer);
    row("signed 2.09 behind an announced 2.2", inf, package(u"2.09"_s), State::Refused,
        Refusal::InvalidVersion);
    row("signed 2.3 behind an announced 2.2", inf, package(u"2.3"_s), State::Refused,
        Refusal::VersionMismatch);

    row("entry ../x", inf, with_entry(u"../x"_s), State::Refused, Refusal::UnsafePath);
    row("entry lib/../../x", inf, with_entry(u"lib/../../x"_s), State::Refused,
        Refusal::UnsafePath);
    // An absolute path into the test's outside folder. The test later checks that no file appeared
    // there.
    row("absolute entry", inf, with_entry(m_dir->filePath(u"outside/x"_s)), State::Refused,
        Refusal::UnsafePath);
    row("backslash entry", inf, with_entry(u"lib\\x.dll"_s), State::Refused, Refusal::UnsafePath);
    row("drive letter entry", inf, with_entry(u"C:/kora.exe"_s), State::Refused,
        Refusal::UnsafePath);
    // KORA differs from the existing kora entry only in letter case and must still count as the
    // same entry twice.
    row("same entry twice", inf, with_entry(u"KORA"_s), State::Refused, Refusal::UnsafePath);
    row("entry in the staging folder's name", inf, with_entry(u".kora-guncelleme-x/y"_s),
        State::Refused, Refusal::UnsafePath);
    row("entry over the log", inf, with_entry(u"kora.log"_s), State::Refused, Refusal::UnsafePath);
    // The paths are safe but cannot be installed: a file where veri is a folder, or a folder under
    // kora, which is a file. Both rows expect InstallFailed with everything put back.
    row("file over a folder", inf, with_entry(u"veri"_s), State::Refused, Refusal::InstallFailed);
    row("folder over a file", inf, with_entry(u"kora/x"_s), State::Refused, Refusal::InstallFailed);

    row("description names no package", description(u"2.2"_s, QString()), good,
        State::NoPackageFile);
    // A file URL is not fetched, and the row expects NoPackageFile instead.
    row("package address not on the web", description(u"2.2"_s, u"file:///etc/passwd"_s), good,
        State::NoPackageFile);
    // A null array is left off the server, so the Site answers that path with a 404.
    row("package not on the server (404)", inf, QByteArray(), State::NoPackageFile);
    row("no description on the server (404)", QByteArray(), good, State::NothingOnServer);
    // Without its section the description fails to parse and counts as nothing on the server.
    row("description without its section", "surum=2.2\npaket=kora-2.2.paket\n", good,
        State::NothingOnServer);
    row("package over the size limit", inf,
        package(u"2.2"_s, {{u"kora"_s, true, QByteArray(1100 * 1024, 'k')}}), State::Refused,
        Refusal::TooLarge);
    row("description over the size limit", inf + "lisans=" + QByteArray(65 * 1024, 'l'), good,
        State::Refused, Refusal::TooLarge);
}

void TestWebUpdate::refuses_and_changes_nothing() {
    QFETCH(QByteArray, inf);
    QFETCH(QByteArray, paket);
    QFETCH(QString, key);
    QFETCH(State, state);
    QFETCH(int, refusal);
    if (!inf.isNull()) {
        m_site->serve(description_path, inf);
    }
    if (!paket.isNull()) {
        m_site->serve(package_path, paket);
    }
    auto update = engine(key);
    run_all(*update);
    // A QVERIFY inside run_all returns only from run_all, so this stops the test before its checks
    // run on an engine stuck halfway.
    if (QTest::currentTestFailed()) {
        return;
    }

    QCOMPARE(update->state(), state);
    // The refusal is compared as an int, and the engine's detail text is printed when the
    // comparison fails.
    QVERIFY2(int(update->refusal()) == refusal, qPrintable(update->detail()));
    QCOMPARE(snapshot(m_program), m_before);
    // The absolute-path row points at this file. No row may leave anything at that path.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"outside/x"_s)));
    QCOMPARE(m_restarter.m_restarts, 0);
    // The user's notice and the reason both reach the log.
    const QString log = QString::fromUtf8(log_of(m_program));
    QVERIFY2(log.contains(update->notice()), qPrintable(log));
    QVERIFY2(log.contains(update->detail()), qPrintable(log));
    // With no key configured, the engine must stop before downloading a package it could not
    // verify.
    if (refusal == int(Refusal::MissingKey)) {
        QVERIFY(!m_site->requests().contains(package_path));  // nothing unverifiable is fetched
    }
}

void TestWebUpdate::no_connection_data() {
    QTest::addColumn<bool>("listening");
    QTest::newRow("nothing listening") << false;
    QTest::newRow("server never answers") << true;
}

void TestWebUpdate::no_connection() {
    QFETCH(bool, listening);
    std::unique_ptr<WebUpdate> update;
    if (listening) {
        m_site->go_silent();
        // The silent site accepts the connection but never replies, so only the 300 ms timeout
        // ends the wait.
        update = engine(public_key(), 300);
    } else {
        // Listening and then closing leaves a local port that very likely refuses connections. The
        // engine is built directly with this address and no set_limits call.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        Settings settings(m_dir->filePath(u"settings"_s));
        settings.set_yapimci_sitesi(u"http://127.0.0.1:%1"_s.arg(port));
        settings.set_guncelleme_acik_anahtari(public_key());
        update = std::make_unique<WebUpdate>(settings, m_program, m_restarter);
    }
    run_all(*update);
    QCOMPARE(update->state(), State::NoConnection);
    QCOMPARE(update->notice(), u"Sunucu veya güncelleme bağlantısı kurulamadı"_s);
    QCOMPARE(snapshot(m_program), m_before);
    QCOMPARE(m_restarter.m_restarts, 0);
}

// A link inside the program folder could carry a write anywhere on the disk.
void TestWebUpdate::refuses_to_write_through_a_link() {
    const QString outside = m_dir->filePath(u"outside"_s);
    QVERIFY(QDir().mkpath(outside));
    // eklenti inside the program folder links to a folder outside it. A package entry below
    // eklenti would write outside the program folder if followed.
    QVERIFY(QFile::link(outside, m_program + u"/eklenti"_s));
    // Retaken so the link itself is part of the expected state, recorded as link: plus its target.
    m_before = snapshot(m_program);
    QList<UpdateEntry> entries = new_files();
    entries.append({u"eklenti/x.so"_s, true, "kötü"});
    m_site->serve(description_path, description(u"2.2"_s));
    m_site->serve(package_path, package(u"2.2"_s, entries));
    auto update = engine(public_key());
    run_all(*update);
    QCOMPARE(update->state(), State::Refused);
    QCOMPARE(update->refusal(), Refusal::UnsafePath);
    QCOMPARE(snapshot(m_program), m_before);
    // Nothing may appear behind the link, not even for a moment, and the link itself must still be
    // there unchanged.
    QVERIFY(QDir(outside).isEmpty());
    QCOMPARE(m_restarter.m_restarts, 0);
}

void TestWebUpdate::puts_everything_back_when_a_move_fails_data() {
    // Renames in order: kora aside, kora in, libkora.so aside, libkora.so in, neler_yeni.txt in.
    QTest::addColumn<int>("failing_rename");
    QTest::newRow("first file cannot be moved aside") << 1;
    QTest::newRow("first file cannot be put in place") << 2;
    QTest::newRow("second file cannot be moved aside") << 3;
    QTest::newRow("second file cannot be put in place") << 4;
    QTest::newRow("new file in a new folder cannot be put in place") << 5;
}

void TestWebUpdate::puts_everything_back_when_a_move_fails() {
    QFETCH(int, failing_rename);
    // Verified straight from the package bytes with the raw public key, so the installer runs with
    // no engine or server.
    const UpdatePackage verified = UpdatePackage::verify(package(), m_maker->public_key());
    int renames = 0;
    UpdateInstaller installer(m_program, [&](const QString& from, const QString& to) {
        // The counter goes up on every call. The chosen call fails without touching the disk,
        // thanks to the short-circuit, and all others really rename.
        return ++renames != failing_rename && QFile::rename(from, to);
    });
    try {
        installer.install(verified);
        // Reached only if install returns normally, which this test treats as an error.
        QFAIL("the installation should fail");
    } catch (const UpdateRefused& refused) {
        QCOMPARE(refused.reason(), Refusal::InstallFailed);
        QVERIFY2(refused.message().contains(u"geri yüklendi"), qPrintable(refused.message()));
    }
    // Even in row 5, where the new yardim folder was already made, the folder must match m_before
    // exactly, so the rollback also removes folders it created.
    QCOMPARE(snapshot(m_program), m_before);
}

// A copy started while the old one still runs would hand over to it and end, leaving none.
void TestWebUpdate::restarts_only_after_the_old_copy_ends() {
    const QString marker = m_program + u"/basladi"_s;
    // The new kora is a shell script that writes its working folder into basladi, relative to
    // where it runs.
    write_file(m_program + u"/kora"_s, "#!/bin/sh\necho \"$PWD\" > basladi\n", true);
    QProcess old_copy;
    // A sleeping process plays the running program. Only its process id is handed to the
    // restarter.
    old_copy.start(u"sleep"_s, {u"1"_s});
    QVERIFY(old_copy.waitForStarted());

    DetachedRestarter(m_program + u"/kora"_s, old_copy.processId()).restart();
    // After 400 ms the old copy is still asleep, so the new one must not have run yet.
    QTest::qWait(400);
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(old_copy.waitForFinished());
    // Once the old copy has ended, the new one must start within five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 5000);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // trimmed drops the newline that echo adds. The folder must equal m_program, proving the new
    // copy starts in the program folder.
    QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), m_program);  // in its own folder
}

// The maker's tool, as the maker runs it, makes what the program installs.
void TestWebUpdate::tool_packs_what_the_program_installs() {
    const auto tool = [this](const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.setWorkingDirectory(m_dir->path());  // so that --kaynak can be relative, as typed
        // The tool's path comes from the KORA_PAKET macro.
        p.start(QStringLiteral(KORA_PAKET), args);
        p.waitForFinished(30000);
        if (out) {
            *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        }
        // A crash or a kill gives -1, so it cannot be mistaken for the exit codes 0 or 1 that the
        // checks expect.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString key_file = m_dir->filePath(u"gizli.pem"_s);
    QString printed;
    QCOMPARE(tool({u"anahtar-uret"_s, u"--gizli"_s, key_file}, &printed), 0);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The secret key file must have no group or other permission bits at all, while the owner can
    // still read it.
    QCOMPARE(QFile::permissions(key_file) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(key_file) & QFileDevice::ReadOwner);
    // What anahtar-uret prints must decode as Base64 to 32 bytes.
    QCOMPARE(QByteArray::fromBase64(printed.toLatin1()).size(), 32);
    // The PEM is read before the second anahtar-uret run, so the later checks compare against the
    // key as it was first written.
    const QByteArray pem = [&] {
        QFile f(key_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Generating again over an existing key file must fail. acik-anahtar then prints the same
    // public key, showing the file was not replaced.
    QCOMPARE(tool({u"anahtar-uret"_s, u"--gizli"_s, key_file}), 1);  // never over a key
    QString again;
    QCOMPARE(tool({u"acik-anahtar"_s, u"--gizli"_s, key_file}, &again), 0);
    QCOMPARE(again, printed);
    QCOMPARE(SigningKey::from_pem(pem).public_key().toBase64(), printed.toLatin1());

    const QString source = m_dir->filePath(u"yeni"_s);
    write_file(source + u"/kora"_s, "araçla paketlendi", true);
    write_file(source + u"/lib/libkora.so"_s, "yeni kitaplık");
    write_file(source + u"/lib/eklentiler/pdf.so"_s, "pdf");
    const QString out = m_dir->filePath(u"site"_s);
    const QStringList pack{
        u"paketle"_s,         u"--surum"_s, u"2.2"_s,      u"--gizli"_s, key_file,
        u"--cikti"_s,         out,          u"--kaynak"_s, u"yeni"_s,    u"--neler-yeni"_s,
        u"Satır 1\nSatır 2"_s};
    // A source entry that climbs out of the source folder must be rejected with exit code 1.
    QCOMPARE(tool(pack + QStringList{u"../kora"_s}), 1);
    QStringList ambiguous = pack;
    // Index 2 holds the value after --surum, so only the version becomes 2.09.
    ambiguous.replace(2, u"2.09"_s);
    QCOMPARE(tool(ambiguous + QStringList{u"kora"_s}), 1);
    // Neither failed run may leave an output folder behind.
    QVERIFY(!QFileInfo::exists(out));
    // lib is named as a folder, so the package takes in the nested lib/eklentiler/pdf.so too.
    QCOMPARE(tool(pack + QStringList{u"kora"_s, u"lib"_s}), 0);

    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The tool's two output files are served at the paths the engine asks for. The engine trusts
    // the key that anahtar-uret printed.
    m_site->serve(description_path, read(out + u"/guncelleme.inf"_s));
    m_site->serve(package_path, read(out + u"/kora-2.2.paket"_s));
    auto update = engine(printed);
    run_all(*update);
    QCOMPARE(update->state(), State::Installed);
    QCOMPARE(update->description().neler_yeni, u"Satır 1\nSatır 2"_s);
    Snapshot expected = m_before;
    expected[u"kora"_s] = "exe:araçla paketlendi";
    expected[u"lib/libkora.so"_s] = "file:yeni kitaplık";
    // The nested folder and its file are new, the two existing files are replaced, and veri stays
    // as it was.
    expected[u"lib/eklentiler"_s] = "dir";
    expected[u"lib/eklentiler/pdf.so"_s] = "file:pdf";
    QCOMPARE(snapshot(m_program), expected);
}

void TestWebUpdate::wizard_walks_from_start_to_restart() {
    // The description carries a license text, so the wizard goes through its License page between
    // Check and Files.
    m_site->serve(description_path, description(u"2.2"_s, u"kora-2.2.paket"_s, u"Lisans metni"_s));
    m_site->serve(package_path, package());
    auto update = engine(public_key());
    UpdateWizard wizard(*update);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(wizard.windowTitle(), u"Program Güncelleme"_s);
    QAbstractButton* next = wizard.button(QWizard::NextButton);
    QCOMPARE(next->text(), u"Başlat"_s);
    QCOMPARE(wizard.button(QWizard::CancelButton)->text(), u"Çıkış"_s);

    next->click();
    // Clicking Next starts the check at once. The state is awaited with QTRY because the check
    // ends asynchronously.
    QCOMPARE(wizard.currentId(), int(UpdateWizard::Check));
    QTRY_COMPARE(update->state(), State::NewVersion);
    QCOMPARE(next->text(), u"Sonraki"_s);
    QTRY_VERIFY(next->isEnabled());
    // Matches a label on the current page only by its exact text and only while it is visible.
    const auto shows = [&](const QString& text) {
        const auto labels = wizard.currentPage()->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(),
                           [&](const QLabel* l) { return l->text() == text && l->isVisible(); });
    };
    QVERIFY(shows(u"Yeni sürüm mevcut."_s));
    // The page shows both the announced 2.2 and the running 2.1.
    QVERIFY(shows(u"2.2"_s));
    QVERIFY(shows(u"2.1"_s));

    next->click();
    QCOMPARE(wizard.currentId(), int(UpdateWizard::License));
    // Next stays disabled on the License page until the accept radio button is chosen.
    QVERIFY(!next->isEnabled());
    QRadioButton* accept = nullptr;
    // The accept button is found by its text among all radio buttons on the page.
    for (QRadioButton* radio : wizard.currentPage()->findChildren<QRadioButton*>()) {
        if (radio->text() == u"Kabul Ediyorum") {
            accept = radio;
        }
    }
    QVERIFY(accept);
    accept->click();
    QVERIFY(next->isEnabled());

    next->click();
    QCOMPARE(wizard.currentId(), int(UpdateWizard::Files));
    QTRY_COMPARE(update->state(), State::Verified);
    QCOMPARE(next->text(), u"Güncellemeleri Al"_s);
    QCOMPARE(wizard.button(QWizard::CancelButton)->text(), u"Vazgeç"_s);
    // The download has been verified, but nothing is written to the program folder until the user
    // presses Next here.
    QCOMPARE(snapshot(m_program), m_before);

    next->click();
    QCOMPARE(wizard.currentId(), int(UpdateWizard::Done));
    // Checked without QTRY: when the wizard reaches Done the install has already finished.
    QCOMPARE(update->state(), State::Installed);
    QVERIFY(shows(u"Güncelleştirilmiş uygulamayı yeniden başlatmak için Yeniden Başlat'a basın"_s));
    QAbstractButton* finish = wizard.button(QWizard::FinishButton);
    QCOMPARE(finish->text(), u"Yeniden Başlat"_s);
    QCOMPARE(m_restarter.m_restarts, 0);
    finish->click();
    // Only the Finish click asks for a restart, which happens once and closes the wizard.
    QCOMPARE(m_restarter.m_restarts, 1);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(snapshot(m_program).value(u"kora"_s), QByteArray("exe:yeni program"));
}

QTEST_MAIN(TestWebUpdate)
#include "tst_web_update.moc"
