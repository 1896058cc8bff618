// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kora {

// Removes every character at or below the blank from both ends: blanks, line breaks and the
// zero bytes that fill the last block of a deciphered text. QString::trimmed() keeps zeros.
QString trim_text(const QString& text);

}  // namespace kora
