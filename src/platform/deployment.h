// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kora {

class Settings;

// The secrets and addresses a deployment gives the program, in the clear. They reach
// ayarlar.ini only enciphered: the key text locked by the pass phrase, everything else
// enciphered with the key text.
struct DeploymentValues {
    QString pass_phrase;
    QByteArray key_text;  // at most 32 bytes
    QString database;
    QString shared_password;
    QString server_address;
    int database_port = 3306;
};

// Sets the deployment keys of `settings` (not synced). Throws CipherError.
void write_deployment(Settings& settings, const DeploymentValues& values);

}  // namespace kora
