// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractHttpServer>

#include "platform/connection.h"
#include "site/access.h"
#include "site/page.h"
#include "site/site_options.h"

namespace kora::site {

// The demo report web site: every page the client opens, served from the database through
// the site's own read-only account. One request at a time, on the main thread: pages are
// small and the database is on the same host.
class ReportSite final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit ReportSite(SiteOptions options, QObject* parent = nullptr);

    // Throws DbError.
    void open_database();

    // The answer to one request, without HTTP: `path` is decoded and starts with '/'.
    Reply respond(const QString& path, const QByteArray& query);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    SiteOptions m_options;
    Connection m_db;
    Access m_access;
    Routes m_routes;
};

}  // namespace kora::site
