// SPDX-License-Identifier: MIT
#include "shell/right_click_filter.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

RightClickFilter::RightClickFilter(QWidget* root) : QObject(root), m_root(root) {}

bool RightClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton || !watched->isWidgetType())
        return false;
    // The browsers draw in child widgets of their own: walk up to the view.
    for (auto* w = static_cast<QWidget*>(watched); w && w != m_root; w = w->parentWidget()) {
        if (qobject_cast<WebView*>(w))
            return w->objectName() != u"sepet_browser"_s && m_root->isAncestorOf(w);
    }
    return false;
}

}  // namespace kora
