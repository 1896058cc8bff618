// SPDX-License-Identifier: MIT
// A salesperson's own reports. Each covers the dealers he may act for, by the same rule the
// server applies to his sessions; the address carries his own code, made by himself.
#include <QDate>
#include <QLocale>

#include "platform/query.h"
#include "site/access.h"
#include "site/account_book.h"
#include "site/html.h"
#include "site/page_parts.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Rows of `alias` (a table with cari_artis) that belong to a dealer of :d_veren.
QString his(const QString& alias) {
    // The alias is pasted into the SQL text as it stands, so it must name a table of the calling
    // query that has cari_artis. The fragment brings in :d_veren, so every query built with it
    // binds d_veren to the salesperson's code.
    return u"fn_site_cari_yetkisi(:d_veren, "_s + alias + u".cari_artis)=1"_s;
}

// Every report opens with the same fact line, the salesperson's code and name joined by " - ", so
// each page shows whose dealers it covers.
HtmlPage report(const Salesperson& p, const QString& title) {
    HtmlPage page(title);
    page.fact(u"Plasiyer:"_s, p.kodu + u" - "_s + p.adi);
    return page;
}

// The order detail address carries the salesperson's code and the order number together as one
// value from access.encode, made fit for a query string by url_value. The link text is the bare
// order number.
QString order_link(const Access& access, const Salesperson& p, const QVariant& artis) {
    return link(u"/siparis_detayi.aspx?kod="_s + url_value(access.encode(p.kodu, artis.toString())),
                artis.toString());
}

Reply who_bought(PageContext& c) {
    // The raw code is kept, not just the resolved salesperson, because the form below sends it
    // back in a hidden field. Each new stock query therefore stays on the same salesperson.
    const QString code = c.required(u"kod"_s);
    const Salesperson p = c.access().salesperson(code);
    const QString stock = c.param(u"stok"_s).trimmed();
    HtmlPage page = report(p, u"Bu Stoğu En Son Kimler Almış"_s);
    // The form submits by GET to this same page, so the stock code arrives again as the "stok"
    // parameter.
    page.raw(
        u"<form method=\"get\" action=\"/bu_stogu_kimler_almis.aspx\">"
        u"<input type=\"hidden\" name=\"kod\" value=\""_s +
        esc(code) + u"\">Stok Kodu: <input type=\"text\" name=\"stok\" value=\""_s + esc(stock) +
        u"\"> <input type=\"submit\" value=\"Sorgula\"></form>\n"_s);
    // With no stock code the page shows only the form and runs no query.
    if (stock.isEmpty())
        return page.reply();
    // Gives one row per dealer: the latest order date and the summed quantity of that stock over
    // orders with no 'İptal' status. max(unvani) picks a single title when a dealer's orders carry
    // different ones. The newest buyers come first, at most 50.
    Query q(c.db(),
            uR"(select s.cari_kodu, max(s.unvani) unvani, max(s.tarih) son_tarih,
                               sum(l.miktar) miktar
                          from siparis s join siparis_detay l on l.siparis_artis = s.artis
                         where l.stok_kodu=:d_stok and )"_s +
                his(u"s"_s) +
                uR"(
                           and not exists (select 1 from siparis_durumlari d
                                            where d.siparis_artis = s.artis and d.durum='İptal')
                         group by s.cari_kodu order by son_tarih desc limit 50)"_s);
    // d_stok is the trimmed input; d_veren feeds the condition added by his().
    q.bind(u"d_stok"_s, stock).bind(u"d_veren"_s, p.kodu).open();
    page.fact(u"Stok Kodu:"_s, stock);
    Table t({{u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Son Alım"_s, Align::Center},
             {u"Toplam Miktar"_s, Align::Right}});
    while (q.next()) {
        t.add({esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)),
               esc(day(q.value(u"son_tarih"_s))), esc(quantity(q.value(u"miktar"_s)))});
    }
    page.table(t);
    return page.reply();
}

Reply customer_baskets(PageContext& c) {
    // The basket lines in siparis_listesi are joined to cari, leaving out cari rows whose
    // plasiyermi is 'E'. Rows come grouped by dealer, oldest addition first.
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Müşteri Sepetimdekiler"_s);
    Query q(c.db(),
            uR"(select c.cari_kodu, c.unvani, b.stok_kodu, b.miktar, b.kayit_zamani
                          from siparis_listesi b
                          join cari c on c.cari_kodu = b.cari_kodu and c.plasiyermi<>'E'
                         where fn_site_cari_yetkisi(:d_veren, c.artis)=1
                         order by c.cari_kodu, b.kayit_zamani)"_s);
    q.bind(u"d_veren"_s, p.kodu);
    Table t({{u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Stok Kodu"_s},
             {u"Miktar"_s, Align::Right},
             {u"Eklenme"_s, Align::Center}});
    // When open_optional reports false, no rows are read and the page still shows the table with
    // its headers and no lines.
    if (open_optional(q)) {
        while (q.next()) {
            t.add({esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)),
                   esc(q.text(u"stok_kodu"_s)), esc(quantity(q.value(u"miktar"_s))),
                   esc(day(q.value(u"kayit_zamani"_s)))});
        }
    }
    page.table(t);
    return page.reply();
}

Reply unshipped_today(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Bugün Sevkedilemeyenler"_s);
    // Lists order lines dated today or later, not cancelled, that still have something left to
    // ship. For example, 10 ordered and 4 shipped shows Kalan 6. A fully shipped line is left out.
    Query q(c.db(),
            uR"(select s.artis, s.cari_kodu, s.unvani, l.stok_kodu, l.urun_adi,
                               l.miktar - l.sevk_miktari kalan, s.durum
                          from vw_siparis_son_durum s
                          join siparis_detay l on l.siparis_artis = s.artis
                         where s.tarih >= curdate() and s.durum<>'İptal'
                           and l.miktar > l.sevk_miktari and )"_s +
                his(u"s"_s) + u" order by s.cari_kodu, s.artis, l.artis"_s);
    q.bind(u"d_veren"_s, p.kodu).open();
    Table t({{u"Sipariş No"_s, Align::Right},
             {u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Stok Kodu"_s},
             {u"Ürün Adı"_s},
             {u"Kalan"_s, Align::Right},
             {u"Durum"_s}});
    while (q.next()) {
        t.add({order_link(c.access(), p, q.value(u"artis"_s)), esc(q.text(u"cari_kodu"_s)),
               esc(q.text(u"unvani"_s)), esc(q.text(u"stok_kodu"_s)), esc(q.text(u"urun_adi"_s)),
               esc(quantity(q.value(u"kalan"_s))), esc(q.text(u"durum"_s))});
    }
    page.table(t);
    return page.reply();
}

// Orders of his dealers since `days` ago (0: today only).
Table orders(PageContext& c, const Salesperson& p, int days) {
    // The lower date bound is curdate() minus :d_gun days. With days 0 it is today, so only
    // today's orders show. With 60 it is 60 days back, counted on the database's clock.
    Query q(c.db(),
            uR"(select s.artis, s.tarih, s.cari_kodu, s.unvani, s.yekun, s.durum
                          from vw_siparis_son_durum s
                         where s.tarih >= curdate() - interval :d_gun day and )"_s +
                his(u"s"_s) + u" order by s.tarih desc, s.artis desc"_s);
    q.bind(u"d_gun"_s, days).bind(u"d_veren"_s, p.kodu).open();
    Table t({{u"Sipariş No"_s, Align::Right},
             {u"Tarih"_s, Align::Center},
             {u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Tutar (KDV Dahil)"_s, Align::Right},
             {u"Durum"_s}});
    // The amounts are summed as integer cents (qint64) so the total stays exact.
    qint64 total = 0;
    while (q.next()) {
        // Cancelled orders are still listed, but only other orders add to the total, as the footer
        // label says.
        if (q.text(u"durum"_s) != u"İptal")
            total += cents(q.value(u"yekun"_s));
        t.add({order_link(c.access(), p, q.value(u"artis"_s)), esc(day(q.value(u"tarih"_s))),
               esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)),
               esc(money(q.value(u"yekun"_s))), esc(q.text(u"durum"_s))});
    }
    // Footer cells line up with the six columns: the label sits under Ünvan and the sum under the
    // amount.
    t.add_footer({QString(), QString(), QString(), u"Toplam (iptaller hariç)"_s, esc(money(total)),
                  QString()});
    return t;
}

Reply order_details(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Sipariş Detayları"_s);
    page.paragraph(u"Son 60 günün siparişleri; ayrıntı için sipariş numarasına tıklayınız."_s);
    // This page shows the last 60 days.
    page.table(orders(c, p, 60));
    return page.reply();
}

Reply daily_sales(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Günlük Satış Raporu"_s);
    // The date shown comes from the server's clock. The rows come from the database's curdate(),
    // which is a separate clock.
    page.fact(u"Tarih:"_s, day(QDate::currentDate()));
    page.table(orders(c, p, 0));
    return page.reply();
}

Reply general_orders(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Genel Sipariş Raporu"_s);
    // Groups 90 days of orders per dealer. adet counts every order, including cancelled ones.
    // toplam sums only non-cancelled totals. bekleyen counts orders in 'Onay Bekliyor'. The
    // biggest totals come first, with the dealer code breaking ties.
    Query q(c.db(),
            uR"(select s.cari_kodu, max(s.unvani) unvani, count(*) adet,
                               sum(case when s.durum<>'İptal' then s.yekun else 0 end) toplam,
                               sum(case when s.durum='Onay Bekliyor' then 1 else 0 end) bekleyen,
                               max(s.tarih) son_tarih
                          from vw_siparis_son_durum s
                         where s.tarih >= curdate() - interval 90 day and )"_s +
                his(u"s"_s) + u" group by s.cari_kodu order by toplam desc, s.cari_kodu"_s);
    q.bind(u"d_veren"_s, p.kodu).open();
    page.paragraph(u"Son 90 günün siparişleri, cari bazında."_s);
    Table t({{u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Sipariş"_s, Align::Right},
             {u"Onay Bekleyen"_s, Align::Right},
             {u"Toplam"_s, Align::Right},
             {u"Son Sipariş"_s, Align::Center}});
    qint64 total = 0;
    while (q.next()) {
        // The footer is the sum of the per-dealer totals, so cancelled orders stay out of it as
        // well.
        total += cents(q.value(u"toplam"_s));
        t.add({esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)), esc(q.text(u"adet"_s)),
               esc(q.text(u"bekleyen"_s)), esc(money(q.value(u"toplam"_s))),
               esc(day(q.value(u"son_tarih"_s)))});
    }
    t.add_footer({QString(), QString(), QString(), u"Toplam"_s, esc(money(total)), QString()});
    page.table(t);
    return page.reply();
}

// Holds one dealer and its account lines in the date order his_accounts reads them.
struct DealerAccount {
    QString cari_kodu;
    QString unvani;
    QList<Movement> movements;
};

// Every account line of his dealers, grouped by dealer.
QList<DealerAccount> his_accounts(PageContext& c, const Salesperson& p) {
    // The rows are ordered by cari_kodu first, so all lines of one dealer come together. The inner
    // join leaves out dealers with no account lines.
    Query q(c.db(),
            uR"(select c.cari_kodu, c.unvani, h.tarih, h.vade, h.evrak_turu, h.evrak_no,
                               h.aciklama, h.borc, h.alacak
                          from cari c join cari_hareketleri h on h.cari_artis = c.artis
                         where c.plasiyermi<>'E' and fn_site_cari_yetkisi(:d_veren, c.artis)=1
                         order by c.cari_kodu, h.tarih, h.artis)"_s);
    q.bind(u"d_veren"_s, p.kodu).open();
    QList<DealerAccount> out;
    while (q.next()) {
        // A new dealer entry starts whenever the code differs from the last one. This relies on
        // the ORDER BY above; without it the same dealer could appear in several entries.
        if (out.isEmpty() || out.last().cari_kodu != q.text(u"cari_kodu"_s))
            out.append({q.text(u"cari_kodu"_s), q.text(u"unvani"_s), {}});
        out.last().movements.append({q.value(u"tarih"_s).toDate(), q.value(u"vade"_s).toDate(),
                                     q.text(u"evrak_turu"_s), q.text(u"evrak_no"_s),
                                     q.text(u"aciklama"_s), cents(q.value(u"borc"_s)),
                                     cents(q.value(u"alacak"_s))});
    }
    return out;
}

Reply debts(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Müşteri Borç Listesi"_s);
    struct Row {
        QString kodu;
        QString unvani;
        qint64 balance;
        qint64 overdue;
    };
    QList<Row> rows;
    const QDate today = QDate::currentDate();
    for (const DealerAccount& a : his_accounts(c, p)) {
        const Aging aging = age_account(a.movements, today);
        // The balance is the aging total less the advance, and only positive balances are listed.
        // The overdue amount is everything outside the first bucket. For example, total 1000,
        // advance 200 and first bucket 300 give balance 800 and overdue 700.
        const qint64 balance = aging.total() - aging.advance;
        if (balance > 0)
            rows.append({a.cari_kodu, a.unvani, balance, aging.total() - aging.buckets[0]});
    }
    // Largest balance first. std::sort is not stable, so dealers with equal balances may come in
    // any order.
    std::sort(rows.begin(), rows.end(),
              [](const Row& x, const Row& y) { return x.balance > y.balance; });
    Table t({{u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Bakiye"_s, Align::Right},
             {u"Vadesi Geçen"_s, Align::Right}});
    qint64 total = 0;
    for (const Row& r : rows) {
        total += r.balance;
        // Rows with any overdue amount get the class "gecikmis" so they stand out.
        t.add({esc(r.kodu), esc(r.unvani), esc(money(r.balance)), esc(money(r.overdue))},
              r.overdue > 0 ? u"gecikmis"_s : QString());
    }
    // Only balances are totalled; the overdue column of the footer is blank.
    t.add_footer({QString(), u"Toplam"_s, esc(money(total)), QString()});
    page.table(t);
    return page.reply();
}

Reply aging(PageContext& c) {
    // This report reads the salesperson's code from "pls", not from "kod" as the other reports do.
    const Salesperson p = c.access().salesperson(c.required(u"pls"_s));
    HtmlPage page = report(p, u"Evrak Yaşlandırma Raporu"_s);
    // The columns are the code, the title, one column per bucket and a total, so each row below
    // must add its cells in that same order.
    QList<Column> columns{{u"Cari Kodu"_s}, {u"Ünvan"_s}};
    for (int b = 0; b < Aging::bucket_count; ++b)
        columns.append({bucket_caption(b), Align::Right});
    columns.append({u"Toplam"_s, Align::Right});
    Table t(columns);
    // The {} initialiser starts every bucket sum at zero.
    std::array<qint64, Aging::bucket_count> sums{};
    const QDate today = QDate::currentDate();
    for (const DealerAccount& a : his_accounts(c, p)) {
        const Aging aging = age_account(a.movements, today);
        // Dealers whose aging total is zero get no row and add nothing to the sums.
        if (aging.total() == 0)
            continue;
        QStringList cells{esc(a.cari_kodu), esc(a.unvani)};
        for (size_t b = 0; b < sums.size(); ++b) {
            sums[b] += aging.buckets[b];
            cells.append(esc(money(aging.buckets[b])));
        }
        cells.append(esc(money(aging.total())));
        t.add(cells);
    }
    QStringList footer{QString(), u"Toplam"_s};
    qint64 total = 0;
    for (qint64 s : sums) {
        total += s;
        footer.append(esc(money(s)));
    }
    footer.append(esc(money(total)));
    t.add_footer(footer);
    page.table(t);
    return page.reply();
}

Reply collections(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Tahsilat Raporu"_s);
    // Lists credit lines of the four document types named in the query over the last 90 days,
    // newest first. Lines with a zero credit are excluded.
    Query q(c.db(),
            uR"(select h.tarih, c.cari_kodu, c.unvani, h.evrak_turu, h.evrak_no, h.alacak
                          from cari_hareketleri h join cari c on c.artis = h.cari_artis
                         where h.alacak > 0 and h.evrak_turu in ('Tahsilat', 'Çek', 'Senet', 'Sanal Pos')
                           and h.tarih >= curdate() - interval 90 day
                           and fn_site_cari_yetkisi(:d_veren, c.artis)=1
                         order by h.tarih desc, h.artis desc)"_s);
    q.bind(u"d_veren"_s, p.kodu).open();
    page.paragraph(u"Son 90 günün tahsilatları."_s);
    Table t({{u"Tarih"_s, Align::Center},
             {u"Cari Kodu"_s},
             {u"Ünvan"_s},
             {u"Tür"_s},
             {u"Evrak No"_s},
             {u"Tutar"_s, Align::Right}});
    qint64 total = 0;
    while (q.next()) {
        total += cents(q.value(u"alacak"_s));
        t.add({esc(day(q.value(u"tarih"_s))), esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)),
               esc(q.text(u"evrak_turu"_s)), esc(q.text(u"evrak_no"_s)),
               esc(money(q.value(u"alacak"_s)))});
    }
    t.add_footer({QString(), QString(), QString(), QString(), u"Toplam"_s, esc(money(total))});
    page.table(t);
    return page.reply();
}

Reply sales_target(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    // The year comes from the server's clock. It picks both the target rows and the months that
    // are matched against order dates.
    const int year = QDate::currentDate().year();
    HtmlPage page = report(p, u"Satış Hedefi"_s);
    page.fact(u"Yıl:"_s, QString::number(year));
    // There is one row per month that has a target row for him in that year; months without one do
    // not show. The realised amount is a per-month subquery over his dealers' non-cancelled
    // orders, with coalesce giving 0 for a month with no orders.
    Query q(c.db(),
            uR"(select h.ay, h.hedef_tutar,
                               (select coalesce(sum(s.yekun), 0) from vw_siparis_son_durum s
                                 where year(s.tarih)=h.yil and month(s.tarih)=h.ay
                                   and s.durum<>'İptal' and )"_s +
                his(u"s"_s) +
                uR"() gerceklesen
                          from plasiyer_hedefleri h
                         where h.plasiyer_kodu=:d_veren and h.yil=:d_yil order by h.ay)"_s);
    q.bind(u"d_veren"_s, p.kodu).bind(u"d_yil"_s, year).open();
    // The Turkish locale gives the month names and the decimal comma in the percentages.
    const QLocale tr(QLocale::Turkish);
    Table t({{u"Ay"_s},
             {u"Hedef"_s, Align::Right},
             {u"Gerçekleşen"_s, Align::Right},
             {u"Gerçekleşme %"_s, Align::Right}});
    qint64 target = 0;
    qint64 done = 0;
    while (q.next()) {
        const qint64 h = cents(q.value(u"hedef_tutar"_s));
        const qint64 g = cents(q.value(u"gerceklesen"_s));
        target += h;
        done += g;
        // The percentage is g*100/h with one decimal. For example, target 200000 cents and
        // realised 150000 give 75,0. A zero target leaves the cell empty rather than dividing by
        // zero.
        t.add({esc(tr.standaloneMonthName(q.integer(u"ay"_s))), esc(money(h)), esc(money(g)),
               h ? esc(tr.toString(static_cast<double>(g) * 100.0 / static_cast<double>(h), 'f', 1))
                 : QString()});
    }
    // The yearly percentage is worked out from the summed cents, not by averaging the monthly
    // percentages.
    t.add_footer(
        {u"Yıl Toplamı"_s, esc(money(target)), esc(money(done)),
         target ? esc(tr.toString(static_cast<double>(done) * 100.0 / static_cast<double>(target),
                                  'f', 1))
                : QString()});
    page.table(t);
    return page.reply();
}

Reply dealers_to_install(PageContext& c) {
    const Salesperson p = c.access().salesperson(c.required(u"kod"_s));
    HtmlPage page = report(p, u"Müşteri Sistem Yükleme Listesi"_s);
    page.paragraph(u"Henüz programdan sipariş vermemiş aktif müşterileriniz:"_s);
    // Lists dealers not marked passive ('P') that have no row at all in siparis, whatever its
    // status.
    Query q(c.db(),
            uR"(select c.cari_kodu, c.unvani, c.il, c.ilce, c.tel1, c.yetkili
                          from cari c
                         where c.plasiyermi<>'E' and c.aktif_pasif<>'P'
                           and fn_site_cari_yetkisi(:d_veren, c.artis)=1
                           and not exists (select 1 from siparis s where s.cari_artis = c.artis)
                         order by c.cari_kodu)"_s);
    q.bind(u"d_veren"_s, p.kodu).open();
    Table t({{u"Cari Kodu"_s}, {u"Ünvan"_s}, {u"İl / İlçe"_s}, {u"Telefon"_s}, {u"Yetkili"_s}});
    while (q.next()) {
        t.add({esc(q.text(u"cari_kodu"_s)), esc(q.text(u"unvani"_s)),
               esc(q.text(u"il"_s) + u" / "_s + q.text(u"ilce"_s)), esc(q.text(u"tel1"_s)),
               esc(q.text(u"yetkili"_s))});
    }
    page.table(t);
    return page.reply();
}

}  // namespace

// Each address maps to its report. The aging report at cari_hesap_yaslandirma.aspx expects "pls"
// instead of "kod".
void add_salesperson_pages(Routes& routes) {
    routes.pages.insert(u"bu_stogu_kimler_almis.aspx"_s, who_bought);
    routes.pages.insert(u"musteri_sepetimdekiler.aspx"_s, customer_baskets);
    routes.pages.insert(u"bugun_sevk_edilemeyenler.aspx"_s, unshipped_today);
    routes.pages.insert(u"siparis_durum_detayi_plasiyer.aspx"_s, order_details);
    routes.pages.insert(u"musteri_borc_listesi.aspx"_s, debts);
    routes.pages.insert(u"cari_hesap_yaslandirma.aspx"_s, aging);
    routes.pages.insert(u"tahsilat_raporu.aspx"_s, collections);
    routes.pages.insert(u"satis_hedefi.aspx"_s, sales_target);
    routes.pages.insert(u"gunluk_satis_raporu.aspx"_s, daily_sales);
    routes.pages.insert(u"genel_siparis_raporu.aspx"_s, general_orders);
    routes.pages.insert(u"sistem_yuklenecek_musteriler.aspx"_s, dealers_to_install);
}

}  // namespace kora::site
