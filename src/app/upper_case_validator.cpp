// SPDX-License-Identifier: MIT
#include "app/upper_case_validator.h"

namespace kora {

// The dropped characters are kept by value and applied to every later edit of the field.
UpperCaseValidator::UpperCaseValidator(QString dropped, QObject* parent)
    : QValidator(parent), m_dropped(std::move(dropped)) {}

// Each character listed in `dropped` is skipped; U+0131 is mapped to "I" explicitly, and every
// other character goes through QChar::toUpper.
QString UpperCaseValidator::convert(const QString& text, const QString& dropped) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (dropped.contains(c))
            continue;
        out += c == QChar(0x0131) ? QChar(u'I') : c.toUpper();
    }
    return out;
}

// The two sides of the cursor are converted apart so the cursor can sit at the converted length of
// the left side. With "b" dropped, "ab|c" (pos 2) becomes "A|C" (pos 1).
QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    const QString before_cursor = convert(input.left(pos), m_dropped);
    input = before_cursor + convert(input.mid(pos), m_dropped);
    pos = static_cast<int>(before_cursor.size());
    // The input has already been rewritten into an acceptable form, so there is nothing left to
    // refuse.
    return Acceptable;
}

}  // namespace kora
