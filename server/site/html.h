// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "site/page.h"

namespace kora::site {

// Every value a page shows goes through esc(); attributes are always written in double
// quotes, and esc() covers both quote characters anyway.
QString esc(const QString& text);
QString esc(const QVariant& value);
// A value for an address's query, percent-encoded (then escaped where it lands in HTML).
QString url_value(const QString& text);

// Money is added up in kuruş: DECIMAL comes from the server as exact text, and a sum of
// doubles would drift by a kuruş on a long statement.
qint64 cents(const QVariant& decimal);
QString money(qint64 cents);
QString money(const QVariant& decimal);
// A quantity without needless decimals: "12", "12,5".
QString quantity(const QVariant& value);
QString quantity_of_cents(qint64 hundredths);
// "dd.MM.yyyy", with " HH:mm" for a moment; empty for NULL.
QString day(const QVariant& value);

enum class Align { Left, Right, Center };

struct Column {
    QString caption;
    Align align = Align::Left;
};

// A table of HTML cells: callers escape what they put in. A table without rows says so
// under its headers rather than vanishing, so an empty report still shows what it is.
class Table {
public:
    explicit Table(QList<Column> columns) : m_columns(std::move(columns)) {}
    void add(const QStringList& cells, const QString& css_class = {});
    // A closing row (totals), drawn apart from the data rows.
    void add_footer(const QStringList& cells);
    int rows() const { return m_rows; }
    QString html() const;

private:
    QList<Column> m_columns;
    QString m_body;
    QString m_footer;
    int m_rows = 0;
};

// One page of the site in its common frame: the shared stylesheet, a title bar, the
// content, a footer with the time the page was made.
class HtmlPage {
public:
    explicit HtmlPage(QString title);
    HtmlPage& heading(const QString& text);
    // A caption and value line such as "Cari: B0001 - ...".
    HtmlPage& fact(const QString& caption, const QString& value);
    HtmlPage& paragraph(const QString& text, const QString& css_class = {});
    HtmlPage& table(const Table& table);
    HtmlPage& raw(const QString& html);
    Reply reply(int status = 200) const;
    QString html() const;

private:
    QString m_title;
    QString m_body;
};

QByteArray stylesheet();

// The site's page for a refused or failed request.
Reply error_reply(int status, const QString& message);

}  // namespace kora::site
