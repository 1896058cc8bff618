// SPDX-License-Identifier: MIT
#include "followup/report_window.h"

#include <QEventLoop>
#include <QPointer>
#include <utility>

#include "followup/stok_analizi.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

std::function<void(const ReportRequest&)>& opener() {
    // Function-local static, empty until a test installs a function; while it is empty,
    // open_report_window() shows the real window.
    static std::function<void(const ReportRequest&)> instance;
    return instance;
}

void show_report_window(const ReportRequest& request) {
    // The window has no parent and frees itself when closed. Each request makes a new window.
    auto* window = new Tstok_analizi;
    window->set_report_key(request.key);
    window->setWindowTitle(request.caption);
    window->set_report_value(request.value);
    window->set_report_period(request.year, request.month);
    if (!request.modal) {
        // Modeless windows get "A", so the window adds its minimise button once its page has
        // loaded.
        window->set_minimise_after_load(u"A"_s);
        window->show();
        return;
    }
    // Modal like a dialog, but still a window of its own: wait here until it has closed (it
    // frees itself then).
    QPointer<Tstok_analizi> guard(window);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // If the window was already destroyed during show(), destroyed has fired before the loop
    // started and exec() would never return, so the loop is skipped then.
    if (guard)
        loop.exec(QEventLoop::DialogExec);
}

}  // namespace

void set_report_window_opener(std::function<void(const ReportRequest&)> function) {
    opener() = std::move(function);
}

void open_report_window(const ReportRequest& request) {
    // An installed opener replaces the window completely; nothing is shown.
    if (opener())
        opener()(request);
    else
        show_report_window(request);
}

}  // namespace kora
