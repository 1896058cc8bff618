// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

namespace kora {

class Connection;
struct UserContext;
struct OfferNotice;

// What the client shows and sends for an order from an offer notice. The server prices the
// order again from the notice it keeps and stores its own amounts; these are only what the
// dealer sees while he decides.
struct SpecialOrderAmounts {
    double tutar = 0;  // price x quantity
    double kdv = 0;    // VAT amount
    double yekun = 0;  // tutar + kdv
};

SpecialOrderAmounts special_order_amounts(double ozel_fiyat, int miktar, double kdv_orani);

// The order header an offer notice writes, exactly as it is sent.
QString special_order_insert_sql();

// Writes the order for `miktar` pieces of the notice's product for the context's dealer and
// returns the order number the server assigned (0 when it reported none). Database errors
// (a refused order among them) propagate.
int send_special_order(Connection& connection, const UserContext& context,
                       const OfferNotice& notice, int miktar, const QDateTime& tarih);

// The notice the poller shows after an order: "<number> Nolu Sipariş Gönderildi !".
QString order_sent_text(int order_number);

}  // namespace kora
