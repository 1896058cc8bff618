// SPDX-License-Identifier: MIT
#include "support/test_site.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

#include <sys/prctl.h>

#include <csignal>

#include "support/test_server.h"

using namespace Qt::StringLiterals;

namespace kora::test {

TestSite::TestSite(const QString& database, const QString& maker_docs)
    : m_process(std::make_unique<QProcess>()) {
    const QString state = TestServer::state_dir();
    // Port 0 lets the site pick a free port, which it announces on standard output; the database
    // is reached through the server's Unix socket, with its passwords read from state files.
    QStringList args{u"--port"_s,
                     u"0"_s,
                     u"--db-socket"_s,
                     TestServer::socket(),
                     u"--db-name"_s,
                     database,
                     u"--db-user"_s,
                     u"kora_site"_s,
                     u"--db-password-file"_s,
                     state + u"/secret.site_sifre"_s,
                     u"--secret-file"_s,
                     state + u"/secret.web_anahtari"_s};
    if (!maker_docs.isEmpty())
        args << u"--maker-docs"_s << maker_docs;
    // The site's complaints belong in the test's log; and a test that crashes must not leave
    // its site running.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // PR_SET_PDEATHSIG sends SIGTERM to the site when the parent dies; the modifier runs in the
    // child before the program starts.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(QStringLiteral(KORA_SITE_PROGRAM), args);

    // Example: the line "kora-site: listening on 38082" sets m_port to 38082; any other line is
    // skipped.
    static const QRegularExpression ready(u"^kora-site: listening on (\\d+)$"_s);
    const QDeadlineTimer deadline(30000);
    QByteArray out;
    while (!deadline.hasExpired()) {
        // Buffered lines are drained before waiting, so a ready line that has already arrived is
        // not stuck behind a wait.
        if (m_process->canReadLine()) {
            const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
            const auto m = ready.match(line);
            if (m.hasMatch()) {
                m_port = m.captured(1).toInt();
                return;
            }
            continue;
        }
        // The site exited before announcing its port.
        if (m_process->state() == QProcess::NotRunning)
            break;
        // Waits at most 500 ms at a time, so the deadline and the process state are rechecked
        // often.
        m_process->waitForReadyRead(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), 500)));
    }
    const QString why = m_process->state() == QProcess::NotRunning
                            ? u"ended with %1"_s.arg(m_process->exitCode())
                            : u"did not answer in time"_s;
    // The destructor does not run when the constructor throws, so the process is killed here.
    m_process->kill();
    m_process->waitForFinished(5000);
    throw std::runtime_error("kora-site " + why.toStdString());
}

TestSite::~TestSite() {
    // Asks the site to stop, gives it ten seconds, then kills it.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

QUrl TestSite::url() const {
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(m_port));
}

}  // namespace kora::test
