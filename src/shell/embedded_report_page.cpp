// SPDX-License-Identifier: MIT
#include "shell/embedded_report_page.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/user_context.h"
#include "followup/report_window.h"
#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

void load_with_waiting_page(WebView* view, const QString& html, const QUrl& url) {
    // The view may be destroyed while the nested loop runs; the guard reports that afterwards.
    QPointer<WebView> guard(view);
    QEventLoop loop;
    // set_html may report load_finished before it returns; loaded then skips the wait entirely.
    bool loaded = false;
    // The loop is the connection's context, so the lambda can never run once the loop is gone.
    const auto connection = QObject::connect(view, &WebView::load_finished, &loop, [&] {
        loaded = true;
        loop.quit();
    });
    view->set_html(html, QUrl(u"about:blank"_s));
    if (!loaded) {
        // The wait is capped at 5000 ms. The timer's context is the loop, so a late timeout cannot
        // reach a loop that has already ended.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!guard)
        return;  // the page went away while the user went on
    // The connection is dropped before navigating, so the report's own load_finished never reaches
    // this routine's locals.
    QObject::disconnect(connection);
    view->navigate(url);
}

EmbeddedReportPage::EmbeddedReportPage(ReportPageInfo info, QWidget* parent)
    : QWidget(parent), m_info(std::move(info)) {
    // The object name is the page name, so findChild and the main window's table can find the page
    // by name.
    setObjectName(m_info.page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (m_info.buttons) {
        auto* bar = new QHBoxLayout;
        // The helper takes either a member function or a lambda as the slot and returns the button
        // it added to the bar.
        const auto add = [&](const QString& caption, auto slot) {
            auto* b = new QPushButton(caption, this);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, slot);
            bar->addWidget(b);
            return b;
        };
        add(u"Ara Bul"_s, &EmbeddedReportPage::show_find_bar);
        add(u"Yazdır"_s, [this] { m_browser->print_preview(); });
        add(u"Sayfayı Yenile"_s, &EmbeddedReportPage::refresh);
        // Only pages with a wider key get the fourth button.
        if (!m_info.wider_key.isEmpty())
            add(u"Daha Geniş Bir Sayfada Göster"_s, &EmbeddedReportPage::show_wider);
        m_find = new QLineEdit(this);
        m_find->setObjectName(u"ara_bul_metni"_s);
        m_find->setPlaceholderText(u"Aranacak metin"_s);
        m_find->setMaximumWidth(260);
        // The find bar stays hidden until "Ara Bul" shows it.
        m_find->hide();
        connect(m_find, &QLineEdit::returnPressed, this, &EmbeddedReportPage::find_next);
        bar->addWidget(m_find);
        bar->addStretch();
        layout->addLayout(bar);
    }
    m_browser = create_web_view(this);
    m_browser->setObjectName(m_info.browser);
    layout->addWidget(m_browser, 1);
}

void EmbeddedReportPage::load(const QString& address, bool waiting_page) {
    const QUrl url(address);
    if (waiting_page) {
        // The waiting page is the text the main window read into user_context at creation.
        load_with_waiting_page(m_browser, user_context().sorgulaniyor_html, url);
    } else {
        m_browser->navigate(url);
    }
}

void EmbeddedReportPage::refresh() {
    // Does nothing until the window has called set_refresh.
    if (m_refresh)
        m_refresh();
}

void EmbeddedReportPage::show_find_bar() {
    m_find->show();
    m_find->setFocus();
    m_find->selectAll();
}

void EmbeddedReportPage::find_next() {
    // Each Return in the find bar passes the bar's current text to this page's browser.
    m_browser->find_text(m_find->text());
}

void EmbeddedReportPage::show_wider() {
    ReportRequest request;
    request.key = m_info.wider_key;
    // The key doubles as the report window's caption.
    request.caption = m_info.wider_key;
    request.modal = m_info.wider_modal;
    open_report_window(request);
}

}  // namespace kora
