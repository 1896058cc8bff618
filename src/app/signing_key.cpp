// SPDX-License-Identifier: MIT
#include "app/signing_key.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Deleters for unique_ptr, so every early exit through fail still frees the OpenSSL objects.
struct FreeContext {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct FreeBio {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Context = std::unique_ptr<EVP_MD_CTX, FreeContext>;
using Bio = std::unique_ptr<BIO, FreeBio>;

// Every failure in this file leaves through this throw; nothing returns an error code.
[[noreturn]] void fail(const QString& what) {
    throw SigningKeyError(what.toStdString());
}

const unsigned char* bytes_of(QByteArrayView data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* bytes_of(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

}  // namespace

void SigningKey::Free::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

SigningKey::SigningKey(evp_pkey_st* key) : m_key(key) {}
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;
SigningKey::~SigningKey() = default;

// A null library context and property query make OpenSSL use its default provider.
SigningKey SigningKey::generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!key) {
        fail(u"Ed25519 anahtarı üretilemedi"_s);
    }
    return SigningKey(key);
}

SigningKey SigningKey::from_pem(QByteArrayView pem) {
    // The BIO reads over the caller's bytes without copying them, so pem must outlive bio.
    Bio bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    if (!bio) {
        fail(u"anahtar okunamadı"_s);
    }
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    if (!key) {
        fail(u"dosyada PEM biçiminde bir gizli anahtar yok"_s);
    }
    // The key is wrapped before the type check, so when fail throws, the result's destructor frees
    // it.
    SigningKey result(key);
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        fail(u"gizli anahtar Ed25519 anahtarı değil"_s);
    }
    return result;
}

// Written unencrypted, with no cipher or passphrase. The pointer from BIO_get_mem_data belongs to
// the BIO, so the QByteArray copy is made before bio is freed.
QByteArray SigningKey::to_pem() const {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), m_key.get(), nullptr, nullptr, 0, nullptr,
                                         nullptr) != 1) {
        fail(u"gizli anahtar yazılamadı"_s);
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray SigningKey::public_key() const {
    QByteArray raw(public_key_size, '\0');
    // size goes in as the buffer length and comes back as the bytes written; anything other than
    // 32 counts as failure.
    size_t size = size_t(raw.size());
    if (EVP_PKEY_get_raw_public_key(m_key.get(), bytes_of(raw), &size) != 1 ||
        size != size_t(public_key_size)) {
        fail(u"açık anahtar alınamadı"_s);
    }
    return raw;
}

QByteArray SigningKey::sign(QByteArrayView data) const {
    Context ctx(EVP_MD_CTX_new());
    QByteArray signature(signature_size, '\0');
    // As with the public key, size is in-out and must come back as exactly 64.
    size_t size = size_t(signature.size());
    // Ed25519 hashes the message itself, so no digest is named and the message goes in whole.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), bytes_of(signature), &size, bytes_of(data),
                       size_t(data.size())) != 1 ||
        size != size_t(signature_size)) {
        fail(u"imzalanamadı"_s);
    }
    return signature;
}

// Wrong lengths give false before OpenSSL is touched; a plain function pointer serves as the
// deleter here.
bool verify_signature(QByteArrayView public_key, QByteArrayView data, QByteArrayView signature) {
    if (public_key.size() != SigningKey::public_key_size ||
        signature.size() != SigningKey::signature_size) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes_of(public_key),
                                    size_t(public_key.size())),
        EVP_PKEY_free);
    Context ctx(EVP_MD_CTX_new());
    if (!key || !ctx ||
        EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Compared with 1 because EVP_DigestVerify gives 0 for a mismatch and a negative value for an
    // error, and both mean not valid.
    return EVP_DigestVerify(ctx.get(), bytes_of(signature), size_t(signature.size()),
                            bytes_of(data), size_t(data.size())) == 1;
}

}  // namespace kora
