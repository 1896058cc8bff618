// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/web_code.h"

namespace kora {
class Connection;
}

namespace kora::site {

struct Dealer {
    int artis = 0;
    QString cari_kodu;
    QString unvani;
    QString web_cari_kodu;
    int paket_cari_id = 0;
    QString msn;
    QString dis_plasiyer_kodu;
    QString dis_plasiyer_adi;
    QString ic_plasiyer_kodu;
    QString ic_plasiyer_adi;
    QString aktif_pasif;
    // Whom the site's own links about this dealer are made for: the maker of the code that
    // led here, or the dealer himself for his stored site code.
    QString issuer;
};

struct Salesperson {
    int artis = 0;
    QString kodu;
    QString adi;
};

// Which value of the dealer a code carries; the client encodes several.
enum class DealerKey { Artis, PaketCariId, CariKodu, Msn };

// A code that names no dealer at all: a salesperson who has not picked one yet sends the
// code of "-1" (or of an empty text). Pages answer it with a notice, not with data.
struct NoDealer {};

// Who may see what. A dealer's data is shown only for a code whose maker (the database user
// who asked the server for it) may act for that dealer, by the same rule the server applies
// to its own sessions; a salesperson's reports only for a code he made of his own code.
// Everything a request names reaches SQL as a bound parameter.
class Access {
public:
    Access(Connection& db, QByteArray secret);

    // Throws PageError 400 for an empty, edited or foreign code.
    WebCode decode(const QString& code) const;
    // The text of a code that only carries a value (a stock id, a flag, a workstation).
    QString value(const QString& code) const { return decode(code).text; }
    // A code for the site's own links, made for the same maker as the code that led here.
    QString encode(const QString& issuer, const QString& text) const;

    // Throws PageError 400/403 or NoDealer.
    Dealer dealer(const QString& code, DealerKey key);
    // The dealer of a site code as the dealer row stores it (web_cari_kodu), which the
    // installation made for the dealer; otherwise a code of a dealer code, by the rule above.
    Dealer dealer_of_site_code(const QString& code);
    // The dealer of row `artis` when `issuer` may act for him; throws PageError 403.
    Dealer dealer_for(const QString& issuer, int artis);
    // The salesperson whose own code this is, rights not withdrawn; throws PageError 400/403.
    Salesperson salesperson(const QString& code);
    // The same for a salesperson named by row id, as the parameters page does.
    Salesperson salesperson_for(const QString& issuer, int artis);

private:
    Dealer first_allowed(const QString& issuer, const QString& column, const QVariant& value);

    Connection& m_db;
    QByteArray m_secret;
};

}  // namespace kora::site
