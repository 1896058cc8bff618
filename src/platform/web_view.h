// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

namespace kora {

// An embedded browser as the windows use it. The program creates QtWebEngine views; tests
// install a factory of recording views that keep the addresses navigated and load nothing.
// Right clicks inside any view show no context menu.
class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void navigate(const QUrl& url) = 0;
    virtual void set_html(const QString& html, const QUrl& base = {}) = 0;
    virtual QUrl url() const = 0;
    // Runs a script in the page and hands its result back on the UI thread.
    virtual void run_script(const QString& script, std::function<void(const QVariant&)> done) = 0;
    virtual void find_text(const QString& text) = 0;
    virtual void print_preview() = 0;

signals:
    void load_finished(bool ok);
};

using WebViewFactory = std::function<WebView*(QWidget* parent)>;

// Creates a view through the installed factory (the program installs QtWebEngine's at
// start-up, tests a recording one).
WebView* create_web_view(QWidget* parent);
void set_web_view_factory(WebViewFactory factory);

}  // namespace kora
