// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/user_context.h"

namespace kora {

// "Stok Analiz" of the search result grid: the stock analysis page of the focused product in
// a modeless report window. The grid passes nothing when its result is closed or empty, and
// then nothing happens.
void open_stock_analysis(const std::optional<QString>& focused_stok_kodu);

// "Müşteri Analizi" (Ctrl+2): the customer window, modally, for a salesperson only; a
// dealer's press does nothing.
void open_customer_analysis(const UserContext& context = user_context());

// Shows the customer window modally; installed by the code that owns that window (and by
// tests). Until one is installed the command does nothing.
void set_customer_window_opener(std::function<void()> opener);

}  // namespace kora
