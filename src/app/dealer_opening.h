// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace kora {

class Connection;
struct UserContext;

// Makes the dealer with row id `artis` the active dealer: fills the dealer fields of the
// context from the first row of pr_cari_ac, in the order of the context's table. A row id the
// server does not know (or that this session may not act for) gives no row and leaves the
// previous dealer active. A missing column raises DbError; fields read before it keep their
// new values. From then on plasiyer_kodu holds the dealer's external salesperson code.
void open_dealer(int artis, Connection& connection, UserContext& context);

// Called after a dealer was opened while the main window is up, so that it can reload what
// depends on the dealer (the product introduction page).
void set_dealer_opened_hook(std::function<void()> hook);

}  // namespace kora
