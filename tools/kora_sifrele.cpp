// SPDX-License-Identifier: MIT
// The deployers' tool: locks a connection key text and enciphers (or, to check, deciphers)
// the credential texts that a deployment stores in ayarlar.ini. Only `kurulum` and `ayar`
// write a settings file, and only their own keys; the other commands print.
#include "platform/cipher.h"
#include "platform/cp1254.h"
#include "platform/deployment.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Locks a connection key text with a password, enciphers or deciphers single values with the
// unlocked key, and writes deployment and site settings into a folder's ayarlar.ini. main builds a
// Tool that parses the command line, and run hands kurulum and ayar to install and site_settings,
// while anahtar, metin and coz are handled in run itself. The value a command works on comes
// through subject, and required can fill a missing password or locked key from an existing
// ayarlar.ini opened into m_settings. Converted key bytes and secrets are wiped on both the normal
// and the exception path, and errors reach main as UsageError or CipherError, giving exit code 1.
struct UsageError {
    QString message;
};

// Prints the message to standard error after the tool's name and yields exit code 1.
int fail(const QString& message) {
    QTextStream(stderr) << u"kora-sifrele: "_s << message << u'\n';
    return 1;
}

// Standard input without its final line end, so that `echo secret |` gives "secret".
QString read_stdin() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        throw UsageError{u"standart girdi okunamadı"_s};
    }
    QByteArray bytes = in.readAll();
    // Only one trailing line end is dropped: "a\r\n" gives "a", while "a\n\n" gives "a\n".
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
    }
    QString text = QString::fromUtf8(bytes);
    // The raw input bytes are wiped once they have been converted to the returned text.
    kora::wipe(bytes);
    return text;
}

// Holds the parser, its options and the optional settings file for one run.
class Tool {
public:
    explicit Tool(const QCoreApplication& app);
    int run();

private:
    QString subject(const QCommandLineOption* option);
    QString required(const QCommandLineOption& option, QString (kora::Settings::*from_ini)() const);
    QByteArray unlocked_key();
    int install();
    int site_settings();

    QCommandLineParser m_parser;
    // anahtar locks with this password, metin and coz unlock with it, and kurulum stores it.
    QCommandLineOption m_parola{u"parola"_s, u"Bağlantı anahtarını kilitleyen parola."_s, u"P"_s};
    QCommandLineOption m_anahtar_metni{u"anahtar-metni"_s,
                                       u"Kilitlenecek anahtar metni (en çok 32 bayt)."_s, u"K"_s};
    QCommandLineOption m_kilitli_anahtar{u"kilitli-anahtar"_s,
                                         u"Kilitli anahtar metni (44 Base64 karakteri)."_s, u"L"_s};
    QCommandLineOption m_stdin{u"stdin"_s,
                               u"Şifrelenecek ya da çözülecek değeri standart girdiden oku."_s};
    QCommandLineOption m_ini{u"ini"_s,
                             u"Verilmeyen --parola ve --kilitli-anahtar değerlerini "
                             u"KLASÖR/ayarlar.ini dosyasından oku (dosyaya yazılmaz)."_s,
                             u"KLASÖR"_s};
    QCommandLineOption m_veritabani{u"veritabani"_s, u"kurulum: veritabanı adı."_s, u"AD"_s};
    QCommandLineOption m_sunucu{u"sunucu"_s, u"kurulum: veritabanı sunucusunun adresi."_s,
                                u"ADRES"_s};
    QCommandLineOption m_port{u"port"_s, u"kurulum: veritabanı sunucusunun portu."_s, u"PORT"_s};
    QCommandLineOption m_ortak_sifre_dosyasi{
        u"ortak-sifre-dosyasi"_s,
        u"kurulum: ortak veritabanı şifresinin okunacağı dosya (şifre komut satırına yazılmaz)."_s,
        u"DOSYA"_s};
    QCommandLineOption m_rapor_portu{u"rapor-portu"_s, u"ayar: rapor sitesinin portu."_s,
                                     u"PORT"_s};
    QCommandLineOption m_yapimci_sitesi{u"yapimci-sitesi"_s,
                                        u"ayar: yapılandırma ve güncelleme belgelerinin sitesi."_s,
                                        u"ADRES"_s};
    // Opened only when a command other than kurulum or ayar gets --ini; required falls back to it
    // for options left off the command line.
    std::optional<kora::Settings> m_settings;
};

Tool::Tool(const QCoreApplication& app) {
    m_parser.setApplicationDescription(
        u"Kora kurulum değerlerini şifreler.\n\n"
        u"  anahtar --parola P --anahtar-metni K   kilitli anahtar metnini yazar\n"
        u"  metin --parola P --kilitli-anahtar L METİN   METİN'in şifreli halini yazar\n"
        u"  coz --parola P --kilitli-anahtar L ONALTILIK   şifreli metnin açık halini yazar\n"
        u"  kurulum --ini KLASÖR --parola P --anahtar-metni K --veritabani AD --sunucu ADRES\n"
        u"          --port PORT --ortak-sifre-dosyasi DOSYA   KLASÖR/ayarlar.ini'ye kurulum\n"
        u"          değerlerini şifreli yazar\n"
        u"  ayar --ini KLASÖR [--rapor-portu PORT] [--yapimci-sitesi ADRES]   verilenleri\n"
        u"          KLASÖR/ayarlar.ini'ye yazar, rapor_portu ve yapimci_sitesi değerlerini basar"_s);
    m_parser.addHelpOption();
    m_parser.addOptions({m_parola, m_anahtar_metni, m_kilitli_anahtar, m_stdin, m_ini, m_veritabani,
                         m_sunucu, m_port, m_ortak_sifre_dosyasi, m_rapor_portu, m_yapimci_sitesi});
    m_parser.addPositionalArgument(u"komut"_s, u"anahtar, metin ya da coz"_s);
    m_parser.addPositionalArgument(u"değer"_s, u"metin ve coz için; --stdin ile verilmez"_s,
                                   u"[değer]"_s);
    m_parser.process(app);
}

int Tool::run() {
    const QStringList args = m_parser.positionalArguments();
    if (args.isEmpty()) {
        throw UsageError{u"komut eksik: anahtar, metin ya da coz"_s};
    }
    const QString command = args.first();
    // kurulum and ayar check their own arguments and open ayarlar.ini themselves, so the read-only
    // --ini handling below does not apply to them.
    if (command == u"kurulum") {
        return install();
    }
    if (command == u"ayar") {
        return site_settings();
    }
    // With --ini the settings file must already exist; it is only read here, never written.
    if (m_parser.isSet(m_ini)) {
        if (command == u"anahtar") {
            throw UsageError{u"--ini yalnız metin ve coz ile kullanılır"_s};
        }
        const QString folder = m_parser.value(m_ini);
        if (!QFile::exists(kora::Settings::file_name(folder))) {
            throw UsageError{u"dosya yok: "_s + kora::Settings::file_name(folder)};
        }
        m_settings.emplace(folder);
    }
    QTextStream out(stdout);

    if (command == u"anahtar") {
        const QString text = subject(&m_anahtar_metni);
        bool ok = false;
        // The key text must convert to code page 1254; ok is false when a character has no mapping
        // there.
        QByteArray key_text = kora::unicode_to_cp1254(text, &ok);
        if (!ok) {
            kora::wipe(key_text);
            throw UsageError{u"anahtar metninde 1254 kod sayfasında olmayan bir karakter var"_s};
        }
        // Passing nullptr means the password for anahtar is taken only from the command line.
        const QString parola = required(m_parola, nullptr);
        QString locked;
        // key_text is wiped on both paths, so the converted bytes do not outlive this block even
        // when lock_key_text throws.
        try {
            locked = kora::lock_key_text(key_text, parola);
        } catch (...) {
            kora::wipe(key_text);
            throw;
        }
        kora::wipe(key_text);
        out << locked << u'\n';
        return 0;
    }
    if (command == u"metin" || command == u"coz") {
        const QString value = subject(nullptr);
        QByteArray key = unlocked_key();
        QString result;
        try {
            // metin enciphers the value; coz deciphers it and passes the result through trim_text
            // before printing.
            result = command == u"metin" ? kora::encipher_text(value, key)
                                         : kora::trim_text(kora::decipher_text(value, key));
        } catch (...) {
            kora::wipe(key);
            throw;
        }
        kora::wipe(key);
        out << result << u'\n';
        return 0;
    }
    throw UsageError{u"bilinmeyen komut: "_s + command};
}

// The value the command works on: from standard input with --stdin, else from `option` when
// the command takes its value as an option, else the positional argument after the command.
QString Tool::subject(const QCommandLineOption* option) {
    // Number of positional arguments after the command word.
    const qsizetype positional = m_parser.positionalArguments().size() - 1;
    // A command that takes its value as an option accepts no positional value at all.
    if (option && positional > 0) {
        throw UsageError{u"fazla argüman: "_s + m_parser.positionalArguments().at(1)};
    }
    const bool from_option = option && m_parser.isSet(*option);
    // Exactly one source may be used; `metin --stdin abc` counts two and is refused.
    const int sources = int(m_parser.isSet(m_stdin)) + int(from_option) + int(positional > 0);
    if (positional > 1 || sources > 1) {
        throw UsageError{u"değer birden çok kez verildi"_s};
    }
    if (m_parser.isSet(m_stdin)) {
        return read_stdin();
    }
    if (from_option) {
        return m_parser.value(*option);
    }
    if (positional == 1) {
        return m_parser.positionalArguments().at(1);
    }
    throw UsageError{option ? u"--"_s + option->names().first() + u" ya da --stdin gerekli"_s
                            : u"değer ya da --stdin gerekli"_s};
}

// A command-line value always wins; otherwise, with --ini and a getter, the settings file is
// asked, a read error there is reported on its own, and an empty stored value counts as missing.
QString Tool::required(const QCommandLineOption& option,
                       QString (kora::Settings::*from_ini)() const) {
    if (m_parser.isSet(option)) {
        return m_parser.value(option);
    }
    if (m_settings && from_ini) {
        // Calls the given Settings getter on the opened file through the member-function pointer.
        const QString value = ((*m_settings).*from_ini)();
        if (m_settings->status() != QSettings::NoError) {
            throw UsageError{u"okunamadı: "_s + kora::Settings::file_name(m_parser.value(m_ini))};
        }
        if (!value.isEmpty()) {
            return value;
        }
    }
    throw UsageError{u"--"_s + option.names().first() + u" gerekli"_s};
}

QByteArray Tool::unlocked_key() {
    // With --ini both values can come from the file: the locked key through baglanti_anahtari and
    // the password through parola.
    const QString locked = required(m_kilitli_anahtar, &kora::Settings::baglanti_anahtari);
    const QString parola = required(m_parola, &kora::Settings::parola);
    return kora::unlock_key_text(locked, parola);
}

// Writes the deployment keys into KLASÖR/ayarlar.ini, creating it when missing and leaving
// its other keys alone.
int Tool::install() {
    // All seven options are required; the first missing one is named in the error.
    for (const QCommandLineOption* option : {&m_ini, &m_parola, &m_anahtar_metni, &m_veritabani,
                                             &m_sunucu, &m_port, &m_ortak_sifre_dosyasi}) {
        if (!m_parser.isSet(*option)) {
            throw UsageError{u"kurulum için --"_s + option->names().first() + u" gerekli"_s};
        }
    }
    bool port_ok = false;
    const int port = m_parser.value(m_port).toInt(&port_ok);
    // A port must be a whole number from 1 to 65535: "0", "70000" or "abc" are refused.
    if (!port_ok || port <= 0 || port > 65535) {
        throw UsageError{u"geçersiz port: "_s + m_parser.value(m_port)};
    }
    QFile secret_file(m_parser.value(m_ortak_sifre_dosyasi));
    if (!secret_file.open(QIODevice::ReadOnly)) {
        throw UsageError{u"okunamadı: "_s + secret_file.fileName()};
    }
    // trimmed drops surrounding whitespace, including the line end a text file usually ends with.
    QByteArray secret = secret_file.readAll().trimmed();
    bool ok = false;
    // Same code page 1254 conversion as anahtar, applied to the key text given on the command
    // line.
    QByteArray key_text = kora::unicode_to_cp1254(m_parser.value(m_anahtar_metni), &ok);
    if (!ok) {
        throw UsageError{u"anahtar metninde 1254 kod sayfasında olmayan bir karakter var"_s};
    }
    kora::Settings settings(m_parser.value(m_ini));
    // Both secrets are wiped whether write_deployment returns or throws.
    try {
        kora::write_deployment(settings,
                               {m_parser.value(m_parola), key_text, m_parser.value(m_veritabani),
                                QString::fromUtf8(secret), m_parser.value(m_sunucu), port});
    } catch (...) {
        kora::wipe(key_text);
        kora::wipe(secret);
        throw;
    }
    kora::wipe(key_text);
    kora::wipe(secret);
    // The result of sync decides success; a failed write is reported naming the settings file.
    if (!settings.sync()) {
        throw UsageError{u"yazılamadı: "_s + kora::Settings::file_name(m_parser.value(m_ini))};
    }
    return 0;
}

// The report site's port and the maker's site are plain settings, not secrets; the demo
// writes them once it knows on which port its site answers.
int Tool::site_settings() {
    if (!m_parser.isSet(m_ini)) {
        throw UsageError{u"ayar için --ini gerekli"_s};
    }
    // ayar takes no positional value after the command word.
    if (m_parser.positionalArguments().size() > 1) {
        throw UsageError{u"fazla argüman: "_s + m_parser.positionalArguments().at(1)};
    }
    kora::Settings settings(m_parser.value(m_ini));
    // Only the settings that are given are written; the one left out keeps its value in the file,
    // and both values are printed afterwards.
    if (m_parser.isSet(m_rapor_portu)) {
        bool ok = false;
        const int port = m_parser.value(m_rapor_portu).toInt(&ok);
        if (!ok || port <= 0 || port > 65535) {
            throw UsageError{u"geçersiz port: "_s + m_parser.value(m_rapor_portu)};
        }
        settings.set_rapor_portu(port);
    }
    if (m_parser.isSet(m_yapimci_sitesi)) {
        settings.set_yapimci_sitesi(m_parser.value(m_yapimci_sitesi));
    }
    if (!settings.sync()) {
        throw UsageError{u"yazılamadı: "_s + kora::Settings::file_name(m_parser.value(m_ini))};
    }
    QTextStream(stdout) << u"rapor_portu="_s << settings.rapor_portu() << u"\nyapimci_sitesi="_s
                        << settings.yapimci_sitesi() << u'\n';
    return 0;
}

}  // namespace

// UsageError and CipherError become a message and exit code 1; other exceptions are not caught
// here.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"kora-sifrele"_s);
    try {
        Tool tool(app);
        return tool.run();
    } catch (const UsageError& e) {
        return fail(e.message);
    } catch (const kora::CipherError& e) {
        return fail(QString::fromStdString(e.what()));
    }
}
