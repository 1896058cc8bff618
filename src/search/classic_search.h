// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace kora {

class Query;
struct UserContext;

// The criteria of the search page as the user left them. Values are the editors' texts;
// `hizli_arama` is the quick-search box as typed.
struct SearchCriteria {
    QString stok_kodu;
    QString oem_no;
    QString ana_urun_grubu;
    QString tdrk;
    QString arac_marka;
    QString arac_model;
    QString yil;
    QString urun_adi;
    bool kampanyalar = false;
    bool yeni_urunler = false;
    int resim_filtresi = 0;  // 0 "Devre Dışı", 1 "Olanlar", 2 "Olmayanlar"
    QString hizli_arama;
};

enum class SearchKind {
    Nothing,    // nothing entered: no search, no message
    TooLittle,  // "Arama İçin En Az 2 Karakter Girilmelidir !"
    Criteria,
    Oem,
    Suggestion,
};

struct SearchPlan {
    SearchKind kind = SearchKind::Nothing;
    QString d_sorgu;   // the query tail handed to the pricing call
    QString log_text;  // what the search log records (empty: no entry)
};

// The start of every pricing query; the server joins it with d_sorgu.
inline constexpr auto search_start = "select distinct artis";

// Decides which search runs and builds its query tail. `text` is the routine's text (the
// cleaned quick-search text, or the picked product name), `group` the picked equivalence
// group (-1 when none), `pick` whether a suggestion was picked. `search_mode` answers the
// server's quick-search condition for a text (fn_arama_modu over "tex_text").
//
// Every value is written into the text through the one quoting routine, so a supplier,
// group, brand or code holding an apostrophe or a backslash is searched as data; values
// without them give exactly the classic text ('AB').
SearchPlan plan_search(const SearchCriteria& criteria, const QString& text, int group, bool pick,
                       const std::function<QString(const QString&)>& search_mode);

// Puts the pricing call for `d_sorgu` into `query`, with the active dealer's values.
void prepare_pricing_call(Query& query, const QString& d_sorgu, const UserContext& context);

}  // namespace kora
