// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kora {

struct UserContext;

// Reads a field of one result row by its column name.
using RowField = std::function<QVariant(const QString& field)>;
// The server's web code of a value (fn_web_cari_kod_sifrele; empty when it answers no row).
using WebCoder = std::function<QString(const QString& value)>;

// The tabs of the result page control, in their order.
enum class DetailTab {
    StokListesi,
    EsdegerUrunler,
    OemNumaralari,
    RakipKodlar,
    EskiNumaralari,
    KullanildigiAraclar,
    Ozellikleri,
    StokParcalari,
    TeknikBilgiler,
    BilgiPaylasimi,
    OncekiAlimlariniz,
};

QString detail_tab_caption(DetailTab tab);

// The flag column that offers a tab ("E" shows it); empty for the tabs always offered.
QString detail_tab_flag(DetailTab tab);

// Whether the tab is offered for the focused row: its flag equals "E" exactly.
bool detail_tab_offered(DetailTab tab, const RowField& row);

// The report page a tab opens for the row: web_base_url + page and query, every value
// through the server's web code. Nothing for the two tabs that are not report pages.
std::optional<QString> detail_tab_address(DetailTab tab, const RowField& row,
                                          const UserContext& context, const WebCoder& code);

// The query tail of the equivalents call: the item's equivalence group, or the item alone
// when it has none.
QString equivalents_query_tail(qlonglong grup_id, qlonglong artis);

// Background of a stock quantity cell: dark blue at 1 or more, red otherwise (no value
// included). The text is white on both.
QColor stock_state_colour(const QVariant& value);

// The hint of "Kampanya Fiyatı": the campaign price in lira followed by " TL"; none when the
// text would be "0 TL".
std::optional<QString> campaign_price_hint(const QVariant& kora_kmp_fiyat_tl);

}  // namespace kora
