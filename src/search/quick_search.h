// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kora {

// What a key typed into the quick-search box does before it reaches the box.
struct QuickKey {
    QString text;          // the character that reaches the box (empty: dropped)
    bool may_run = false;  // whether this key may start a suggestion run
};

// The quick-search box's typing rules: the double quote, "%" and the apostrophe are dropped;
// "ı" becomes "I" and a to z are upper-cased; the other Turkish letters become their ASCII
// capitals, and such a key never starts a suggestion run.
QuickKey quick_search_key(const QString& typed);

// A suggestion run starts when the box held at least 2 characters before the key (so that
// with it the text reaches 3), "Yönlendir" is ticked and no run is pending or running.
bool starts_suggestion_run(const QString& text_before_key, bool yonlendir, bool run_pending);

// The condition handed to pr_hzl: one LIKE on tex_text per blank-separated word of the
// trimmed box, each pattern through the one quoting routine.
QString suggestion_condition(const QString& box_text);

}  // namespace kora
