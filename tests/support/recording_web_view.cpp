// SPDX-License-Identifier: MIT
#include "support/recording_web_view.h"

#include <QPointer>

namespace kora::test {

void RecordingWebView::navigate(const QUrl& url) {
    m_url = url;
    m_navigated.append(url);
    // Emitted before navigate returns, so listeners run at once, as if the page had loaded
    // instantly.
    emit load_finished(true);
}

void RecordingWebView::set_html(const QString& html, const QUrl& base) {
    m_html = html;
    // set_html also replaces url() with the base address, which is empty by default.
    m_url = base;
    emit load_finished(true);
}

void RecordingWebView::run_script(const QString& script,
                                  std::function<void(const QVariant&)> done) {
    m_scripts.append(script);
    // The callback runs before run_script returns, always with the current m_script_answer.
    if (done)
        done(m_script_answer);
}

RecordingWebViews::RecordingWebViews() {
    // Every view the program makes while this object lives is kept through a QPointer, which
    // becomes null when the view is deleted.
    set_web_view_factory([this](QWidget* parent) -> WebView* {
        auto* view = new RecordingWebView(parent);
        m_views.append(view);
        return view;
    });
}

RecordingWebViews::~RecordingWebViews() {
    set_web_view_factory(nullptr);
}

QList<RecordingWebView*> RecordingWebViews::views() const {
    QList<RecordingWebView*> out;
    // Deleted views are skipped, so a view's index can shift when an earlier view goes away.
    for (const auto& v : m_views) {
        if (v)
            out.append(v.data());
    }
    return out;
}

QList<QUrl> RecordingWebViews::navigated() const {
    QList<QUrl> out;
    // Grouped view by view in creation order, and within each view in navigation order.
    for (const auto* v : views())
        out += v->m_navigated;
    return out;
}

}  // namespace kora::test
