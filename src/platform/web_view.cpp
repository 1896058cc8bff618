// SPDX-License-Identifier: MIT
#include "platform/web_view.h"

#include <stdexcept>

namespace kora {

namespace {
// Built on first use, so it exists whenever set_web_view_factory or create_web_view runs, whatever
// the static initialisation order.
WebViewFactory& factory() {
    static WebViewFactory f;
    return f;
}
}  // namespace

WebView* create_web_view(QWidget* parent) {
    if (!factory())
        throw std::logic_error("no web view factory installed");
    return factory()(parent);
}

void set_web_view_factory(WebViewFactory f) {
    factory() = std::move(f);
}

}  // namespace kora
