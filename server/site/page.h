// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace kora {
class Connection;
}

namespace kora::site {

class Access;
struct SiteOptions;

// What a page answers. Pages build their own body; errors are thrown as PageError.
struct Reply {
    int status = 200;
    QByteArray content_type = "text/html; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// A request the site refuses: 400 for a missing or undecodable value, 403 for a code whose
// maker may not see what it names, 404 for what does not exist. The text is shown to the
// user on the site's error page.
struct PageError {
    int status;
    QString message;
};

// One request as the pages see it. Query keys compare without case, as the addresses the
// client builds mix their spelling; values are form-decoded ('+' is a blank).
class PageContext {
public:
    PageContext(QString path, const QByteArray& query, Connection& db, Access& access,
                const SiteOptions& options);

    // The path without its leading '/', in the case the client sent it.
    const QString& path() const { return m_path; }
    // For routes that serve a folder: the part of the path after the folder.
    const QString& rest() const { return m_rest; }
    void set_rest(QString rest) { m_rest = std::move(rest); }

    bool has(const QString& key) const;
    // Empty when missing.
    QString param(const QString& key) const;
    // Throws PageError 400 when missing or empty.
    QString required(const QString& key) const;
    // This page's address with `changes` applied to its query (an empty value drops the key).
    QString self_address(const QList<QPair<QString, QString>>& changes) const;

    Connection& db() const { return m_db; }
    Access& access() const { return m_access; }
    const SiteOptions& options() const { return m_options; }

private:
    QString m_path;
    QString m_rest;
    QList<QPair<QString, QString>> m_query;
    Connection& m_db;
    Access& m_access;
    const SiteOptions& m_options;
};

using Page = std::function<Reply(PageContext&)>;

// The pages by lower-case path (no leading '/'), and the folders whose files one handler
// serves (lower-case, ending in '/').
struct Routes {
    QHash<QString, Page> pages;
    QList<QPair<QString, Page>> folders;
};

void add_account_pages(Routes& routes);
void add_order_pages(Routes& routes);
void add_followup_pages(Routes& routes);
void add_salesperson_pages(Routes& routes);
void add_catalogue_pages(Routes& routes);
void add_pick_list_pages(Routes& routes);
void add_general_pages(Routes& routes);

}  // namespace kora::site
