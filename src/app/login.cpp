// SPDX-License-Identifier: MIT
#include "app/login.h"

#include <QFile>

#include "app/data.h"
#include "app/dealer_opening.h"
#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/query.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

LoginController::LoginController(Tdata& data, Settings& settings, UserContext& context,
                                 RemoteConfigSource& remote_config, QString program_dir)
    : m_data(data),
      m_settings(settings),
      m_context(context),
      m_remote_config(remote_config),
      m_program_dir(std::move(program_dir)) {}

QString LoginController::web_base_url() {
    QString address;
    try {
        address = m_data.decipher_server_address();
    } catch (const std::exception&) {
        // An unreadable address leaves the pages blank; the connect attempt reports it.
    }
    return u"http://%1:%2/"_s.arg(address).arg(m_settings.rapor_portu());
}

void LoginController::refresh_address(bool internal, bool quiet) {
    // Both addresses come from the same remote document, under the node "ic_ip" or "dis_ip".
    const QString node = internal ? u"ic_ip"_s : u"dis_ip"_s;
    try {
        const RemoteConfig config = m_remote_config.fetch();
        if (!config.contains(node))
            throw RemoteConfigError("node missing");
        // The context gets the address before the settings are written, so if the sync fails the
        // new address is still used this session, even though the message says the update failed.
        m_context.server_address = config.value(node);
        m_settings.set_iw(m_context.server_address);
        if (!m_settings.sync())
            throw RemoteConfigError("ayarlar.ini yazılamadı");
    } catch (const std::exception&) {
        messages().information(internal ? u"İç Bağlantı Adresi Güncellenemedi !"_s
                                        : u"Dış Bağlantı Adresi Güncellenemedi !"_s);
        return;
    }
    if (!quiet) {
        messages().information(internal ? u"İç Bağlantı Adresi Güncellendi."_s
                                        : u"Dış Bağlantı Adresi Güncellendi."_s);
    }
}

LoginOutcome LoginController::login(const QString& code_as_typed, const QString& password_as_typed,
                                    bool salesperson) {
    // A maintenance flag of "1" ends the attempt before any input is checked, and a refresh flag
    // of "E" quietly stores the external address. Only RemoteConfigError is swallowed here; other
    // exceptions pass through.
    try {
        const RemoteConfig config = m_remote_config.fetch();
        if (config.value(u"islem_tipi"_s) == u"1"_s) {
            messages().information(
                u"Serverda Bakım Yapılıyor. Program Kapatılacaktır. Lütfen Daha Sonra Deneyiniz!"_s);
            return LoginOutcome::Maintenance;
        }
        if (config.value(u"ip_yenilensinmi"_s) == u"E"_s)
            refresh_address(false, true);
    } catch (const RemoteConfigError&) {
        // The maker's site being away must not keep anyone from working.
    }

    // The password is checked before the code, so when both are empty only PasswordMissing comes
    // back, and without a message.
    const QString password = trim_text(password_as_typed);
    const QString code = trim_text(code_as_typed);
    if (password.isEmpty())
        return LoginOutcome::PasswordMissing;
    if (code.isEmpty()) {
        messages().information(u"Giriş Kodunu Belirtmediniz !"_s);
        return LoginOutcome::CodeMissing;
    }

    // connect_to_server never throws; if it failed, the version query below raises the database
    // error, which leaves login and goes to the process-wide handler.
    m_data.connect_to_server(code);

    Query version(m_data.MyConnection1,
                  u"select versiyon,url,resim_klasoru from ayarlar limit 1"_s);
    version.open();
    // Any version other than program_version, an empty one included, asks for the update before
    // any credential is checked.
    if (version.text(u"versiyon"_s) != program_version)
        return LoginOutcome::UpdateRequired;
    m_context.url = version.text(u"url"_s);
    m_context.resim_klasoru = version.text(u"resim_klasoru"_s);
    // login_ok is cleared here and set only at the end of a successful branch, so every early
    // return inside the branches gives Finished with login_ok false.
    m_context.login_ok = false;

    if (salesperson) {
        salesperson_login(code, password);
    } else {
        dealer_login(code, password);
    }
    return LoginOutcome::Finished;
}

void LoginController::salesperson_login(const QString& code, const QString& password) {
    Query q(m_data.MyConnection1, u"call pr_plasiyer_listesi(:d_kodu,:d_sifre)"_s);
    q.bind(u"d_kodu"_s, code).bind(u"d_sifre"_s, password).open();
    // A wrong code or password returns no row; the connection is closed so the next attempt
    // connects afresh.
    if (q.is_empty()) {
        messages().information(u"Geçersiz Şifre !"_s);
        m_data.MyConnection1.disconnect();
        return;
    }
    // When rights are withdrawn, login_ok stays false and the connection stays open, with no
    // message shown.
    if (trim_text(q.text(u"yetki_iptalmi"_s)) == u"E"_s)
        return;  // rights withdrawn: end quietly

    UserContext& c = m_context;
    // If a column is missing, DbError leaves login with the fields already read kept and login_ok
    // still false.
    c.plasiyermi = true;
    c.giris_kodu = code;
    c.plasiyer_artis = q.integer(u"artis"_s);
    c.plasiyer_kodu = q.text(u"plasiyer_kodu"_s);
    c.carilerini_gorebilsinmi = q.text(u"carilerini_gorebilsinmi"_s);
    c.tum_carileri_gorebilsinmi = q.text(u"tum_carileri_gorebilsinmi"_s);
    c.hizli_arama_aktifmi = q.text(u"hizli_arama_aktifmi"_s);
    // Both basket-view fields are cut to their first 20 characters.
    c.plasiyer_musteri_sepetini_gorsunmu = q.text(u"plasiyer_musteri_sepetini_gorsunmu"_s).left(20);
    c.sepete_mudahale_edebilsinmi = q.text(u"sepete_mudahale_edebilsinmi"_s);
    c.resim_isleme_aktifmi = q.text(u"resim_isleme_aktifmi"_s);
    c.oem_yetki = q.text(u"oem_yetki"_s);
    c.tum_sepeti_gorebilsinmi = q.text(u"tum_sepeti_gorebilsinmi"_s).left(20);
    q.value(u"plasiyer_adi"_s);  // read and not kept: the row must carry them
    q.value(u"sepet_bilgilendirme_aktifmi"_s);
    c.login_ok = true;
    // When kora.ini sits in the program folder, the settings may replace the login and salesperson
    // codes; each setting's lookup is given the value just read.
    if (QFile::exists(m_program_dir + u"kora.ini"_s)) {
        c.giris_kodu = m_settings.giris_kodu(c.giris_kodu);
        c.plasiyer_kodu = m_settings.plasiyer_kodu(c.plasiyer_kodu);
    }
}

void LoginController::dealer_login(const QString& code, const QString& password) {
    // The workstation number is a whole number from the settings, never typed text.
    Query q(
        m_data.MyConnection1,
        u"select artis,plasiyermi,aktif_pasif from cari where (cari_kodu=:d_kodu) and (sifre%1=md5(:d_sifre))"_s
            .arg(m_context.terminal_no));
    q.bind(u"d_kodu"_s, code).bind(u"d_sifre"_s, password).open();
    // The password check runs on the server with md5 against the workstation's own password
    // column, so one code can have a different password on each workstation; terminal 2 compares
    // against sifre2.
    if (q.is_empty()) {
        messages().information(u"Geçersiz Şifre !"_s);
        m_data.MyConnection1.disconnect();
        return;
    }
    // A salesperson account used on the dealer form is refused, and the connection is left open.
    if (q.text(u"plasiyermi"_s) == u"E"_s) {
        messages().information(u"Müşteri Olarak Giriş Yapmaya Çalışıyorsunuz."_s);
        return;
    }
    if (trim_text(q.text(u"aktif_pasif"_s)) == u"P"_s) {
        messages().information(
            u"Sisteme Girişiniz Durdurulumuş. Lütfen Yetkili Müşteri Temsilcinizle Görüşünüz."_s);
        return;
    }
    // The row id found here selects the dealer; plasiyermi and login_ok are set only after
    // open_dealer returns without throwing.
    open_dealer(q.integer(u"artis"_s), m_data.MyConnection1, m_context);
    m_context.plasiyermi = false;
    m_context.login_ok = true;
}

}  // namespace kora
