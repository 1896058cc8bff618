// SPDX-License-Identifier: MIT
// A dealer's account: statements, balance, payment analysis, reconciliation, cheques, card
// payments, bank accounts and the dealer's own information pages.
#include <QDate>

#include "platform/query.h"
#include "site/access.h"
#include "site/account_book.h"
#include "site/html.h"
#include "site/page_parts.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// A balance with the side it is on: (B) the dealer owes, (A) he has paid in advance.
QString balance(qint64 c) {
    // The sign picks the side marker and the amount is shown without sign. For example, -12550
    // kuruş shows as money(12550) with " (A)", and zero shows with no marker.
    if (c == 0)
        return money(0);
    return money(c < 0 ? -c : c) + (c > 0 ? u" (B)"_s : u" (A)"_s);
}

// Each row's Bakiye is the running debit minus credit up to that row, so the footer's Bakiye
// equals the last row's. With `until` set, the first movement dated after it ends the walk; this
// break assumes the movements come in ascending date order.
Table statement(const QList<Movement>& movements, const QDate& until = {}) {
    Table t({{u"Tarih"_s, Align::Center},
             {u"Evrak Türü"_s},
             {u"Evrak No"_s},
             {u"Açıklama"_s},
             {u"Vade"_s, Align::Center},
             {u"Borç"_s, Align::Right},
             {u"Alacak"_s, Align::Right},
             {u"Bakiye"_s, Align::Right}});
    // Totals are kept in kuruş, so the running balance stays exact over a long statement.
    qint64 borc = 0;
    qint64 alacak = 0;
    for (const Movement& m : movements) {
        if (until.isValid() && m.tarih > until)
            break;
        borc += m.borc;
        alacak += m.alacak;
        // A zero debit or credit leaves its cell blank rather than showing an amount of zero.
        t.add({esc(day(m.tarih)), esc(m.evrak_turu), esc(m.evrak_no), esc(m.aciklama),
               esc(day(m.vade)), m.borc ? esc(money(m.borc)) : QString(),
               m.alacak ? esc(money(m.alacak)) : QString(), esc(balance(borc - alacak))});
    }
    t.add_footer({QString(), QString(), QString(), u"Toplam"_s, QString(), esc(money(borc)),
                  esc(money(alacak)), esc(balance(borc - alacak))});
    return t;
}

// Net balance over all movements. It is positive when the dealer owes, the same convention that
// balance() turns into (B) or (A).
qint64 balance_of(const QList<Movement>& movements) {
    qint64 b = 0;
    for (const Movement& m : movements)
        b += m.borc - m.alacak;
    return b;
}

// The dealer is looked up from the "cari" value as a PaketCariId. A missing or empty value gives a
// 400 from required().
Reply account_statement(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    HtmlPage page(u"Cari Hesap Ekstresi"_s);
    dealer_facts(page, d);
    page.table(statement(account_movements(c.db(), d.artis)));
    return page.reply();
}

Reply account_extra(PageContext& c) {
    // Uses param, not required, so an absent "kod" reaches dealer_of_site_code as an empty string
    // and Access decides the outcome.
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    // One read of the movements feeds both the monthly summary and the full statement below.
    const QList<Movement> movements = account_movements(c.db(), d.artis);
    HtmlPage page(u"Cari Hesap - Extra"_s);
    dealer_facts(page, d);
    page.heading(u"Aylık Özet"_s);
    Table months({{u"Ay"_s, Align::Center},
                  {u"Borç"_s, Align::Right},
                  {u"Alacak"_s, Align::Right},
                  {u"Ay Sonu Bakiye"_s, Align::Right}});
    qint64 running = 0;
    // Groups runs of consecutive movements that share year and month; the outer index only
    // advances inside the inner loop. For example, dates 03.01, 28.01 and 02.02 give a January row
    // for two movements and a February row for one. A month that reappears after another month
    // would get a second row.
    for (qsizetype i = 0; i < movements.size();) {
        const QDate first = movements.at(i).tarih;
        qint64 borc = 0;
        qint64 alacak = 0;
        for (; i < movements.size() && movements.at(i).tarih.year() == first.year() &&
               movements.at(i).tarih.month() == first.month();
             ++i) {
            borc += movements.at(i).borc;
            alacak += movements.at(i).alacak;
        }
        // `running` carries across months, so each row's Ay Sonu Bakiye is the cumulative balance
        // at that month's end, not the month's net. For example, January +500 and February -200
        // show 500 and 300.
        running += borc - alacak;
        months.add({esc(first.toString(u"MM.yyyy"_s)), esc(money(borc)), esc(money(alacak)),
                    esc(balance(running))});
    }
    page.table(months);
    page.heading(u"Hareketler"_s);
    page.table(statement(movements));
    return page.reply();
}

Reply current_balance(PageContext& c) {
    // Here the dealer comes from "kod" read as a PaketCariId, not from a site code.
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::PaketCariId);
    const QList<Movement> movements = account_movements(c.db(), d.artis);
    const Aging aging = age_account(movements, QDate::currentDate());
    qint64 overdue = 0;
    // Overdue is the sum of every aging bucket except bucket 0. Bucket 0 is shown on its own as
    // the debt not yet due; the bucket limits come from age_account.
    for (int b = 1; b < Aging::bucket_count; ++b)
        overdue += aging.buckets[static_cast<size_t>(b)];
    // Sums the cheques and notes still held or deposited at a bank. coalesce gives 0 rather than
    // NULL when the dealer has none, so money() always gets a number.
    Query cheques(c.db(),
                  uR"(select coalesce(sum(tutar), 0) toplam from cek_senet
                               where cari_artis=:d_cari_artis and durum in ('Portföyde', 'Bankada'))"_s);
    cheques.bind(u"d_cari_artis"_s, d.artis).open();

    HtmlPage page(u"Güncel Borç Bakiyesi"_s);
    dealer_facts(page, d);
    Table t({{u"Bilgi"_s}, {u"Tutar"_s, Align::Right}});
    t.add({u"Güncel Bakiye"_s, esc(balance(balance_of(movements)))});
    // The "gecikmis" class marks the row only when some debt is overdue.
    t.add({u"Vadesi Geçmiş Borç"_s, esc(money(overdue))}, overdue > 0 ? u"gecikmis"_s : QString());
    t.add({u"Vadesi Gelmemiş Borç"_s, esc(money(aging.buckets[0]))});
    t.add({u"Portföydeki Çek-Senet"_s, esc(money(cheques.value(u"toplam"_s)))});
    page.table(t);
    return page.reply();
}

Reply payment_analysis(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    const QDate today = QDate::currentDate();
    // The aging date is today, so the buckets and delay days change from one day to the next.
    const Aging aging = age_account(account_movements(c.db(), d.artis), today);
    HtmlPage page(u"Ödeme Analizi"_s);
    dealer_facts(page, d);
    page.heading(u"Vade Dağılımı"_s);
    Table buckets({{u"Vade"_s}, {u"Açık Tutar"_s, Align::Right}});
    for (int b = 0; b < Aging::bucket_count; ++b)
        buckets.add({esc(bucket_caption(b)), esc(money(aging.buckets[static_cast<size_t>(b)]))});
    buckets.add_footer({u"Toplam Açık Borç"_s, esc(money(aging.total()))});
    page.table(buckets);
    // The overpayment line appears only when the advance is positive.
    if (aging.advance > 0)
        page.fact(u"Fazla Ödeme:"_s, money(aging.advance));
    page.heading(u"Açık Faturalar"_s);
    Table open({{u"Tarih"_s, Align::Center},
                {u"Evrak No"_s},
                {u"Vade"_s, Align::Center},
                {u"Gecikme (Gün)"_s, Align::Right},
                {u"Açık Tutar"_s, Align::Right}});
    for (const Aging::Open& o : aging.open_items) {
        open.add(
            {esc(day(o.movement.tarih)), esc(o.movement.evrak_no),
             esc(day(o.movement.vade.isValid() ? o.movement.vade : o.movement.tarih)),
             o.days_overdue > 0 ? QString::number(o.days_overdue) : QString(), esc(money(o.open))},
            o.days_overdue > 0 ? u"gecikmis"_s : QString());
    }
    page.table(open);
    return page.reply();
}

// Parses a required integer within the inclusive range [low, high]. Text that is not a number, or
// out of range, gives a 400; for example "ay=13" or "yil=1999" fail.
int number_param(const PageContext& c, const QString& key, int low, int high) {
    bool ok = false;
    const int n = c.required(key).toInt(&ok);
    if (!ok || n < low || n > high)
        throw PageError{400, u"Adresteki değer geçersiz: "_s + key};
    return n;
}

Reply reconciliation(PageContext& c) {
    // This page looks the dealer up by cari kodu, unlike the statement page, which uses
    // PaketCariId.
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::CariKodu);
    const int year = number_param(c, u"yil"_s, 2000, 2100);
    const int month = number_param(c, u"ay"_s, 1, 12);
    // Finds the last day of the month by taking the first day, adding one month and subtracting
    // one day. For year 2024 and month 2 this gives 29.02.2024, and December rolls into the next
    // year correctly.
    const QDate end = QDate(year, month, 1).addMonths(1).addDays(-1);
    const QList<Movement> movements = account_movements(c.db(), d.artis);
    qint64 b = 0;
    // Every movement dated on or before `end` counts, whatever its position, so this balance does
    // not depend on the list order.
    for (const Movement& m : movements) {
        if (m.tarih <= end)
            b += m.borc - m.alacak;
    }
    HtmlPage page(u"Mutabakat"_s);
    dealer_facts(page, d);
    // The wording follows the sign: borç when positive, alacak when negative, kapalı at zero; the
    // amount is always shown without sign.
    page.paragraph(u"%1 tarihi itibarıyla kayıtlarımıza göre cari hesap bakiyeniz %2 TL %3."_s.arg(
        day(end), money(b < 0 ? -b : b),
        b > 0   ? u"borç"_s
        : b < 0 ? u"alacak"_s
                : u"(kapalı)"_s));
    page.paragraph(u"Mutabık değilseniz lütfen müşteri temsilcinizle görüşünüz."_s, u"uyari"_s);
    page.heading(u"Hareketler"_s);
    // The statement is cut at the same end date, so with movements in date order its last Bakiye
    // matches the paragraph above.
    page.table(statement(movements, end));
    return page.reply();
}

Reply cheques(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::PaketCariId);
    // Sorted by due date, then by row id, so cheques sharing a due date keep a stable order.
    Query q(c.db(),
            uR"(select tur, seri_no, banka, sube, kesideci, giris_tarihi, vade, tutar,
                               durum
                          from cek_senet where cari_artis=:d_cari_artis
                         order by vade, artis)"_s);
    q.bind(u"d_cari_artis"_s, d.artis).open();
    HtmlPage page(u"Çek-Senet Listesi"_s);
    dealer_facts(page, d);
    Table t({{u"Tür"_s},
             {u"Seri No"_s},
             {u"Banka"_s},
             {u"Şube"_s},
             {u"Keşideci"_s},
             {u"Giriş"_s, Align::Center},
             {u"Vade"_s, Align::Center},
             {u"Tutar"_s, Align::Right},
             {u"Durum"_s}});
    qint64 total = 0;
    while (q.next()) {
        // The total is added up in kuruş from the exact DECIMAL value, not from the formatted
        // money text.
        total += cents(q.value(u"tutar"_s));
        t.add({esc(q.text(u"tur"_s)), esc(q.text(u"seri_no"_s)), esc(q.text(u"banka"_s)),
               esc(q.text(u"sube"_s)), esc(q.text(u"kesideci"_s)),
               esc(day(q.value(u"giris_tarihi"_s))), esc(day(q.value(u"vade"_s))),
               esc(money(q.value(u"tutar"_s))), esc(q.text(u"durum"_s))},
              q.text(u"durum"_s) == u"Karşılıksız" ? u"gecikmis"_s : QString());
    }
    t.add_footer({QString(), QString(), QString(), QString(), QString(), QString(), u"Toplam"_s,
                  esc(money(total)), QString()});
    page.table(t);
    return page.reply();
}

Reply card_payments(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    HtmlPage page(u"Sanal Pos Raporları"_s);
    dealer_facts(page, d);
    Table t({{u"Tarih"_s, Align::Center},
             {u"İşlem No"_s},
             {u"Açıklama"_s},
             {u"Tutar"_s, Align::Right}});
    // Card payments are the ledger movements of type "Sanal Pos", and the amount shown is their
    // credit side.
    for (const Movement& m : account_movements(c.db(), d.artis)) {
        if (m.evrak_turu == u"Sanal Pos")
            t.add({esc(day(m.tarih)), esc(m.evrak_no), esc(m.aciklama), esc(money(m.alacak))});
    }
    page.table(t);
    return page.reply();
}

Reply bank_accounts(PageContext& c) {
    HtmlPage page(u"Banka Hesap Numaraları"_s);
    // The dealer part is optional. NoDealer is caught so the shared bank list still shows, but a
    // "kod" that is present yet empty throws a 400 from required(), which this catch does not
    // take.
    if (c.has(u"kod"_s)) {
        try {
            const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::Msn);
            dealer_facts(page, d);
            page.paragraph(
                u"Havale ve EFT açıklamasına cari kodunuzu (%1) yazınız."_s.arg(d.cari_kodu),
                u"uyari"_s);
        } catch (const NoDealer&) {
            // No dealer (or one without a mail address): the accounts are the same for all.
        }
    }
    // Sorted by sira, then by row id.
    Query q(c.db(),
            uR"(select banka, sube, sube_kodu, hesap_no, iban, para_birimi
                          from banka_hesaplari order by sira, artis)"_s);
    q.open();
    Table t({{u"Banka"_s},
             {u"Şube"_s},
             {u"Şube Kodu"_s},
             {u"Hesap No"_s},
             {u"IBAN"_s},
             {u"Döviz"_s, Align::Center}});
    while (q.next()) {
        t.add({esc(q.text(u"banka"_s)), esc(q.text(u"sube"_s)), esc(q.text(u"sube_kodu"_s)),
               esc(q.text(u"hesap_no"_s)), esc(q.text(u"iban"_s)), esc(q.text(u"para_birimi"_s))});
    }
    page.paragraph(u"Alıcı: Kora Otomotiv Yedek Parça San. ve Tic. A.Ş."_s);
    page.table(t);
    return page.reply();
}

Reply dealer_information(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::CariKodu);
    Query q(c.db(),
            uR"(select yetkili, il, ilce, adres1, adres2, tel1, gsm1, vergi_dairesi,
                               vergi_no, musteri_grup_kodu1
                          from cari where artis=:d_artis)"_s);
    q.bind(u"d_artis"_s, d.artis).open();
    HtmlPage page(u"Bayi Bilgileri"_s);
    page.fact(u"Cari Kodu:"_s, d.cari_kodu);
    page.fact(u"Ünvan:"_s, d.unvani);
    // Code and title come from the Dealer, so they show even when the cari row yields nothing;
    // is_empty() guards only the extra fields.
    if (!q.is_empty()) {
        page.fact(u"Yetkili:"_s, q.text(u"yetkili"_s));
        page.fact(u"Adres:"_s, q.text(u"adres1"_s) + u" "_s + q.text(u"adres2"_s));
        page.fact(u"Telefon:"_s, q.text(u"tel1"_s) + u"  "_s + q.text(u"gsm1"_s));
        page.fact(u"Vergi:"_s, q.text(u"vergi_dairesi"_s) + u" "_s + q.text(u"vergi_no"_s));
        page.fact(u"Ödeme Grubu:"_s, q.text(u"musteri_grup_kodu1"_s));
    }
    page.fact(u"Satış Temsilcisi:"_s, d.dis_plasiyer_adi);
    return page.reply();
}

Reply contact(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"cari"_s));
    // The salesperson code only chooses whom the page introduces first; it must be genuine.
    const QString salesperson = c.has(u"kod"_s) ? c.access().value(c.param(u"kod"_s)) : QString();
    HtmlPage page(u"İletişim"_s);
    dealer_facts(page, d);
    Table t({{u"Görev"_s}, {u"Ad"_s}, {u"Kod"_s}});
    const QList<QStringList> rows{
        {u"Satış Temsilciniz"_s, esc(d.dis_plasiyer_adi), esc(d.dis_plasiyer_kodu)},
        {u"Müşteri Temsilciniz"_s, esc(d.ic_plasiyer_adi), esc(d.ic_plasiyer_kodu)}};
    // The salesperson the client asked about comes first.
    const bool internal_first = !salesperson.isEmpty() && salesperson == d.ic_plasiyer_kodu;
    t.add(rows.at(internal_first ? 1 : 0));
    t.add(rows.at(internal_first ? 0 : 1));
    page.table(t);
    page.heading(u"Merkez"_s);
    page.paragraph(u"Kora Otomotiv Yedek Parça San. ve Tic. A.Ş. - İkitelli OSB, İstanbul"_s);
    page.paragraph(u"Telefon: 0850 000 00 00 - E-posta: destek@kora.com.tr"_s);
    return page.reply();
}

Reply parameters(PageContext& c) {
    // Both values are decoded codes that carry their issuer. The text of "kod" must parse as an
    // integer row id, and "islem_tipi" chooses between the P and M branches.
    const WebCode kind = c.access().decode(c.required(u"islem_tipi"_s));
    const WebCode id = c.access().decode(c.required(u"kod"_s));
    const QString terminal =
        c.has(u"terminal"_s) ? c.access().value(c.param(u"terminal"_s)) : QString();
    bool ok = false;
    const int artis = id.text.toInt(&ok);
    // Both codes must come from the same user, or one could borrow another's kind.
    if (!ok || kind.issuer != id.issuer)
        throw PageError{403, u"Bu bilgileri görme yetkiniz yok."_s};
    HtmlPage page(u"Parametreler"_s);
    Table t({{u"Parametre"_s}, {u"Değer"_s}});
    if (kind.text == u"P") {
        // The lookup passes the issuer, so the salesperson row is resolved on behalf of whoever
        // made the code.
        const Salesperson p = c.access().salesperson_for(id.issuer, artis);
        Query q(c.db(),
                uR"(select carilerini_gorebilsinmi, tum_carileri_gorebilsinmi,
                                   hizli_arama_aktifmi, sepete_mudahale_edebilsinmi,
                                   resim_isleme_aktifmi, oem_yetki
                              from plasiyer where artis=:d_artis)"_s);
        q.bind(u"d_artis"_s, p.artis).open();
        page.fact(u"Plasiyer:"_s, p.kodu + u" - "_s + p.adi);
        t.add({u"Kendi Carilerini Görebilir"_s, esc(q.text(u"carilerini_gorebilsinmi"_s))});
        t.add({u"Tüm Carileri Görebilir"_s, esc(q.text(u"tum_carileri_gorebilsinmi"_s))});
        t.add({u"Hızlı Arama"_s, esc(q.text(u"hizli_arama_aktifmi"_s))});
        t.add({u"Sepete Müdahale"_s, esc(q.text(u"sepete_mudahale_edebilsinmi"_s))});
        t.add({u"Resim İşleme"_s, esc(q.text(u"resim_isleme_aktifmi"_s))});
        t.add({u"OEM Yetkisi"_s, esc(q.text(u"oem_yetki"_s))});
    } else if (kind.text == u"M") {
        // An id of -1 is turned away as NoDealer before any dealer lookup is made.
        if (artis == -1)
            throw NoDealer{};
        // As in the P branch, the dealer is resolved through the code's issuer.
        const Dealer d = c.access().dealer_for(id.issuer, artis);
        Query q(c.db(),
                uR"(select iskonto, kampanya, musteri_grup_kodu1, ozel_kod5,
                                   tek_sepetmi, ulke_kodu
                              from cari where artis=:d_artis)"_s);
        q.bind(u"d_artis"_s, d.artis).open();
        dealer_facts(page, d);
        t.add({u"İskonto %"_s, esc(q.text(u"iskonto"_s))});
        t.add({u"Kampanya İskontosu %"_s, esc(q.text(u"kampanya"_s))});
        t.add({u"Ödeme Grubu"_s, esc(q.text(u"musteri_grup_kodu1"_s))});
        t.add({u"Bayi Sınıfı"_s, esc(q.text(u"ozel_kod5"_s))});
        t.add({u"Tek Sepet"_s, esc(q.text(u"tek_sepetmi"_s))});
        t.add({u"Ülke"_s, esc(q.text(u"ulke_kodu"_s))});
    } else {
        // Any kind other than P or M gives a 400.
        throw PageError{400, u"Adresteki işlem tipi geçersiz."_s};
    }
    // The terminal row comes after either branch, and only when a terminal code was given and
    // decoded to non-empty text.
    if (!terminal.isEmpty())
        t.add({u"Terminal No"_s, esc(terminal)});
    page.table(t);
    return page.reply();
}

// Shows guidance only: nothing is written to the database, and the terminal number is shown when
// one decodes.
Reply change_password(PageContext& c) {
    const Dealer d = c.access().dealer_of_site_code(c.param(u"kod"_s));
    const QString terminal =
        c.has(u"terminal"_s) ? c.access().value(c.param(u"terminal"_s)) : QString();
    HtmlPage page(u"Şifre Değiştirme"_s);
    dealer_facts(page, d);
    if (!terminal.isEmpty())
        page.fact(u"Terminal No:"_s, terminal);
    page.paragraph(
        u"Her bilgisayarınızın kendi şifresi vardır. Bu bilgisayarın şifresini "
        u"değiştirmek için müşteri temsilcinizden (%1) yeni şifre isteyiniz; "
        u"şifreler büyük harfle yazılır."_s.arg(d.ic_plasiyer_adi),
        u"uyari"_s);
    return page.reply();
}

Reply returns(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"kod"_s), DealerKey::CariKodu);
    HtmlPage page(u"İade"_s);
    dealer_facts(page, d);
    page.paragraph(
        u"İade etmek istediğiniz ürünleri, fatura tarihinden itibaren 15 gün içinde "
        u"orijinal ambalajında ve fatura numarasıyla birlikte gönderiniz."_s);
    page.paragraph(
        u"İade formunu Dosyalar > Diğer sayfasından indirebilirsiniz. Hasarlı ürünlerde "
        u"kargo tutanağı gereklidir."_s);
    page.heading(u"Son İadeleriniz"_s);
    Table t({{u"Tarih"_s, Align::Center},
             {u"Evrak No"_s},
             {u"Açıklama"_s},
             {u"Tutar"_s, Align::Right}});
    // Returns are the ledger movements of type "İade", shown by their credit amount.
    for (const Movement& m : account_movements(c.db(), d.artis)) {
        if (m.evrak_turu == u"İade")
            t.add({esc(day(m.tarih)), esc(m.evrak_no), esc(m.aciklama), esc(money(m.alacak))});
    }
    page.table(t);
    return page.reply();
}

Reply complaints(PageContext& c) {
    const Dealer d = c.access().dealer(c.required(u"cari"_s), DealerKey::CariKodu);
    // Newest first; on the same date, the higher row id comes first.
    Query q(c.db(),
            uR"(select tarih, konu, aciklama, durum, cevap from musteri_sikayetleri
                         where cari_artis=:d_cari_artis order by tarih desc, artis desc)"_s);
    q.bind(u"d_cari_artis"_s, d.artis).open();
    HtmlPage page(u"Müşteri Şikayetleri"_s);
    dealer_facts(page, d);
    Table t(
        {{u"Tarih"_s, Align::Center}, {u"Konu"_s}, {u"Açıklama"_s}, {u"Durum"_s}, {u"Cevap"_s}});
    while (q.next()) {
        t.add({esc(day(q.value(u"tarih"_s))), esc(q.text(u"konu"_s)), esc(q.text(u"aciklama"_s)),
               esc(q.text(u"durum"_s)), esc(q.text(u"cevap"_s))});
    }
    page.table(t);
    page.paragraph(u"Yeni şikayetlerinizi müşteri temsilcinize iletebilirsiniz."_s);
    return page.reply();
}

}  // namespace

// Keys are lower-case paths without a leading '/', as Routes expects. QHash::insert replaces an
// existing entry, so a later registration of the same path takes its place.
void add_account_pages(Routes& routes) {
    routes.pages.insert(u"default.aspx"_s, account_statement);
    routes.pages.insert(u"cari.aspx"_s, account_extra);
    routes.pages.insert(u"guncel_borc_bakiyesi.aspx"_s, current_balance);
    routes.pages.insert(u"odeme_analizi.aspx"_s, payment_analysis);
    routes.pages.insert(u"mutabakat.aspx"_s, reconciliation);
    routes.pages.insert(u"cek.aspx"_s, cheques);
    routes.pages.insert(u"zet_pos_rapor.aspx"_s, card_payments);
    routes.pages.insert(u"bankalar.aspx"_s, bank_accounts);
    routes.pages.insert(u"kora_cari_bilgi.aspx"_s, dealer_information);
    routes.pages.insert(u"iletisim.aspx"_s, contact);
    routes.pages.insert(u"parametreler.aspx"_s, parameters);
    routes.pages.insert(u"sifremi_degistir.aspx"_s, change_password);
    routes.pages.insert(u"iade_anlatim.aspx"_s, returns);
    routes.pages.insert(u"musteri_sikayetleri.aspx"_s, complaints);
}

}  // namespace kora::site
