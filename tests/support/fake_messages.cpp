// SPDX-License-Identifier: MIT
#include "support/fake_messages.h"

namespace kora::test {

FakeMessages::FakeMessages() {
    set_messages(this);
}

FakeMessages::~FakeMessages() {
    set_messages(nullptr);
}

bool FakeMessages::question(const QString& text) {
    // The question is logged like any other message before it is answered.
    record(u"soru", text);
    // Answers are used in queue order; an empty queue gives false.
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

QStringList FakeMessages::take() {
    QStringList out;
    // Swapping moves the whole log out and leaves m_log empty in one step, so each take() returns
    // only the messages since the previous call.
    out.swap(m_log);
    return out;
}

void FakeMessages::record(QStringView kind, const QString& text) {
    m_log.append(kind.toString() + QStringLiteral(": ") + text);
}

}  // namespace kora::test
