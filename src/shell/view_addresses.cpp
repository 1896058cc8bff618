// SPDX-License-Identifier: MIT
#include "shell/view_addresses.h"

#include "app/user_context.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Ids become decimal text before coding, e.g. 42 becomes "42", so the coder only ever receives
// strings.
QString number(int value) {
    return QString::number(value);
}

}  // namespace

ViewAddress view_address(ReportView view, const UserContext& c, const WebCoder& code) {
    // Each address is base followed by a page path with no separator added, so base must already
    // end in "/" for the joined address to be well formed.
    const QString& base = c.web_base_url;
    // The values the user-bound pages carry: who asks, as which kind of user, from where.
    const auto user_tail = [&]() -> QString {
        return u"&plasiyermi="_s + code(user_flag(c)) + u"&plasiyer_kodu="_s + code(c.giris_kodu) +
               u"&terminal_no="_s + code(number(c.terminal_no));
    };
    // Every enumerator has a case and there is no default, so a new ReportView without a case
    // draws a switch warning instead of silently reaching the empty result below.
    switch (view) {
        case ReportView::Banner:
            return {base + u"banner/index.html"_s, false};
        case ReportView::Ticker:
            return {base + u"kayanyazi"_s, false};
        case ReportView::DealerInfo:
            return {base + u"kora_cari_bilgi.aspx?kod="_s + code(c.cari_kodu), false};
        // Dealer pages differ in the id they send: paket_cari_id for balance, account, cheques,
        // price changes and unshipped stock; cari_artis for awaiting approval and the two follow
        // pages.
        case ReportView::CurrentBalance:
            return {base + u"guncel_borc_bakiyesi.aspx?kod="_s + code(number(c.paket_cari_id)),
                    true};
        case ReportView::Account:
            return {base + u"Default.aspx?cari="_s + code(number(c.paket_cari_id)), true};
        // Only plasiyer_kodu is coded here; web_cari_kodu is appended as stored, as on the other
        // pages that send it.
        case ReportView::Contact:
            return {base + u"iletisim.aspx?kod="_s + code(c.plasiyer_kodu) + u"&cari="_s +
                        c.web_cari_kodu,
                    false};
        case ReportView::Catalogues:
            return {base + u"dosya_arsivi/default.aspx"_s, false};
        case ReportView::BankAccounts:
            return {base + u"bankalar.aspx"_s, false};
        case ReportView::BankAccountsRefresh:
            // This rule differs from BankAccounts only by adding the coded msn value as kod.
            return {base + u"bankalar.aspx?kod="_s + code(c.msn), false};
        case ReportView::ProductIntroduction:
            return {base + u"urun_tanitimi.aspx?kod="_s + c.web_cari_kodu + user_tail(), true};
        case ReportView::Cheques:
            return {base + u"cek.aspx?cari="_s + code(number(c.paket_cari_id)), true};
        case ReportView::Missed:
            return {base + u"neleri_kacirdiniz.aspx?kod="_s + c.web_cari_kodu, true};
        case ReportView::PriceChanges:
            return {base + u"fiyati_degisenler.aspx?cari="_s + code(number(c.paket_cari_id)), true};
        case ReportView::PriceChangesRefresh:
            return {base + u"guncel.aspx"_s, true};
        case ReportView::AwaitingApproval:
            return {base + u"bekleyen_siparisler.aspx?kod="_s + code(number(c.cari_artis)), true};
        case ReportView::FollowedStocks:
            return {base + u"musteri_stok_takibi.aspx?cari_kod="_s + code(number(c.cari_artis)),
                    true};
        case ReportView::PriceFollow:
            return {
                base + u"fiyati_dusunce_haber_ver.aspx?cari_kod="_s + code(number(c.cari_artis)),
                true};
        case ReportView::Unshipped:
            return {
                base + u"stok_bakiye.aspx?cari="_s + code(number(c.paket_cari_id)) + user_tail(),
                true};
        case ReportView::PaymentAnalysis:
            return {base + u"odeme_analizi.aspx?kod="_s + c.web_cari_kodu, true};
        case ReportView::ProductComparison:
            return {base + u"urun_karsilastirma.aspx?kod="_s + c.web_cari_kodu, true};
        case ReportView::SearchHistory:
            return {base + u"arama_gecmisi.aspx?kod="_s + c.web_cari_kodu, false};
        case ReportView::Downloads:
            return {base + u"dosya_indir/default.aspx"_s, false};
        case ReportView::SalespersonFiles:
            return {base + u"plasiyer_download/default.aspx"_s, false};
    }
    // Reached only for a value outside the enumerators, such as one made by a cast; it yields an
    // empty address with waiting_page false.
    return {};
}

}  // namespace kora
