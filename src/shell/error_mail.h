// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QUrl>

namespace kora {

// The mail of an error report as a mailto: address: to the support mailbox, subject
// `cari_kodu` + "-Kora Otomotiv Sipariş Hatası", the lines as the body. Subject and body are
// percent-encoded as UTF-8 (blanks, '&', '=', '+', '#' and line breaks included, the breaks as
// CR LF), so every mail program reads back exactly the text of the report.
QUrl error_report_mail(const QString& recipient, const QString& cari_kodu,
                       const QStringList& lines);

}  // namespace kora
