// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace kora {

// Where a remembered login password lives: the system keyring, never a file. A keyring that
// does not work means the password is not remembered; it never falls back to plain text.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // The stored password, or nothing (none stored, or no working keyring).
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when the keyring refused it; the caller then simply does not remember.
    virtual bool write(const QString& key, const QString& password) = 0;
    virtual void remove(const QString& key) = 0;
};

// The system keyring through QtKeychain (Secret Service, KWallet ...), waited for with a
// local event loop and a time limit so a hung keyring daemon cannot freeze the login.
class KeyringPasswordStore final : public PasswordStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& password) override;
    void remove(const QString& key) override;
};

// The keyring entry of a login code.
QString password_key(const QString& login_code);

}  // namespace kora
