// SPDX-License-Identifier: MIT
#include "shell/hint_timing_style.h"

#include <QApplication>

namespace kora {

HintTimingStyle::HintTimingStyle(const QString& base_style) : QProxyStyle(base_style) {}

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* hint_return) const {
    // Only the tooltip wake-up delay is replaced; every other hint is answered by the wrapped base
    // style.
    if (hint == SH_ToolTip_WakeUpDelay)
        return wake_up_ms;
    return QProxyStyle::styleHint(hint, option, widget, hint_return);
}

void HintTimingStyle::install() {
    // If the style is already wrapped, this returns early, so repeated calls never stack proxies.
    if (qobject_cast<HintTimingStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new HintTimingStyle(QApplication::style()->name()));
}

}  // namespace kora
