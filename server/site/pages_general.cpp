// SPDX-License-Identifier: MIT
// Pages about no one: the opening pages of the login, the banner, the ticker, the
// advertisement pages, the downloads and the maker's documents.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include "platform/query.h"
#include "site/html.h"
#include "site/page_parts.h"
#include "site/pictures.h"
#include "site/site_options.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

struct Tip {
    const char16_t* title;
    const char16_t* text;
};

// One opening page per tip; the login shows one of them at random.
constexpr Tip opening_tips[] = {
    {u"Hoş Geldiniz",
     u"Kora bayi sipariş sistemine hoş geldiniz. Giriş kodunuz ve şifrenizle bağlanarak "
     u"fiyatlarınızı, stok durumlarını ve siparişlerinizi izleyebilirsiniz."},
    {u"Hızlı Arama",
     u"Aradığınız ürünü stok kodu, OEM numarası ya da ürün adının bir parçasıyla hızlı arama "
     u"kutusuna yazarak bulabilirsiniz."},
    {u"Sepetiniz Sizi Bekler",
     u"Sepetinize eklediğiniz ürünler siz gönderene kadar sunucuda saklanır; başka bir "
     u"bilgisayardan bağlandığınızda kaldığınız yerden devam edebilirsiniz."},
    {u"Cari Hesabınız",
     u"Cari hesap ekstrenizi, çek-senet listenizi ve ödeme analizinizi Hesabım menüsünden "
     u"her an izleyebilirsiniz."},
    {u"Sipariş Durumları",
     u"Gönderdiğiniz siparişlerin onay ve sevk durumlarını Sepet menüsündeki Onay Bekleyenler "
     u"ve Sevk Edilemeyen Stok Listesi sayfalarından takip edebilirsiniz."},
    {u"Stok Takibi",
     u"Stokta bulamadığınız bir ürünü takibe alın; ürün stoğa girdiğinde program size haber "
     u"versin."},
    {u"Ürün Karşılaştırma",
     u"Arama sonuçlarından seçtiğiniz ürünleri karşılaştırma listenize aktarıp yan yana "
     u"inceleyebilirsiniz."},
    {u"Bize Yazın Bulalım", u"Aradığınızı bulamadıysanız bize yazın; ürünü bulup size dönelim."},
    {u"Günün Fırsatları",
     u"Size özel teklifleri ve kampanyalı ürünleri Fırsat menüsündeki Günün Fırsat Ürünleri "
     u"sayfasında kaçırmayın."},
    {u"Şifre Güvenliği",
     u"Şifrenizi kimseyle paylaşmayınız. Her bilgisayarınızın kendi şifresi vardır; şifrenizi "
     u"Ek İşlemler menüsünden değiştirebilirsiniz."},
    {u"Banka Hesaplarımız",
     u"Havale ve EFT için banka hesap numaralarımız Hesabım menüsündeki Banka Hesap "
     u"Numaraları sayfasındadır. Açıklamaya cari kodunuzu yazmayı unutmayınız."},
    {u"Bağlantı Sorunları",
     u"Program sunucuya bağlanamazsa giriş ekranındaki \"Program Bağlantı Kuramıyorsa Lütfen "
     u"Tıklayınız...\" yazısına tıklayarak sunucu adresini güncelleyebilirsiniz."},
};

// Reads one column from the first row of ayarlar and returns an empty string when the table has no
// row. The column name is pasted into the SQL text, so callers must pass only fixed names. The
// alias deger lets one field name read any column. Unlike the other readers in this file, it calls
// open() rather than open_optional.
QString ayarlar_text(PageContext& c, const QString& column) {
    // `column` is one of this file's fixed names.
    Query q(c.db(), u"select "_s + column + u" deger from ayarlar limit 1"_s);
    q.open();
    return q.is_empty() ? QString() : q.text(u"deger"_s);
}

Reply opening_page(PageContext& c) {
    // The part after acilis/ must be one or two digits followed by .html. For example, "3.html"
    // gives n = 3, which is the fourth tip. "03.html" also gives 3 through toInt. Any other name
    // leaves n at -1.
    static const QRegularExpression name(u"^(\\d{1,2})\\.html$"_s);
    const auto m = name.match(c.rest());
    const int n = m.hasMatch() ? m.captured(1).toInt() : -1;
    // There are twelve tips, so valid numbers run from 0 to 11. "12.html" matches the pattern but
    // fails this bound, so it gets a 404 like a malformed name.
    if (n < 0 || n >= int(std::size(opening_tips)))
        throw PageError{404, u"Aradığınız sayfa bulunamadı."_s};
    const Tip& tip = opening_tips[n];
    HtmlPage page(QString::fromUtf16(tip.title));
    page.paragraph(QString::fromUtf16(tip.text));
    // Shows the server's current date as day number, Turkish month name, year and weekday name, in
    // a paragraph with class bilgi.
    page.paragraph(QLocale(QLocale::Turkish).toString(QDate::currentDate(), u"d MMMM yyyy, dddd"_s),
                   u"bilgi"_s);
    return page.reply();
}

// Exchange rates as the catalogue keeps them, for the banner and the rates page.
Table rate_table(PageContext& c) {
    Table t({{u"Döviz"_s}, {u"Alış"_s, Align::Right}, {u"Satış"_s, Align::Right}});
    // Rows whose buying and selling values are both 1 are left out. The rest are listed in artis
    // order.
    Query q(c.db(),
            u"select para_adi, alis, satis from para_birimleri where satis<>1 or "
            u"alis<>1 order by artis"_s);
    // When open_optional reports false, the table goes back with its header and no rows, so the
    // banner and rates pages still render.
    if (open_optional(q)) {
        while (q.next()) {
            // Decimal points become commas before escaping, so a stored "32.5" shows as "32,5".
            t.add({esc(q.text(u"para_adi"_s)), esc(q.text(u"alis"_s).replace(u'.', u',')),
                   esc(q.text(u"satis"_s).replace(u'.', u','))});
        }
    }
    return t;
}

// Shows the settings message above the rate table. The table's html() is inserted raw inside the
// yan div, so its cells must already be escaped, which rate_table does.
Reply banner(PageContext& c) {
    HtmlPage page(u"Kora Otomotiv Yedek Parça"_s);
    page.paragraph(ayarlar_text(c, u"anasayfa_mesaji"_s));
    page.raw(u"<div class=\"yan\">"_s + rate_table(c).html() + u"</div>"_s);
    return page.reply();
}

// Open offers and active campaigns, for the ticker and the advertisement pages.
QStringList announcements(PageContext& c) {
    QStringList out;
    // Takes up to ten offers, newest start first. Each offer must have no cari_artis, an
    // islem_tipi other than 2, a start that has passed, and either no end or an end still ahead.
    Query offers(c.db(),
                 uR"(select urun_adi, stok_kodu, tedarikci from kora_teklif_mesajlari
                             where cari_artis is null and islem_tipi<>2 and baslangic<=now()
                               and (bitis is null or bitis>=now())
                             order by baslangic desc limit 10)"_s);
    if (open_optional(offers)) {
        while (offers.next()) {
            // Each offer line reads "Fırsat: name (code, supplier)". The lines are not escaped
            // here; ticker and advertisement escape each one.
            out << u"Fırsat: "_s + offers.text(u"urun_adi"_s) + u" ("_s +
                       offers.text(u"stok_kodu"_s) + u", "_s + offers.text(u"tedarikci"_s) + u")"_s;
        }
    }
    Query campaigns(c.db(),
                    uR"(select kampanya_adi, aciklama from kampanyalar
                                where aktifmi='E' order by artis)"_s);
    if (open_optional(campaigns)) {
        while (campaigns.next()) {
            QString line = u"Kampanya: "_s + campaigns.text(u"kampanya_adi"_s);
            // The description is appended after " - " only when it is non-empty, so a campaign
            // without one shows just its name.
            if (!campaigns.text(u"aciklama"_s).isEmpty())
                line += u" - "_s + campaigns.text(u"aciklama"_s);
            out << line;
        }
    }
    return out;
}

Reply ticker(PageContext& c) {
    QStringList parts{ayarlar_text(c, u"anasayfa_mesaji"_s)};
    parts << announcements(c);
    // Removes every empty entry, including the settings message when ayarlar has no row. Qt
    // compares an empty QString equal to a null one.
    parts.removeAll(QString());
    QString items;
    for (const QString& p : parts)
        items += esc(p) + u" &nbsp;&bull;&nbsp; "_s;
    // The page is written by hand rather than through HtmlPage, as one paragraph of class kayan.
    // It links /stil.css, which add_general_pages serves.
    return bytes_reply("text/html; charset=utf-8",
                       (u"<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\">"
                        u"<title>Kayan Yazı</title><link rel=\"stylesheet\" href=\"/stil.css\">"
                        u"</head><body><p class=\"kayan\"><span>"_s +
                        items + u"</span></p></body></html>\n"_s)
                           .toUtf8());
}

Reply advertisement(PageContext& c) {
    HtmlPage page(u"Kampanyalar ve Fırsatlar"_s);
    const QStringList items = announcements(c);
    // With no announcements the notice paragraph is added, and an empty ul element is still
    // written after it.
    if (items.isEmpty())
        page.paragraph(u"Şu anda duyurulan bir kampanya yok."_s);
    QString list = u"<ul>\n"_s;
    for (const QString& i : items)
        list += u"<li>"_s + esc(i) + u"</li>\n"_s;
    page.raw(list + u"</ul>\n"_s);
    return page.reply();
}

Reply rates(PageContext& c) {
    HtmlPage page(u"Merkez Bankası Döviz Kurları"_s);
    page.paragraph(u"Fiyat dönüşümlerinde kullanılan güncel kurlar."_s);
    page.table(rate_table(c));
    return page.reply();
}

Page file_list(const QString& section, const QString& title) {
    // Returns a Page closure that captures section and title by value. Each route therefore lists
    // only the kora_dosyalar rows whose bolum equals its own section, newest date first.
    return [section, title](PageContext& c) {
        HtmlPage page(title);
        Table t({{u"Dosya"_s}, {u"Açıklama"_s}, {u"Tarih"_s, Align::Center}});
        Query q(c.db(),
                uR"(select artis, ad, aciklama, dosya_adi, tarih from kora_dosyalar
                            where bolum=:d_bolum order by tarih desc, artis)"_s);
        q.bind(u"d_bolum"_s, section);
        if (open_optional(q)) {
            while (q.next()) {
                // The link is /dosyalar/<artis>/ followed by dosya_adi passed through url_value.
                // For example, artis 7 gives /dosyalar/7/…, which download checks against both the
                // id and the stored name.
                const QString href = u"/dosyalar/%1/"_s.arg(q.integer(u"artis"_s)) +
                                     url_value(q.text(u"dosya_adi"_s));
                t.add({link(href, q.text(u"ad"_s)), esc(q.text(u"aciklama"_s)),
                       esc(day(q.value(u"tarih"_s)))});
            }
        }
        page.table(t);
        return page.reply();
    };
}

Reply download(PageContext& c) {
    // The remainder must be digits, one slash and a name containing no further slash. Anything
    // else is a 404 before the database is touched.
    static const QRegularExpression name(u"^(\\d+)/([^/]+)$"_s);
    const auto m = name.match(c.rest());
    if (!m.hasMatch())
        throw PageError{404, u"Dosya bulunamadı."_s};
    Query q(c.db(), u"select ad, aciklama, dosya_adi from kora_dosyalar where artis=:d_artis"_s);
    q.bind(u"d_artis"_s, m.captured(1).toInt());
    // Answers 404 when the query fails, when no row has that artis, or when the stored file name
    // differs from the one in the address. A right id with a wrong name is therefore refused.
    if (!open_optional(q) || q.is_empty() || q.text(u"dosya_adi"_s) != m.captured(2))
        throw PageError{404, u"Dosya bulunamadı."_s};
    // The body is not read from disk. draw_document builds it from the row's name and description,
    // and it is sent as an attachment under the stored file name.
    Reply r = bytes_reply("application/pdf", draw_document(q.text(u"ad"_s), q.text(u"aciklama"_s)));
    r.headers.append(
        {"Content-Disposition", "attachment; filename=\"" + q.text(u"dosya_adi"_s).toUtf8() + '"'});
    return r;
}

QString maker_file(const PageContext& c, const QString& name) {
    // Gives an empty path when the maker_docs option is unset, and also when the joined path is
    // missing or is not a regular file, such as a folder. The name itself is not checked here.
    if (c.options().maker_docs.isEmpty())
        return {};
    const QString path = QDir(c.options().maker_docs).filePath(name);
    return QFileInfo(path).isFile() ? path : QString();
}

QString maker_text(const PageContext& c, const QString& name, const QString& fallback) {
    const QString path = maker_file(c, name);
    QFile f(path);
    // Returns the fallback when the file is missing or cannot be opened. Otherwise it reads the
    // contents as UTF-8 and trims them, so a trailing newline in the file does not reach the XML.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return fallback;
    return QString::fromUtf8(f.readAll()).trimmed();
}

// The maker's configuration document: the enciphered server addresses come from files the
// deployer writes with kora-sifrele; the switches may be overridden the same way.
Reply maker_configuration(PageContext& c) {
    const QString dis_ip = maker_text(c, u"dis_ip"_s, {});
    const QString ic_ip = maker_text(c, u"ic_ip"_s, {});
    // Both addresses must be present, or the configuration document is a 404.
    if (dis_ip.isEmpty() || ic_ip.isEmpty())
        throw PageError{404, u"Yapılandırma belgesi yok."_s};
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    // Produces kora/ayarlar/item with five text elements. writeEndDocument closes all three open
    // elements.
    w.writeStartDocument();
    w.writeStartElement(u"kora"_s);
    w.writeStartElement(u"ayarlar"_s);
    w.writeStartElement(u"item"_s);
    w.writeTextElement(u"dis_ip"_s, dis_ip);
    w.writeTextElement(u"ic_ip"_s, ic_ip);
    // When their files are absent, islem_tipi defaults to "0", ip_yenilensinmi to "H" and
    // hat_giderse to "0".
    w.writeTextElement(u"islem_tipi"_s, maker_text(c, u"islem_tipi"_s, u"0"_s));
    w.writeTextElement(u"ip_yenilensinmi"_s, maker_text(c, u"ip_yenilensinmi"_s, u"H"_s));
    w.writeTextElement(u"hat_giderse"_s, maker_text(c, u"hat_giderse"_s, u"0"_s));
    w.writeEndDocument();
    return bytes_reply("text/xml; charset=utf-8", xml);
}

Reply maker_document(PageContext& c) {
    const QString name = c.rest();
    // veri.xml, in any letter case, is generated rather than read from the folder.
    if (name.compare(u"veri.xml"_s, Qt::CaseInsensitive) == 0)
        return maker_configuration(c);
    // Only plain files of the folder itself: no sub-folders, no hidden files, no "..".
    static const QRegularExpression plain(u"^[A-Za-z0-9_][A-Za-z0-9_.-]*$"_s);
    // The first character must be a letter, digit or underscore, and no slash may appear. So
    // "kurulum.inf" passes, while "..", ".gizli" and "a/b" never reach maker_file.
    const QString path = plain.match(name).hasMatch() ? maker_file(c, name) : QString();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw PageError{404, u"Belge bulunamadı."_s};
    return bytes_reply(
        name.endsWith(u".inf"_s) ? "text/plain; charset=utf-8" : "application/octet-stream",
        f.readAll());
}

Page notice_page(const QString& title, const QString& text) {
    // The closure ignores the request and always shows the captured title and text.
    return [title, text](PageContext&) {
        HtmlPage page(title);
        page.paragraph(text);
        return page.reply();
    };
}

Reply offer_page(PageContext& c) {
    // The offer code may contain only letters, digits, underscore and hyphen before .html.
    static const QRegularExpression name(u"^([A-Za-z0-9_-]+)\\.html$"_s);
    const auto m = name.match(c.rest());
    if (!m.hasMatch())
        throw PageError{404, u"Aradığınız sayfa bulunamadı."_s};
    // The notice page shows the product; the special price belongs to the dealer's own
    // window, which has it from the server.
    Query q(c.db(),
            uR"(select urun_adi, stok_kodu, tedarikci from kora_teklif_mesajlari
                        where kodu=:d_kodu)"_s);
    q.bind(u"d_kodu"_s, m.captured(1));
    // An unknown code, or a query that cannot be opened, still gives a normal page with a general
    // message instead of a 404.
    if (!open_optional(q) || q.is_empty()) {
        HtmlPage page(u"Fırsat"_s);
        page.paragraph(u"Size özel fırsatları kaçırmayın."_s);
        return page.reply();
    }
    HtmlPage page(u"Size Özel Fırsat"_s);
    page.heading(q.text(u"urun_adi"_s));
    page.fact(u"Stok Kodu:"_s, q.text(u"stok_kodu"_s));
    page.fact(u"Marka:"_s, q.text(u"tedarikci"_s));
    page.raw(u"<img class=\"resim\" alt=\"\" src=\"/resimler/stok/"_s +
             esc(url_value(q.text(u"stok_kodu"_s))) + u".jpg\">\n"_s);
    return page.reply();
}

Reply home(PageContext&) {
    HtmlPage page(u"Kora Rapor Sitesi"_s);
    page.paragraph(u"Bu sayfalar Kora bayi sipariş programının içinden açılır."_s);
    return page.reply();
}

}  // namespace

void add_general_pages(Routes& routes) {
    // pages maps exact names. Each folders entry maps a prefix, and its handler reads the
    // remainder through c.rest(). The empty name is the site root.
    routes.pages.insert(QString(), home);
    routes.pages.insert(u"stil.css"_s, [](PageContext&) {
        return bytes_reply("text/css; charset=utf-8", stylesheet());
    });
    routes.folders.append({u"acilis/"_s, opening_page});
    routes.pages.insert(u"banner/index.html"_s, banner);
    routes.pages.insert(u"kayanyazi"_s, ticker);
    routes.pages.insert(u"reklam"_s, advertisement);
    // The same advertisement handler answers under three names.
    routes.pages.insert(u"reklamlar/index.html"_s, advertisement);
    routes.pages.insert(u"kampanyalar.html"_s, advertisement);
    routes.pages.insert(u"merkez_bankasi_doviz_kurlari.aspx"_s, rates);
    // The three listings differ only in the bolum value they filter on and in their title.
    routes.pages.insert(u"dosya_arsivi/default.aspx"_s, file_list(u"katalog"_s, u"Kataloglar"_s));
    routes.pages.insert(u"dosya_indir/default.aspx"_s, file_list(u"diger"_s, u"Dosyalar"_s));
    routes.pages.insert(u"plasiyer_download/default.aspx"_s,
                        file_list(u"plasiyer"_s, u"Plasiyer Dosyaları"_s));
    routes.folders.append({u"dosyalar/"_s, download});
    routes.folders.append({u"sirketler/kora/"_s, maker_document});
    routes.folders.append({u"teklifler/"_s, offer_page});

    // Addresses the demo settings row points at.
    routes.pages.insert(u"alt_bilgi.html"_s, notice_page(u"Duyuru"_s,
                                                         u"Siparişleriniz hafta içi 16:00'ya kadar "
                                                         u"verildiğinde aynı gün sevk edilir."_s));
    routes.pages.insert(u"sanal_pos_haber.html"_s,
                        notice_page(u"Sanal Pos"_s,
                                    u"Kredi kartıyla ödemelerinizi Sanal Pos "
                                    u"sayfasından güvenle yapabilirsiniz."_s));
    routes.pages.insert(u"yeni_urunler.html"_s, notice_page(u"Yeni Ürünler"_s,
                                                            u"Yeni ürünlerimizi aramada \"Yeni\" "
                                                            u"işaretiyle görebilirsiniz."_s));
    routes.pages.insert(u"duyurular.html"_s,
                        notice_page(u"Duyurular"_s, u"Şu anda yeni bir duyuru yok."_s));
    routes.pages.insert(u"iletisim.html"_s, notice_page(u"İletişim"_s,
                                                        u"Kora Otomotiv Yedek Parça - Müşteri "
                                                        u"Hizmetleri: 0850 000 00 00"_s));
    routes.pages.insert(u"sozlesme.html"_s,
                        notice_page(u"Satış Sözleşmesi"_s,
                                    u"Siparişleriniz distribütörün genel satış koşullarına "
                                    u"tabidir. Fiyatlar sipariş anındaki cari koşullarınıza "
                                    u"göre sunucu tarafından hesaplanır."_s));
    routes.pages.insert(u"haberler.aspx"_s,
                        notice_page(u"Haberler"_s, u"Şu anda yeni bir haber yok."_s));
    routes.pages.insert(u"resim_yukle.aspx"_s,
                        notice_page(u"Resim Yükleme"_s,
                                    u"Demo sitesine resim yüklenmez; resimler stok koduyla "
                                    u"sunucuda oluşturulur."_s));
}

}  // namespace kora::site
