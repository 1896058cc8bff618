// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kora {

// The Turkish Windows code page 1254, the 8-bit form of every text that was stored or
// enciphered in the 8-bit world (the credential cipher texts above all).
//
// Decoding is total: every byte has a character. The bytes the code page leaves undefined
// (0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E) decode to the C1 control of the same value, so any
// byte string survives a decode and re-encode unchanged, whatever it holds.
QString cp1254_to_unicode(const QByteArray& bytes);

// Characters without a byte in the code page (and unpaired surrogates) become one '?' each; a
// surrogate pair counts as one character. `ok`, when given, is set to whether every character
// had its own byte.
QByteArray unicode_to_cp1254(const QString& text, bool* ok = nullptr);

}  // namespace kora
