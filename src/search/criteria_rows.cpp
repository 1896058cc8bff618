// SPDX-License-Identifier: MIT
#include "search/criteria_rows.h"

#include <array>

#include "platform/query.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Entries follow the CriteriaRow order, since criteria_row indexes this table by the enum's value;
// a maximum length of 0 sets no limit.
const std::array<CriteriaRowInfo, criteria_row_count>& rows() {
    static const std::array<CriteriaRowInfo, criteria_row_count> table{{
        {u"stok_kodu"_s, u" Stok Kodu"_s, false, true, 30},
        {u"oem_no"_s, u"OEM Kodu"_s, false, true, 30},
        {u"ana_urun_grubu"_s, u"Ürün Grubu"_s, true, false, 0},
        {u"tdrk"_s, u"Tedarikçi"_s, true, false, 0},
        {u"arac_marka"_s, u"Araç Marka"_s, true, true, 0},
        {u"arac_model"_s, u"Araç Model "_s, true, true, 0},
        {u"yil"_s, u"Yıl"_s, true, true, 0},
        {u"urun_adi"_s, u"Ürün Adı"_s, false, false, 255},
    }};
    return table;
}

// Values are trimmed and empty ones skipped, so blank database values never become list items.
QStringList first_column(Query& q) {
    QStringList out;
    while (q.next()) {
        const QString value = trim_text(q.text(0));
        if (!value.isEmpty())
            out.append(value);
    }
    return out;
}

}  // namespace

const CriteriaRowInfo& criteria_row(CriteriaRow row) {
    return rows()[static_cast<size_t>(row)];
}

QString criteria_key(const QString& typed) {
    // Only a single typed character is folded or dropped; longer text passes unchanged.
    if (typed.size() != 1)
        return typed;
    const QChar c = typed.front();
    // These three are dropped in every row, including the drop-downs whose validators keep them.
    if (c == u'"' || c == u'%' || c == u'\'')
        return {};
    // The two strings pair by position, each lower and upper case letter folding to the same ASCII
    // capital; e.g. 'ç' at index 2 gives 'C'.
    static const QString turkish = u"ıİçÇöÖşŞğĞüÜ"_s;
    static const QString ascii = u"IICCOOSSGGUU"_s;
    const qsizetype at = turkish.indexOf(c);
    return at >= 0 ? QString(ascii[at]) : typed;
}

std::optional<QString> supplier_list_letter(CriteriaRow focused, const QString& folded) {
    if (focused != CriteriaRow::Tdrk || folded.size() != 1)
        return std::nullopt;
    const QChar c = folded.front();
    // Only ASCII letters qualify; digits and punctuation are typed normally.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return folded;
    return std::nullopt;
}

CriteriaReaction edit_reaction(CriteriaRow changed) {
    using List = CriteriaReaction::List;
    // Fields a case leaves alone keep CriteriaReaction's defaults.
    CriteriaReaction r;
    switch (changed) {
        case CriteriaRow::StokKodu:
            r.emptied = {CriteriaRow::OemNo};
            break;
        case CriteriaRow::OemNo:
            // An OEM search stands alone.
            r.emptied = {CriteriaRow::StokKodu, CriteriaRow::AnaUrunGrubu, CriteriaRow::Tdrk,
                         CriteriaRow::AracMarka, CriteriaRow::AracModel};
            r.uncheck_boxes = true;
            r.models = List::Empty;
            break;
        case CriteriaRow::AracMarka:
            // A new brand voids the model and year chosen under the old one, so both are emptied
            // and the model list is refilled.
            r.emptied = {CriteriaRow::OemNo, CriteriaRow::Yil, CriteriaRow::AracModel};
            r.models = List::Refill;
            r.years = List::Empty;
            break;
        case CriteriaRow::AracModel:
            r.emptied = {CriteriaRow::OemNo, CriteriaRow::Yil};
            r.years = List::Refill;
            break;
        case CriteriaRow::AnaUrunGrubu:
        case CriteriaRow::Tdrk:
        case CriteriaRow::Yil:
        case CriteriaRow::UrunAdi:
            break;
    }
    return r;
}

bool delete_empties_row(CriteriaRow focused) {
    return criteria_row(focused).drop_down;
}

QStringList read_vehicle_models(Connection& connection, const QString& brand) {
    Query q(connection,
            u"select distinct arac_model from tb_kart_memory_stok where arac_marka=:d_marka "
            u"and arac_model is not null and arac_model<>'' order by arac_model"_s);
    // The brand is trimmed, as the list values themselves are, and bound as a parameter.
    q.bind(u"d_marka"_s, trim_text(brand)).open();
    return first_column(q);
}

QStringList read_vehicle_years(Connection& connection, const QString& brand, const QString& model) {
    Query q(
        connection,
        u"select distinct arac_yil from tb_kart_memory_stok where arac_model=:d_model "
        u"and arac_marka=:d_marka and arac_yil is not null and arac_yil<>'' order by arac_yil"_s);
    // Years are filtered by both the model and the brand.
    q.bind(u"d_model"_s, trim_text(model)).bind(u"d_marka"_s, trim_text(brand)).open();
    return first_column(q);
}

}  // namespace kora
