// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>

#include "followup/report_address.h"

class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kora {

class ReportSource;
class WebView;

// The report window: one report site page chosen by a key, in a top-level window of its own
// (its own task-bar entry, independent of the main window). The page is loaded once, when
// the window is first shown; a window opened modelessly through open_report_window gains its
// minimise button once the page has loaded. The window frees itself when closed.
class Tstok_analizi final : public QWidget {
    Q_OBJECT
public:
    Tstok_analizi();
    ~Tstok_analizi() override;

    void set_report_key(const QString& key) { m_page.key = key; }
    void set_stock_code(const QString& code) { m_page.stock_code = code; }
    void set_report_value(const QString& value) { m_page.value = value; }
    void set_report_period(int year, int month);
    // "A" adds the minimise button after the page has loaded.
    void set_minimise_after_load(const QString& flag) { m_minimise_after_load = flag; }

    const ReportPage& page() const { return m_page; }
    WebView* browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load_page();
    void page_loaded();
    void yazdirClick();
    void ara_bulClick();

    ReportPage m_page;
    QString m_minimise_after_load;
    bool m_load_started = false;
    bool m_page_loaded = false;
    std::unique_ptr<ReportSource> m_source;

    QPushButton* m_yazdir;
    QPushButton* m_ara_bul;
    QLineEdit* m_aranan;
    WebView* m_browser;
    QStatusBar* m_status;
};

}  // namespace kora
