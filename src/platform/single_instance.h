// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace kora {

// One running copy per user. The first copy listens on a local socket in the user's
// runtime folder; a later start connects to it, asks it to come to the front and ends.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim { First, AnotherRuns, Failed };

    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // First: this copy now listens. AnotherRuns: the running copy was told to come to the
    // front. Failed: no socket could be made; error_code() says why.
    Claim claim();
    int error_code() const { return m_error_code; }
    QString socket_path() const;

signals:
    void activation_requested();

private:
    QString m_name;
    QLocalServer* m_server = nullptr;
    int m_error_code = 0;
};

}  // namespace kora
