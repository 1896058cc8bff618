// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace kora {

// The application's style with the main window's hint timing: a hint appears after the
// mouse has rested 2500 ms. It stays 10000 ms, which is how long Qt shows a hint anyway.
class HintTimingStyle final : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int wake_up_ms = 2500;

    explicit HintTimingStyle(const QString& base_style);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* hint_return = nullptr) const override;

    // Puts the timing on the application's current style, once.
    static void install();
};

}  // namespace kora
