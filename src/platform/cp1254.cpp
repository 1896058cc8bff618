// SPDX-License-Identifier: MIT
#include "platform/cp1254.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kora {

namespace {

// Bytes 0x80-0xFF. 0x00-0x7F are ASCII. The undefined bytes hold their own value.
constexpr std::array<char16_t, 128> k_high = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  //
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  //
    // 0xA0
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  //
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  //
    // 0xC0
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  //
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  //
    // 0xD0: Ğ in place of Ð, İ and Ş in place of Ý and Þ
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  //
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,  //
    // 0xE0
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  //
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  //
    // 0xF0: ğ in place of ð, ı and ş in place of ý and þ
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  //
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,  //
};

using Reverse = std::array<std::pair<char16_t, unsigned char>, 128>;

// The high half sorted by character, for a binary search when encoding.
constexpr Reverse make_reverse() {
    Reverse r{};
    for (std::size_t i = 0; i < k_high.size(); ++i) {
        r[i] = {k_high[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(r.begin(), r.end());
    return r;
}

constexpr Reverse k_reverse = make_reverse();

constexpr bool has_unique_characters() {
    for (std::size_t i = 1; i < k_reverse.size(); ++i) {
        if (k_reverse[i - 1].first == k_reverse[i].first) {
            return false;
        }
    }
    return true;
}
static_assert(has_unique_characters(), "two bytes of the code page share a character");

// The byte of `c`, or -1 when the code page has none.
int byte_of(char16_t c) {
    if (c < 0x80) {
        return c;
    }
    const auto it = std::lower_bound(k_reverse.begin(), k_reverse.end(), c,
                                     [](const auto& entry, char16_t v) { return entry.first < v; });
    if (it != k_reverse.end() && it->first == c) {
        return it->second;
    }
    return -1;
}

}  // namespace

QString cp1254_to_unicode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b < 0x80 ? char16_t(b) : k_high[b - 0x80]);
    }
    return text;
}

QByteArray unicode_to_cp1254(const QString& text, bool* ok) {
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one character outside the basic plane: one '?'
            bytes.append('?');
            all = false;
            continue;
        }
        const int b = c.isSurrogate() ? -1 : byte_of(c.unicode());
        if (b < 0) {
            bytes.append('?');
            all = false;
        } else {
            bytes.append(static_cast<char>(b));
        }
    }
    if (ok) {
        *ok = all;
    }
    return bytes;
}

}  // namespace kora
