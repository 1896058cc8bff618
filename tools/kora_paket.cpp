// SPDX-License-Identifier: MIT
// The maker's update tool. `anahtar-uret` makes the Ed25519 key pair once: the private key
// stays in a file on the maker's machine, the printed public key goes into every
// installation's ayarlar.ini (kurulum/guncelleme_acik_anahtari). `paketle` packs and signs
// one program version and writes the package and guncelleme.inf into a folder that is
// served as /sirketler/kora/ on the maker's site.
#include "app/signing_key.h"
#include "app/update_description.h"
#include "app/update_package.h"
#include "app/update_refused.h"
#include "app/version_number.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct UsageError {
    QString message;
};

// Prints the message to standard error after the tool's name and yields the exit code 1 that main
// returns.
int fail(const QString& message) {
    QTextStream(stderr) << u"kora-paket: "_s << message << u'\n';
    return 1;
}

// Reads the whole file; a file that cannot be opened throws a UsageError naming the path instead
// of returning an empty array.
QByteArray read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw UsageError{u"okunamadı: "_s + path};
    }
    return file.readAll();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so an open failure,
// a short write or a failed commit leaves any earlier file in place and all three throw the same
// UsageError.
void save_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw UsageError{u"yazılamadı: "_s + path};
    }
}

// Holds the parser and the options for one run; options are registered once in the constructor and
// read by whichever command run picks, and helpers throw rather than return empty values.
class Tool {
public:
    explicit Tool(const QCoreApplication& app);
    int run();

private:
    int make_key();
    int print_public_key();
    int pack();
    kora::SigningKey private_key();
    void add(const QDir& base, const QString& argument, QList<kora::UpdateEntry>& entries);
    void add_file(const QDir& base, const QString& path, QList<kora::UpdateEntry>& entries);
    QString required(const QCommandLineOption& option);

    QCommandLineParser m_parser;
    // Used by all three commands: the PEM file that anahtar-uret creates and that acik-anahtar and
    // paketle read.
    QCommandLineOption m_gizli{u"gizli"_s, u"Gizli anahtar dosyası."_s, u"DOSYA"_s};
    QCommandLineOption m_surum{u"surum"_s, u"paketle: paketlenen program sürümü (ör. 2.2)."_s,
                               u"SÜRÜM"_s};
    QCommandLineOption m_cikti{
        u"cikti"_s, u"paketle: paketin ve guncelleme.inf'in yazılacağı klasör."_s, u"KLASÖR"_s};
    QCommandLineOption m_neler_yeni{u"neler-yeni"_s, u"paketle: \"Neler Yeni\" metni."_s,
                                    u"METİN"_s};
    QCommandLineOption m_lisans{u"lisans"_s, u"paketle: lisans anlaşmasının metin dosyası."_s,
                                u"DOSYA"_s};
    // Folder that file arguments are resolved against and that entry paths are stored relative to.
    QCommandLineOption m_kaynak{u"kaynak"_s,
                                u"paketle: dosya yollarının göreli olduğu program klasörü "
                                u"(verilmezse geçerli klasör)."_s,
                                u"KLASÖR"_s};
};

Tool::Tool(const QCoreApplication& app) {
    m_parser.setApplicationDescription(
        u"Kora güncelleme paketlerini hazırlar.\n\n"
        u"  anahtar-uret --gizli DOSYA   imza anahtarını üretir, gizli anahtarı DOSYA'ya\n"
        u"      (yalnız sahibi okur) yazar, açık anahtarı ayarlar.ini için Base64 yazar\n"
        u"  acik-anahtar --gizli DOSYA   açık anahtarı yeniden yazar\n"
        u"  paketle --surum 2.2 --gizli DOSYA --cikti KLASÖR [--neler-yeni METİN]\n"
        u"      [--lisans DOSYA] [--kaynak KLASÖR] DOSYA...   dosyaları (klasörler içindekilerle)\n"
        u"      imzalı bir pakete koyar; KLASÖR'e kora-SÜRÜM.paket ve guncelleme.inf yazar"_s);
    m_parser.addHelpOption();
    m_parser.addOptions({m_gizli, m_surum, m_cikti, m_neler_yeni, m_lisans, m_kaynak});
    m_parser.addPositionalArgument(u"komut"_s, u"anahtar-uret, acik-anahtar ya da paketle"_s);
    m_parser.addPositionalArgument(u"dosya"_s, u"paketle: pakete girecek dosyalar"_s,
                                   u"[dosya...]"_s);
    // process prints help or an unknown-option error and exits the program, so no command runs in
    // those cases.
    m_parser.process(app);
}

int Tool::run() {
    const QStringList args = m_parser.positionalArguments();
    if (args.isEmpty()) {
        throw UsageError{u"komut eksik: anahtar-uret, acik-anahtar ya da paketle"_s};
    }
    const QString command = args.first();
    // Only paketle takes file arguments; for example `acik-anahtar fazla` fails on the second
    // argument.
    if (command != u"paketle" && args.size() > 1) {
        throw UsageError{u"fazla argüman: "_s + args.at(1)};
    }
    if (command == u"anahtar-uret") {
        return make_key();
    }
    if (command == u"acik-anahtar") {
        return print_public_key();
    }
    if (command == u"paketle") {
        return pack();
    }
    throw UsageError{u"bilinmeyen komut: "_s + command};
}

// Returns the option's value or throws naming its first name, e.g. a missing --gizli gives
// "--gizli gerekli".
QString Tool::required(const QCommandLineOption& option) {
    if (!m_parser.isSet(option)) {
        throw UsageError{u"--"_s + option.names().first() + u" gerekli"_s};
    }
    return m_parser.value(option);
}

int Tool::make_key() {
    // The key is generated before the file is opened, so a missing option or an open failure just
    // discards it.
    const kora::SigningKey key = kora::SigningKey::generate();
    QFile file(required(m_gizli));
    // Never over an existing key: that would orphan every installation that trusts it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        throw UsageError{
            u"gizli anahtar dosyası açılamadı (var olan dosyanın üzerine "
            u"yazılmaz): "_s +
            file.fileName()};
    }
    const QByteArray pem = key.to_pem();
    // The file was created with owner-only permissions and setPermissions sets them again; if
    // that, the write or the flush fails, the partial file is removed so no half-written key
    // remains.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(pem) != pem.size() || !file.flush()) {
        file.remove();
        throw UsageError{u"yazılamadı: "_s + file.fileName()};
    }
    // The Base64 public key is printed only after the private key has been flushed to its file.
    QTextStream(stdout) << QString::fromLatin1(key.public_key().toBase64()) << u'\n';
    return 0;
}

int Tool::print_public_key() {
    QTextStream(stdout) << QString::fromLatin1(private_key().public_key().toBase64()) << u'\n';
    return 0;
}

kora::SigningKey Tool::private_key() {
    return kora::SigningKey::from_pem(read_file(required(m_gizli)));
}

int Tool::pack() {
    const QString version = required(m_surum);
    // Accepted versions are dotted integers without leading zeros, such as 2.2 or 2.10.
    if (!kora::is_valid_version(version)) {
        throw UsageError{u"geçersiz sürüm: "_s + version +
                         u" (noktalı tam sayılar, başında sıfır olmadan: 2.2, 2.10)"_s};
    }
    const QString output = required(m_cikti);
    // The key file is read before any program file, so a bad key stops the run before packing
    // work.
    const kora::SigningKey key = private_key();
    // Absolute, so that files found inside a folder argument come back relative to it.
    const QDir base(QDir(m_parser.isSet(m_kaynak) ? m_parser.value(m_kaynak) : QDir::currentPath())
                        .absolutePath());
    // Everything after the command word is a file or folder argument.
    const QStringList files = m_parser.positionalArguments().mid(1);
    if (files.isEmpty()) {
        throw UsageError{u"pakete girecek dosya verilmedi"_s};
    }
    QList<kora::UpdateEntry> entries;
    for (const QString& argument : files) {
        add(base, argument, entries);
    }

    // Entries follow argument order, with each folder contributing its files in sorted order.
    const QByteArray package = kora::UpdatePackage::build(version, entries, key);
    // The program's own check, so that a package the field would refuse never leaves here.
    kora::UpdatePackage::verify(package, key.public_key());

    kora::UpdateDescription description;
    description.surum = version;
    // The package name follows the version: --surum 2.2 gives kora-2.2.paket, and the description
    // records that name.
    description.paket = u"kora-%1.paket"_s.arg(version);
    description.neler_yeni = m_parser.value(m_neler_yeni);
    if (m_parser.isSet(m_lisans)) {
        // Without --lisans the description keeps its default lisans value; with it, the file's
        // UTF-8 text is stored with surrounding whitespace trimmed.
        description.lisans = QString::fromUtf8(read_file(m_parser.value(m_lisans))).trimmed();
    }
    const QDir out(output);
    // mkpath(".") creates the output folder and any missing parents.
    if (!out.mkpath(u"."_s)) {
        throw UsageError{u"klasör açılamadı: "_s + output};
    }
    // The package is saved before guncelleme.inf, so a failure on the package leaves no new
    // description naming it.
    save_file(out.filePath(description.paket), package);
    save_file(out.filePath(u"guncelleme.inf"_s), description.to_text());
    QTextStream(stdout) << description.paket << u": "_s << entries.size() << u" dosya, "_s
                        << package.size() << u" bayt\n"_s;
    return 0;
}

void Tool::add(const QDir& base, const QString& argument, QList<kora::UpdateEntry>& entries) {
    // cleanPath folds "." and ".." segments first, so "bin/../../x" becomes "../x" and is caught
    // by the check below.
    QString path = QDir::cleanPath(argument);
    if (QDir::isAbsolutePath(path) || path == u".." || path.startsWith(u"../"_s)) {
        throw UsageError{u"dosya yolu program klasörüne göre göreli olmalı: "_s + argument};
    }
    const QFileInfo info(base.filePath(path));
    // Symbolic links are refused before isFile and isDir, which would report on the link's target.
    if (info.isSymLink()) {
        throw UsageError{u"bağlantılar pakete konmaz: "_s + argument};
    }
    if (info.isFile()) {
        return add_file(base, path, entries);
    }
    if (!info.isDir()) {
        throw UsageError{u"bulunamadı: "_s + argument};
    }
    // Collects only regular files, as paths relative to base; subfolders themselves add no entry.
    QStringList inside;
    // Hidden and system entries are included, so dot files inside a folder argument go into the
    // package too.
    QDirIterator it(info.filePath(),
                    QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo found(it.next());
        if (found.isSymLink()) {
            throw UsageError{u"bağlantılar pakete konmaz: "_s + found.filePath()};
        }
        if (found.isFile()) {
            inside.append(base.relativeFilePath(found.filePath()));
        }
    }
    // Sorting makes the entry order independent of the order the directory iterator returns.
    inside.sort();
    for (const QString& file : std::as_const(inside)) {
        add_file(base, file, entries);
    }
}

void Tool::add_file(const QDir& base, const QString& path, QList<kora::UpdateEntry>& entries) {
    // Each path, whether named directly or found inside a folder, also has to pass the package's
    // own path check.
    if (!kora::UpdatePackage::is_safe_path(path)) {
        throw UsageError{u"bu dosya yolu pakete konamaz: "_s + path};
    }
    const QFileInfo info(base.filePath(path));
    // Only the owner's execute bit is carried; the entry holds the relative path, that flag and
    // the file's bytes.
    entries.append({path, info.permission(QFileDevice::ExeOwner), read_file(info.filePath())});
}

}  // namespace

// UsageError, SigningKeyError and UpdateRefused become a message and exit code 1; other exceptions
// are not caught here.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"kora-paket"_s);
    try {
        Tool tool(app);
        return tool.run();
    } catch (const UsageError& e) {
        return fail(e.message);
    } catch (const kora::SigningKeyError& e) {
        return fail(QString::fromStdString(e.what()));
    } catch (const kora::UpdateRefused& e) {
        return fail(e.message());
    }
}
