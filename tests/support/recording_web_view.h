// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include "platform/web_view.h"

namespace kora::test {

// A browser that loads nothing and remembers what it was asked to do. Every view created
// while a RecordingWebViews is alive is recorded in it, in creation order.
class RecordingWebView final : public WebView {
    Q_OBJECT
public:
    using WebView::WebView;

    void navigate(const QUrl& url) override;
    void set_html(const QString& html, const QUrl& base = {}) override;
    QUrl url() const override { return m_url; }
    void run_script(const QString& script, std::function<void(const QVariant&)> done) override;
    void find_text(const QString& text) override { m_found.append(text); }
    void print_preview() override { ++m_previews; }

    QList<QUrl> m_navigated;
    QString m_html;
    QStringList m_scripts;
    QStringList m_found;
    int m_previews = 0;
    // Answer given to every script; tests set it to play a page.
    QVariant m_script_answer;

private:
    QUrl m_url;
};

class RecordingWebViews {
public:
    RecordingWebViews();
    ~RecordingWebViews();
    QList<RecordingWebView*> views() const;
    // Every address navigated by any view, in order.
    QList<QUrl> navigated() const;

private:
    QList<QPointer<RecordingWebView>> m_views;
};

}  // namespace kora::test
