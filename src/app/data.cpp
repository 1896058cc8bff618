// SPDX-License-Identifier: MIT
#include "app/data.h"

#include <cxxabi.h>
#include <QTimer>
#include <memory>
#include <typeinfo>

#include "app/user_context.h"
#include "platform/cipher.h"
#include "platform/messages.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// Set by the one live Tdata and cleared by its destructor; instance() and exists() read it.
Tdata* the_instance = nullptr;
constexpr auto fatal_line_text = "Bağlantı Hatası";
}  // namespace

Tdata::Tdata(Settings& settings, UserContext& context, RemoteConfigSource& remote_config)
    : m_settings(settings), m_context(context), m_remote_config(remote_config) {
    // A second Tdata while one still lives is caught in debug builds.
    Q_ASSERT(!the_instance);
    the_instance = this;
    // The callbacks capture this; they belong to the member connection, which is destroyed
    // together with Tdata.
    MyConnection1.on_after_connect = [this] { after_connect(); };
    MyConnection1.on_error = [this](const DbError& error) { on_error(error); };
    MyConnection1.on_connection_lost = [this](bool& retry) { connection_lost(retry); };
}

Tdata::~Tdata() {
    if (the_instance == this)
        the_instance = nullptr;
}

Tdata& Tdata::instance() {
    Q_ASSERT(the_instance);
    return *the_instance;
}

bool Tdata::exists() {
    return the_instance != nullptr;
}

// The stored connection key is unlocked with the stored password; every caller wipes the result
// when done.
QByteArray Tdata::unlocked_key_text() {
    return unlock_key_text(m_settings.baglanti_anahtari(), m_settings.parola());
}

// The key is wiped on both the normal and the throwing path, and the exception then goes on
// unchanged.
QString Tdata::decipher_server_address() {
    QByteArray key = unlocked_key_text();
    QString address;
    try {
        address = trim_text(decipher_text(m_context.server_address, key));
    } catch (...) {
        wipe(key);
        throw;
    }
    wipe(key);
    return address;
}

// Any open connection is closed before its settings change. Database, shared password and host are
// all deciphered with one key, which is wiped before the connect. Any std::exception, from a bad
// cipher text or a failed connect, wipes the key again, closes the connection and shows a message
// instead of throwing.
void Tdata::connect_to_server(const QString& login_code) {
    QByteArray key;
    try {
        key = unlocked_key_text();
        MyConnection1.disconnect();
        ConnectionSettings& s = MyConnection1.settings();
        s.database = trim_text(decipher_text(m_settings.veritabani(), key));
        s.user = login_code;
        s.password = trim_text(decipher_text(m_settings.ortak_sifre(), key));
        s.host = trim_text(decipher_text(m_context.server_address, key));
        s.port = m_settings.veritabani_portu();
        wipe(key);
        MyConnection1.connect();
    } catch (const std::exception&) {
        wipe(key);
        MyConnection1.disconnect();
        messages().information(u"Bağlantı Kurulamadı !"_s);
    }
}

// Fetches the remote document on every call; a fetch error reaches the caller as an exception.
bool Tdata::line_switch_says_stop() {
    return m_remote_config.fetch().value(u"hat_giderse"_s) == u"1"_s;
}

// Nothing happens before the main window is ready, so the connect made during login neither checks
// the switch nor starts the poller.
void Tdata::after_connect() {
    if (!m_context.main_window_ready)
        return;
    try {
        // If the switch says stop, the program exits fatally and the poller never starts; an
        // unreadable document only shows a message, and the poller still starts.
        if (line_switch_says_stop()) {
            messages().fatal_exit(QString::fromUtf8(fatal_line_text));
            return;
        }
    } catch (const std::exception&) {
        messages().information(u"Bağlantı Dosyası Yenilenemedi !"_s);
    }
    if (m_poller)
        m_poller->start();
}

// The switch is checked only for error number 1044 after the main window is ready; every other
// error is ignored here.
void Tdata::on_error(const DbError& error) {
    if (error.number() != 1044 || !m_context.main_window_ready)
        return;
    try {
        if (line_switch_says_stop())
            messages().fatal_exit(QString::fromUtf8(fatal_line_text));
    } catch (const std::exception&) {
        // An unreadable document never hides the database error, which is raised next.
    }
}

void Tdata::connection_lost(bool& retry) {
    Q_UNUSED(retry);  // the connection layer's decision stands
    // The poller is stopped before the switch is read, so no poll runs against a lost link;
    // after_connect starts it again.
    if (m_poller)
        m_poller->stop();
    try {
        if (line_switch_says_stop())
            messages().fatal_exit(QString::fromUtf8(fatal_line_text));
    } catch (const std::exception&) {
    }
}

// Database errors supply their own class name. Other errors use the demangled C++ type name, or
// the raw mangled name when demangling fails, with a leading "kora::" removed, so
// "kora::OptionsError" becomes "OptionsError".
QString error_class_name(const std::exception& error) {
    if (const auto* db = dynamic_cast<const DbError*>(&error))
        return db->class_name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
    QString text = QString::fromLatin1(status == 0 && name ? name.get() : typeid(error).name());
    if (text.startsWith(u"kora::"_s))
        text.remove(0, 6);
    return text;
}

// Cases are matched in order. The 404 and too-many-connections texts must match the trimmed
// message exactly, access denial is a substring test on the untrimmed message, and anything else
// goes to the error report with its class name.
void Tdata::handle_error(const std::exception& error) {
    const auto* db = dynamic_cast<const DbError*>(&error);
    const QString message = db ? db->message() : QString::fromUtf8(error.what());
    const QString trimmed = trim_text(message);
    if (trimmed == u"HTTP/1.1 404 Not Found"_s) {
        messages().information(u"Bağlantı Dosyası Bulunamadı.Lütfen Kora İle Görüşünüz !"_s);
    } else if (message.contains(u"Access denied for user"_s)) {
        messages().information(u"Geçersiz Kullanıcı !"_s);
    } else if (trimmed == u"Too many connections"_s) {
        messages().fatal_exit(
            u"Internet Bağlantınız Koptu. Program Kapatılacaktır. Lütfen Tekrar Giriş Yapınız !"_s);
    } else {
        messages().error_report(u"Hata     : "_s + error_class_name(error) + u"\nAçıklama : "_s +
                                message);
    }
}

}  // namespace kora
