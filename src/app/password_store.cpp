// SPDX-License-Identifier: MIT
#include "app/password_store.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

constexpr auto service = "Kora";
constexpr int time_limit_ms = 5000;

struct Outcome {
    bool finished = false;
    bool ok = false;
    QString text;
};

// Runs a keyring job and waits for it with a time limit. The job deletes itself when it
// ends, so a daemon that answers after the time limit finds nothing destroyed under it.
std::shared_ptr<Outcome> run(QKeychain::Job* job) {
    auto outcome = std::make_shared<Outcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* j) {
        outcome->finished = true;
        outcome->ok = j->error() == QKeychain::NoError;
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(time_limit_ms, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome;
}

}  // namespace

QString password_key(const QString& login_code) {
    return u"giris:"_s + login_code.trimmed();
}

std::optional<QString> KeyringPasswordStore::read(const QString& key) {
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(service));
    job->setKey(key);
    const auto outcome = run(job);
    if (!outcome->ok)
        return std::nullopt;
    return outcome->text;
}

bool KeyringPasswordStore::write(const QString& key, const QString& password) {
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(service));
    job->setKey(key);
    job->setTextData(password);
    return run(job)->ok;
}

void KeyringPasswordStore::remove(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(service));
    job->setKey(key);
    run(job);
}

}  // namespace kora
