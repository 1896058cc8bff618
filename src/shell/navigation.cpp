// SPDX-License-Identifier: MIT
#include "shell/navigation.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Sets the action to ShowPage; view, report and flag fields keep their NavEntry defaults.
NavEntry page(QStringList menu, QString caption, QString page_name,
              PageLoad load = PageLoad::None) {
    NavEntry e;
    e.menu = std::move(menu);
    e.caption = std::move(caption);
    e.action = NavAction::ShowPage;
    e.page = std::move(page_name);
    e.load = load;
    return e;
}

NavEntry page_view(QStringList menu, QString caption, QString page_name, ReportView view) {
    // Uses PageLoad::View, so the dispatcher loads `view` instead of just showing the page.
    NavEntry e = page(std::move(menu), std::move(caption), std::move(page_name), PageLoad::View);
    e.view = view;
    return e;
}

// A report window; the caption defaults to the key, as most entries show it.
NavEntry report(QStringList menu, QString caption, QString key, QString report_caption = {},
                bool modal = true) {
    NavEntry e;
    e.menu = std::move(menu);
    e.caption = std::move(caption);
    e.action = NavAction::Report;
    // The report caption is decided before `key` is moved on the next line. That order keeps the
    // fallback copy of the key valid. An empty report_caption therefore shows the key itself.
    e.report_caption = report_caption.isEmpty() ? key : std::move(report_caption);
    e.report_key = std::move(key);
    e.modal = modal;
    return e;
}

// Leaves page, load, view and the report fields at their defaults, so only `action` tells the
// dispatcher what to do.
NavEntry command(QStringList menu, QString caption, NavAction action) {
    NavEntry e;
    e.menu = std::move(menu);
    e.caption = std::move(caption);
    e.action = action;
    return e;
}

// Takes the entry by value and returns a marked copy, so it wraps any of the builders above.
NavEntry hidden(NavEntry e) {
    e.hidden = true;
    return e;
}

NavEntry salesperson_only(NavEntry e) {
    e.salesperson_only = true;
    return e;
}

// Entries are listed in menu order. A submenu appears where its first entry comes, so moving an
// entry can move a whole submenu. "Fiyatı Yükselen-Azalan-Değişen Stoklar" in submenus() has no
// entry here, so it goes to the end of the Arama menu.
QList<NavEntry> build_menu_entries() {
    // These paths are the button caption followed by submenu captions. They must match
    // drop_down_buttons() and the paths in submenus() letter for letter.
    const QStringList arama{u"Arama"_s};
    const QStringList arac{u"Arama"_s, u"Araç"_s};
    const QStringList sepet{u"Sepet"_s};
    const QStringList bakiye{u"Sepet"_s, u"Bakiye Stok Listesi"_s};
    const QStringList hesabim{u"Hesabım"_s};
    const QStringList firsat{u"Fırsat"_s};
    const QStringList dosyalar{u"Dosyalar"_s};
    const QStringList ek{u"Ek İşlemler"_s};
    const QStringList plasiyer{u"Plasiyer"_s};
    const QStringList stok{u"Plasiyer"_s, u"Stok"_s};
    const QStringList finans{u"Plasiyer"_s, u"Finans"_s};
    const QStringList genel{u"Plasiyer"_s, u"Genel Raporlar"_s};

    // The "Nothing" entries keep their place in the menu without doing anything. Entries wrapped
    // in hidden() appear only where shows_hidden_entries allows it, and the salesperson_only entry
    // appears only for salespeople.
    return {
        page(arama, u"Arama Sayfası"_s, u"sayfa_klasik_arama"_s),
        page(arama, u"En Son Stok Sorgularım"_s, u"sayfa_arama_gecmisi"_s, PageLoad::Refresh),
        report(arama, u"Bize Yazın Biz Bulalım Cevaplarınız"_s,
               u"Arayıpta Bulamadığınız ve Cevaplar"_s, u"Liste"_s),
        page_view(arama, u"Fiyatı Değişen Ürünler"_s, u"sayfa_fiyati_degisenler"_s,
                  ReportView::PriceChanges),
        command(arama, u"Özel Fırsatlı Ürünler"_s, NavAction::Nothing),
        page(arac, u"Klasik Araç Arama"_s, u"sayfa_standart_arac_arama"_s),
        command(arac, u"Görsel Araç Arama"_s, NavAction::VisualCatalogue),
        command(arac, u"Araç Parkı"_s, NavAction::Nothing),

        command(sepet, u"Sepet"_s, NavAction::BasketPage),
        page(sepet, u"Onay Bekleyenler"_s, u"sayfa_onay_bekleyen_siparisler"_s, PageLoad::Refresh),
        page(sepet, u"Takip Ettiğim Stoklar"_s, u"sayfa_takip_ettigim_stoklar"_s,
             PageLoad::Refresh),
        page(sepet, u"Ürün Karşılaştırma"_s, u"sayfa_urun_karsilastirma"_s, PageLoad::Refresh),
        page(sepet, u"Sevk Edilemeyen Stok Listesi"_s, u"sayfa_sevkedilemeyenler"_s,
             PageLoad::Refresh),
        report(sepet, u"İade"_s, u"İade"_s),
        hidden(page(sepet, u"Fiyatı Düşünce Haber Ver"_s, u"sayfa_fiyati_dusunce_haber_ver"_s,
                    PageLoad::Refresh)),
        hidden(report(sepet, u"Onaylanmış Siparişler"_s, u"Onaylanmış Siparişler"_s)),
        report(bakiye, u"Bakiye Ürünler"_s, u"Musteri Bakiye Urunler"_s),
        report(bakiye, u"Sipariş Durumları"_s, u"Sipariş Durumları Müşteri"_s),

        page(hesabim, u"Cari Hesabım"_s, u"sayfa_cari_extre"_s, PageLoad::Refresh),
        page(hesabim, u"Çek-Senet Listesi"_s, u"sayfa_cek"_s, PageLoad::Refresh),
        page(hesabim, u"Sanal Pos Haberleri"_s, u"sayfa_sanal_pos_haber"_s, PageLoad::Refresh),
        page(hesabim, u"Ödeme Analizi"_s, u"sayfa_odeme_analizi"_s, PageLoad::Refresh),
        page(hesabim, u"Banka Hesap Numaraları"_s, u"sayfa_iban"_s, PageLoad::Refresh),
        page_view(hesabim, u"İletişim"_s, u"sayfa_iletisim"_s, ReportView::Contact),
        report(hesabim, u"Sanal Pos"_s, u"Sanal Pos"_s),
        report(hesabim, u"Sanal Pos Raporları"_s, u"Sanal Pos Raporları"_s),
        report(hesabim, u"Müşteri Şikayeti"_s, u"Müşteri Şikayetleri"_s),
        hidden(command(hesabim, u"Aylık Sipariş"_s, NavAction::MonthlyChart)),

        page_view(firsat, u"Günün Fırsat Ürünleri"_s, u"sayfa_firsat"_s,
                  ReportView::ProductIntroduction),
        page(firsat, u"Neleri Kaçırdım"_s, u"sayfa_neleri_kacirdim"_s, PageLoad::Refresh),

        page_view(dosyalar, u"Kataloglar"_s, u"sayfa_dosyalar"_s, ReportView::Catalogues),
        page_view(dosyalar, u"Diğer"_s, u"sayfa_dosya_indir"_s, ReportView::Downloads),

        command(ek, u"Şifremi Değiştir"_s, NavAction::ChangePassword),
        command(ek, u"Hesap Makinesi"_s, NavAction::Calculator),
        report(ek, u"Merkez Bankası Döviz Kurları"_s, u"Doviz"_s, u"Merkez Bankası Döviz Kurları"_s,
               false),
        report(ek, u"Parametreler"_s, u"Parametreler"_s),

        command(plasiyer, u"Bayi Seçimi"_s, NavAction::DealerSelection),
        report(stok, u"Bu Stoğu En Son Kimler Almış"_s, u"Bu Stogu En Son Kimler Almis"_s,
               u"Bu Stoğu En Son Kimler Almış"_s),
        report(stok, u"Bugün Sevkedilemeyen Stoklar"_s, u"Bugun Sevkedilemeyenler"_s,
               u"Bugün Sevkedilemeyenler"_s),
        report(stok, u"Müşteri Sepetimdekiler"_s, u"Musteri Sepetimdekiler"_s,
               u"Müşteri Sepetimdekiler"_s),
        report(stok, u"Bakiye Ürünler"_s, u"Bakiye Ürünler"_s),
        report(stok, u"Sipariş Durumları"_s, u"Sipariş Durumları"_s),
        report(stok, u"Sipariş Detayları"_s, u"Sipariş Detayları Müşteri"_s),
        report(finans, u"Müşteri Borç Listesi"_s, u"Musteri Borc Listesi"_s,
               u"Müsteri Borç Listesi"_s),
        report(finans, u"Evrak Yaşlandırma Raporu"_s, u"Evrak Yaslandirma Raporu"_s,
               u"Evrak Yaşlandırma Raporu"_s),
        report(finans, u"Tahsilat Listesi"_s, u"Tahsilat Raporu"_s),
        report(finans, u"Satış Hedefi"_s, u"Satış Hedefi"_s),
        salesperson_only(report(genel, u"Günlük Satış Raporu"_s, u"Günlük Satış Raporu"_s)),
        report(genel, u"Yükleme Yapılacak Müşteriler"_s, u"Musteri Sistem Yukleme Listesi"_s,
               u"Müşteri Sistem Yükleme Listesi"_s),
        report(genel, u"Genel Sipariş Raporu"_s, u"Genel Sipariş Raporu"_s),
        page_view(plasiyer, u"Dosyalar"_s, u"sayfa_plasiyer_dosyalar"_s,
                  ReportView::SalespersonFiles),
    };
}

}  // namespace

// Built once, on the first call. The returned reference stays valid for the rest of the program.
// The order here is the left-to-right order of the buttons.
const QStringList& drop_down_buttons() {
    static const QStringList buttons{u"Arama"_s,    u"Sepet"_s,       u"Hesabım"_s, u"Fırsat"_s,
                                     u"Dosyalar"_s, u"Ek İşlemler"_s, u"Plasiyer"_s};
    return buttons;
}

const QList<Submenu>& submenus() {
    // The bool is `hidden`. Araç and both Arama/Sepet submenus start hidden, while the three
    // Plasiyer submenus are visible.
    static const QList<Submenu> menus{
        {{u"Arama"_s, u"Araç"_s}, true},
        {{u"Arama"_s, u"Fiyatı Yükselen-Azalan-Değişen Stoklar"_s}, true},
        {{u"Sepet"_s, u"Bakiye Stok Listesi"_s}, true},
        {{u"Plasiyer"_s, u"Stok"_s}, false},
        {{u"Plasiyer"_s, u"Finans"_s}, false},
        {{u"Plasiyer"_s, u"Genel Raporlar"_s}, false},
    };
    return menus;
}

const QList<NavEntry>& menu_entries() {
    // The table is built by build_menu_entries on the first call only; later calls return the same
    // list.
    static const QList<NavEntry> entries = build_menu_entries();
    return entries;
}

const QList<NavEntry>& quick_buttons() {
    // Quick buttons have an empty menu path. "Hesabım" and "Sevk edilemeyenler" use
    // PageLoad::None, so unlike their menu entries they show the page without refreshing it.
    static const QList<NavEntry> buttons{
        page({}, u"Arama"_s, u"sayfa_klasik_arama"_s),
        command({}, u"Sepet"_s, NavAction::BasketPage),
        page({}, u"Hesabım"_s, u"sayfa_cari_extre"_s),
        page({}, u"Sevk edilemeyenler"_s, u"sayfa_sevkedilemeyenler"_s),
        report({}, u"Sanal Pos"_s, u"Sanal Pos"_s),
    };
    return buttons;
}

}  // namespace kora
