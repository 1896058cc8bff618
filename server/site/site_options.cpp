// SPDX-License-Identifier: MIT
#include "site/site_options.h"

#include <QCommandLineParser>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Surrounding white space is trimmed, so a trailing newline is not part of the secret, and a file
// holding only white space counts as empty and is refused.
QByteArray read_secret(const QString& file_name) {
    QFile f(file_name);
    if (!f.open(QIODevice::ReadOnly))
        throw OptionsError("okunamadı: " + file_name.toStdString());
    const QByteArray text = f.readAll().trimmed();
    if (text.isEmpty())
        throw OptionsError("boş dosya: " + file_name.toStdString());
    return text;
}

// Parses a decimal integer and checks it lies in [low, high], both ends included. For the port,
// "70000" fails the range check and "abc" fails parsing, and both messages name `what`.
int number(const QString& text, int low, int high, const char* what) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high)
        throw OptionsError(std::string("geçersiz ") + what + ": " + text.toStdString());
    return n;
}

}  // namespace

SiteOptions parse_site_options(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption port(u"port"_s, u"Dinlenecek port (0: boş bir port)."_s, u"P"_s);
    const QCommandLineOption host(u"db-host"_s, u"Veritabanı sunucusu."_s, u"H"_s);
    const QCommandLineOption db_port(u"db-port"_s, u"Veritabanı portu."_s, u"N"_s);
    const QCommandLineOption socket(u"db-socket"_s, u"Veritabanı soketi."_s, u"S"_s);
    const QCommandLineOption name(u"db-name"_s, u"Veritabanı adı."_s, u"D"_s);
    const QCommandLineOption user(u"db-user"_s, u"Sitenin veritabanı kullanıcısı."_s, u"U"_s);
    const QCommandLineOption password(u"db-password-file"_s, u"Kullanıcının şifre dosyası."_s,
                                      u"F"_s);
    const QCommandLineOption secret(u"secret-file"_s, u"Web kodlarının anahtar dosyası."_s, u"S"_s);
    const QCommandLineOption maker(u"maker-docs"_s, u"Yapımcı belgelerinin klasörü."_s, u"DIR"_s);
    parser.addOptions({port, host, db_port, socket, name, user, password, secret, maker});
    // Unknown options and missing option values stop here with the parser's own message.
    if (!parser.parse(arguments))
        throw OptionsError(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw OptionsError("fazla argüman: " + parser.positionalArguments().first().toStdString());
    // These five options must be given; the database port and the maker documents are optional.
    for (const QCommandLineOption* o : {&port, &name, &user, &password, &secret}) {
        if (!parser.isSet(*o))
            throw OptionsError("--" + o->names().first().toStdString() + " gerekli");
    }
    // At least one of socket or host is needed; when both are given, both are stored.
    if (!parser.isSet(socket) && !parser.isSet(host))
        throw OptionsError("--db-socket ya da --db-host gerekli");

    SiteOptions o;
    // Port 0 is accepted here to mean any free port, while the database port must be at least 1.
    o.port = number(parser.value(port), 0, 65535, "port");
    o.database.host = parser.value(host);
    // Without --db-port the ConnectionSettings default port stays in place.
    if (parser.isSet(db_port))
        o.database.port = number(parser.value(db_port), 1, 65535, "veritabanı portu");
    o.database.unix_socket = parser.value(socket);
    o.database.database = parser.value(name);
    o.database.user = parser.value(user);
    // The password file's bytes are read as UTF-8 text.
    o.database.password = QString::fromUtf8(read_secret(parser.value(password)));
    // Pages are small and the server is next door.
    o.database.compress = false;
    // Timeouts are in seconds: a connect waits at most 5, and each read or write at most 30.
    o.database.connect_timeout_s = 5;
    o.database.read_timeout_s = 30;
    o.database.write_timeout_s = 30;
    o.secret = read_secret(parser.value(secret));
    o.maker_docs = parser.value(maker);
    return o;
}

}  // namespace kora::site
