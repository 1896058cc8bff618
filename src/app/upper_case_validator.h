// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

namespace kora {

// Turns every letter to upper case as it is typed and drops the characters a field must not
// take. The dotless small i becomes "I" like every other i.
class UpperCaseValidator final : public QValidator {
    Q_OBJECT
public:
    explicit UpperCaseValidator(QString dropped, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    // The same conversion for a whole text (what typing it would give).
    static QString convert(const QString& text, const QString& dropped);

private:
    QString m_dropped;
};

}  // namespace kora
