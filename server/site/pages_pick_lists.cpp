// SPDX-License-Identifier: MIT
// Pick lists for the client's list picker.
//
// A list is a frameset. Its first frame carries the hidden field "Hidden1": "bos" until an
// item is picked. An item is a link that loads the whole frameset again with the item in
// "secilen"; the first frame then carries the item in "Hidden1". The client reads the field
// of the first frame after every load of the page, so the frameset must load again as a
// whole (target "_top"), not just one frame. The letter links and "Tümü" narrow the list
// the same way with "key".
#include "platform/query.h"
#include "site/access.h"
#include "site/html.h"
#include "site/page_parts.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

struct ListSource {
    QString title;
    // Selects the column `deger`; binds :d_on (a LIKE prefix, '|' escapes) and the list's
    // own values :d_arg1, :d_arg2. The fallback serves a catalogue without the view of
    // sub-groups.
    QString sql;
    QString fallback_sql;
    QString arg1_key;  // the keys whose codes carry :d_arg1 and :d_arg2, empty when unused
    QString arg2_key;
};

QString like_prefix(const QString& key) {
    if (key.compare(u"tumu"_s, Qt::CaseInsensitive) == 0 || key.isEmpty())
        return u"%"_s;
    QString escaped = key;
    escaped.replace(u'|', u"||"_s).replace(u'%', u"|%"_s).replace(u'_', u"|_"_s);
    return escaped + u'%';
}

// The values the list is narrowed by, from their codes; throws PageError for a bad code.
std::pair<QString, QString> list_args(PageContext& c, const ListSource& s) {
    return {s.arg1_key.isEmpty() ? QString() : c.access().value(c.required(s.arg1_key)),
            s.arg2_key.isEmpty() ? QString() : c.access().value(c.required(s.arg2_key))};
}

QStringList list_items(PageContext& c, const ListSource& s, const QString& prefix) {
    const auto [arg1, arg2] = list_args(c, s);
    for (const QString& sql : {s.sql, s.fallback_sql}) {
        if (sql.isEmpty())
            continue;
        Query q(c.db(), sql);
        q.bind(u"d_on"_s, prefix);
        if (sql.contains(u":d_arg1"_s))
            q.bind(u"d_arg1"_s, arg1);
        if (sql.contains(u":d_arg2"_s))
            q.bind(u"d_arg2"_s, arg2);
        if (open_optional(q)) {
            QStringList items;
            while (q.next())
                items.append(q.text(u"deger"_s));
            return items;
        }
    }
    return {};
}

QString frame_document(const QString& title, const QString& body) {
    return u"<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\"><title>"_s +
           esc(title) + u"</title><link rel=\"stylesheet\" href=\"/stil.css\"></head>\n<body>\n"_s +
           body + u"</body></html>\n"_s;
}

Reply html_reply(const QString& html) {
    return bytes_reply("text/html; charset=utf-8", html.toUtf8());
}

Page pick_list(const ListSource& source) {
    return [source](PageContext& c) {
        // The dealer code only has to be one its maker may use; the lists are the same for all.
        if (!c.param(u"kod"_s).isEmpty())
            c.access().dealer_of_site_code(c.param(u"kod"_s));
        const QString key = c.param(u"key"_s).trimmed();
        const QString frame = c.param(u"cerceve"_s);

        if (frame.isEmpty()) {
            // Check the list's own codes here too, so a bad address fails as a whole.
            list_args(c, source);
            const QString top = c.self_address({{u"cerceve"_s, u"ust"_s}});
            const QString list = c.self_address({{u"cerceve"_s, u"liste"_s}});
            return html_reply(
                u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
                u"\"http://www.w3.org/TR/html4/frameset.dtd\">\n"
                u"<html lang=\"tr\"><head><meta charset=\"utf-8\"><title>"_s +
                esc(source.title) +
                u"</title></head>\n<frameset rows=\"88,*\">\n<frame name=\"ust\" src=\""_s +
                esc(top) + u"\">\n<frame name=\"liste\" src=\""_s + esc(list) +
                u"\">\n</frameset>\n</html>\n"_s);
        }

        if (frame == u"ust") {
            // Only an item of this list counts as picked.
            const QString picked = c.param(u"secilen"_s);
            const bool valid =
                !picked.isEmpty() && list_items(c, source, like_prefix(picked)).contains(picked);
            QString letters = u"<p class=\"harfler\">"_s;
            const bool all = like_prefix(key) == u"%";
            letters += u"<a target=\"_top\""_s + (all ? u" class=\"secili\""_s : QString()) +
                       u" href=\""_s +
                       esc(c.self_address(
                           {{u"cerceve"_s, {}}, {u"secilen"_s, {}}, {u"key"_s, u"tumu"_s}})) +
                       u"\">Tümü</a>"_s;
            for (char16_t l = u'A'; l <= u'Z'; ++l) {
                const QString letter(QChar{l});
                letters += u" <a target=\"_top\""_s +
                           (key.compare(letter, Qt::CaseInsensitive) == 0 ? u" class=\"secili\""_s
                                                                          : QString()) +
                           u" href=\""_s +
                           esc(c.self_address(
                               {{u"cerceve"_s, {}}, {u"secilen"_s, {}}, {u"key"_s, letter}})) +
                           u"\">"_s + letter + u"</a>"_s;
            }
            letters += u"</p>\n"_s;
            return html_reply(frame_document(
                source.title,
                u"<header><span class=\"marka\">Kora</span> "_s + esc(source.title) +
                    u"</header>\n"_s + letters +
                    u"<form><input type=\"hidden\" id=\"Hidden1\" name=\"Hidden1\" value=\""_s +
                    esc(valid ? picked : u"bos"_s) + u"\"></form>\n"_s +
                    (valid ? u"<p class=\"bilgi\"><span>Seçilen:</span> "_s + esc(picked) +
                                 u"</p>\n"_s
                           : QString())));
        }

        if (frame == u"liste") {
            const QStringList items = list_items(c, source, like_prefix(key));
            QString body = u"<div class=\"liste\">\n"_s;
            for (const QString& item : items) {
                body += u"<a target=\"_top\" href=\""_s +
                        esc(c.self_address({{u"cerceve"_s, {}}, {u"secilen"_s, item}})) + u"\">"_s +
                        esc(item) + u"</a>\n"_s;
            }
            if (items.isEmpty())
                body += u"<p class=\"bilgi\">Kayıt bulunamadı.</p>\n"_s;
            return html_reply(frame_document(source.title, body + u"</div>\n"_s));
        }
        throw PageError{404, u"Aradığınız sayfa bulunamadı."_s};
    };
}

}  // namespace

void add_pick_list_pages(Routes& routes) {
    routes.pages.insert(u"tedarikci_listesi.aspx"_s,
                        pick_list({u"Tedarikçi Listesi"_s,
                                   uR"(select tedarikci deger from tedarikciler
                        where tedarikci like :d_on escape '|' order by tedarikci)"_s,
                                   {},
                                   {},
                                   {}}));
    routes.pages.insert(u"ana_urun_grup_listesi.aspx"_s,
                        pick_list({u"Ana Ürün Grubu Listesi"_s,
                                   uR"(select distinct grubu deger from stok
                        where aktif_pasif='A' and grubu<>'' and grubu like :d_on escape '|'
                        order by grubu)"_s,
                                   {},
                                   {},
                                   {}}));
    routes.pages.insert(u"arac_listesi.aspx"_s,
                        pick_list({u"Araç Marka Listesi"_s,
                                   uR"(select distinct arac_marka deger from tb_kart_memory_stok
                        where arac_marka<>'' and arac_marka like :d_on escape '|'
                        order by arac_marka)"_s,
                                   {},
                                   {},
                                   {}}));
    routes.pages.insert(u"arac_model_istesi.aspx"_s,
                        pick_list({u"Araç Model Listesi"_s,
                                   uR"(select distinct arac_model deger from tb_kart_memory_stok
                        where arac_marka=:d_arg1 and arac_model<>''
                          and arac_model like :d_on escape '|'
                        order by arac_model)"_s,
                                   {},
                                   u"marka"_s,
                                   {}}));
    routes.pages.insert(u"alt_urun_grup_listesi_a.aspx"_s,
                        pick_list({u"Alt Ürün Grubu Listesi"_s,
                                   uR"(select distinct ozel1 deger from vw_stok_arac_listesi
                        where grubu=:d_arg1 and ozel1<>'' and ozel1 like :d_on escape '|'
                        order by ozel1)"_s,
                                   uR"(select distinct urun_adi deger from tb_kart_memory_stok
                        where grubu=:d_arg1 and aktif_pasif='A' and urun_adi like :d_on escape '|'
                        order by urun_adi)"_s,
                                   u"grubu"_s,
                                   {}}));
    routes.pages.insert(u"alt_urun_grup_listesi_b.aspx"_s,
                        pick_list({u"Alt Ürün Grubu Listesi"_s,
                                   uR"(select distinct ozel2 deger from vw_stok_arac_listesi
                        where grubu=:d_arg1 and ozel1=:d_arg2 and ozel2<>''
                          and ozel2 like :d_on escape '|'
                        order by ozel2)"_s,
                                   uR"(select distinct tedarikci deger from tb_kart_memory_stok
                        where grubu=:d_arg1 and urun_adi=:d_arg2 and aktif_pasif='A'
                          and tedarikci like :d_on escape '|'
                        order by tedarikci)"_s,
                                   u"grubu"_s, u"ozel1"_s}));
}

}  // namespace kora::site
