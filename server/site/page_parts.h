// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "site/access.h"
#include "site/html.h"
#include "site/page.h"

namespace kora {
class Query;
}

namespace kora::site {

// Opens `q`, or answers false when a table or column it reads is not in this database, or
// not granted to the site: the catalogue of a deployment may lack a table the demo has. The
// page then shows its table empty instead of failing.
bool open_optional(Query& q);

// The dealer a page is about, at its top.
void dealer_facts(HtmlPage& page, const Dealer& dealer);

// A link; `href` is a complete address whose query values are already percent-encoded.
QString link(const QString& href, const QString& text);

Reply bytes_reply(const QByteArray& content_type, const QByteArray& body);

}  // namespace kora::site
