// SPDX-License-Identifier: MIT
// Catalogue pages: an item's detail tabs, its pictures, vehicle pictures. They are about no
// dealer, so any genuine code will do.
#include <QRegularExpression>

#include "platform/query.h"
#include "site/access.h"
#include "site/html.h"
#include "site/page_parts.h"
#include "site/pictures.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Reads the required parameter, passes it through access().value, trims it and parses it as an
// int. Any text that toInt rejects, such as an empty value, "12a" or a number too large for an
// int, ends the page with a 400 PageError before any query runs.
int number_code(PageContext& c, const QString& key) {
    bool ok = false;
    const int n = c.access().value(c.required(key)).trimmed().toInt(&ok);
    if (!ok)
        throw PageError{400, u"Adresteki kod bir numara değil."_s};
    return n;
}

// The item a page is about, at its top.
void item_facts(PageContext& c, HtmlPage& page, const QString& column, const QVariant& value) {
    // `column` is one of this file's fixed names.
    Query q(c.db(), u"select stok_kodu, urun_adi, tedarikci from tb_kart_memory_stok where "_s +
                        column + u"=:d_deger limit 1"_s);
    q.bind(u"d_deger"_s, value);
    // If the query cannot open or finds no row, the page simply has no item line and still
    // renders. Because of limit 1, when several rows share the value (several rows can share a
    // grup_id), only the first row the database returns is shown.
    if (open_optional(q) && !q.is_empty()) {
        page.fact(u"Stok:"_s, q.text(u"stok_kodu"_s) + u" - "_s + q.text(u"urun_adi"_s) + u" ("_s +
                                  q.text(u"tedarikci"_s) + u")"_s);
    }
}

// A page with one table of an item's details.
struct DetailPage {
    QString title;
    QString key_column;  // what the code carries: artis, grup_id or stok_kodu
    QString sql;         // binds :d_deger (and :d_ulke for properties)
    // The Column gives the header caption and alignment, and the QString names the result field
    // read for each cell. The list order is both the header order and the cell order.
    QList<std::pair<Column, QString>> columns;  // caption and field
};

// Returns a Page closure that holds its own copy of the DetailPage, so one description can back
// several routes. A key_column of stok_kodu keeps kod as text. Any other key_column goes through
// number_code, so a non-numeric kod gets a 400 before the item or detail query runs.
Page detail_page(const DetailPage& detail) {
    return [detail](PageContext& c) {
        QVariant value;
        if (detail.key_column == u"stok_kodu")
            value = c.access().value(c.required(u"kod"_s)).trimmed();
        else
            value = number_code(c, u"kod"_s);
        HtmlPage page(detail.title);
        // The item line is added before the detail table, so it appears above the table on the
        // page.
        item_facts(c, page, detail.key_column, value);
        Query q(c.db(), detail.sql);
        q.bind(u"d_deger"_s, value);
        // Only SQL that mentions :d_ulke gets that binding. When ulke_kodu is absent an empty
        // QString is bound, and in the properties SQL only rows whose ulke_kodu is '' then pass
        // the filter.
        if (detail.sql.contains(u":d_ulke"_s)) {
            q.bind(u"d_ulke"_s,
                   c.has(u"ulke_kodu"_s) ? c.access().value(c.param(u"ulke_kodu"_s)) : QString());
        }
        // The headers come from the same list the cells are read from, so every row has as many
        // cells as there are columns.
        QList<Column> columns;
        for (const auto& [column, field] : detail.columns)
            columns.append(column);
        Table t(columns);
        // A query that does not open still leaves the page with a table that has headers and no
        // rows.
        if (open_optional(q)) {
            while (q.next()) {
                QStringList cells;
                for (const auto& [column, field] : detail.columns) {
                    const QVariant v = q.value(field);
                    // Date and datetime values are formatted through day() and every other value
                    // through toString(). Every cell is escaped before it is added.
                    cells.append(
                        esc(v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
                                ? day(v)
                                : v.toString()));
                }
                t.add(cells);
            }
        }
        page.table(t);
        return page.reply();
    };
}

// Both OEM routes land here. The grup_id>0 condition in both queries means a kod of 0 or below
// gives empty tables, not every ungrouped item.
Reply oem_numbers(PageContext& c) {
    const int group = number_code(c, u"kod"_s);
    // The oytk parameter is optional. Only a value that equals "E" exactly, after access().value,
    // adds the second table.
    const QString right = c.has(u"oytk"_s) ? c.access().value(c.param(u"oytk"_s)) : QString();
    HtmlPage page(u"OEM Numaraları"_s);
    item_facts(c, page, u"grup_id"_s, group);
    Query q(c.db(),
            uR"(select oem_no, marka from tb_kart_memory_stok_oem
                         where grup_id=:d_grup and grup_id>0 order by marka, oem_no)"_s);
    q.bind(u"d_grup"_s, group);
    Table t({{u"OEM No"_s}, {u"Araç Markası"_s}});
    if (open_optional(q)) {
        while (q.next())
            t.add({esc(q.text(u"oem_no"_s)), esc(q.text(u"marka"_s))});
    }
    page.table(t);
    // Who may work with OEM numbers also sees which items of the group carry them.
    if (right == u"E") {
        page.heading(u"Bu Numaraları Taşıyan Ürünler"_s);
        Query items(c.db(),
                    uR"(select stok_kodu, urun_adi, tedarikci from tb_kart_memory_stok
                                 where grup_id=:d_grup and grup_id>0 order by stok_kodu)"_s);
        items.bind(u"d_grup"_s, group);
        Table it({{u"Stok Kodu"_s}, {u"Ürün Adı"_s}, {u"Marka"_s}});
        if (open_optional(items)) {
            while (items.next()) {
                it.add({esc(items.text(u"stok_kodu"_s)), esc(items.text(u"urun_adi"_s)),
                        esc(items.text(u"tedarikci"_s))});
            }
        }
        page.table(it);
    }
    return page.reply();
}

// resim_url values are addresses on this site: a folder and a file name.
QString picture_address(const QString& text) {
    // The first character must be a letter, digit or underscore, so a leading "/" or "." is
    // refused. The rest may also hold ".", "/" and "-". An empty name fails because at least one
    // character is required. "resimler/a.jpg" passes, while "resimler/../x.jpg" passes the pattern
    // but is caught by the ".." check.
    static const QRegularExpression safe(u"^[A-Za-z0-9_][A-Za-z0-9_./-]*$"_s);
    if (!safe.match(text).hasMatch() || text.contains(u".."_s))
        throw PageError{400, u"Adresteki resim adı geçersiz."_s};
    return text;
}

Reply stock_picture_page(PageContext& c) {
    // The same checked address serves two uses: it is looked up as resim_url, and it becomes the
    // img src with "/" in front. The image tag is written even when no catalogue row matches; only
    // the item line is left out.
    const QString address = picture_address(c.required(u"kod"_s).trimmed());
    HtmlPage page(u"Ürün Resmi"_s);
    item_facts(c, page, u"resim_url"_s, address);
    page.raw(u"<p><img class=\"resim\" alt=\"\" src=\"/"_s + esc(address) + u"\"></p>\n"_s);
    page.paragraph(u"Tüm parçalar uyarlanabilir yedek parçalardır, orijinal değildir."_s);
    return page.reply();
}

Reply jpeg(const QByteArray& bytes) {
    // The drawing falls back to PNG without the JPEG plugin; say what was sent.
    return bytes_reply(bytes.startsWith("\x89PNG") ? "image/png" : "image/jpeg", bytes);
}

// Pictures: resimler/<file> as the catalogue's resim_url names it, resimler/stok/<code>.jpg
// by stock code, resimler/arac/<id>.jpg for vehicles, and the "no picture" picture.
Reply picture(PageContext& c) {
    // Names are tried in this order: the fixed missing picture (matched case-insensitively), then
    // arac/<digits>.jpg, then stok/<code>.jpg, and anything else is treated as a resim_url. The
    // first two are drawn without touching the database.
    const QString name = c.rest();
    if (name.compare(u"resmi_yok.jpg"_s, Qt::CaseInsensitive) == 0)
        return jpeg(draw_picture(PictureKind::Missing, {u"Resim Yok"_s}));
    static const QRegularExpression vehicle(u"^arac/(\\d+)\\.jpg$"_s);
    // A vehicle picture is drawn from the digits alone, so any digit string yields an image with
    // no lookup.
    if (const auto m = vehicle.match(name); m.hasMatch())
        return jpeg(draw_picture(PictureKind::Vehicle, {u"Araç "_s + m.captured(1)}));
    // [^/]+ keeps the code within a single path segment. For example "stok/AB-12.jpg" looks up
    // stok_kodu 'AB-12'.
    static const QRegularExpression by_code(u"^stok/([^/]+)\\.jpg$"_s);
    // The query starts with empty SQL, and one of the two branches below sets the statement and
    // its binding.
    Query q(c.db(), QString());
    if (const auto m = by_code.match(name); m.hasMatch()) {
        q.set_sql(
            u"select stok_kodu, urun_adi, tedarikci from tb_kart_memory_stok "
            u"where stok_kodu=:d_deger"_s);
        q.bind(u"d_deger"_s, m.captured(1));
    } else {
        // Only this branch requires resim_varmi='E'. The lookup by stock code draws a picture for
        // any matching row.
        q.set_sql(
            u"select stok_kodu, urun_adi, tedarikci from tb_kart_memory_stok "
            u"where resim_url=:d_deger and resim_varmi='E' limit 1"_s);
        // resim_url values carry the "resimler/" prefix, so the prefix is added back to the part
        // of the name after it before comparing.
        q.bind(u"d_deger"_s, QString(u"resimler/"_s + name));
    }
    // A query that cannot open and a query with no row both give the same 404.
    if (!open_optional(q) || q.is_empty())
        throw PageError{404, u"Resim bulunamadı."_s};
    return jpeg(draw_picture(PictureKind::Part, {q.text(u"stok_kodu"_s), q.text(u"urun_adi"_s),
                                                 q.text(u"tedarikci"_s)}));
}

// The vehicle picture: the engine code window sends a code of the catalogue picture id, the
// visual catalogue a plain picture address ending in "/<id>.jpg".
Reply vehicle_picture_page(PageContext& c) {
    const QString kod = c.required(u"kod"_s);
    // The prefix is lazy, so the capture is the whole digit run just before ".jpg". For example
    // "resimler/arac/4711.jpg" gives "4711", and "x12.jpg" gives "12".
    static const QRegularExpression plain(u"^[A-Za-z0-9_./:-]*?(\\d+)\\.jpg$"_s);
    QString id;
    if (const auto m = plain.match(kod); m.hasMatch()) {
        id = m.captured(1);
    } else {
        bool ok = false;
        // A kod that is not a picture address is passed through access().value and parsed as a
        // long long. Rebuilding id with QString::number means only the parsed number, never the
        // raw text, reaches the query and the img src.
        id = QString::number(c.access().value(kod).trimmed().toLongLong(&ok));
        if (!ok)
            throw PageError{400, u"Adresteki kod bir numara değil."_s};
    }
    HtmlPage page(u"Araç Resmi"_s);
    Query q(c.db(),
            uR"(select arac_marka_adi(marka_artis) marka,
                               arac_model_adi(marka_artis, model_artis) model
                          from olusturulan_arac where katalog_id1=:d_id limit 1)"_s);
    q.bind(u"d_id"_s, id.toLongLong());
    // The vehicle line appears only when a row is found. The image tag below is written
    // regardless.
    if (open_optional(q) && !q.is_empty())
        page.fact(u"Araç:"_s, q.text(u"marka"_s) + u" "_s + q.text(u"model"_s));
    page.raw(u"<p><img class=\"resim\" alt=\"\" src=\"/resimler/arac/"_s + esc(id) +
             u".jpg\"></p>\n"_s);
    return page.reply();
}

}  // namespace

// Registers each catalogue route. Each "lite" route shares its handler with the full route, and
// the vehicles description is built once and copied into two closures.
void add_catalogue_pages(Routes& routes) {
    routes.pages.insert(u"stok_oem.aspx"_s, oem_numbers);
    routes.pages.insert(u"stok_oem_lite.aspx"_s, oem_numbers);
    // The self-join lists the other rows of the same group; artis <> m.artis leaves out the item
    // itself. m.grup_id > 0 stops ungrouped items from matching one another.
    routes.pages.insert(
        u"kora_rakip_kodlar.aspx"_s,
        detail_page({u"Rakip Kodlar"_s,
                     u"stok_kodu"_s,
                     uR"(select o.tedarikci, o.tedarikci_kodu, o.stok_kodu, o.urun_adi
                           from tb_kart_memory_stok m
                           join tb_kart_memory_stok o on o.grup_id = m.grup_id and o.artis <> m.artis
                          where m.stok_kodu=:d_deger and m.grup_id > 0
                          order by o.tedarikci, o.stok_kodu)"_s,
                     {{{u"Marka"_s}, u"tedarikci"_s},
                      {{u"Üretici Kodu"_s}, u"tedarikci_kodu"_s},
                      {{u"Stok Kodu"_s}, u"stok_kodu"_s},
                      {{u"Ürün Adı"_s}, u"urun_adi"_s}}}));
    routes.pages.insert(
        u"stok_eski_numaralar.aspx"_s,
        detail_page({u"Stok Eski Numaraları"_s,
                     u"artis"_s,
                     uR"(select eski_stok_kodu, degisim_tarihi, aciklama from stok_eski_numaralari
                          where stok_artis=:d_deger order by degisim_tarihi desc)"_s,
                     {{{u"Eski Numara"_s}, u"eski_stok_kodu"_s},
                      {{u"Değişim Tarihi"_s, Align::Center}, u"degisim_tarihi"_s},
                      {{u"Açıklama"_s}, u"aciklama"_s}}}));
    // arac_marka <> '' drops rows with no vehicle, and the group by turns repeated
    // brand/model/year triples into a single row.
    const DetailPage vehicles{u"Kullanıldığı Araçlar"_s,
                              u"grup_id"_s,
                              uR"(select arac_marka, arac_model, arac_yil from tb_kart_memory_stok
                                   where grup_id=:d_deger and grup_id > 0 and arac_marka <> ''
                                   group by arac_marka, arac_model, arac_yil
                                   order by arac_marka, arac_model, arac_yil)"_s,
                              {{{u"Marka"_s}, u"arac_marka"_s},
                               {{u"Model"_s}, u"arac_model"_s},
                               {{u"Yıl"_s, Align::Center}, u"arac_yil"_s}}};
    routes.pages.insert(u"stok_araclar.aspx"_s, detail_page(vehicles));
    routes.pages.insert(u"stok_araclar_lite.aspx"_s, detail_page(vehicles));
    // This is the only registered detail page whose SQL uses :d_ulke, so it is the only one that
    // reads ulke_kodu.
    routes.pages.insert(
        u"stok_parca_kriterleri.aspx"_s,
        detail_page({u"Özellikleri"_s,
                     u"artis"_s,
                     uR"(select ozellik, deger from stok_ozellikleri
                          where stok_artis=:d_deger and (ulke_kodu='' or ulke_kodu=:d_ulke)
                          order by sira, artis)"_s,
                     {{{u"Özellik"_s}, u"ozellik"_s}, {{u"Değer"_s}, u"deger"_s}}}));
    routes.pages.insert(u"stok_parcalari.aspx"_s,
                        detail_page({u"Stok Parçaları"_s,
                                     u"artis"_s,
                                     uR"(select parca_kodu, parca_adi, miktar from stok_parcalari
                          where stok_artis=:d_deger order by artis)"_s,
                                     {{{u"Parça Kodu"_s}, u"parca_kodu"_s},
                                      {{u"Parça Adı"_s}, u"parca_adi"_s},
                                      {{u"Miktar"_s, Align::Right}, u"miktar"_s}}}));
    routes.pages.insert(u"teknik_bilgiler.aspx"_s,
                        detail_page({u"Teknik Bilgiler"_s,
                                     u"artis"_s,
                                     uR"(select baslik, bilgi from stok_teknik_bilgileri
                          where stok_artis=:d_deger order by sira, artis)"_s,
                                     {{{u"Başlık"_s}, u"baslik"_s}, {{u"Bilgi"_s}, u"bilgi"_s}}}));
    // The resim column shows 'Var' when a picture is stored and is empty otherwise. The picture
    // itself is never sent on this page.
    routes.pages.insert(u"stok_bilgi_paylasimi.aspx"_s,
                        detail_page({u"Bilgi Paylaşımı"_s,
                                     u"stok_kodu"_s,
                                     uR"(select kayit_zamani, aciklama,
                                case when resim is null then '' else 'Var' end resim
                           from tb_kart_stok_bilgi_paylasimi
                          where stok_kodu=:d_deger order by kayit_zamani desc, artis desc)"_s,
                                     {{{u"Tarih"_s, Align::Center}, u"kayit_zamani"_s},
                                      {{u"Paylaşılan Bilgi"_s}, u"aciklama"_s},
                                      {{u"Resim"_s, Align::Center}, u"resim"_s}}}));
    routes.pages.insert(
        u"stok_esdeger_urunler_lite.aspx"_s,
        detail_page({u"Eşdeğer Ürün Karşılıkları"_s,
                     u"grup_id"_s,
                     uR"(select stok_kodu, urun_adi, tedarikci, arac_marka, arac_model
                           from tb_kart_memory_stok
                          where grup_id=:d_deger and grup_id > 0 and aktif_pasif='A'
                          order by stok_kodu)"_s,
                     {{{u"Stok Kodu"_s}, u"stok_kodu"_s},
                      {{u"Ürün Adı"_s}, u"urun_adi"_s},
                      {{u"Marka"_s}, u"tedarikci"_s},
                      {{u"Araç Markası"_s}, u"arac_marka"_s},
                      {{u"Araç Modeli"_s}, u"arac_model"_s}}}));
    routes.pages.insert(u"stok_resmi.aspx"_s, stock_picture_page);
    // Requests under resimler/ are handled by picture() through this folder entry instead of the
    // pages map.
    routes.folders.append({u"resimler/"_s, picture});
    routes.pages.insert(u"arac_resmi.aspx"_s, vehicle_picture_page);
}

}  // namespace kora::site
