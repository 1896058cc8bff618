// SPDX-License-Identifier: MIT
#include "search/quick_search.h"

#include <QStringList>

#include "platform/sql_text.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

QuickKey quick_search_key(const QString& typed) {
    // Only single characters are mapped; longer or empty text passes unchanged and may start a
    // run.
    if (typed.size() != 1)
        return {typed, true};
    const QChar c = typed.front();
    if (c == u'"' || c == u'%' || c == u'\'')
        return {QString(), true};
    // The dotless ı lies outside a to z, so it is handled on its own before that check.
    if (c == QChar(0x0131))
        return {u"I"_s, true};
    if (c >= u'a' && c <= u'z')
        return {QString(c.toUpper()), true};
    // The two strings are parallel: the letter at position i maps to ascii[i]. For example, "ş" at
    // 6 becomes "S". Both strings must keep the same length.
    static const QString turkish = u"İÇçÖöŞşĞğÜü"_s;
    static const QString ascii = u"ICCOOSSGGUU"_s;
    const qsizetype at = turkish.indexOf(c);
    if (at >= 0)
        return {QString(ascii[at]), false};
    return {typed, true};
}

bool starts_suggestion_run(const QString& text_before_key, bool yonlendir, bool run_pending) {
    // Example: "ab" before the key has size 2, so the third character starts a run.
    return yonlendir && !run_pending && text_before_key.size() >= 2;
}

QString suggestion_condition(const QString& box_text) {
    QStringList conditions;
    // Words are split on single blanks. "fren balata" gives two LIKEs, on the quoted "%fren%" and
    // "%balata%", joined with and. An empty box, or two blanks in a row, gives an empty word whose
    // pattern is "%%".
    for (const QString& word : trim_text(box_text).split(u' '))
        conditions.append(u"(tex_text like "_s + quote_sql_value(u'%' + word + u'%') + u')');
    return conditions.join(u" and "_s);
}

}  // namespace kora
