// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kora {

// Who works and for whom: the logged-in user, the active dealer, the workstation and a few
// server settings. One instance for the life of the process; the login fills the user part,
// the dealer opening fills the dealer part, every other part only reads it apart from the
// runtime fields at the end. Field names are the server columns they hold.
struct UserContext {
    // User (login)
    bool plasiyermi = false;
    QString giris_kodu;
    int plasiyer_artis = 0;
    QString plasiyer_kodu;  // replaced by the dealer's dis_plasiyer_kodu at every opening
    QString carilerini_gorebilsinmi;
    QString tum_carileri_gorebilsinmi;
    QString hizli_arama_aktifmi;
    QString plasiyer_musteri_sepetini_gorsunmu;  // at most 20 characters
    QString sepete_mudahale_edebilsinmi;
    QString resim_isleme_aktifmi;
    QString oem_yetki;
    QString tum_sepeti_gorebilsinmi;  // at most 20 characters

    // Active dealer (pr_cari_ac)
    int cari_artis = -1;
    QString cari_kodu;
    QString unvani;
    QString web_cari_kodu;
    int cari_tahsilat_problem_id = 0;
    double kampanya = 0;
    double iskonto = 0;
    int paket_cari_id = 0;
    int cari_bolge_id = 0;
    int cari_mensei_id = 0;
    QString tek_sepetmi;
    QString msn;
    QString ozel_kod5;
    int dis_plasiyer_artis = 0;
    QString dis_plasiyer_adi;
    int ic_plasiyer_artis = 0;
    QString ic_plasiyer_kodu;
    QString ic_plasiyer_adi;
    QString ulke_kodu;
    QString musteri_grup_kodu1;  // at most 20 characters

    // Workstation and installation
    int terminal_no = 999;
    QString program_dir;     // ends with a path separator
    QString server_address;  // cipher text, as stored in ayarlar.ini
    QString web_base_url;    // "http://" + deciphered address + ":" + report port + "/"

    // Server settings
    QString odeme_tipi1;
    QString url;
    QString resim_klasoru;
    QString download_link;
    QString sepet_guncelleme;
    QString sorgulaniyor_html;

    // Runtime
    QString order_sent_message;
    bool dialog_answer = false;
    bool login_ok = false;
    bool main_window_ready = false;
};

UserContext& user_context();

// "E" for a salesperson, "H" for a dealer: the flag every d_plasiyermi / d_pls carries.
QString user_flag(const UserContext& context = user_context());

}  // namespace kora
