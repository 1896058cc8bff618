// SPDX-License-Identifier: MIT
#include "platform/deployment.h"

#include "platform/cipher.h"
#include "platform/settings.h"

namespace kora {

void write_deployment(Settings& settings, const DeploymentValues& values) {
    settings.set_parola(values.pass_phrase);
    // The key text is locked with the plain pass phrase from `values`, not with anything read back
    // from `settings`.
    settings.set_baglanti_anahtari(lock_key_text(values.key_text, values.pass_phrase));
    // Each call here may throw CipherError. The setters before it have then already changed
    // `settings`, and the ones after it have not.
    settings.set_veritabani(encipher_text(values.database, values.key_text));
    settings.set_ortak_sifre(encipher_text(values.shared_password, values.key_text));
    settings.set_iw(encipher_text(values.server_address, values.key_text));
    // The port goes to settings as a plain int, with no cipher call.
    settings.set_veritabani_portu(values.database_port);
}

}  // namespace kora
