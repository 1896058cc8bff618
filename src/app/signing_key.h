// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <stdexcept>

struct evp_pkey_st;

namespace kora {

// Creating, reading or using a key failed; what() says why, in Turkish.
class SigningKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The maker's Ed25519 private key, which signs update packages. It lives only on the maker's
// machine (as a PKCS#8 PEM file, readable by `openssl pkey`); programs in the field hold the
// public half and can only verify.
class SigningKey {
public:
    static constexpr qsizetype public_key_size = 32;
    static constexpr qsizetype signature_size = 64;

    static SigningKey generate();
    // Throws SigningKeyError when the text is not an Ed25519 private key.
    static SigningKey from_pem(QByteArrayView pem);

    SigningKey(SigningKey&&) noexcept;
    SigningKey& operator=(SigningKey&&) noexcept;
    ~SigningKey();

    QByteArray to_pem() const;
    // The raw 32-byte public key; its Base64 is what the settings hold.
    QByteArray public_key() const;
    QByteArray sign(QByteArrayView data) const;

private:
    struct Free {
        void operator()(evp_pkey_st* key) const;
    };
    explicit SigningKey(evp_pkey_st* key);

    std::unique_ptr<evp_pkey_st, Free> m_key;
};

// True only when `signature` is a valid Ed25519 signature of `data` under the raw 32-byte
// `public_key`; a malformed key or signature is simply not valid.
bool verify_signature(QByteArrayView public_key, QByteArrayView data, QByteArrayView signature);

}  // namespace kora
