// SPDX-License-Identifier: MIT
#include "shell/report_page_table.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

ReportPageInfo with_buttons(QString page, QString caption, QString browser,
                            std::optional<ReportView> refresh, QString wider_key = {},
                            bool wider_modal = true) {
    // Positional aggregate initialisation: the values must follow ReportPageInfo's declaration
    // order (page, caption, browser, refresh, refresh_from_settings, buttons, wider_key,
    // wider_modal). Here refresh_from_settings is false and buttons is true. An empty wider_key
    // means no "Daha Geniş Bir Sayfada Göster" button.
    return {std::move(page),      std::move(caption), std::move(browser), refresh, false, true,
            std::move(wider_key), wider_modal};
}

ReportPageInfo plain(QString page, QString caption, QString browser) {
    // A plain page has no refresh, no buttons above the browser and no wider view. wider_modal
    // stays true but is unused without a key.
    return {std::move(page),
            std::move(caption),
            std::move(browser),
            std::nullopt,
            false,
            false,
            {},
            true};
}

}  // namespace

const QList<ReportPageInfo>& report_pages() {
    // Each page appears once, with its own browser object name. sayfa_iban and sayfa_cek open
    // their wider view non-modally. sayfa_arama_gecmisi has buttons but no wider view. "Sanal Pos
    // Haber" is written out in full because it has buttons but no ReportView: its refresh comes
    // from the server settings.
    static const QList<ReportPageInfo> pages{
        with_buttons(u"sayfa_cari_extre"_s, u"Hesabım"_s, u"WebBrowser8"_s, ReportView::Account,
                     u"Cari Hesap - Extra"_s),
        plain(u"sayfa_iletisim"_s, u"İletişim"_s, u"WebBrowser45"_s),
        plain(u"sayfa_dosyalar"_s, u"Dosyalar"_s, u"WebBrowser1"_s),
        with_buttons(u"sayfa_iban"_s, u"Iban"_s, u"WebBrowser11"_s, ReportView::BankAccountsRefresh,
                     u"Banka Hesap Numaraları"_s, false),
        plain(u"sayfa_firsat"_s, u"Fırsat"_s, u"WebBrowser3"_s),
        with_buttons(u"sayfa_cek"_s, u"Çek"_s, u"WebBrowser27"_s, ReportView::Cheques,
                     u"Çek Listesi"_s, false),
        with_buttons(u"sayfa_neleri_kacirdim"_s, u"Neleri Kaçırdım"_s, u"WebBrowser36"_s,
                     ReportView::Missed, u"Neleri Kaçırdınız"_s),
        with_buttons(u"sayfa_fiyati_degisenler"_s, u"Fiyatı Değişenler"_s, u"WebBrowser19"_s,
                     ReportView::PriceChangesRefresh, u"Fiyatı Değişenler"_s),
        with_buttons(u"sayfa_onay_bekleyen_siparisler"_s, u"Onay Bekleyen Siparişler"_s,
                     u"WebBrowser31"_s, ReportView::AwaitingApproval,
                     u"Onay Bekleyen Siparişler"_s),
        with_buttons(u"sayfa_takip_ettigim_stoklar"_s, u"Takip Ettiğim Stoklar"_s,
                     u"WebBrowser33"_s, ReportView::FollowedStocks, u"Takip Ettiğim Ürünler"_s),
        {u"sayfa_sanal_pos_haber"_s,
         u"Sanal Pos Haber"_s,
         u"WebBrowser18"_s,
         std::nullopt,
         true,
         true,
         {},
         true},
        with_buttons(u"sayfa_sevkedilemeyenler"_s, u"Sevk Edilemeyenler"_s, u"WebBrowser17"_s,
                     ReportView::Unshipped, u"Sevk Edilemeyenler"_s),
        with_buttons(u"sayfa_odeme_analizi"_s, u"Ödeme Analizi"_s, u"WebBrowser25"_s,
                     ReportView::PaymentAnalysis, u"Ödeme Analizi"_s),
        with_buttons(u"sayfa_urun_karsilastirma"_s, u"Ürün Karşılaştırma"_s, u"WebBrowser23"_s,
                     ReportView::ProductComparison, u"Ürün Karşılaştırma"_s),
        with_buttons(u"sayfa_arama_gecmisi"_s, u"Arama Gecmisi"_s, u"WebBrowser49"_s,
                     ReportView::SearchHistory),
        plain(u"sayfa_dosya_indir"_s, u"Dosyalar"_s, u"WebBrowser54"_s),
        plain(u"sayfa_plasiyer_dosyalar"_s, u"Plasiyer Dosyalar"_s, u"WebBrowser55"_s),
        // Reached only through an entry delivered hidden.
        with_buttons(u"sayfa_fiyati_dusunce_haber_ver"_s, u"Fiyatını Takip Ettiklerim"_s,
                     u"WebBrowser34"_s, ReportView::PriceFollow,
                     u"Fiyatını Takip Ettiğim Ürünler"_s),
    };
    // The table is built on the first call and shared afterwards.
    return pages;
}

}  // namespace kora
