// SPDX-License-Identifier: MIT
#include "app/version_number.h"

#include <QList>

namespace kora {

namespace {

// Nine digits keep a part at most 999,999,999, which fits an int, so the digit loop below cannot
// overflow.
constexpr qsizetype max_part_digits = 9;

std::optional<QList<int>> parts_of(QStringView text) {
    QList<int> parts;
    for (const QStringView part : text.split(u'.')) {
        if (part.isEmpty() || part.size() > max_part_digits) {
            return std::nullopt;
        }
        // A lone "0" is allowed, but "09" is refused. An empty text or "2." fails one step earlier
        // on its empty part.
        if (part.size() > 1 && part.front() == u'0') {
            return std::nullopt;
        }
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9') {
                return std::nullopt;
            }
            // The digits are accumulated from left to right: "10" gives 1, then 10.
            value = value * 10 + (c.unicode() - u'0');
        }
        parts.append(value);
    }
    return parts;
}

}  // namespace

bool is_valid_version(QStringView text) {
    return parts_of(text).has_value();
}

std::optional<int> compare_versions(QStringView a, QStringView b) {
    const auto left = parts_of(a);
    const auto right = parts_of(b);
    if (!left || !right) {
        return std::nullopt;
    }
    const qsizetype count = std::max(left->size(), right->size());
    for (qsizetype i = 0; i < count; ++i) {
        // `value(i, 0)` pads the shorter list with zeros. "2.1" against "2.1.0" compares 2=2, 1=1,
        // 0=0 and gives 0; "2.10" against "2.9" stops at 10>9 and gives 1.
        const int l = left->value(i, 0);
        const int r = right->value(i, 0);
        if (l != r) {
            return l < r ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace kora
