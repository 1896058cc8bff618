// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>

#include "platform/messages.h"

namespace kora::test {

// Scripted message routines: records every message as "<kind>: <text>" and answers questions
// from a queue (no answer queued = "Hayır"). Installs itself for its lifetime.
class FakeMessages final : public Messages {
public:
    FakeMessages();
    ~FakeMessages() override;

    void information(const QString& text) override { record(u"bilgi", text); }
    bool question(const QString& text) override;
    void error_report(const QString& text) override { record(u"hata", text); }
    void balloon(QObject*, const QString& text) override { record(u"balon", text); }
    void plain_box(const QString& text) override { record(u"kutu", text); }
    void fatal_exit(const QString& text) override { record(u"olumcul", text); }

    void answer_next(bool yes) { m_answers.append(yes); }
    const QStringList& log() const { return m_log; }
    QStringList take();  // the log so far, then empties it

private:
    void record(QStringView kind, const QString& text);
    QStringList m_log;
    QList<bool> m_answers;
};

}  // namespace kora::test
