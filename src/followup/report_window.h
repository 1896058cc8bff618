// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace kora {

// What a report window is asked to show: the page's key (see report_address.h; an unknown
// key shows the stock analysis page), the window's caption, the decimal text of the value
// some pages take, the period of the reconciliation page, and whether the caller waits.
struct ReportRequest {
    QString key;
    QString caption;
    QString value;
    int year = 0;
    int month = 0;
    bool modal = false;
};

// Shows Tstok_analizi for the key. Modal: returns once the window has closed. Modeless: returns
// at once, and the window gains its minimise button when its page has loaded.
void open_report_window(const ReportRequest& request);
// Tests record the requests instead; empty = the real window.
void set_report_window_opener(std::function<void(const ReportRequest&)> opener);

}  // namespace kora
