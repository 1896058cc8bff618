// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kora {

namespace {
// Limit in milliseconds for each of the probe's connect and write waits in claim().
constexpr int answer_wait_ms = 2000;
// The listening copy only tests whether the bytes it receives contain "one-gel".
constexpr auto raise_request = "one-gel\n";
}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socket_path() const {
    // The user's own runtime folder keeps copies of different users apart.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With no runtime location, the shared temporary folder is used instead.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + m_name;
}

SingleInstance::Claim SingleInstance::claim() {
    const QString path = socket_path();
    {
        QLocalSocket probe;
        // Probe first: a connection means a live copy owns the socket.
        probe.connectToServer(path);
        if (probe.waitForConnected(answer_wait_ms)) {
            probe.write(raise_request);
            probe.waitForBytesWritten(answer_wait_ms);
            probe.disconnectFromServer();
            return Claim::AnotherRuns;
        }
    }
    // Nobody answers: a socket file left by a copy that crashed is stale.
    QLocalServer::removeServer(path);
    // Parented to this object, so it is deleted along with it.
    m_server = new QLocalServer(this);
    // Limits access to the socket to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        m_error_code = static_cast<int>(m_server->serverError());
        return Claim::Failed;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal can stand for several
        // peers.
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains("one-gel"))
                    emit activation_requested();
                peer->disconnectFromServer();
            });
            // Each peer deletes itself once it disconnects, after the read handler has closed it.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
    return Claim::First;
}

}  // namespace kora
