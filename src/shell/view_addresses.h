// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace kora {

struct UserContext;

// The views of the main window that show a page of the report site, one per address rule.
// A page with two rules (the one its menu or the window's creation loads, the one its
// "Sayfayı Yenile" loads) has two views.
enum class ReportView {
    Banner,               // WebBrowser4, window creation
    Ticker,               // WebBrowser6, first show
    DealerInfo,           // WebBrowser5, first show
    CurrentBalance,       // WebBrowser5, first show and every dealer pick
    Account,              // "Hesabım"
    Contact,              // "İletişim"
    Catalogues,           // "Dosyalar", menu "Kataloglar"
    BankAccounts,         // "Iban", window creation
    BankAccountsRefresh,  // "Iban"
    ProductIntroduction,  // "Fırsat"
    Cheques,              // "Çek"
    Missed,               // "Neleri Kaçırdım"
    PriceChanges,         // "Fiyatı Değişenler", menu
    PriceChangesRefresh,  // "Fiyatı Değişenler"
    AwaitingApproval,     // "Onay Bekleyen Siparişler"
    FollowedStocks,       // "Takip Ettiğim Stoklar"
    PriceFollow,          // "Fiyatını Takip Ettiklerim"
    Unshipped,            // "Sevk Edilemeyenler"
    PaymentAnalysis,      // "Ödeme Analizi"
    ProductComparison,    // "Ürün Karşılaştırma"
    SearchHistory,        // "Arama Gecmisi"
    Downloads,            // "Dosyalar", menu "Diğer"
    SalespersonFiles,     // "Plasiyer Dosyalar"
};

// The server's web code of a value (fn_web_cari_kod_sifrele); empty when it answers with no
// row. The window passes the real one; tests may pass their own.
using WebCoder = std::function<QString(const QString&)>;

struct ViewAddress {
    QString address;
    // The browser shows the waiting page (sorgulaniyor_html) before it navigates.
    bool waiting_page = false;
};

// The full address of `view` for the user and dealer of `context`. Every value that names
// the dealer or the user goes through `code` (numbers as decimal text first), except
// web_cari_kodu, which the site knows as it is stored. The site decodes the codes and
// refuses an edited one, so nothing here is escaped a second time.
ViewAddress view_address(ReportView view, const UserContext& context, const WebCoder& code);

}  // namespace kora
