// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "shell/countdown.h"

namespace kora {

// One offer notice as the poller hands it to the notice window: the row of pr_mesaj_kontrolu,
// the prices both as numbers and as the texts shown.
struct OfferNotice : Countdown {
    // 2: a notice without an order offer (only its page is shown).
    int islem_tipi = 0;
    QString web_url;        // the notice page
    QString ses_url;        // its sound or animation
    QString kodu;           // notice code; an order names it
    double ozel_fiyat = 0;  // special unit price
    double kdv = 0;         // VAT rate in per cent
    QString d_stok_kodu;
    QString d_urun_adi;
    QString d_tedarikci;
    QString d_liste_fiyati;
    QString d_size_ozel_fiyat;
};

}  // namespace kora
