// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kora {

class Connection;

// The rows of the criteria grid `bilgiler`, in their positions.
enum class CriteriaRow { StokKodu, OemNo, AnaUrunGrubu, Tdrk, AracMarka, AracModel, Yil, UrunAdi };
inline constexpr int criteria_row_count = 8;

struct CriteriaRowInfo {
    QString name;     // the row's name, also the object name of its editor
    QString caption;  // as the grid shows it, blanks included
    bool drop_down = false;
    bool upper_case = false;
    int max_length = 0;  // 0: no limit
};

const CriteriaRowInfo& criteria_row(CriteriaRow row);
inline CriteriaRow criteria_row_at(int position) {
    return static_cast<CriteriaRow>(position);
}

// What a character typed into the criteria grid becomes before it reaches the editor: the
// double quote, "%" and the apostrophe are dropped (empty result), the Turkish letters
// ı İ ç Ç ö Ö ş Ş ğ Ğ ü Ü become I I C C O O S S G G U U, anything else stays as typed.
QString criteria_key(const QString& typed);

// A letter typed on "Tedarikçi" opens the supplier list instead of reaching the editor: the
// start letter for a key that is A to Z or a to z after criteria_key(); nothing on other
// rows and for other keys.
std::optional<QString> supplier_list_letter(CriteriaRow focused, const QString& folded);

// What a user's change of one row does to the others. Changes made by the program itself
// have no reaction.
struct CriteriaReaction {
    enum class List { Keep, Empty, Refill };
    QList<CriteriaRow> emptied;
    bool uncheck_boxes = false;  // "Kampanya" and "Yeni Ürünler"
    List models = List::Keep;
    List years = List::Keep;
};
CriteriaReaction edit_reaction(CriteriaRow changed);

// Delete in the grid: on a drop-down row it empties that row, and the row's edit reaction
// follows as if the user had emptied it by hand; picked values are taken back whole. On the
// typed rows Delete stays the editor's own key.
bool delete_empties_row(CriteriaRow focused);

// The models of a brand and the years of a brand's model, for the drop-downs, in the
// server's order. Brand and model are bound as parameters, never written into the text;
// values that are empty after trimming are left out. Database errors pass to the caller.
QStringList read_vehicle_models(Connection& connection, const QString& brand);
QStringList read_vehicle_years(Connection& connection, const QString& brand, const QString& model);

}  // namespace kora
