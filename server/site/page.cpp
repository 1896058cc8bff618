// SPDX-License-Identifier: MIT
#include "site/page.h"

#include <QUrl>

#include "site/html.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Plus signs become blanks before percent-decoding, so a literal plus must arrive as %2B; for
// example "a+b%2Bc" decodes to "a b+c". Swapping the two steps would turn an encoded plus into a
// blank.
QString form_decode(QByteArray part) {
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}

}  // namespace

PageContext::PageContext(QString path, const QByteArray& query, Connection& db, Access& access,
                         const SiteOptions& options)
    : m_path(std::move(path)), m_db(db), m_access(access), m_options(options) {
    // Pairs keep their order, and repeated keys are all kept. Empty pieces from "a=1&&b=2" or a
    // trailing '&' are skipped. A piece without '=' becomes a key with an empty value, so "?x"
    // makes has("x") true while param("x") is empty.
    for (const QByteArray& pair : query.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        m_query.append({form_decode(key), form_decode(value)});
    }
}

bool PageContext::has(const QString& key) const {
    for (const auto& [k, v] : m_query) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The first pair whose key matches without case wins: with "?Kod=1&kod=2", param("kod") gives "1".
QString PageContext::param(const QString& key) const {
    for (const auto& [k, v] : m_query) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

// An empty value counts as missing, so "?kod=" also throws 400.
QString PageContext::required(const QString& key) const {
    const QString v = param(key);
    if (v.isEmpty())
        throw PageError{400, u"Adreste gerekli bir değer eksik: "_s + key};
    return v;
}

// Each change drops every spelling of its key and appends the new pair at the end. For example,
// "Yil=2023&ay=5" with {"yil","2024"} gives "/path?ay=5&yil=2024".
QString PageContext::self_address(const QList<QPair<QString, QString>>& changes) const {
    QList<QPair<QString, QString>> query = m_query;
    for (const auto& [key, value] : changes) {
        query.removeIf(
            [&key](const auto& p) { return p.first.compare(key, Qt::CaseInsensitive) == 0; });
        if (!value.isEmpty())
            query.append({key, value});
    }
    QString out = u'/' + m_path;
    QChar separator = u'?';
    for (const auto& [key, value] : query) {
        // Keys and values are percent-encoded again. The result is an address, which link()
        // escapes where it lands in HTML.
        out += separator + url_value(key) + u'=' + url_value(value);
        separator = u'&';
    }
    return out;
}

}  // namespace kora::site
