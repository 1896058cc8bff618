// SPDX-License-Identifier: MIT
#include "app/program_restarter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// $1 the program, $2 the process to outlive; polls every 0.1 s, gives up waiting after 30 s.
const QString relaunch_script =
    u"i=0; while kill -0 \"$2\" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; "
    u"exec \"$1\""_s;

}  // namespace

DetachedRestarter::DetachedRestarter(QString program, qint64 waiting_for)
    : m_program(std::move(program)),
      m_waiting_for(waiting_for ? waiting_for : QCoreApplication::applicationPid()) {}

void DetachedRestarter::restart() {
    QProcess::startDetached(
        u"/bin/sh"_s,
        {u"-c"_s, relaunch_script, u"kora"_s, m_program, QString::number(m_waiting_for)},
        QFileInfo(m_program).path());
    QCoreApplication::quit();
}

}  // namespace kora
