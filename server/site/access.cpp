// SPDX-License-Identifier: MIT
#include "site/access.h"

#include "platform/query.h"
#include "site/page.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// One message is used for every refusal, so a 403 does not show which check failed or whether the
// row exists.
const QString refused = u"Bu bilgileri görme yetkiniz yok."_s;

// Reads the columns listed in dealer_columns from the current row; issuer stays empty, and callers
// set it.
Dealer dealer_of(const Query& q) {
    Dealer d;
    d.artis = q.integer(u"artis"_s);
    d.cari_kodu = q.text(u"cari_kodu"_s);
    d.unvani = q.text(u"unvani"_s);
    d.web_cari_kodu = q.text(u"web_cari_kodu"_s);
    d.paket_cari_id = q.integer(u"paket_cari_id"_s);
    d.msn = q.text(u"msn"_s);
    d.dis_plasiyer_kodu = q.text(u"dis_plasiyer_kodu"_s);
    d.dis_plasiyer_adi = q.text(u"dis_plasiyer_adi"_s);
    d.ic_plasiyer_kodu = q.text(u"ic_plasiyer_kodu"_s);
    d.ic_plasiyer_adi = q.text(u"ic_plasiyer_adi"_s);
    d.aktif_pasif = q.text(u"aktif_pasif"_s);
    return d;
}

// This list must name every column that dealer_of reads, because both dealer queries select
// through it.
constexpr auto dealer_columns =
    "artis, cari_kodu, unvani, web_cari_kodu, paket_cari_id, msn, dis_plasiyer_kodu, "
    "dis_plasiyer_adi, ic_plasiyer_kodu, ic_plasiyer_adi, aktif_pasif";

}  // namespace

// Holds a reference to the connection, so an Access must not outlive it; the secret is used both
// to decode and to encode codes.
Access::Access(Connection& db, QByteArray secret) : m_db(db), m_secret(std::move(secret)) {}

// An empty code and an unreadable code both give 400, each with its own message; only decoding
// happens here, not any rights check.
WebCode Access::decode(const QString& code) const {
    if (code.isEmpty())
        throw PageError{400, u"Adreste gerekli bir değer eksik."_s};
    auto decoded = decode_web_code(code, m_secret);
    if (!decoded)
        throw PageError{400, u"Adresteki kod geçersiz."_s};
    return *decoded;
}

QString Access::encode(const QString& issuer, const QString& text) const {
    return encode_web_code({issuer, text}, m_secret);
}

// Candidate rows come in artis order, salesperson rows excluded, and the first one that
// fn_site_cari_yetkisi marks 1 for the issuer wins; rows the issuer may not see are skipped. No
// match and no allowed match both end in the same 403.
Dealer Access::first_allowed(const QString& issuer, const QString& column, const QVariant& value) {
    // `column` is one of the fixed names below, never text from a request.
    Query q(m_db, u"select "_s + QLatin1StringView(dealer_columns) +
                      u", fn_site_cari_yetkisi(:d_veren, artis) yetkili from cari where "_s +
                      column + u"=:d_deger and plasiyermi<>'E' order by artis"_s);
    q.bind(u"d_veren"_s, issuer).bind(u"d_deger"_s, value).open();
    while (q.next()) {
        if (q.integer(u"yetkili"_s) == 1) {
            Dealer d = dealer_of(q);
            d.issuer = issuer;
            return d;
        }
    }
    // Whether the dealer exists is nobody's business who may not see him.
    throw PageError{403, refused};
}

// For example, a code whose text is " 42 " is trimmed to "42" and, with DealerKey::Artis, looked
// up as artis=42. A blank text or "-1" gives NoDealer whatever the key is.
Dealer Access::dealer(const QString& code, DealerKey key) {
    const WebCode c = decode(code);
    const QString text = c.text.trimmed();
    if (text.isEmpty() || text == u"-1")
        throw NoDealer{};
    switch (key) {
        case DealerKey::Artis:
        case DealerKey::PaketCariId: {
            bool ok = false;
            // Text such as "12a" fails toInt and gives 400 before any query runs.
            const int id = text.toInt(&ok);
            if (!ok)
                throw PageError{400, u"Adresteki kod bir cari numarası değil."_s};
            return first_allowed(c.issuer,
                                 key == DealerKey::Artis ? u"artis"_s : u"paket_cari_id"_s, id);
        }
        case DealerKey::CariKodu:
            // binary makes the comparison exact on case and accents; the text is passed as the
            // code carried it.
            return first_allowed(c.issuer, u"binary cari_kodu"_s, c.text);
        case DealerKey::Msn:
            return first_allowed(c.issuer, u"msn"_s, c.text);
    }
    // Reached only for a key value outside the four enumerators.
    throw PageError{400, refused};
}

// A stored site code is accepted without a rights check only when the code string equals the
// web_cari_kodu of the dealer its text names; that dealer then becomes his own issuer. Any other
// code goes through dealer() by dealer code, which does check the maker's rights.
Dealer Access::dealer_of_site_code(const QString& code) {
    // A salesperson who has not picked a dealer has no site code to send.
    if (code.isEmpty())
        throw NoDealer{};
    const WebCode c = decode(code);
    if (c.text.isEmpty())
        throw NoDealer{};
    Query q(m_db, u"select "_s + QLatin1StringView(dealer_columns) +
                      u" from cari where binary cari_kodu=:d_kodu and plasiyermi<>'E'"_s);
    q.bind(u"d_kodu"_s, c.text).open();
    if (!q.is_empty() && q.text(u"web_cari_kodu"_s) == code) {
        Dealer d = dealer_of(q);
        d.issuer = d.cari_kodu;
        return d;
    }
    return dealer(code, DealerKey::CariKodu);
}

Dealer Access::dealer_for(const QString& issuer, int artis) {
    return first_allowed(issuer, u"artis"_s, artis);
}

// The code's text and its maker must both be the same salesperson code, and his rights must not be
// withdrawn; anything else gives 403.
Salesperson Access::salesperson(const QString& code) {
    const WebCode c = decode(code);
    // Only his own reports: the code must be of his own code, made by himself.
    if (c.text.isEmpty() || c.text != c.issuer)
        throw PageError{403, refused};
    Query q(m_db,
            uR"(select artis, plasiyer_kodu, plasiyer_adi from plasiyer
                       where binary plasiyer_kodu=:d_kodu and yetki_iptalmi<>'E')"_s);
    q.bind(u"d_kodu"_s, c.text).open();
    if (q.is_empty())
        throw PageError{403, refused};
    return {q.integer(u"artis"_s), q.text(u"plasiyer_kodu"_s), q.text(u"plasiyer_adi"_s)};
}

// The row id comes from the request, so the row's plasiyer_kodu must equal the issuer; a
// salesperson can only open his own record.
Salesperson Access::salesperson_for(const QString& issuer, int artis) {
    Query q(m_db,
            uR"(select artis, plasiyer_kodu, plasiyer_adi from plasiyer
                       where artis=:d_artis and yetki_iptalmi<>'E')"_s);
    q.bind(u"d_artis"_s, artis).open();
    if (q.is_empty() || q.text(u"plasiyer_kodu"_s) != issuer)
        throw PageError{403, refused};
    return {q.integer(u"artis"_s), q.text(u"plasiyer_kodu"_s), q.text(u"plasiyer_adi"_s)};
}

}  // namespace kora::site
