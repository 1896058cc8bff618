// SPDX-License-Identifier: MIT
#include "site/page_parts.h"

#include <QTextStream>

#include "platform/db_error.h"
#include "platform/query.h"

using namespace Qt::StringLiterals;

namespace kora::site {

// Only the four listed error numbers are swallowed; any other DbError goes on to the caller. A
// swallowed error is still written to stderr, so an empty table can be traced to its cause.
bool open_optional(Query& q) {
    try {
        q.open();
        return true;
    } catch (const DbError& e) {
        // 1146 no such table, 1054 no such column, 1142/1143 not granted.
        if (e.number() != 1146 && e.number() != 1054 && e.number() != 1142 && e.number() != 1143)
            throw;
        QTextStream(stderr) << u"kora-site: boş gösterildi: "_s << e.message() << u'\n';
        return false;
    }
}

void dealer_facts(HtmlPage& page, const Dealer& dealer) {
    page.fact(u"Cari:"_s, dealer.cari_kodu + u" - "_s + dealer.unvani);
}

// Both the address and the text are escaped here, so callers pass plain text, not HTML.
QString link(const QString& href, const QString& text) {
    return u"<a href=\""_s + esc(href) + u"\">"_s + esc(text) + u"</a>"_s;
}

// The status stays at the Reply default of 200, and no extra headers are added.
Reply bytes_reply(const QByteArray& content_type, const QByteArray& body) {
    Reply r;
    r.content_type = content_type;
    r.body = body;
    return r;
}

}  // namespace kora::site
