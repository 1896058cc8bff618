// SPDX-License-Identifier: MIT
#include "shell/error_mail.h"

using namespace Qt::StringLiterals;

namespace kora {

QUrl error_report_mail(const QString& recipient, const QString& cari_kodu,
                       const QStringList& lines) {
    const QString subject = cari_kodu + u"-Kora Otomotiv Sipariş Hatası"_s;
    const QString body = lines.join(u"\r\n"_s);
    // The recipient keeps '@' and '+' unencoded. The subject and body are fully encoded, so an '&'
    // or '=' in them cannot start a new field.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(recipient, "@+") +
                               "?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(body);
    // The bytes are already percent-encoded, so strict parsing keeps them as built.
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

}  // namespace kora
