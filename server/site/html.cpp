// SPDX-License-Identifier: MIT
#include "site/html.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Built on first use and shared, so money and quantity use Turkish separators.
const QLocale& turkish() {
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

// The class names match .sag and .orta in the stylesheet; Left adds no attribute.
QString align_class(Align a) {
    switch (a) {
        case Align::Right:
            return u" class=\"sag\""_s;
        case Align::Center:
            return u" class=\"orta\""_s;
        case Align::Left:
            break;
    }
    return {};
}

// Any status other than 400, 403 and 404 gets the server-error title.
QString status_title(int status) {
    switch (status) {
        case 400:
            return u"Geçersiz İstek"_s;
        case 403:
            return u"Erişim Engellendi"_s;
        case 404:
            return u"Sayfa Bulunamadı"_s;
        default:
            return u"Sunucu Hatası"_s;
    }
}

}  // namespace

// toHtmlEscaped leaves the apostrophe as it is, so it is replaced here too, which lets the result
// sit inside single-quoted attributes as well.
QString esc(const QString& text) {
    QString out = text.toHtmlEscaped();
    out.replace(u'\'', u"&#39;"_s);
    return out;
}

QString esc(const QVariant& value) {
    return esc(value.toString());
}

// The percent-encoded result is pure ASCII, so converting it from Latin-1 loses nothing.
QString url_value(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Works on the decimal's text rather than a double, so no binary rounding creeps in; an invalid or
// NULL value gives 0.
qint64 cents(const QVariant& decimal) {
    if (!decimal.isValid() || decimal.isNull())
        return 0;
    QString text = decimal.toString().trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text.remove(0, 1);
    const qsizetype dot = text.indexOf(u'.');
    const QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    // Round half away from zero on the third decimal, as the server's ROUND does.
    const bool round_up = fraction.size() > 2 && fraction.at(2) >= u'5';
    // Pads with zeros and keeps two digits: "5" becomes "50" and "345" becomes "34".
    fraction = QString(fraction + u"00"_s).left(2);
    // For example, "-12.345" gives 1200 + 34 + 1 = 1235, returned as -1235; ".5" gives 0 + 50 =
    // 50.
    qint64 value = whole.toLongLong() * 100 + fraction.toLongLong() + (round_up ? 1 : 0);
    return negative ? -value : value;
}

// For example, 123456 kuruş prints as "1.234,56".
QString money(qint64 cents) {
    return turkish().toString(static_cast<double>(cents) / 100.0, 'f', 2);
}

QString money(const QVariant& decimal) {
    return money(cents(decimal));
}

QString quantity(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    return quantity_of_cents(cents(value));
}

// Whole amounts print without decimals, so 300 gives "3"; 250 goes through 'g', which drops
// trailing zeros and prints "2,5".
QString quantity_of_cents(qint64 c) {
    if (c % 100 == 0)
        return turkish().toString(c / 100);
    return turkish().toString(static_cast<double>(c) / 100.0, 'g', 15);
}

// A date-time value keeps its hours and minutes; any other value is shown as a date only.
QString day(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(u"dd.MM.yyyy HH:mm"_s);
    return value.toDate().toString(u"dd.MM.yyyy"_s);
}

// Cells are inserted as HTML without escaping, so callers pass text through esc first; only the
// row class is escaped here. Cells beyond the declared columns are left-aligned.
void Table::add(const QStringList& cells, const QString& css_class) {
    m_body += css_class.isEmpty() ? u"<tr>"_s : u"<tr class=\""_s + esc(css_class) + u"\">"_s;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Align a = i < m_columns.size() ? m_columns.at(i).align : Align::Left;
        m_body += u"<td"_s + align_class(a) + u'>' + cells.at(i) + u"</td>"_s;
    }
    m_body += u"</tr>\n"_s;
    // Counts body rows only, so html() knows when to show the empty-table notice; footer rows do
    // not count.
    ++m_rows;
}

void Table::add_footer(const QStringList& cells) {
    m_footer += u"<tr>"_s;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Align a = i < m_columns.size() ? m_columns.at(i).align : Align::Left;
        m_footer += u"<td"_s + align_class(a) + u'>' + cells.at(i) + u"</td>"_s;
    }
    m_footer += u"</tr>\n"_s;
}

QString Table::html() const {
    QString out = u"<table>\n<thead><tr>"_s;
    for (const Column& c : m_columns)
        out += u"<th"_s + align_class(c.align) + u'>' + esc(c.caption) + u"</th>"_s;
    out += u"</tr></thead>\n<tbody>\n"_s;
    // The notice spans every declared column.
    if (m_rows == 0) {
        out += u"<tr><td class=\"bos\" colspan=\"%1\">Kayıt bulunamadı.</td></tr>\n"_s.arg(
            m_columns.size());
    }
    out += m_body + u"</tbody>\n"_s;
    // The tfoot section appears only after add_footer has added at least one row.
    if (!m_footer.isEmpty())
        out += u"<tfoot>\n"_s + m_footer + u"</tfoot>\n"_s;
    return out + u"</table>\n"_s;
}

HtmlPage::HtmlPage(QString title) : m_title(std::move(title)) {}

// Each builder returns the page, so calls can be chained; heading, fact and paragraph escape their
// text.
HtmlPage& HtmlPage::heading(const QString& text) {
    m_body += u"<h2>"_s + esc(text) + u"</h2>\n"_s;
    return *this;
}

HtmlPage& HtmlPage::fact(const QString& caption, const QString& value) {
    m_body +=
        u"<p class=\"bilgi\"><span>"_s + esc(caption) + u"</span> "_s + esc(value) + u"</p>\n"_s;
    return *this;
}

HtmlPage& HtmlPage::paragraph(const QString& text, const QString& css_class) {
    m_body += (css_class.isEmpty() ? u"<p>"_s : u"<p class=\""_s + esc(css_class) + u"\">"_s) +
              esc(text) + u"</p>\n"_s;
    return *this;
}

HtmlPage& HtmlPage::table(const Table& table) {
    m_body += table.html();
    return *this;
}

// Appends markup unescaped, so the caller is responsible for its content.
HtmlPage& HtmlPage::raw(const QString& html) {
    m_body += html;
    return *this;
}

// The footer time is read on each call, so two calls can produce different pages.
QString HtmlPage::html() const {
    return u"<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
           u"<title>"_s +
           esc(m_title) +
           u"</title>\n<link rel=\"stylesheet\" href=\"/stil.css\">\n</head>\n<body>\n"
           u"<header><span class=\"marka\">Kora</span> "_s +
           esc(m_title) + u"</header>\n<main>\n"_s + m_body +
           u"</main>\n<footer>Kora Otomotiv Yedek Parça &middot; "_s +
           esc(QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm"_s)) +
           u"</footer>\n</body>\n</html>\n"_s;
}

// The body is encoded as UTF-8, matching the charset declared in the head.
Reply HtmlPage::reply(int status) const {
    Reply r;
    r.status = status;
    r.body = html().toUtf8();
    return r;
}

// Served as /stil.css, which every page links; its class names are the ones the builders in this
// file use.
QByteArray stylesheet() {
    return QByteArrayLiteral(
        "body{margin:0;font-family:'DejaVu Sans',Tahoma,Arial,sans-serif;font-size:13px;"
        "color:#1d2733;background:#f4f6f9}\n"
        "header{background:#004080;color:#fff;padding:6px 12px;font-size:15px}\n"
        "header .marka{font-weight:bold;margin-right:8px;color:#ffd23f}\n"
        "main{padding:10px 12px}\n"
        "footer{color:#7a8694;font-size:11px;padding:6px 12px}\n"
        "h2{font-size:14px;color:#004080;margin:14px 0 6px}\n"
        "p.bilgi{margin:2px 0}p.bilgi span{font-weight:bold}\n"
        "p.uyari{background:#fff4d6;border:1px solid #e8c35a;padding:6px}\n"
        "table{border-collapse:collapse;background:#fff;margin:4px 0 10px;min-width:50%}\n"
        "th{background:#dfe7f1;text-align:left;padding:4px 8px;border:1px solid #c3ccd8}\n"
        "td{padding:3px 8px;border:1px solid #dde3ea}\n"
        "tfoot td{font-weight:bold;background:#eef2f7}\n"
        ".sag{text-align:right}.orta{text-align:center}\n"
        "td.bos{color:#7a8694;font-style:italic}\n"
        "tr.gecikmis td{color:#b00020}\n"
        "tr.dustu td{color:#1b7f3b}\n"
        "a{color:#004080}\n"
        "form{margin:6px 0}input{font:inherit}\n"
        ".harfler a{display:inline-block;padding:1px 4px}\n"
        ".harfler a.secili{background:#004080;color:#fff}\n"
        ".liste a{display:block;padding:2px 6px;text-decoration:none}\n"
        ".liste a:hover{background:#dfe7f1}\n"
        ".kayan{white-space:nowrap;overflow:hidden;background:#004080;color:#fff;"
        "padding:3px 0;margin:0}\n"
        ".kayan span{display:inline-block;padding-left:100%;"
        "animation:kayan 40s linear infinite}\n"
        "@keyframes kayan{from{transform:translateX(0)}to{transform:translateX(-100%)}}\n"
        ".yan{display:inline-block;vertical-align:top;margin-right:16px}\n"
        "img.resim{max-width:100%;border:1px solid #c3ccd8;background:#fff}\n");
}

// The title comes from the status and the message is escaped inside a warning paragraph; the same
// status is set on the reply.
Reply error_reply(int status, const QString& message) {
    HtmlPage page(status_title(status));
    page.paragraph(message, u"uyari"_s);
    return page.reply(status);
}

}  // namespace kora::site
