// SPDX-License-Identifier: MIT
#include "search/detail_tabs.h"

#include "app/user_context.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Gives the text that goes to the web coder. Invalid or null gives empty. A value that does not
// convert to a number gives its own text. Anything else is printed with up to 15 significant
// digits, so 1234.0 becomes "1234" with no decimal point.
QString decimal(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v.toString();
    return QString::number(d, 'g', 15);
}

}  // namespace

QString detail_tab_caption(DetailTab tab) {
    switch (tab) {
        case DetailTab::StokListesi:
            return u"Stok Listesi"_s;
        case DetailTab::EsdegerUrunler:
            return u"Eşdeğer Ürünler"_s;
        case DetailTab::OemNumaralari:
            return u"Oem Numaraları"_s;
        case DetailTab::RakipKodlar:
            return u"Rakip Kodlar"_s;
        case DetailTab::EskiNumaralari:
            return u"Eski Numaraları"_s;
        case DetailTab::KullanildigiAraclar:
            return u"Kullanıldığı Araçlar"_s;
        case DetailTab::Ozellikleri:
            return u"Özellikleri"_s;
        case DetailTab::StokParcalari:
            return u"Stok Parçaları"_s;
        case DetailTab::TeknikBilgiler:
            return u"Teknik Bilgiler"_s;
        case DetailTab::BilgiPaylasimi:
            return u"Bilgi Paylaşımı"_s;
        case DetailTab::OncekiAlimlariniz:
            return u"Önceki Alımlarınız"_s;
    }
    // Reached only for a value outside the enumeration, because every enumerator returns inside
    // the switch.
    return {};
}

QString detail_tab_flag(DetailTab tab) {
    switch (tab) {
        case DetailTab::EsdegerUrunler:
            return u"esdeger_varmi"_s;
        case DetailTab::OemNumaralari:
            return u"oem_kod_varmi"_s;
        case DetailTab::RakipKodlar:
            return u"rakip_kod_varmi"_s;
        case DetailTab::EskiNumaralari:
            return u"eski_numara_varmi"_s;
        case DetailTab::KullanildigiAraclar:
            return u"arac_varmi"_s;
        case DetailTab::Ozellikleri:
            return u"stok_ozellik_varmi"_s;
        case DetailTab::StokParcalari:
            return u"stok_parcalari_varmi"_s;
        case DetailTab::TeknikBilgiler:
            return u"teknik_resim_varmi"_s;
        case DetailTab::BilgiPaylasimi:
            return u"stok_bilgi_paylasimi_varmi"_s;
        // These two tabs have no flag column, so detail_tab_offered offers them without reading
        // the row.
        case DetailTab::StokListesi:
        case DetailTab::OncekiAlimlariniz:
            return {};
    }
    return {};
}

bool detail_tab_offered(DetailTab tab, const RowField& row) {
    const QString flag = detail_tab_flag(tab);
    // The row is read only when there is a flag. The comparison is exact, so "e" or "E " does not
    // offer the tab.
    return flag.isEmpty() || row(flag).toString() == u"E"_s;
}

std::optional<QString> detail_tab_address(DetailTab tab, const RowField& row, const UserContext& c,
                                          const WebCoder& code) {
    // Every value goes through decimal() before the coder, so a field read as 42.0 is coded as
    // "42". f reads the named row field and then does the same.
    const auto v = [&](const QVariant& value) { return code(decimal(value)); };
    const auto f = [&](const QString& field) { return v(row(field)); };
    QString page;
    switch (tab) {
        case DetailTab::StokListesi:
        case DetailTab::EsdegerUrunler:
            // These tabs are filled inside the program rather than from a report page, so they
            // have no address.
            return std::nullopt;
        case DetailTab::OemNumaralari:
            page = u"stok_oem.aspx?kod="_s + f(u"grup_id"_s) + u"&oytk="_s + v(c.oem_yetki);
            break;
        case DetailTab::RakipKodlar:
            page = u"kora_rakip_kodlar.aspx?kod="_s + f(u"stok_kodu"_s);
            break;
        case DetailTab::EskiNumaralari:
            page = u"stok_eski_numaralar.aspx?kod="_s + f(u"artis"_s);
            break;
        case DetailTab::KullanildigiAraclar:
            page = u"stok_araclar.aspx?kod="_s + f(u"grup_id"_s);
            break;
        case DetailTab::Ozellikleri:
            page = u"stok_parca_kriterleri.aspx?kod="_s + f(u"artis"_s) + u"&ulke_kodu="_s +
                   v(c.ulke_kodu);
            break;
        case DetailTab::StokParcalari:
            page = u"stok_parcalari.aspx?kod="_s + f(u"artis"_s);
            break;
        case DetailTab::TeknikBilgiler:
            page = u"teknik_bilgiler.aspx?kod="_s + f(u"artis"_s);
            break;
        case DetailTab::BilgiPaylasimi:
            // This tab codes the stock code as trimmed text instead of through decimal(), so a
            // code such as "0123" is not read as the number 123.
            page = u"stok_bilgi_paylasimi.aspx?kod="_s +
                   code(trim_text(row(u"stok_kodu"_s).toString()));
            break;
        case DetailTab::OncekiAlimlariniz:
            page = u"Stok_analiz.aspx?cari="_s + v(c.paket_cari_id) + u"&stok="_s +
                   f(u"paket_stok_id"_s);
            break;
    }
    // web_base_url is joined to the page as it is; no separator is added between them.
    return c.web_base_url + page;
}

// A non-zero grup_id selects the whole group; only 0 falls back to the single item. For example,
// grup_id 42 gives "... and (grup_id>0) and (grup_id=42) order by stok_kodu limit 1500 ", while
// grup_id 0 with artis 7 gives "... and (artis=7) order ...". Both numbers are written with
// QString::number, so only their digits reach the text.
QString equivalents_query_tail(qlonglong grup_id, qlonglong artis) {
    const QString head = u" from tb_kart_memory_stok where(aktif_pasif='A') and "_s;
    if (grup_id != 0) {
        return head + u"(grup_id>0) and (grup_id="_s + QString::number(grup_id) +
               u") order by stok_kodu limit 1500 "_s;
    }
    return head + u"(artis="_s + QString::number(artis) + u") order by stok_kodu limit 1500 "_s;
}

QColor stock_state_colour(const QVariant& value) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    // Blue only for a valid, non-null value that converts to a number of at least 1. A value of
    // 0.5, a non-numeric text and null all give red.
    if (value.isValid() && !value.isNull() && ok && d >= 1)
        return QColor(0, 64, 128);
    return QColor(Qt::red);
}

std::optional<QString> campaign_price_hint(const QVariant& kora_kmp_fiyat_tl) {
    // Zero gives "0" through decimal(), so it becomes "0 TL" and no hint. A null value gives an
    // empty number, so the text is " TL", which is not "0 TL".
    const QString text = decimal(kora_kmp_fiyat_tl) + u" TL"_s;
    if (text == u"0 TL"_s)
        return std::nullopt;
    return text;
}

}  // namespace kora
