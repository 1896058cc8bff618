// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace kora {

// The settings file `ayarlar.ini` in the program folder. Every read and write of that file
// goes through this class, so the section and key names, the types and the defaults live
// here and nowhere else.
//
// Rules of the file:
// - A default applies only when a key is missing; a key that is present but empty reads as
//   empty (a deployer blanks a value on purpose).
// - A whole-number key whose text is not a whole number reads as its default.
// - The file is UTF-8. Values this class writes round-trip whatever they hold (commas,
//   semicolons, equals signs, quotes, blanks at either end, Turkish letters). In a file
//   edited by hand, a value with a comma or a semicolon must be put in double quotes: an
//   unquoted semicolon starts a comment, and an unquoted comma splits the value, which then
//   reads back joined with ", ".
// - Writing rewrites the whole file; comments a deployer put in it do not survive.
// - Writes are buffered; sync() writes them and says whether that worked. The destructor
//   writes what is left but cannot report a failure.
class Settings {
public:
    static constexpr int default_plasiyer_bayi = 0;
    static constexpr int default_terminal_no = 999;
    static constexpr int default_rapor_portu = 82;
    static constexpr int default_veritabani_portu = 3306;

    // `folder` is the program folder; the file need not exist yet.
    explicit Settings(const QString& folder);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // `<folder>/ayarlar.ini`
    static QString file_name(const QString& folder);

    // Section connect: the database server address as a credential cipher text.
    QString iw() const;
    void set_iw(const QString& value);

    // Section ayarlar: what the login form remembers between runs.
    QString bayi_kodu() const;
    void set_bayi_kodu(const QString& value);
    // 1 when the salesperson box was ticked, 0 when not.
    int plasiyer_bayi() const;
    void set_plasiyer_bayi(int value);
    // "E" or "H".
    QString sifremi_hatirla() const;
    void set_sifremi_hatirla(const QString& value);
    // The file's slot for a remembered password. Passwords are remembered in the system
    // keyring, never in a file: nothing should store a password here.
    QString sifre() const;
    void set_sifre(const QString& value);
    // "E" marks a workstation inside the distributor's own offices.
    QString ic_terminal() const;
    void set_ic_terminal(const QString& value);
    // Replacements of the salesperson's login code and salesperson code; the fallback is the
    // value the program has when the key is missing.
    QString giris_kodu(const QString& fallback) const;
    void set_giris_kodu(const QString& value);
    QString plasiyer_kodu(const QString& fallback) const;
    void set_plasiyer_kodu(const QString& value);

    // Section kurulum: deployment values.
    int terminal_no() const;
    void set_terminal_no(int value);
    // The software maker's site serving the configuration and update documents.
    QString yapimci_sitesi() const;
    void set_yapimci_sitesi(const QString& value);
    // Port of the report web site on the database server's host.
    int rapor_portu() const;
    void set_rapor_portu(int value);
    QString odeme_sitesi() const;
    void set_odeme_sitesi(const QString& value);
    QString destek_posta() const;
    void set_destek_posta(const QString& value);
    int veritabani_portu() const;
    void set_veritabani_portu(int value);
    // Credential cipher texts of the database name and the shared password.
    QString veritabani() const;
    void set_veritabani(const QString& value);
    QString ortak_sifre() const;
    void set_ortak_sifre(const QString& value);
    // The locked connection key text (44 Base64 characters) and the pass phrase unlocking it.
    QString baglanti_anahtari() const;
    void set_baglanti_anahtari(const QString& value);
    QString parola() const;
    void set_parola(const QString& value);
    // Base64 of the raw 32-byte Ed25519 public key that update packages must be signed
    // with. Empty (the default) refuses every update.
    QString guncelleme_acik_anahtari() const;
    void set_guncelleme_acik_anahtari(const QString& value);
    // "E" or "H": whether the menu entries that the delivered main window hides are shown.
    QString gizli_menuler() const;
    void set_gizli_menuler(const QString& value);

    // Writes pending changes; false when the file could not be written (or read).
    bool sync();
    QSettings::Status status() const;

private:
    QString text(const QString& key, const QString& fallback) const;
    int number(const QString& key, int fallback) const;
    void set(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
};

}  // namespace kora
