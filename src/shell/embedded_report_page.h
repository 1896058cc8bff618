// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

#include "shell/report_page_table.h"

class QLineEdit;
class QUrl;

namespace kora {

class WebView;

// The waiting-page routine every report view shares: the browser first shows `html` (the
// server's "sorgulaniyor" page) from memory and, once that has loaded, navigates to `url`.
// Window messages keep running while it waits, so the user can go on meanwhile; the wait is
// capped so that a browser that never reports cannot hold the caller.
void load_with_waiting_page(WebView* view, const QString& html, const QUrl& url);

// One report page of the main window: its browser and, where the page has them, the buttons
// "Ara Bul" (a find bar over the page), "Yazdır" (print preview), "Sayfayı Yenile" and
// "Daha Geniş Bir Sayfada Göster" (the report window with the page's key). Every button acts
// on this page's own browser.
class EmbeddedReportPage final : public QWidget {
    Q_OBJECT
public:
    EmbeddedReportPage(ReportPageInfo info, QWidget* parent = nullptr);

    const ReportPageInfo& info() const { return m_info; }
    WebView* browser() const { return m_browser; }

    // Loads `address`, through the waiting page when asked.
    void load(const QString& address, bool waiting_page);
    // What "Sayfayı Yenile" does; the window sets it.
    void set_refresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    void refresh();

private:
    void show_find_bar();
    void find_next();
    void show_wider();

    ReportPageInfo m_info;
    WebView* m_browser = nullptr;
    QLineEdit* m_find = nullptr;
    std::function<void()> m_refresh;
};

}  // namespace kora
