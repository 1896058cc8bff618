// SPDX-License-Identifier: MIT
#include "app/dealer_opening.h"

#include "app/user_context.h"
#include "platform/query.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// A function-local static, so the hook exists on first use whatever the static initialisation
// order; an empty hook is never called.
std::function<void()>& dealer_opened_hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void set_dealer_opened_hook(std::function<void()> hook) {
    dealer_opened_hook() = std::move(hook);
}

// `c` must already hold terminal_no and plasiyermi, because two of the column names read below
// depend on them.
void open_dealer(int artis, Connection& connection, UserContext& c) {
    Query q(connection, u"call pr_cari_ac(:d_deger)"_s);
    q.bind(u"d_deger"_s, artis).open();
    // With no row, the context is untouched and the hook is not called.
    if (q.is_empty())
        return;

    c.cari_artis = q.integer(u"artis"_s);
    c.cari_kodu = q.text(u"cari_kodu"_s);
    c.unvani = q.text(u"unvani"_s);
    c.web_cari_kodu = q.text(u"web_cari_kodu"_s);
    c.cari_tahsilat_problem_id = q.integer(u"cari_tahsilat_problem_id"_s);
    c.kampanya = q.number(u"kampanya"_s);
    c.iskonto = q.number(u"iskonto"_s);
    c.paket_cari_id = q.integer(u"paket_cari_id"_s);
    c.cari_bolge_id = q.integer(u"cari_bolge_id"_s);
    c.cari_mensei_id = q.integer(u"cari_mensei_id"_s);
    c.tek_sepetmi = q.text(u"tek_sepetmi"_s);
    c.msn = q.text(u"msn"_s);
    c.ozel_kod5 = q.text(u"ozel_kod5"_s);
    c.plasiyer_kodu = q.text(u"dis_plasiyer_kodu"_s);
    c.dis_plasiyer_artis = q.integer(u"dis_plasiyer_artis"_s);
    c.dis_plasiyer_adi = q.text(u"dis_plasiyer_adi"_s);
    c.ic_plasiyer_artis = q.integer(u"ic_plasiyer_artis"_s);
    c.ic_plasiyer_kodu = q.text(u"ic_plasiyer_kodu"_s);
    c.ic_plasiyer_adi = q.text(u"ic_plasiyer_adi"_s);
    c.ulke_kodu = q.text(u"ulke_kodu"_s);
    // The group code is cut to its first 20 characters.
    c.musteri_grup_kodu1 = q.text(u"musteri_grup_kodu1"_s).left(20);
    const QString terminal = QString::number(c.terminal_no);
    // For a dealer, the quick-search flag comes from a column named after the workstation, so
    // terminal 3 reads "hizli_arama_aktifmi3". A salesperson keeps the flag set at salesperson
    // login.
    if (!c.plasiyermi)
        c.hizli_arama_aktifmi = q.text(u"hizli_arama_aktifmi"_s + terminal);
    // Read by name and not kept: the row must still carry them.
    for (const QString& field : {u"abone_bilgisi"_s, u"oem_giris"_s, u"aktif_pasif"_s})
        q.value(field);
    if (!c.plasiyermi)
        q.value(u"sepet_bilgilendirme_aktifmi"_s + terminal);

    // The hook runs only once the main window is ready, so opening the first dealer during login
    // does not trigger a reload.
    if (c.main_window_ready && dealer_opened_hook())
        dealer_opened_hook()();
}

}  // namespace kora
