// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kora {

// Starts the updated program and ends this one. Behind an interface so that tests can count
// restarts instead of having them.
class ProgramRestarter {
public:
    virtual ~ProgramRestarter() = default;
    virtual void restart() = 0;
};

// Asks the application to quit and starts `program` again, in its own folder, once the
// process `waiting_for` has ended (at most 30 s later). Starting it at once would not do: the
// new copy would find this one still holding the single-instance socket, hand over to it and
// end, and then this one quits too.
//
// The path is taken before the update: once the running file has been replaced, the system
// reports the old one as deleted.
class DetachedRestarter final : public ProgramRestarter {
public:
    // `waiting_for` defaults to this process.
    explicit DetachedRestarter(QString program, qint64 waiting_for = 0);
    void restart() override;

private:
    QString m_program;
    qint64 m_waiting_for;
};

}  // namespace kora
