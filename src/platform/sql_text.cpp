// SPDX-License-Identifier: MIT
#include "platform/sql_text.h"

namespace kora {

namespace {

// A parameter name must start with a letter or underscore, so ":1" or ": x" stays text.
bool is_name_start(QChar c) {
    return c.isLetter() || c == u'_';
}
bool is_name_char(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Walks the text once; for every parameter calls on_param(start, length, name) and for every
// other stretch of text on_text(start, length). Quoted text and comments are plain text.
template <typename OnText, typename OnParam>
void scan(const QString& sql, OnText on_text, OnParam on_param) {
    const qsizetype n = sql.size();
    qsizetype text_start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            const QChar quote = c;
            ++i;
            while (i < n) {
                // Inside single or double quotes a backslash skips the next character, so 'a\'b'
                // is one string; back-quoted names have no escapes.
                if (sql[i] == u'\\' && quote != u'`') {
                    i += 2;
                    continue;
                }
                if (sql[i] == quote) {
                    // A doubled quote stays inside the string: 'it''s' is one quoted stretch.
                    if (i + 1 < n && sql[i + 1] == quote) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            // Steps past the closing quote. An unclosed quote, or a backslash at the very end,
            // stops at n. The quoted stretch stays part of the current on_text stretch.
            i = std::min(i + 1, n);
            continue;
        }
        // "--" opens a comment only when whitespace or the end follows, so "a--b" is text. The
        // newline itself is left for the next step.
        if (c == u'#' || (c == u'-' && i + 1 < n && sql[i + 1] == u'-' &&
                          (i + 2 >= n || sql[i + 2].isSpace()))) {
            while (i < n && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            // An unclosed block comment runs to the end of the text.
            i = end < 0 ? n : end + 2;
            continue;
        }
        // A colon right after another colon is not a parameter, so "::x" stays text. Example:
        // "code = :P_Kod" gives on_text for "code = " and on_param with the name "p_kod".
        if (c == u':' && i + 1 < n && is_name_start(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && is_name_char(sql[j]))
                ++j;
            // Text before the parameter is flushed first, so callers receive the pieces in their
            // order.
            on_text(text_start, i - text_start);
            on_param(i, j - i, sql.mid(i + 1, j - i - 1).toLower());
            i = j;
            text_start = j;
            continue;
        }
        ++i;
    }
    // Flushes the tail, which has length 0 when the text ends with a parameter.
    on_text(text_start, n - text_start);
}

// The text with quoted parts and comments blanked out, for keyword tests.
QString code_only(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            const QChar quote = c;
            ++i;
            while (i < n && sql[i] != quote)
                i += (sql[i] == u'\\' && quote != u'`') ? 2 : 1;
            ++i;
            // Each quoted string or comment becomes a single blank, so the words on either side
            // never fuse and keywords inside quotes are not seen.
            out += u' ';
            continue;
        }
        if (c == u'#' || (c == u'-' && i + 1 < n && sql[i + 1] == u'-')) {
            while (i < n && sql[i] != u'\n')
                ++i;
            out += u' ';
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            i = end < 0 ? n : end + 2;
            out += u' ';
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

QStringList parameter_names(const QString& sql) {
    QStringList names;
    scan(
        sql, [](qsizetype, qsizetype) {},
        [&](qsizetype, qsizetype, const QString& name) {
            // A repeated name keeps only the position where it first appeared.
            if (!names.contains(name))
                names.append(name);
        });
    return names;
}

QString substitute_parameters(const QString& sql,
                              const std::function<QString(const QString&)>& literal_of) {
    QString out;
    // Room for the text plus 64 characters of growth from the literals.
    out.reserve(sql.size() + 64);
    scan(
        sql, [&](qsizetype start, qsizetype len) { out += QStringView(sql).mid(start, len); },
        [&](qsizetype, qsizetype, const QString& name) { out += literal_of(name); });
    return out;
}

bool is_plain_select(const QString& sql) {
    // simplified() turns every run of whitespace into one blank, so the multi-word tests below
    // match however the text was spaced.
    const QString code = code_only(sql).simplified().toLower();
    QStringView rest(code);
    while (!rest.isEmpty() && (rest.front() == u'(' || rest.front() == u' '))
        rest = rest.mid(1);
    // "select" must end the word: "selected" or "select_x" fail.
    if (!rest.startsWith(u"select") || (rest.size() > 6 && is_name_char(rest[6])))
        return false;
    // The padding lets " into " and the other tests match at the very start or end.
    const QString padded = u' ' + code + u' ';
    for (const auto& word : {u" for update", u" lock in share mode", u" into ", u" for share"}) {
        if (padded.contains(QStringView(word)))
            return false;
    }
    // Any semicolon outside quotes and comments rejects the text, so no second statement can
    // follow the SELECT.
    return !padded.contains(u';');
}

// Example: O'Neil becomes 'O\'Neil'; a backslash is doubled and a newline becomes \n.
QString quote_sql_value(const QString& value) {
    QString out;
    out.reserve(value.size() + 2);
    out += u'\'';
    for (const QChar c : value) {
        switch (c.unicode()) {
            case u'\\':
                out += u"\\\\";
                break;
            case u'\'':
                out += u"\\'";
                break;
            case u'"':
                out += u"\\\"";
                break;
            case 0:
                out += u"\\0";
                break;
            case u'\n':
                out += u"\\n";
                break;
            case u'\r':
                out += u"\\r";
                break;
            case 26:
                out += u"\\Z";
                break;
            default:
                out += c;
        }
    }
    out += u'\'';
    return out;
}

}  // namespace kora
