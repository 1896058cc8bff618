// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace kora {

struct UserContext;

// The main window's rules that need no window: its caption, the exchange-rate text and the
// decisions its first show takes from the user context and the server settings.

// "T:" + workstation + blank + dealer code + " / " + trade name. A salesperson who has not
// picked a dealer yet sees only the workstation part and the separator.
QString main_window_caption(const UserContext& context);
// The caption while the window is minimised.
QString minimised_caption();

// A rate as the pattern "#,###.####" shows it in Turkish: "." groups the thousands, ","
// starts the decimals, at most four decimals, no trailing zeros, no zero before the comma
// and nothing at all for 0.
QString format_rate(double value);

// Which label a row of para_birimleri goes to.
enum class RateLabel { None, Dollar, Euro };
RateLabel rate_label_for(const QString& para_adi);

// First-show decisions.
bool shows_ticker(const QString& kayan_yazi_aktifmi);     // only "A"
bool uses_grid_mode(const UserContext& context);          // hizli_arama_aktifmi "E"
bool shows_picture_panel(const UserContext& context);     // salesperson with pictures "E"
bool reconciliation_due(int miktar);                      // a pending reconciliation exists
bool shows_hidden_entries(const QString& gizli_menuler);  // "E" shows what is delivered hidden

// Where a drop-down button's menu opens, in screen coordinates: 5 pixels right of the
// button's left edge and 110 pixels below the window's top edge. The button's left edge is
// relative to the window, whose own left edge is added unless the window is maximised; the
// "Fırsat" menu of a maximised window opens at the screen's left edge instead.
QPoint menu_position(int button_left, const QRect& window_frame, bool maximised,
                     bool opens_at_screen_edge, int screen_left);

}  // namespace kora
