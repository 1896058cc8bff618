// SPDX-License-Identifier: MIT
// What a dealer follows and what he may have missed: follow lists, comparison, search
// history, answers to his requests, price changes, offers and the product introduction.
#include <QLocale>

#include "platform/query.h"
#include "site/access.h"
#include "site/html.h"
#include "site/page_parts.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Compares the two values in cents. A zero "before" returns an empty string instead of dividing by
// zero. For example, 200.00 to 150.00 gives (15000-20000)*100/20000 = -25, printed with one
// decimal in the Turkish locale as "-25,0".
QString percent_change(const QVariant& before, const QVariant& after) {
    const qint64 b = cents(before);
    if (b == 0)
        return {};
    const double change = static_cast<double>(cents(after) - b) * 100.0 / static_cast<double>(b);
    return QLocale(QLocale::Turkish).toString(change, 'f', 1);
}

QString picture_link(const QString& resim_varmi, const QString& resim_url) {
    // A link is made only when resim_varmi is exactly "E" and an address exists. The address goes
    // through url_value before it is placed into the query string.
    if (resim_varmi != u"E" || resim_url.isEmpty())
        return {};
    return link(u"/stok_resmi.aspx?kod="_s + url_value(resim_url), u"Resim"_s);
}

// The closure captures title, key and the flag by value. key names the parameter that identifies
// the dealer, so the two routes can read different parameters.
Page follow_list(const QString& title, const QString& key, bool only_available) {
    return [=](PageContext& c) {
        const Dealer d = c.access().dealer(c.required(key), DealerKey::Artis);
        Query q(c.db(),
                uR"(select kayit_zamani, stok_kodu, stok_adi, miktar, durum
                              from stok_bekleme_listesi
                             where cari_artis=:d_cari_artis and (:d_hepsi=1 or durum='Mevcut')
                             order by kayit_zamani desc, artis desc)"_s);
        // :d_hepsi is 0 when only_available is set, which keeps only durum='Mevcut' rows. A value
        // of 1 makes the condition true for every row.
        q.bind(u"d_cari_artis"_s, d.artis).bind(u"d_hepsi"_s, only_available ? 0 : 1).open();
        HtmlPage page(title);
        dealer_facts(page, d);
        if (only_available)
            page.paragraph(u"Takip ettiğiniz ürünlerden stoğa girenler:"_s);
        Table t({{u"Takip Tarihi"_s, Align::Center},
                 {u"Stok Kodu"_s},
                 {u"Ürün Adı"_s},
                 {u"İstenen Miktar"_s, Align::Right},
                 {u"Durum"_s}});
        while (q.next()) {
            t.add({esc(day(q.value(u"kayit_zamani"_s))), esc(q.text(u"stok_kodu"_s)),
                   esc(q.text(u"stok_adi"_s)), esc(quantity(q.value(u"miktar"_s))),
                   esc(q.text(u"durum"_s) == u"Mevcut" ? u"Stokta"_s : u"Bekleniyor"_s)});
        }
        page.table(t);
        return page.reply();
    };
}

Reply price_follow_list(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari_kod"_s), DealerKey::Artis);
    HtmlPage page(u"Fiyatını Takip Ettiğim Ürünler"_s);
    dealer_facts(page, d);
    Table t({{u"Takip Tarihi"_s, Align::Center},
             {u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Takip Fiyatı"_s, Align::Right},
             {u"Güncel Fiyat"_s, Align::Right},
             {u"Değişim %"_s, Align::Right}});
    // The left join keeps followed items that no longer have a row in tb_kart_memory_stok. Those
    // rows get an empty current price, and percent_change then gets a null "after".
    Query q(c.db(),
            uR"(select f.kayit_zamani, f.stok_kodu, f.urun_adi, f.takip_fiyati,
                               m.kora_fiyat
                          from fiyat_takip_listesi f
                          left join tb_kart_memory_stok m on m.artis = f.stok_artis
                         where f.cari_artis=:d_cari_artis order by f.kayit_zamani desc, f.artis)"_s);
    q.bind(u"d_cari_artis"_s, d.artis);
    if (open_optional(q)) {
        while (q.next()) {
            // A row counts as dropped only when a current price exists and is lower in cents, for
            // example 100.00 followed and 90.00 now. Such rows get the class "dustu".
            const bool dropped =
                !q.value(u"kora_fiyat"_s).isNull() &&
                cents(q.value(u"kora_fiyat"_s)) < cents(q.value(u"takip_fiyati"_s));
            t.add({esc(day(q.value(u"kayit_zamani"_s))), esc(q.text(u"stok_kodu"_s)),
                   esc(q.text(u"urun_adi"_s)), esc(money(q.value(u"takip_fiyati"_s))),
                   q.value(u"kora_fiyat"_s).isNull() ? QString()
                                                     : esc(money(q.value(u"kora_fiyat"_s))),
                   esc(percent_change(q.value(u"takip_fiyati"_s), q.value(u"kora_fiyat"_s)))},
                  dropped ? u"dustu"_s : QString());
        }
    }
    page.table(t);
    return page.reply();
}

// Builds a transposed table: one header per product and one row per property. limit 12 caps the
// table at 13 columns, counting the label column.
Reply comparison(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    HtmlPage page(u"Ürün Karşılaştırma"_s);
    dealer_facts(page, d);
    Query q(c.db(),
            uR"(select m.stok_kodu, m.urun_adi, m.grubu, m.tedarikci, m.tedarikci_kodu,
                               m.arac_marka, m.arac_model, m.arac_yil, m.kora_fiyat, m.resim_varmi,
                               m.resim_url, s.birimi, s.minumum_siparis_adedi, p.kisa_adi
                          from tb_kart_urun_karsilastirma k
                          join tb_kart_memory_stok m on m.artis = k.stok_artis
                          left join stok s on s.artis = m.artis
                          left join para_birimleri p on p.artis = s.para_birimi_id
                         where k.cari_kodu=:d_cari_kodu order by k.artis limit 12)"_s);
    q.bind(u"d_cari_kodu"_s, d.cari_kodu);
    // One column per product, one row per property: side by side is the point of the page.
    const QList<std::pair<QString, std::function<QString(const Query&)>>> rows{
        {u"Resim"_s,
         [](const Query& r) -> QString {
             // A picture appears only when resim_varmi is exactly "E". Otherwise the cell stays
             // empty so the columns remain aligned.
             if (r.text(u"resim_varmi"_s) != u"E")
                 return QString();
             return u"<img class=\"resim\" width=\"120\" alt=\"\" src=\"/"_s +
                    esc(r.text(u"resim_url"_s)) + u"\">"_s;
         }},
        {u"Stok Kodu"_s, [](const Query& r) -> QString { return esc(r.text(u"stok_kodu"_s)); }},
        {u"Ürün Adı"_s, [](const Query& r) -> QString { return esc(r.text(u"urun_adi"_s)); }},
        {u"Grubu"_s, [](const Query& r) -> QString { return esc(r.text(u"grubu"_s)); }},
        {u"Marka"_s, [](const Query& r) -> QString { return esc(r.text(u"tedarikci"_s)); }},
        {u"Üretici Kodu"_s,
         [](const Query& r) -> QString { return esc(r.text(u"tedarikci_kodu"_s)); }},
        {u"Araç"_s,
         [](const Query& r) -> QString {
             return esc(r.text(u"arac_marka"_s) + u" "_s + r.text(u"arac_model"_s) + u" "_s +
                        r.text(u"arac_yil"_s));
         }},
        {u"Birim"_s, [](const Query& r) -> QString { return esc(r.text(u"birimi"_s)); }},
        {u"Ambalaj Miktarı"_s,
         [](const Query& r) -> QString {
             return esc(quantity(r.value(u"minumum_siparis_adedi"_s)));
         }},
        {u"Liste Fiyatı"_s,
         [](const Query& r) -> QString {
             return esc(money(r.value(u"kora_fiyat"_s)) + u" "_s + r.text(u"kisa_adi"_s));
         }},
    };
    QList<Column> columns{{u"Özellik"_s}};
    // Every property row is pre-filled with its escaped label as the first cell. Each product then
    // appends one cell to every row and one header, so all rows stay the same length.
    QList<QStringList> cells(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        cells[i].append(esc(rows.at(i).first));
    if (open_optional(q)) {
        while (q.next()) {
            columns.append({q.text(u"stok_kodu"_s)});
            for (qsizetype i = 0; i < rows.size(); ++i)
                cells[i].append(rows.at(i).second(q));
        }
    }
    // A single column means no product came back, either because the list is empty or the query
    // did not open. In that case the page shows a message instead of the table.
    if (columns.size() == 1) {
        page.paragraph(
            u"Karşılaştırma listeniz boş. Arama sonuçlarından ürün "
            u"aktarabilirsiniz."_s);
        return page.reply();
    }
    Table t(columns);
    for (const QStringList& row : cells)
        t.add(row);
    page.table(t);
    return page.reply();
}

// Lists at most 200 searches, newest first, with id desc breaking ties between equal times.
Reply search_history(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    // Only searches whose session could act for the dealer: the log keeps whatever dealer
    // code a client sent.
    Query q(c.db(),
            uR"(select zaman, arama, sayi from tb_kart_arama_sonuclari
                         where cari_kodu=:d_cari_kodu and cari_yetkili=1
                         order by zaman desc, id desc limit 200)"_s);
    q.bind(u"d_cari_kodu"_s, d.cari_kodu).open();
    HtmlPage page(u"En Son Stok Sorgularım"_s);
    dealer_facts(page, d);
    Table t({{u"Zaman"_s, Align::Center}, {u"Aranan"_s}, {u"Bulunan"_s, Align::Right}});
    while (q.next()) {
        // Searches that found nothing (sayi 0) get the class "gecikmis".
        t.add({esc(day(q.value(u"zaman"_s))), esc(q.text(u"arama"_s)), esc(q.text(u"sayi"_s))},
              q.integer(u"sayi"_s) == 0 ? u"gecikmis"_s : QString());
    }
    page.table(t);
    return page.reply();
}

// Open or ended offers meant for the dealer (or for everyone) that he has not ordered from.
Table offers(PageContext& c, const Dealer& d, bool ended) {
    // An offer with a null bitis counts as not ended. baslangic<=now() hides offers that have not
    // started, and the not exists clause drops offers the dealer already has an order for, matched
    // through ozel_siparis_kodu.
    Query q(c.db(),
            uR"(select t.kodu, t.urun_adi, t.stok_kodu, t.tedarikci, t.liste_fiyati,
                               t.baslangic, t.bitis
                          from kora_teklif_mesajlari t
                         where (t.cari_artis is null or t.cari_artis=:d_cari_artis)
                           and t.islem_tipi<>2 and t.baslangic<=now()
                           and (case when t.bitis is not null and t.bitis<now() then 1 else 0 end)
                               =:d_bitti
                           and not exists (select 1 from siparis s
                                            where s.cari_artis=:d_cari_artis
                                              and s.ozel_siparis_kodu=t.kodu)
                         order by t.baslangic desc)"_s);
    q.bind(u"d_cari_artis"_s, d.artis).bind(u"d_bitti"_s, ended ? 1 : 0).open();
    Table t({{u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Marka"_s},
             {u"Liste Fiyatı"_s, Align::Right},
             {ended ? u"Bitiş"_s : u"Başlangıç"_s, Align::Center}});
    while (q.next()) {
        t.add({esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)), esc(q.text(u"tedarikci"_s)),
               esc(money(q.value(u"liste_fiyati"_s))),
               esc(day(q.value(ended ? u"bitis"_s : u"baslangic"_s)))});
    }
    return t;
}

// Lists the newest 20 active products marked yeni_urun, by descending artis. The list is the same
// for every dealer.
Table new_products(PageContext& c) {
    Query q(c.db(),
            uR"(select stok_kodu, urun_adi, tedarikci, grubu, resim_varmi, resim_url
                          from tb_kart_memory_stok where yeni_urun='E' and aktif_pasif='A'
                         order by artis desc limit 20)"_s);
    Table t({{u"Stok Kodu"_s}, {u"Ürün Adı"_s}, {u"Marka"_s}, {u"Grubu"_s}, {u"Resim"_s}});
    if (open_optional(q)) {
        while (q.next()) {
            t.add({esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)),
                   esc(q.text(u"tedarikci"_s)), esc(q.text(u"grubu"_s)),
                   picture_link(q.text(u"resim_varmi"_s), q.text(u"resim_url"_s))});
        }
    }
    return t;
}

// Price changes since `days` ago, of the products the dealer has bought when `d` is given.
Table price_changes(PageContext& c, const Dealer* d, int days, bool drops_only) {
    // The SQL is assembled piece by piece, and each binding below follows the same condition as
    // the text it belongs to. As a result :d_cari_artis is bound only when the purchase subquery
    // was appended.
    QString sql =
        uR"(select f.tarih, f.stok_kodu, f.urun_adi, f.tedarikci, f.eski_fiyat,
                             f.yeni_fiyat, f.para_birimi
                        from fiyat_degisiklikleri f
                       where f.tarih >= curdate() - interval :d_gun day)"_s;
    if (drops_only)
        sql += u" and f.yeni_fiyat < f.eski_fiyat"_s;
    if (d) {
        // This limits the list to stock codes found on any order line of the dealer's orders.
        sql +=
            uR"( and f.stok_kodu in (select l.stok_kodu from siparis_detay l
                                          join siparis s on s.artis = l.siparis_artis
                                         where s.cari_artis=:d_cari_artis))"_s;
    }
    Query q(c.db(), sql + u" order by f.tarih desc, f.stok_kodu"_s);
    q.bind(u"d_gun"_s, days);
    if (d)
        q.bind(u"d_cari_artis"_s, d->artis);
    q.open();
    Table t({{u"Tarih"_s, Align::Center},
             {u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Marka"_s},
             {u"Eski Fiyat"_s, Align::Right},
             {u"Yeni Fiyat"_s, Align::Right},
             {u"Değişim %"_s, Align::Right}});
    while (q.next()) {
        // The currency code is appended after each formatted price, so a change between two
        // currencies still shows which one each price is in.
        const QString unit = u" "_s + q.text(u"para_birimi"_s);
        t.add({esc(day(q.value(u"tarih"_s))), esc(q.text(u"stok_kodu"_s)),
               esc(q.text(u"urun_adi"_s)), esc(q.text(u"tedarikci"_s)),
               esc(money(q.value(u"eski_fiyat"_s)) + unit),
               esc(money(q.value(u"yeni_fiyat"_s)) + unit),
               esc(percent_change(q.value(u"eski_fiyat"_s), q.value(u"yeni_fiyat"_s)))});
    }
    return t;
}

// The sections appear in a fixed order: ended offers, open offers, price drops on bought products
// over 30 days, then new products.
Reply missed(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    HtmlPage page(u"Neleri Kaçırdınız"_s);
    dealer_facts(page, d);
    page.heading(u"Süresi Dolan Fırsatlar"_s);
    page.table(offers(c, d, true));
    page.heading(u"Devam Eden Fırsatlar"_s);
    page.table(offers(c, d, false));
    page.heading(u"Aldığınız Ürünlerde Fiyat İndirimleri (Son 30 Gün)"_s);
    page.table(price_changes(c, &d, 30, true));
    page.heading(u"Yeni Ürünler"_s);
    page.table(new_products(c));
    return page.reply();
}

Table requests(PageContext& c, const Dealer& d, bool answered_only) {
    Query q(c.db(),
            uR"(select artis, kayit_zamani, aranan, aciklama, sonuc, cevap, cevap_zamani
                          from tb_kart_bize_yazin_stogu_bulalim
                         where cari_artis=:d_cari_artis and (:d_hepsi=1 or sonuc='E')
                         order by kayit_zamani desc, artis desc)"_s);
    // answered_only binds 0, which keeps only rows with sonuc='E'. A value of 1 lists every
    // request.
    q.bind(u"d_cari_artis"_s, d.artis).bind(u"d_hepsi"_s, answered_only ? 0 : 1).open();
    Table t({{u"Tarih"_s, Align::Center},
             {u"Aradığınız"_s},
             {u"Açıklamanız"_s},
             {u"Cevabımız"_s},
             {u"Cevap Tarihi"_s, Align::Center}});
    while (q.next()) {
        const bool answered = q.text(u"sonuc"_s) == u"E";
        // Unanswered rows show the fixed text "Araştırılıyor" instead of any stored cevap.
        t.add({esc(day(q.value(u"kayit_zamani"_s))), esc(q.text(u"aranan"_s)),
               esc(q.text(u"aciklama"_s)), answered ? esc(q.text(u"cevap"_s)) : u"Araştırılıyor"_s,
               esc(day(q.value(u"cevap_zamani"_s)))});
    }
    return t;
}

Reply write_to_us(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::Artis);
    HtmlPage page(u"Bize Yazın Bulalım"_s);
    dealer_facts(page, d);
    page.paragraph(
        u"Aradığınız ürünü bulamadıysanız stok kodunu, OEM numarasını ya da aracınızı "
        u"müşteri temsilcinize bildiriniz; ürünü bulup size dönelim."_s,
        u"uyari"_s);
    page.heading(u"Talepleriniz"_s);
    page.table(requests(c, d, false));
    return page.reply();
}

Reply answers(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::Artis);
    HtmlPage page(u"Arayıp da Bulamadığınız Stoklara Cevaplar"_s);
    dealer_facts(page, d);
    page.table(requests(c, d, true));
    return page.reply();
}

// kod is decoded and its text parsed as the request's artis. The query runs even when parsing
// fails, but a failed parse and a missing row both end in the same 403.
Reply answer(PageContext& c) {
    const WebCode w = c.access().decode(c.required(u"kod"_s));
    bool ok = false;
    const int artis = w.text.toInt(&ok);
    Query q(c.db(),
            uR"(select cari_artis, kayit_zamani, aranan, aciklama, sonuc, cevap,
                               cevap_zamani
                          from tb_kart_bize_yazin_stogu_bulalim where artis=:d_artis)"_s);
    q.bind(u"d_artis"_s, artis).open();
    if (!ok || q.is_empty())
        throw PageError{403, u"Bu bilgileri görme yetkiniz yok."_s};
    // The dealer comes from the request row's cari_artis together with the code's issuer, not from
    // any dealer parameter.
    const Dealer d = c.access().dealer_for(w.issuer, q.integer(u"cari_artis"_s));
    HtmlPage page(u"Aradığınız Stoğa Ait Gelen Cevap"_s);
    dealer_facts(page, d);
    page.fact(u"Talep Tarihi:"_s, day(q.value(u"kayit_zamani"_s)));
    page.fact(u"Aradığınız:"_s, q.text(u"aranan"_s));
    page.fact(u"Açıklamanız:"_s, q.text(u"aciklama"_s));
    // The answer and its date are shown only when sonuc is "E".
    if (q.text(u"sonuc"_s) == u"E") {
        page.fact(u"Cevap Tarihi:"_s, day(q.value(u"cevap_zamani"_s)));
        page.paragraph(q.text(u"cevap"_s), u"uyari"_s);
    } else {
        page.paragraph(u"Talebiniz araştırılıyor."_s, u"uyari"_s);
    }
    return page.reply();
}

Reply dealer_price_changes(PageContext& c) {
    // The dealer is identified by the "cari" parameter as a PaketCariId. The list covers 90 days
    // of both rises and drops on products the dealer bought.
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    HtmlPage page(u"Fiyatı Değişen Ürünler"_s);
    dealer_facts(page, d);
    page.paragraph(u"Daha önce aldığınız ürünlerde son 90 günde fiyatı değişenler:"_s);
    page.table(price_changes(c, &d, 90, false));
    page.raw(u"<p>"_s + link(u"/guncel.aspx"_s, u"Tüm fiyat değişiklikleri"_s) + u"</p>\n"_s);
    return page.reply();
}

// Passing nullptr drops the purchase filter, so every price change of the last 30 days is listed.
Reply all_price_changes(PageContext& c) {
    HtmlPage page(u"Fiyatı Değişenler"_s);
    page.paragraph(u"Son 30 günde fiyatı değişen ürünler:"_s);
    page.table(price_changes(c, nullptr, 30, false));
    return page.reply();
}

Reply product_introduction(PageContext& c) {
    // A salesperson who has not picked a dealer yet has no dealer code: he sees what is
    // offered to everyone.
    std::optional<Dealer> d;
    if (!c.param(u"kod"_s).isEmpty())
        d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    // Each of these parameters that is present is passed to decode and the result discarded. The
    // page only goes on once decode has returned for each one.
    for (const QString& key : {u"plasiyermi"_s, u"plasiyer_kodu"_s, u"terminal_no"_s}) {
        if (!c.param(key).isEmpty())
            c.access().decode(c.param(key));
    }
    HtmlPage page(u"Günün Fırsat Ürünleri"_s);
    if (d) {
        dealer_facts(page, *d);
        page.heading(u"Size Özel Teklifler"_s);
        page.table(offers(c, *d, false));
    }
    page.heading(u"Kampanyalı Ürünler"_s);
    // The inner joins drop products that have no stok row or no kampanyalar row. Only active
    // products with a positive price and kampanya_varmi='K' are listed, at most 30.
    Query q(c.db(),
            uR"(select m.stok_kodu, m.urun_adi, m.tedarikci, k.kampanya_adi, m.resim_varmi,
                               m.resim_url
                          from tb_kart_memory_stok m
                          join stok s on s.artis = m.artis
                          join kampanyalar k on k.artis = s.kampanya_id
                         where m.kampanya_varmi='K' and m.aktif_pasif='A' and m.kora_fiyat>0
                         order by m.siralama, m.stok_kodu limit 30)"_s);
    Table t({{u"Stok Kodu"_s}, {u"Ürün Adı"_s}, {u"Marka"_s}, {u"Kampanya"_s}, {u"Resim"_s}});
    if (open_optional(q)) {
        while (q.next()) {
            t.add({esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)),
                   esc(q.text(u"tedarikci"_s)), esc(q.text(u"kampanya_adi"_s)),
                   picture_link(q.text(u"resim_varmi"_s), q.text(u"resim_url"_s))});
        }
    }
    page.table(t);
    page.heading(u"Yeni Ürünler"_s);
    page.table(new_products(c));
    return page.reply();
}

}  // namespace

// follow_list serves two routes with different settings. musteri_stok_takibi reads cari_kod and
// lists every followed item, while stoga_giren_urunler reads kod and lists only the items now in
// stock.
void add_followup_pages(Routes& routes) {
    routes.pages.insert(u"musteri_stok_takibi.aspx"_s,
                        follow_list(u"Takip Ettiğim Stoklar"_s, u"cari_kod"_s, false));
    routes.pages.insert(u"stoga_giren_urunler.aspx"_s,
                        follow_list(u"Stoğa Giren Ürün Listesi"_s, u"kod"_s, true));
    routes.pages.insert(u"fiyati_dusunce_haber_ver.aspx"_s, price_follow_list);
    routes.pages.insert(u"urun_karsilastirma.aspx"_s, comparison);
    routes.pages.insert(u"arama_gecmisi.aspx"_s, search_history);
    routes.pages.insert(u"neleri_kacirdiniz.aspx"_s, missed);
    routes.pages.insert(u"bize_yazin_bulalim.aspx"_s, write_to_us);
    routes.pages.insert(u"arayipta_bulamadiginiz_stok_cevaplari.aspx"_s, answers);
    routes.pages.insert(u"bize_yazin_bulalim_cevap.aspx"_s, answer);
    routes.pages.insert(u"fiyati_degisenler.aspx"_s, dealer_price_changes);
    routes.pages.insert(u"guncel.aspx"_s, all_price_changes);
    routes.pages.insert(u"urun_tanitimi.aspx"_s, product_introduction);
}

}  // namespace kora::site
