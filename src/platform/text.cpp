// SPDX-License-Identifier: MIT
#include "platform/text.h"

namespace kora {

QString trim_text(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Code units up to U+0020 count, so tabs and NULs go too; an all-blank text returns empty.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace kora
