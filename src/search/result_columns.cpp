// SPDX-License-Identifier: MIT
#include "search/result_columns.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Used by the numeric columns.
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
// Stored as a Latin-1 C string and turned into a QString with fromLatin1 wherever it is assigned.
constexpr auto money_format = ",0.00;-,0.00";

// Every field other than caption, field and audience keeps the ResultColumn defaults. The audience
// defaults to Everyone.
ResultColumn col(QString caption, QString field,
                 ColumnAudience audience = ColumnAudience::Everyone) {
    ResultColumn c;
    c.caption = std::move(caption);
    c.field = std::move(field);
    c.audience = audience;
    return c;
}

// Returns the same column so that a further field can be set in the same expression.
ResultColumn& with(ResultColumn& c, CellLook look) {
    c.look = look;
    return c;
}

// The order of the add calls is the grid's column order and therefore the model column number that
// the delegate and the grid view index by. Each reference returned by add is used only before the
// next add, since a later append may reallocate the list.
QList<ResultColumn> make_result_columns() {
    QList<ResultColumn> cs;
    auto add = [&cs](ResultColumn c) -> ResultColumn& { return cs.emplace_back(std::move(c)); };
    auto& sepet = add(col(u"Sepet"_s, u"sepet"_s));
    sepet.look = CellLook::Basket;
    sepet.bold = true;
    add(col(u"Stok Kodu"_s, u"stok_kodu"_s)).focus_highlight = true;
    with(add(col(u"Yeni"_s, u"yeni_urun"_s)), CellLook::YeniIcon).focus_highlight = true;
    auto& urun = add(col(u"Ürün Adı"_s, u"urun_adi"_s));
    urun.header_filter = true;
    urun.focus_highlight = true;
    auto& grubu = add(col(u"Grubu"_s, u"grubu"_s));
    grubu.header_filter = true;
    // Grubu is the only result-grid column kept out of the column chooser.
    grubu.in_column_chooser = false;
    grubu.focus_highlight = true;
    auto& resim = with(add(col(u"Resim"_s, u"resim_varmi"_s)), CellLook::ResimIcon);
    // ResultGridView::header_clicked reads this flag and does not sort this column.
    resim.sortable = false;
    resim.focus_highlight = true;
    auto& tedarikci = add(col(u"Tedarikçi"_s, u"tedarikci"_s));
    tedarikci.header_filter = true;
    tedarikci.focus_highlight = true;
    add(col(u"Marka"_s, u"arac_marka"_s)).header_filter = true;
    add(col(u"Model"_s, u"arac_model"_s)).header_filter = true;
    add(col(u"Araç Yıl"_s, u"arac_yil"_s)).header_filter = true;
    add(col(u"Birim"_s, u"birimi"_s)).focus_highlight = true;
    auto& bakiyeniz = add(col(u"Müşteri\nBakiyesi"_s, u"bakiyeniz"_s));
    bakiyeniz.format = u"0"_s;
    bakiyeniz.alignment = right;
    bakiyeniz.focus_highlight = true;
    auto& ambalaj = add(col(u"Ambalaj\nMiktarı"_s, u"minumum_siparis_adedi"_s));
    ambalaj.format = u"#,##0"_s;
    ambalaj.alignment = right;
    ambalaj.focus_highlight = true;
    // Hidden columns are never shown by column_visible, but they still take up a column number.
    add(col(u"Puan"_s, u"puan_orani"_s, ColumnAudience::Hidden)).alignment = right;
    auto& liste = add(col(u"Liste Fiyatı"_s, u"musteri_fiyati"_s));
    liste.alignment = right;
    liste.focus_highlight = true;
    auto& liste_tl = add(col(u"Liste\nFiyatı TL"_s, u"musteri_tl_fiyati"_s));
    liste_tl.alignment = right;
    liste_tl.focus_highlight = true;
    add(col(u"Liste Fiyatı TL"_s, u"standart_liste_fiyati_tl"_s, ColumnAudience::Hidden)).format =
        QString::fromLatin1(money_format);
    // Only dealers see this stock icon; salespeople get the bakiye and gumruk stock numbers
    // further down instead.
    with(add(col(u"Stok"_s, u"durum"_s, ColumnAudience::Dealers)), CellLook::StockStateIcon);
    add(col(u"İsk1\n"_s, u"iskonto1"_s, ColumnAudience::Hidden));
    add(col(u"İsk3\n"_s, u"iskonto3"_s, ColumnAudience::Hidden));
    add(col(u"İsk4"_s, u"iskonto4"_s, ColumnAudience::Hidden));
    add(col(u"Kmp\n"_s, u"grid_musteri_kampanya_iskontosu"_s, ColumnAudience::Hidden));
    auto& kmp_fiyat = add(col(u"Kampanya Fiyatı"_s, u"musteri_kmp_fiyati"_s));
    kmp_fiyat.alignment = right;
    kmp_fiyat.focus_highlight = true;
    with(add(col(u"Kmp"_s, u"kampanya_varmi"_s)), CellLook::KampanyaIcon).focus_highlight = true;
    // The field yeni_urun appears twice: once as the visible icon column and once as this hidden
    // column with an empty caption.
    add(col(QString(), u"yeni_urun"_s, ColumnAudience::Hidden));
    add(col(QString(), u"kampanya_iskonto_aktifmi"_s, ColumnAudience::Hidden));
    add(col(u"Kampanya"_s, u"kampanya"_s, ColumnAudience::Hidden));
    auto& isk = add(col(u"İskonto\n%"_s, u"isk"_s));
    isk.alignment = right;
    isk.focus_highlight = true;
    add(col(u"İsk 2 %"_s, u"ek_iskonto"_s, ColumnAudience::Hidden));
    auto& kdvsiz = add(col(u"Kdv'siz Net Maliyet(TL)"_s, u"grid_tl_fiyati_kdvsiz"_s));
    kdvsiz.alignment = right;
    kdvsiz.focus_highlight = true;
    auto& kdvli = add(col(u"Kdv'li Net\nMaliyet(TL)"_s, u"grid_tl_fiyati"_s));
    kdvli.alignment = right;
    kdvli.focus_highlight = true;
    // Shown only to salespeople, as a number drawn on the stock colour, with the selection colour
    // left off.
    auto& bakiye =
        with(add(col(u"Stok"_s, u"bakiye"_s, ColumnAudience::Salespeople)), CellLook::StockNumber);
    bakiye.alignment = right;
    add(col(QString(), u"kampanya_kodu"_s, ColumnAudience::Hidden));
    auto& gumruk = with(add(col(u"Gümrük"_s, u"gumruk_bakiye"_s, ColumnAudience::Salespeople)),
                        CellLook::StockNumber);
    gumruk.alignment = right;
    add(col(QString(), u"kora_kmp_fiyat_tl"_s, ColumnAudience::Hidden));
    return cs;
}

// The equivalents grid: the same columns without the group and the vehicle ones, a hidden
// second discount, its own bold and format choices, and no focus highlight on shown columns.
QList<ResultColumn> make_equivalents_columns() {
    QList<ResultColumn> cs;
    // Loops by value, so the changes below touch only this copy; make_result_columns builds a
    // fresh list on each call.
    for (ResultColumn c : make_result_columns()) {
        if (c.field == u"grubu"_s || c.field == u"arac_marka"_s || c.field == u"arac_model"_s ||
            c.field == u"arac_yil"_s) {
            continue;
        }
        // This is assigned for every column, so the result grid's flags are replaced rather than
        // added to.
        c.focus_highlight = c.audience == ColumnAudience::Hidden;
        // Only urun_adi and tedarikci get header filters here, replacing the result grid's choice.
        c.header_filter = c.field == u"urun_adi"_s || c.field == u"tedarikci"_s;
        c.in_column_chooser = true;
        if (c.field == u"stok_kodu"_s || c.field == u"urun_adi"_s || c.field == u"sepet"_s)
            c.bold = true;
        if (c.field == u"isk"_s)
            c.caption = u"İskonto %"_s;
        if (c.field == u"grid_tl_fiyati_kdvsiz"_s || c.field == u"grid_tl_fiyati"_s)
            c.format = QString::fromLatin1(money_format);
        // Appended before the check, so iskonto2 ends up right after iskonto1 and before İsk3.
        cs.append(c);
        if (c.field == u"iskonto1"_s)
            cs.append(col(u"İsk2\n"_s, u"iskonto2"_s, ColumnAudience::Hidden));
    }
    return cs;
}

}  // namespace

// Built once, on the first call. Every caller shares the same list, and the reference stays valid
// for the rest of the program.
const QList<ResultColumn>& result_grid_columns() {
    static const QList<ResultColumn> columns = make_result_columns();
    return columns;
}

const QList<ResultColumn>& equivalents_grid_columns() {
    static const QList<ResultColumn> columns = make_equivalents_columns();
    return columns;
}

// The salesperson flag decides between the Dealers and Salespeople audiences; Everyone and Hidden
// ignore it.
bool column_visible(const ResultColumn& column, bool salesperson) {
    switch (column.audience) {
        case ColumnAudience::Everyone:
            return true;
        case ColumnAudience::Hidden:
            return false;
        case ColumnAudience::Dealers:
            return !salesperson;
        case ColumnAudience::Salespeople:
            return salesperson;
    }
    // Reached only when the audience holds a value outside the enum, which is then treated as
    // hidden.
    return false;
}

}  // namespace kora
