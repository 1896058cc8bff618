// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace kora {

// The remaining time of an offer notice as the server hands it over. The values are not a
// normalised clock: after a minute or an hour is borrowed the seconds or minutes restart at
// 60, so 1:0:0 counts down as 0:60:60, 0:60:59, ...
struct Countdown {
    quint16 sure_saat = 0;
    quint16 sure_dakika = 0;
    quint16 sure_saniye = 0;
};

// One tick of the one-second timer. Returns true when the time is up: the caller stops the
// timer and closes the notice, and the values are not changed further on that tick.
bool countdown_tick(Countdown& time);

// "Süreyi Uzat": twenty more seconds (saturating, the values are 16-bit).
void countdown_extend(Countdown& time);

}  // namespace kora
