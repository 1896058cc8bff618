// SPDX-License-Identifier: MIT
// A dealer's orders: states, details, unshipped items and what he bought before.
#include "platform/query.h"
#include "site/access.h"
#include "site/html.h"
#include "site/page_parts.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// The link text is the plain order number, while the kod parameter carries that number encoded
// together with the issuer. order_of decodes it and checks the issuer before showing anything.
QString order_link(const Access& access, const QString& issuer, const QVariant& artis) {
    return link(u"/siparis_detayi.aspx?kod="_s + url_value(access.encode(issuer, artis.toString())),
                artis.toString());
}

// The orders of a dealer, newest first, narrowed to `states` when given.
Table order_table(PageContext& c, const Dealer& d, const QStringList& states) {
    QString sql =
        uR"(select artis, tarih, yekun, durum, aciklama from vw_siparis_son_durum
                       where cari_artis=:d_cari_artis)"_s;
    // Adds one placeholder per state. For example, two states give " and durum in (:d_durum0,
    // :d_durum1)", and one state gives " and durum in (:d_durum0)". An empty list adds nothing, so
    // every state is listed.
    for (qsizetype i = 0; i < states.size(); ++i)
        sql += (i == 0 ? u" and durum in (:d_durum0"_s : u", :d_durum"_s + QString::number(i)) +
               (i == states.size() - 1 ? u")"_s : QString());
    Query q(c.db(), sql + u" order by tarih desc, artis desc"_s);
    q.bind(u"d_cari_artis"_s, d.artis);
    // The bind names must use the same numbering as the placeholders built above.
    for (qsizetype i = 0; i < states.size(); ++i)
        q.bind(u"d_durum"_s + QString::number(i), states.at(i));
    q.open();
    Table t({{u"Sipariş No"_s, Align::Right},
             {u"Tarih"_s, Align::Center},
             {u"Tutar (KDV Dahil)"_s, Align::Right},
             {u"Durum"_s},
             {u"Açıklama"_s}});
    qint64 total = 0;
    while (q.next()) {
        // Amounts are summed as integer cents through cents and formatted back with money for the
        // footer, where "Toplam" stands in the date column.
        total += cents(q.value(u"yekun"_s));
        t.add({order_link(c.access(), d.issuer, q.value(u"artis"_s)), esc(day(q.value(u"tarih"_s))),
               esc(money(q.value(u"yekun"_s))), esc(q.text(u"durum"_s)),
               esc(q.text(u"aciklama"_s))});
    }
    t.add_footer({QString(), u"Toplam"_s, esc(money(total)), QString(), QString()});
    return t;
}

Page order_list(const QString& title, const QString& key, DealerKey kind,
                const QStringList& states) {
    // key names the address parameter, and kind tells dealer() how to read it. All four arguments
    // are captured by value.
    return [=](PageContext& c) {
        const Dealer d = c.access().dealer(c.required(key), kind);
        HtmlPage page(title);
        dealer_facts(page, d);
        page.table(order_table(c, d, states));
        return page.reply();
    };
}

// One order with its lines and the history of its state.
void order_details(PageContext& c, HtmlPage& page, int artis) {
    Query head(c.db(),
               uR"(select artis, tarih, tutar, kdv, yekun, durum, aciklama
                             from vw_siparis_son_durum where artis=:d_artis)"_s);
    // The header facts come from the order's row in vw_siparis_son_durum, and the footers below
    // reuse its tutar, kdv and yekun. So the totals shown are the order's stored figures, not a
    // sum of the lines.
    head.bind(u"d_artis"_s, artis).open();
    page.fact(u"Sipariş No:"_s, head.text(u"artis"_s));
    page.fact(u"Tarih:"_s, day(head.value(u"tarih"_s)));
    page.fact(u"Durum:"_s, head.text(u"durum"_s));
    if (!head.text(u"aciklama"_s).isEmpty())
        page.fact(u"Açıklama:"_s, head.text(u"aciklama"_s));

    Query lines(c.db(),
                uR"(select stok_kodu, urun_adi, tedarikci, birim, miktar, sevk_miktari,
                                   fiyat, tutar
                              from siparis_detay where siparis_artis=:d_artis order by artis)"_s);
    lines.bind(u"d_artis"_s, artis).open();
    Table t({{u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Marka"_s},
             {u"Miktar"_s, Align::Right},
             {u"Sevk Edilen"_s, Align::Right},
             {u"Birim Fiyat"_s, Align::Right},
             {u"Tutar"_s, Align::Right}});
    while (lines.next()) {
        t.add({esc(lines.text(u"stok_kodu"_s)), esc(lines.text(u"urun_adi"_s)),
               esc(lines.text(u"tedarikci"_s)),
               esc(quantity(lines.value(u"miktar"_s)) + u" "_s + lines.text(u"birim"_s)),
               esc(quantity(lines.value(u"sevk_miktari"_s))), esc(money(lines.value(u"fiyat"_s))),
               esc(money(lines.value(u"tutar"_s)))});
    }
    const QString empty;
    // Five empty cells put each label in the unit-price column and its amount in the seven-column
    // table's last column.
    t.add_footer(
        {empty, empty, empty, empty, empty, u"Ara Toplam"_s, esc(money(head.value(u"tutar"_s)))});
    t.add_footer({empty, empty, empty, empty, empty, u"KDV"_s, esc(money(head.value(u"kdv"_s)))});
    t.add_footer(
        {empty, empty, empty, empty, empty, u"Genel Toplam"_s, esc(money(head.value(u"yekun"_s)))});
    page.table(t);

    // The state history is listed oldest first, with artis breaking ties between equal dates.
    Query history(c.db(),
                  uR"(select tarih, durum, aciklama from siparis_durumlari
                               where siparis_artis=:d_artis order by tarih, artis)"_s);
    history.bind(u"d_artis"_s, artis).open();
    page.heading(u"Durum Geçmişi"_s);
    Table h({{u"Tarih"_s, Align::Center}, {u"Durum"_s}, {u"Açıklama"_s}});
    while (history.next()) {
        h.add({esc(day(history.value(u"tarih"_s))), esc(history.text(u"durum"_s)),
               esc(history.text(u"aciklama"_s))});
    }
    page.table(h);
}

// The order a code names, when its maker may act for the order's dealer.
std::pair<int, Dealer> order_of(PageContext& c, const QString& code) {
    // The code is decoded into an issuer and a text that must parse as an integer. If the parse
    // fails, or no siparis row has that id, the answer is 403. Otherwise the id is paired with the
    // Dealer that dealer_for returns for the issuer and the order's cari_artis.
    const WebCode w = c.access().decode(code);
    bool ok = false;
    const int artis = w.text.toInt(&ok);
    Query q(c.db(), u"select cari_artis from siparis where artis=:d_artis"_s);
    q.bind(u"d_artis"_s, artis).open();
    if (!ok || q.is_empty())
        throw PageError{403, u"Bu bilgileri görme yetkiniz yok."_s};
    return {artis, c.access().dealer_for(w.issuer, q.integer(u"cari_artis"_s))};
}

Reply order_page(PageContext& c) {
    const auto [artis, d] = order_of(c, c.required(u"kod"_s));
    HtmlPage page(u"Sipariş Detayı"_s);
    dealer_facts(page, d);
    order_details(c, page, artis);
    return page.reply();
}

Reply order_received(PageContext& c) {
    const auto [artis, d] = order_of(c, c.required(u"kod"_s));
    HtmlPage page(u"Sipariş Onayı"_s);
    // This is the same page as order_page, plus a thank-you line with class uyari that names the
    // order number.
    page.paragraph(u"%1 Nolu siparişiniz alınmıştır. Teşekkür ederiz."_s.arg(artis), u"uyari"_s);
    dealer_facts(page, d);
    order_details(c, page, artis);
    return page.reply();
}

// Lines of the dealer's orders that are not (fully) shipped yet; `paket_stok_id` narrows
// them to one product.
Table unshipped(PageContext& c, const Dealer& d, const QVariant& paket_stok_id = {}) {
    // Lists lines of non-cancelled orders where the ordered amount exceeds the shipped amount,
    // oldest order first. kalan is computed in SQL, so 10 ordered with 4 shipped shows 6.
    QString sql =
        uR"(select s.artis, s.tarih, s.durum, l.stok_kodu, l.urun_adi, l.tedarikci,
                             l.miktar, l.sevk_miktari, l.miktar - l.sevk_miktari kalan
                        from vw_siparis_son_durum s
                        join siparis_detay l on l.siparis_artis = s.artis
                       where s.cari_artis=:d_cari_artis and s.durum<>'İptal'
                         and l.miktar > l.sevk_miktari)"_s;
    // The default QVariant is invalid, so the product filter and its bind are added only when a
    // product id is passed.
    if (paket_stok_id.isValid())
        sql += u" and l.paket_stok_id=:d_paket_stok_id"_s;
    Query q(c.db(), sql + u" order by s.tarih, s.artis, l.artis"_s);
    q.bind(u"d_cari_artis"_s, d.artis);
    if (paket_stok_id.isValid())
        q.bind(u"d_paket_stok_id"_s, paket_stok_id);
    q.open();
    Table t({{u"Sipariş No"_s, Align::Right},
             {u"Tarih"_s, Align::Center},
             {u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Marka"_s},
             {u"Sipariş"_s, Align::Right},
             {u"Sevk Edilen"_s, Align::Right},
             {u"Kalan"_s, Align::Right},
             {u"Durum"_s}});
    while (q.next()) {
        t.add({order_link(c.access(), d.issuer, q.value(u"artis"_s)), esc(day(q.value(u"tarih"_s))),
               esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)), esc(q.text(u"tedarikci"_s)),
               esc(quantity(q.value(u"miktar"_s))), esc(quantity(q.value(u"sevk_miktari"_s))),
               esc(quantity(q.value(u"kalan"_s))), esc(q.text(u"durum"_s))});
    }
    return t;
}

// The salesperson flag and code the client adds to some addresses only describe who looks.
void viewer_facts(PageContext& c, HtmlPage& page, const QString& flag_key, const QString& code_key,
                  bool flag_is_code) {
    // When flag_is_code is true the flag is decoded through access.value; otherwise it is taken as
    // sent. The code is always decoded. A missing parameter yields an empty string.
    const QString flag = !c.has(flag_key) ? QString()
                         : flag_is_code   ? c.access().value(c.param(flag_key))
                                          : c.param(flag_key);
    const QString code = c.has(code_key) ? c.access().value(c.param(code_key)) : QString();
    // The salesperson code is shown only when the flag is exactly "E" and the code is non-empty.
    if (flag == u"E" && !code.isEmpty())
        page.fact(u"Plasiyer:"_s, code);
}

Reply unshipped_items(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    HtmlPage page(u"Sevk Edilemeyenler"_s);
    dealer_facts(page, d);
    viewer_facts(c, page, u"plasiyermi"_s, u"plasiyer_kodu"_s, true);
    // The terminal number is decoded and shown only when the address carries it.
    if (c.has(u"terminal_no"_s))
        page.fact(u"Terminal No:"_s, c.access().value(c.param(u"terminal_no"_s)));
    page.table(unshipped(c, d));
    return page.reply();
}

Reply unshipped_for_customer(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari_kod"_s), DealerKey::CariKodu);
    HtmlPage page(u"Bakiye Ürünler"_s);
    dealer_facts(page, d);
    // This variant reads the keys pls and pls_kod and takes the flag as plain text.
    viewer_facts(c, page, u"pls"_s, u"pls_kod"_s, false);
    page.table(unshipped(c, d));
    return page.reply();
}

QVariant product_id(PageContext& c) {
    bool ok = false;
    // The stok parameter is decoded and must parse as an integer; "abc", for example, gives a 400.
    // The int is returned inside a QVariant, so it is always valid and never prints as empty.
    const int id = c.access().value(c.required(u"stok"_s)).toInt(&ok);
    if (!ok)
        throw PageError{400, u"Adresteki stok kodu geçersiz."_s};
    return id;
}

Reply unshipped_of_product(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    HtmlPage page(u"Stoğa Ait Bakiyeleriniz"_s);
    dealer_facts(page, d);
    page.table(unshipped(c, d, product_id(c)));
    return page.reply();
}

// What the dealer bought of one product (by accounting id or by stock code), newest first.
Table purchases(PageContext& c, const Dealer& d, const QString& column, const QVariant& value,
                qint64* total_quantity) {
    // `column` is one of two fixed names.
    Query q(c.db(),
            uR"(select s.artis, s.tarih, s.durum, l.stok_kodu, l.miktar, l.fiyat, l.tutar
                          from vw_siparis_son_durum s
                          join siparis_detay l on l.siparis_artis = s.artis
                         where s.cari_artis=:d_cari_artis and s.durum<>'İptal' and l.)"_s +
                column + u"=:d_stok order by s.tarih desc, s.artis desc"_s);
    q.bind(u"d_cari_artis"_s, d.artis).bind(u"d_stok"_s, value).open();
    Table t({{u"Sipariş No"_s, Align::Right},
             {u"Tarih"_s, Align::Center},
             {u"Stok Kodu"_s},
             {u"Miktar"_s, Align::Right},
             {u"Birim Fiyat"_s, Align::Right},
             {u"Tutar"_s, Align::Right},
             {u"Durum"_s}});
    qint64 quantity_sum = 0;
    while (q.next()) {
        // Quantities are summed through cents, the same integer form used for money, and
        // stock_analysis converts the sum back with quantity_of_cents.
        quantity_sum += cents(q.value(u"miktar"_s));
        t.add({order_link(c.access(), d.issuer, q.value(u"artis"_s)), esc(day(q.value(u"tarih"_s))),
               esc(q.text(u"stok_kodu"_s)), esc(quantity(q.value(u"miktar"_s))),
               esc(money(q.value(u"fiyat"_s))), esc(money(q.value(u"tutar"_s))),
               esc(q.text(u"durum"_s))});
    }
    // total_quantity may be null when the caller wants only the table.
    if (total_quantity)
        *total_quantity = quantity_sum;
    return t;
}

Reply purchases_of_product(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    HtmlPage page(u"Daha Önceki Alımlar"_s);
    dealer_facts(page, d);
    page.table(purchases(c, d, u"paket_stok_id"_s, product_id(c), nullptr));
    return page.reply();
}

// The stock analysis: one product's purchases and its catalogue row, or, without a product,
// what the dealer buys most.
Reply stock_analysis(PageContext& c) {
    // There are two address forms. cari_kod with stok_kod matches stock codes on stok_kodu, while
    // cari with stok matches a decoded id on paket_stok_id.
    Dealer d;
    QString column;
    QVariant value;
    if (c.has(u"cari_kod"_s)) {
        d = c.access().dealer_of_site_code(c.param(u"cari_kod"_s));
        column = u"stok_kodu"_s;
        value = c.param(u"stok_kod"_s).trimmed();
    } else {
        d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
        column = u"paket_stok_id"_s;
        value = product_id(c);
    }
    HtmlPage page(u"Stok Analizi"_s);
    dealer_facts(page, d);
    // Only the cari_kod form can reach this branch, when stok_kod is blank after trimming.
    // product_id either yields an integer or throws.
    if (value.toString().isEmpty()) {
        page.heading(u"En Çok Aldığınız Ürünler"_s);
        // Groups lines by stock code and lists the 20 largest total quantities, with code order
        // breaking ties. max picks one name and the latest date for each code.
        Query q(c.db(),
                uR"(select l.stok_kodu, max(l.urun_adi) urun_adi, sum(l.miktar) miktar,
                                   max(s.tarih) son_tarih
                              from vw_siparis_son_durum s
                              join siparis_detay l on l.siparis_artis = s.artis
                             where s.cari_artis=:d_cari_artis and s.durum<>'İptal'
                             group by l.stok_kodu order by miktar desc, l.stok_kodu limit 20)"_s);
        q.bind(u"d_cari_artis"_s, d.artis).open();
        Table t({{u"Stok Kodu"_s},
                 {u"Ürün Adı"_s},
                 {u"Toplam Miktar"_s, Align::Right},
                 {u"Son Alım"_s, Align::Center}});
        while (q.next()) {
            t.add({esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)),
                   esc(quantity(q.value(u"miktar"_s))), esc(day(q.value(u"son_tarih"_s)))});
        }
        page.table(t);
        return page.reply();
    }

    Query item(c.db(),
               u"select m.stok_kodu, m.urun_adi, m.tedarikci, m.grubu, m.kora_fiyat "_s
               u"from stok s join tb_kart_memory_stok m on m.artis = s.artis where s."_s +
                   column + u"=:d_stok"_s);
    item.bind(u"d_stok"_s, value);
    // When the catalogue row is missing or the query fails, only the raw code or id is shown.
    if (open_optional(item) && !item.is_empty()) {
        page.fact(u"Stok:"_s, item.text(u"stok_kodu"_s) + u" - "_s + item.text(u"urun_adi"_s));
        page.fact(u"Marka / Grup:"_s, item.text(u"tedarikci"_s) + u" / "_s + item.text(u"grubu"_s));
    } else {
        page.fact(u"Stok:"_s, value.toString());
    }
    qint64 total = 0;
    // The table is built before the facts so that purchases has filled total, which is shown above
    // the table.
    const Table t = purchases(c, d, column, value, &total);
    page.fact(u"Toplam Alınan Miktar:"_s, quantity_of_cents(total));
    page.heading(u"Alımlarınız"_s);
    page.table(t);
    return page.reply();
}

}  // namespace

void add_order_pages(Routes& routes) {
    routes.pages.insert(u"bekleyen_siparisler.aspx"_s,
                        order_list(u"Onay Bekleyen Siparişler"_s, u"kod"_s, DealerKey::Artis,
                                   {u"Onay Bekliyor"_s}));
    routes.pages.insert(
        u"onaylanmis_siparisler.aspx"_s,
        order_list(u"Onaylanmış Siparişler"_s, u"kod"_s, DealerKey::Artis,
                   {u"Onaylandı"_s, u"Hazırlanıyor"_s, u"Kısmi Sevk"_s, u"Sevk Edildi"_s}));
    // siparis_durumlari and siparis_durumlari_musteri get identical listings for every state.
    routes.pages.insert(u"siparis_durumlari.aspx"_s,
                        order_list(u"Sipariş Durumları"_s, u"cari_kod"_s, DealerKey::CariKodu, {}));
    routes.pages.insert(u"siparis_durumlari_musteri.aspx"_s,
                        order_list(u"Sipariş Durumları"_s, u"cari_kod"_s, DealerKey::CariKodu, {}));
    routes.pages.insert(u"siparis_detayi.aspx"_s, order_page);
    routes.pages.insert(u"onay1.aspx"_s, order_received);
    routes.pages.insert(u"stok_bakiye.aspx"_s, unshipped_items);
    routes.pages.insert(u"musteri_bakiye_urunler.aspx"_s, unshipped_for_customer);
    routes.pages.insert(u"bakiye_urunler.aspx"_s, unshipped_for_customer);
    routes.pages.insert(u"stok_bakiye_lite.aspx"_s, unshipped_of_product);
    // stok_analiz_lite shows only the purchases table, while stok_analiz goes through
    // stock_analysis.
    routes.pages.insert(u"stok_analiz_lite.aspx"_s, purchases_of_product);
    routes.pages.insert(u"stok_analiz.aspx"_s, stock_analysis);
}

}  // namespace kora::site
