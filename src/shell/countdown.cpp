// SPDX-License-Identifier: MIT
#include "shell/countdown.h"

#include <limits>

namespace kora {

// The seconds drop before the zero check and borrowing happens only after it. For example, 0:1:1
// becomes 0:0:60, and 1:0:1 becomes 0:60:60, because the hour is borrowed once the minutes are 0.
bool countdown_tick(Countdown& time) {
    if (time.sure_saniye > 0)
        --time.sure_saniye;
    if (time.sure_saat == 0 && time.sure_dakika == 0 && time.sure_saniye == 0)
        return true;
    if (time.sure_saniye == 0) {
        if (time.sure_dakika > 0) {
            time.sure_saniye = 60;
            --time.sure_dakika;
        }
        if (time.sure_saat > 0 && time.sure_dakika == 0) {
            time.sure_dakika = 60;
            --time.sure_saat;
            time.sure_saniye = 60;
        }
    }
    return false;
}

void countdown_extend(Countdown& time) {
    constexpr int extension = 20;
    constexpr int most = std::numeric_limits<quint16>::max();
    // The sum is taken in int, so 65530 + 20 is clamped to 65535 rather than wrapping to a small
    // value.
    time.sure_saniye = static_cast<quint16>(qMin(most, time.sure_saniye + extension));
}

}  // namespace kora
