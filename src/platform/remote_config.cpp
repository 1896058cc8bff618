// SPDX-License-Identifier: MIT
#include "platform/remote_config.h"

#include <QDomDocument>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kora {

RemoteConfig parse_remote_config(const QByteArray& xml) {
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!doc.setContent(xml, &error, &line))
        throw RemoteConfigError(
            u"XML okunamadı (satır %1): %2"_s.arg(line).arg(error).toStdString());
    // The item is looked for under the first child of the root element, and only the first "item"
    // element there is used.
    const QDomElement item = doc.documentElement().firstChild().firstChildElement(u"item"_s);
    if (item.isNull())
        throw RemoteConfigError("XML: 'item' bulunamadı");
    RemoteConfig values;
    // Each child element of the item becomes a key: its tag name, with its text as the value.
    for (QDomElement child = item.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // When a tag repeats, the first occurrence is kept and later ones are ignored.
        if (!values.contains(child.tagName()))
            values.insert(child.tagName(), child.text());
    }
    return values;
}

// A blocking GET. A local event loop runs until the reply finishes or the guard timer fires.
QByteArray http_get(const QUrl& url, int timeout_ms) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeout_ms);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The guard fires 1000 ms after the transfer timeout, to catch a reply that never reports
    // finished. Excluding user input makes clicks on the windows wait until the request ends.
    guard.start(timeout_ms + 1000);
    // If the reply is already finished, a finished signal may never come, so the loop is skipped.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // When the guard ended the loop, the reply is aborted, so error() is no longer NoError and the
    // request counts as failed.
    if (!reply->isFinished())
        reply->abort();
    // Everything is read before the reply is deleted. status is 0 when no HTTP answer arrived.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QByteArray body = reply->readAll();
    const QString network_error = reply->errorString();
    const bool failed = reply->error() != QNetworkReply::NoError;
    delete reply;
    // HTTP status is checked before the network error, so the message carries the server's status.
    // For example, 404 reads "HTTP/1.1 404 Not Found".
    if (status >= 400)
        throw RemoteConfigError(u"HTTP/1.1 %1 %2"_s.arg(status).arg(reason).toStdString());
    if (failed)
        throw RemoteConfigError(network_error.toStdString());
    return body;
}

HttpRemoteConfigSource::HttpRemoteConfigSource(QUrl site, int timeout_ms)
    : m_site(std::move(site)), m_timeout_ms(timeout_ms) {}

RemoteConfig HttpRemoteConfigSource::fetch() {
    // Only the path is replaced. The scheme, host, port and query of the configured site are kept.
    QUrl url = m_site;
    url.setPath(QString::fromLatin1(remote_config_path));
    return parse_remote_config(http_get(url, m_timeout_ms));
}

}  // namespace kora
