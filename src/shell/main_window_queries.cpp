// SPDX-License-Identifier: MIT
#include "shell/main_window_queries.h"

#include "platform/query.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Reads `field` as text from each row the statement returns and appends it, so the list keeps the
// server's row order. A statement that returns no rows gives an empty list.
QStringList column_of(Connection& connection, const QString& sql, const QString& field) {
    Query q(connection, sql);
    q.open();
    QStringList values;
    while (q.next())
        values.append(q.text(field));
    return values;
}

}  // namespace

// Only five of the selected columns are copied into the result. The remaining columns are selected
// but not read here. An ayarlar table with no row gives nullopt rather than a settings object with
// empty fields.
std::optional<MainWindowSettings> read_main_window_settings(Connection& connection) {
    // The whole column list stays: a settings row that lost a column must fail here.
    Query q(connection,
            u"select ftp_klasor_adi,anasayfa0,anasayfa2,anasayfa3,anasayfa4,anasayfa6,anasayfa7,"
            u"reklamlar,dosya_arsivi,download_link,anasayfa_link,anasayfa_mesaji,"
            u"kayan_yazi_aktifmi,kayan_yazi_yukseklik,sepet_guncelleme from ayarlar limit 1"_s);
    q.open();
    if (q.is_empty())
        return std::nullopt;
    MainWindowSettings s;
    s.ftp_klasor_adi = q.text(u"ftp_klasor_adi"_s);
    s.dosya_arsivi = q.text(u"dosya_arsivi"_s);
    s.reklamlar = q.text(u"reklamlar"_s);
    s.download_link = q.text(u"download_link"_s);
    s.sepet_guncelleme = q.text(u"sepet_guncelleme"_s);
    return s;
}

// The code is bound as :d_kod rather than written into the statement text. A code with no row
// gives nullopt, so a caller can tell a missing code from an html value that is an empty string.
std::optional<QString> read_html_code(Connection& connection, const QString& kod) {
    Query q(connection, u"select html from tb_kart_html_kodlar where kod=:d_kod"_s);
    q.bind(u"d_kod"_s, kod).open();
    if (q.is_empty())
        return std::nullopt;
    return q.text(u"html"_s);
}

// Runs three independent statements in turn, each filling one list. The first two remove nulls,
// empty strings and duplicates in SQL. Suppliers are taken as tedarikciler stores them, so
// duplicate or empty names there reach the list.
PickLists read_pick_lists(Connection& connection) {
    PickLists lists;
    lists.product_groups = column_of(
        connection,
        u"select distinct grubu from STOK where (aktif_pasif=\"A\") and (grubu is not null) "
        u"and (grubu<>\"\") order by grubu"_s,
        u"grubu"_s);
    lists.vehicle_makes = column_of(
        connection,
        u"select distinct arac_marka from tb_kart_memory_stok where (arac_marka is not null) "
        u"and (arac_marka<>\"\") order by arac_marka"_s,
        u"arac_marka"_s);
    lists.suppliers = column_of(
        connection, u"select tedarikci from tedarikciler order by tedarikci"_s, u"tedarikci"_s);
    return lists;
}

// Builds one ExchangeRate per para_birimleri row, in server order, with satis read as a number. No
// rows give an empty list.
QList<ExchangeRate> read_exchange_rates(Connection& connection) {
    Query q(connection, u"select para_adi,satis from para_birimleri"_s);
    q.open();
    QList<ExchangeRate> rates;
    while (q.next())
        rates.append({q.text(u"para_adi"_s), q.number(u"satis"_s)});
    return rates;
}

// limit 1 keeps a single message when a dealer has several. Zero rows give nullopt.
std::optional<QString> read_opening_message(Connection& connection, const QString& cari_kodu) {
    Query q(connection,
            u"select aciklama from musteriye_acilis_mesaji where cari_kodu=:d_cari_kodu limit 1"_s);
    q.bind(u"d_cari_kodu"_s, cari_kodu).open();
    if (q.is_empty())
        return std::nullopt;
    return q.text(u"aciklama"_s);
}

// Reads the two ticker columns again in a query of its own. kayan_yazi_aktifmi stays text so that
// shows_ticker makes the decision, and the height is read as an integer.
std::optional<TickerSettings> read_ticker_settings(Connection& connection) {
    Query q(connection, u"select kayan_yazi_aktifmi,kayan_yazi_yukseklik from ayarlar limit 1"_s);
    q.open();
    if (q.is_empty())
        return std::nullopt;
    return TickerSettings{q.text(u"kayan_yazi_aktifmi"_s), q.integer(u"kayan_yazi_yukseklik"_s)};
}

std::optional<Reconciliation> read_reconciliation(Connection& connection,
                                                  const QString& cari_kodu) {
    // The dealer code is a bound value, never part of the statement text.
    Query q(connection, u"call pr_mutabakat(:d_cari_kodu)"_s);
    q.bind(u"d_cari_kodu"_s, cari_kodu).open();
    if (q.is_empty())
        return std::nullopt;
    // The procedure's d_yil and d_ay columns fill yil and ay. A call that answers with no row
    // gives nullopt.
    return Reconciliation{q.integer(u"miktar"_s), q.integer(u"d_yil"_s), q.integer(u"d_ay"_s)};
}

std::optional<QString> read_virtual_pos_news(Connection& connection) {
    // Reads anasayfa0 alone. This is the settings value that the "Sanal Pos Haber" page refreshes
    // from.
    Query q(connection, u"select anasayfa0 from ayarlar limit 1"_s);
    q.open();
    if (q.is_empty())
        return std::nullopt;
    return q.text(u"anasayfa0"_s);
}

}  // namespace kora
