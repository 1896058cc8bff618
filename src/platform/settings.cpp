// SPDX-License-Identifier: MIT
#include "platform/settings.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kora {

// Opens the INI file through QSettings. A missing file reads as empty, so every getter returns its
// default until a value is set.
Settings::Settings(const QString& folder)
    : m_settings(std::make_unique<QSettings>(file_name(folder), QSettings::IniFormat)) {}

Settings::~Settings() = default;

QString Settings::file_name(const QString& folder) {
    return QDir(folder).filePath(u"ayarlar.ini"_s);
}

QString Settings::iw() const {
    // The "connect/" prefix puts the key in the [connect] section of the INI file; the other keys
    // use [ayarlar] and [kurulum] the same way.
    return text(u"connect/iw"_s, QString());
}
void Settings::set_iw(const QString& value) {
    set(u"connect/iw"_s, value);
}

QString Settings::bayi_kodu() const {
    return text(u"ayarlar/bayi_kodu"_s, QString());
}
void Settings::set_bayi_kodu(const QString& value) {
    set(u"ayarlar/bayi_kodu"_s, value);
}

int Settings::plasiyer_bayi() const {
    // Read through number(), so a missing, blank or non-numeric value gives default_plasiyer_bayi,
    // 0.
    return number(u"ayarlar/plasiyer_bayi"_s, default_plasiyer_bayi);
}
void Settings::set_plasiyer_bayi(int value) {
    set(u"ayarlar/plasiyer_bayi"_s, value);
}

QString Settings::sifremi_hatirla() const {
    return text(u"ayarlar/sifremi_hatirla"_s, QString());
}
void Settings::set_sifremi_hatirla(const QString& value) {
    set(u"ayarlar/sifremi_hatirla"_s, value);
}

QString Settings::sifre() const {
    return text(u"ayarlar/sifre"_s, QString());
}
void Settings::set_sifre(const QString& value) {
    set(u"ayarlar/sifre"_s, value);
}

QString Settings::ic_terminal() const {
    return text(u"ayarlar/ic_terminal"_s, QString());
}
void Settings::set_ic_terminal(const QString& value) {
    set(u"ayarlar/ic_terminal"_s, value);
}

QString Settings::giris_kodu(const QString& fallback) const {
    // The caller supplies the default, so a missing key keeps the program's own login code, while
    // a present but empty key still returns empty.
    return text(u"ayarlar/giris_kodu"_s, fallback);
}
void Settings::set_giris_kodu(const QString& value) {
    set(u"ayarlar/giris_kodu"_s, value);
}

QString Settings::plasiyer_kodu(const QString& fallback) const {
    return text(u"ayarlar/plasiyer_kodu"_s, fallback);
}
void Settings::set_plasiyer_kodu(const QString& value) {
    set(u"ayarlar/plasiyer_kodu"_s, value);
}

int Settings::terminal_no() const {
    return number(u"kurulum/terminal_no"_s, default_terminal_no);
}
void Settings::set_terminal_no(int value) {
    set(u"kurulum/terminal_no"_s, value);
}

QString Settings::yapimci_sitesi() const {
    // One of two text keys with a non-empty default when missing; gizli_menuler is the other.
    return text(u"kurulum/yapimci_sitesi"_s, u"http://127.0.0.1"_s);
}
void Settings::set_yapimci_sitesi(const QString& value) {
    set(u"kurulum/yapimci_sitesi"_s, value);
}

int Settings::rapor_portu() const {
    return number(u"kurulum/rapor_portu"_s, default_rapor_portu);
}
void Settings::set_rapor_portu(int value) {
    set(u"kurulum/rapor_portu"_s, value);
}

QString Settings::odeme_sitesi() const {
    return text(u"kurulum/odeme_sitesi"_s, QString());
}
void Settings::set_odeme_sitesi(const QString& value) {
    set(u"kurulum/odeme_sitesi"_s, value);
}

QString Settings::destek_posta() const {
    return text(u"kurulum/destek_posta"_s, QString());
}
void Settings::set_destek_posta(const QString& value) {
    set(u"kurulum/destek_posta"_s, value);
}

int Settings::veritabani_portu() const {
    return number(u"kurulum/veritabani_portu"_s, default_veritabani_portu);
}
void Settings::set_veritabani_portu(int value) {
    set(u"kurulum/veritabani_portu"_s, value);
}

QString Settings::veritabani() const {
    return text(u"kurulum/veritabani"_s, QString());
}
void Settings::set_veritabani(const QString& value) {
    set(u"kurulum/veritabani"_s, value);
}

QString Settings::ortak_sifre() const {
    return text(u"kurulum/ortak_sifre"_s, QString());
}
void Settings::set_ortak_sifre(const QString& value) {
    set(u"kurulum/ortak_sifre"_s, value);
}

QString Settings::baglanti_anahtari() const {
    return text(u"kurulum/baglanti_anahtari"_s, QString());
}
void Settings::set_baglanti_anahtari(const QString& value) {
    set(u"kurulum/baglanti_anahtari"_s, value);
}

QString Settings::parola() const {
    return text(u"kurulum/parola"_s, QString());
}
void Settings::set_parola(const QString& value) {
    set(u"kurulum/parola"_s, value);
}

QString Settings::guncelleme_acik_anahtari() const {
    return text(u"kurulum/guncelleme_acik_anahtari"_s, QString());
}
void Settings::set_guncelleme_acik_anahtari(const QString& value) {
    set(u"kurulum/guncelleme_acik_anahtari"_s, value);
}

QString Settings::gizli_menuler() const {
    // A missing key reads as "H", not as empty.
    return text(u"kurulum/gizli_menuler"_s, u"H"_s);
}
void Settings::set_gizli_menuler(const QString& value) {
    set(u"kurulum/gizli_menuler"_s, value);
}

bool Settings::sync() {
    // QSettings::sync() writes the buffered changes and rereads the file. status() afterwards
    // reports an access or format error from either step, and sync returns false for it.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QSettings::Status Settings::status() const {
    return m_settings->status();
}

QString Settings::text(const QString& key, const QString& fallback) const {
    // value() with no default gives an invalid QVariant only for a missing key, so an empty value
    // in the file comes back empty rather than as the fallback.
    const QVariant value = m_settings->value(key);
    if (!value.isValid()) {
        return fallback;
    }
    // An unquoted comma in a hand-edited file splits the value into a list.
    if (value.typeId() == QMetaType::QStringList) {
        // Example: a hand-written unquoted value a,b reads as the list a and b, and comes back as
        // "a, b".
        return value.toStringList().join(u", ");
    }
    return value.toString();
}

int Settings::number(const QString& key, int fallback) const {
    bool ok = false;
    // The text is trimmed before toInt, so " 3307 " reads as 3307. An empty text, "abc", or a
    // number beyond int range fails ok and gives the fallback.
    const int value = m_settings->value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void Settings::set(const QString& key, const QVariant& value) {
    // Only buffers the change in QSettings; the file is written by sync() or by the destructor.
    m_settings->setValue(key, value);
}

}  // namespace kora
