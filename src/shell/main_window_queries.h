// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kora {

class Connection;

// The statements the main window runs while it is built and first shown. Each runs one
// short-lived query; database errors pass to the caller.

// The settings row the window is built from (first row of ayarlar).
struct MainWindowSettings {
    QString ftp_klasor_adi;  // full address of the bottom strip
    QString dosya_arsivi;    // full address of the "Dosyalar" page
    QString reklamlar;       // relative to the report site
    QString download_link;
    QString sepet_guncelleme;
};
std::optional<MainWindowSettings> read_main_window_settings(Connection& connection);

// html of tb_kart_html_kodlar for `kod`.
std::optional<QString> read_html_code(Connection& connection, const QString& kod);

// The drop-down items of the search criteria, in the server's order.
struct PickLists {
    QStringList product_groups;  // distinct non-empty grubu of active STOK rows
    QStringList vehicle_makes;   // distinct non-empty arac_marka of tb_kart_memory_stok
    QStringList suppliers;       // tedarikciler
};
PickLists read_pick_lists(Connection& connection);

struct ExchangeRate {
    QString para_adi;
    double satis = 0;
};
QList<ExchangeRate> read_exchange_rates(Connection& connection);

// The message the distributor left for the dealer's first screen.
std::optional<QString> read_opening_message(Connection& connection, const QString& cari_kodu);

struct TickerSettings {
    QString kayan_yazi_aktifmi;
    int kayan_yazi_yukseklik = 0;
};
std::optional<TickerSettings> read_ticker_settings(Connection& connection);

// The reconciliation the dealer still has to confirm: how many are pending and the period
// to show. The server answers only for a dealer this session may act for.
struct Reconciliation {
    int miktar = 0;
    int yil = 0;
    int ay = 0;
};
std::optional<Reconciliation> read_reconciliation(Connection& connection, const QString& cari_kodu);

// anasayfa0 of ayarlar: the full address of the "Sanal Pos Haber" page.
std::optional<QString> read_virtual_pos_news(Connection& connection);

}  // namespace kora
