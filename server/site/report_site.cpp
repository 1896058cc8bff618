// SPDX-License-Identifier: MIT
#include "site/report_site.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTextStream>

#include "site/html.h"

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Every diagnostic goes to standard error with a "kora-site: " prefix and a line of its own;
// respond sends database and other page errors here.
void log(const QString& text) {
    QTextStream(stderr) << u"kora-site: "_s << text << u'\n';
}

}  // namespace

// Members are initialised in their declared order, so m_options is moved in before m_access reads
// its secret and m_db exists before m_access takes it.
ReportSite::ReportSite(SiteOptions options, QObject* parent)
    : QAbstractHttpServer(parent),
      m_options(std::move(options)),
      m_db(u"kora_site"_s),
      m_access(m_db, m_options.secret) {
    // The settings are only copied into the connection here; nothing connects until open_database
    // is called.
    m_db.settings() = m_options.database;
    // Each add_* call fills the exact-path table and the folder-prefix list of m_routes; respond
    // scans folders in list order, so an earlier folder wins when two prefixes match.
    add_account_pages(m_routes);
    add_order_pages(m_routes);
    add_followup_pages(m_routes);
    add_salesperson_pages(m_routes);
    add_catalogue_pages(m_routes);
    add_pick_list_pages(m_routes);
    add_general_pages(m_routes);
}

void ReportSite::open_database() {
    m_db.connect();
}

Reply ReportSite::respond(const QString& path, const QByteArray& query) {
    // Routing ignores case because the key is lowered, but the rest given to folder pages comes
    // from the unlowered text. Example: "/Docs/A1" gives key "docs/a1", and under a folder "docs/"
    // the rest is "A1".
    const QString relative = path.startsWith(u'/') ? path.mid(1) : path;
    const QString key = relative.toLower();
    PageContext context(relative, query, m_db, m_access, m_options);
    const Page* page = nullptr;
    // An exact page match is tried first, and folders are scanned only when it fails.
    if (auto it = m_routes.pages.constFind(key); it != m_routes.pages.constEnd()) {
        page = &it.value();
    } else {
        for (const auto& [folder, handler] : m_routes.folders) {
            // The size check stops a bare folder path with nothing after the prefix from matching,
            // so that path ends as 404.
            if (key.startsWith(folder) && key.size() > folder.size()) {
                context.set_rest(relative.mid(folder.size()));
                page = &handler;
                break;
            }
        }
    }
    if (!page)
        return error_reply(404, u"Aradığınız sayfa bulunamadı."_s);
    // Errors thrown by a page become replies here, so none reach the HTTP layer. PageError keeps
    // its own status, NoDealer becomes an ordinary notice page, and database and other errors are
    // logged with the path and answered with 500.
    try {
        return (*page)(context);
    } catch (const PageError& e) {
        return error_reply(e.status, e.message);
    } catch (const NoDealer&) {
        HtmlPage notice(u"Bayi Seçilmedi"_s);
        notice.paragraph(u"Bu sayfayı görmek için önce bir bayi seçiniz."_s, u"uyari"_s);
        return notice.reply();
    } catch (const DbError& e) {
        log(u"%1: veritabanı hatası %2: %3"_s.arg(path).arg(e.number()).arg(e.message()));
        return error_reply(500, u"Sayfa şu anda hazırlanamıyor. Lütfen daha sonra deneyiniz."_s);
    } catch (const std::exception& e) {
        log(path + u": "_s + QString::fromLocal8Bit(e.what()));
        return error_reply(500, u"Sayfa şu anda hazırlanamıyor. Lütfen daha sonra deneyiniz."_s);
    }
}

bool ReportSite::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto method = request.method();
    // Only GET and HEAD are served; any other method gets a 405 page at once.
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
        const Reply r = error_reply(405, u"Bu site yalnızca sayfa gösterir."_s);
        responder.write(r.body, r.content_type, QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    // The path is the decoded one respond expects, while the query stays percent-encoded.
    const Reply r = respond(request.url().path(), request.url().query(QUrl::FullyEncoded).toUtf8());
    // Headers are written one by one so the status, Content-Length and no-store all go out with
    // the page's own headers; Content-Length is the full body size even for HEAD.
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(r.status));
    responder.writeHeader("Content-Type", r.content_type);
    responder.writeHeader("Content-Length", QByteArray::number(r.body.size()));
    // Report pages change with every order: a browser must ask again each time.
    responder.writeHeader("Cache-Control", "no-store");
    // The page's own headers are written after the fixed ones.
    for (const auto& [name, value] : r.headers)
        responder.writeHeader(name, value);
    // The blank line that ends the headers comes with the body, so HEAD writes an empty one.
    responder.writeBody(method == QHttpServerRequest::Method::Head ? QByteArray() : r.body);
    return true;
}

// Answers with the same 404 page that respond gives for an unknown path.
void ReportSite::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    const Reply r = error_reply(404, u"Aradığınız sayfa bulunamadı."_s);
    makeResponder(request, socket)
        .write(r.body, r.content_type, QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace kora::site
