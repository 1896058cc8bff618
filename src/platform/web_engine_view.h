// SPDX-License-Identifier: MIT
#pragma once

#include "platform/web_view.h"

class QWebEngineView;

namespace kora {

// The program's browser: QtWebEngine, without context menus.
class WebEngineView final : public WebView {
    Q_OBJECT
public:
    explicit WebEngineView(QWidget* parent = nullptr);

    void navigate(const QUrl& url) override;
    void set_html(const QString& html, const QUrl& base = {}) override;
    QUrl url() const override;
    void run_script(const QString& script, std::function<void(const QVariant&)> done) override;
    void find_text(const QString& text) override;
    void print_preview() override;

    QWebEngineView* engine() const { return m_view; }

    // Installs this class as the factory of create_web_view().
    static void install();

private:
    QWebEngineView* m_view;
};

}  // namespace kora
