// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kora {

// Named parameters are written `:name` (the program's names start with d_ or p_). The scanner
// skips quoted strings, back-quoted identifiers and comments, so a colon inside '10:30' or a
// `-- note: x` is text, not a parameter. Names are case-insensitive, as the server's are.

// Parameter names in order of first appearance, lower-cased, without the colon.
QStringList parameter_names(const QString& sql);

// The SQL text with every parameter replaced by literal_of(name); literal_of receives the
// lower-cased name and returns the SQL literal to put in its place.
QString substitute_parameters(const QString& sql,
                              const std::function<QString(const QString&)>& literal_of);

// True for a statement that only reads: it starts with SELECT (after blanks, comments and
// opening brackets) and holds no locking or INTO clause outside quoted text. Only such a
// statement may be sent again after a reconnect.
bool is_plain_select(const QString& sql);

// The one quoting routine for values that are pasted into SQL text instead of being bound
// (search filters handed to the pricing procedure as text): wraps the value in single quotes
// and escapes backslashes, quotes and control bytes, so the value is always data.
QString quote_sql_value(const QString& value);

}  // namespace kora
