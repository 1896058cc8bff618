// SPDX-License-Identifier: MIT
#include "platform/web_engine_view.h"

#include <QEventLoop>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace kora {

// m_view is a child of this widget, so it is deleted with it.
WebEngineView::WebEngineView(QWidget* parent) : WebView(parent), m_view(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // The engine's load result goes out through the base-class signal, so windows connect without
    // knowing the engine.
    connect(m_view, &QWebEngineView::loadFinished, this, &WebView::load_finished);
}

void WebEngineView::navigate(const QUrl& url) {
    m_view->load(url);
}

void WebEngineView::set_html(const QString& html, const QUrl& base) {
    m_view->setHtml(html, base);
}

QUrl WebEngineView::url() const {
    return m_view->url();
}

void WebEngineView::run_script(const QString& script, std::function<void(const QVariant&)> done) {
    // The wrapper checks the callback, so a caller can pass an empty one when it has no use for
    // the result.
    m_view->page()->runJavaScript(script, [done = std::move(done)](const QVariant& v) {
        if (done)
            done(v);
    });
}

void WebEngineView::find_text(const QString& text) {
    m_view->findText(text);
}

void WebEngineView::print_preview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    QEventLoop loop;
    // The page prints asynchronously; the preview may only end its paint request when the
    // page says it has finished.
    connect(m_view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    // Each paint request blocks in a nested event loop until printFinished quits it, so the
    // preview shows only a finished print.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
        m_view->print(p);
        loop.exec();
    });
    dialog.exec();
}

void WebEngineView::install() {
    // From then on create_web_view makes WebEngineView instances; any factory installed before is
    // replaced.
    set_web_view_factory([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

}  // namespace kora
