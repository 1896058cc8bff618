// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "app/data.h"
#include "app/user_context.h"

namespace kora {

// ---- Text ------------------------------------------------------------------------------

// The text without any of ? + - _ / * and backslash, the characters a search ignores.
QString strip_search_symbols(const QString& text);

// Appends the condition column = value to a search filter: nothing when the trimmed value
// is empty, otherwise " and " (when the clause already holds something) and
// "(column='value')". The value goes through quote_sql_value, so whatever it holds stays
// data; `column` is the program's own column name and is pasted as it is.
QString filter_clause(const QString& clause, const QString& value, const QString& column);

// "E" for true, "H" for false.
QString flag_of(bool value);

// ---- Server ----------------------------------------------------------------------------
// Each runs one short-lived statement; database errors pass to the caller (and from there
// to the process-wide handler).

// `text` encoded by the server for a report site address; empty when the server answers
// with no row.
QString web_code(const QString& text, Connection& connection = Tdata::instance().MyConnection1);

// The filter text the server makes for a search text on a catalogue field; empty when the
// server answers with no row.
QString search_mode(const QString& text, const QString& field,
                    Connection& connection = Tdata::instance().MyConnection1);

// The id the server gave the last row of `source` (trimmed) it inserted for dealer
// `cari_artis`; 0 when there is none.
int trigger_id(const QString& source, int cari_artis,
               Connection& connection = Tdata::instance().MyConnection1);

// The server's order sending switch; "H" when the settings row is missing.
QString basket_sending_switch(Connection& connection = Tdata::instance().MyConnection1);

// Records a search and the number of rows it found, with the active dealer and user of
// `context`. A blank search text records nothing.
void search_log(const QString& text, int result_count,
                Connection& connection = Tdata::instance().MyConnection1,
                const UserContext& context = user_context());

}  // namespace kora
