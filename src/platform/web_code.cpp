// SPDX-License-Identifier: MIT
#include "platform/web_code.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace kora {

namespace {

// A text deciphered under another key is refused here when its padding happened to pass.
constexpr QByteArrayView version_mark = "K2:";
constexpr char record_separator = 30;
// 16 hex digits cover 8 bytes of the digest; mac_of cuts to this count and decode reads the same
// count.
constexpr qsizetype mac_length = 16;

QByteArray sha256(const QByteArray& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.constData()),
           static_cast<size_t>(bytes.size()), digest);
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH);
}

// AES-128 takes exactly 16 key bytes, so the 32-byte digest is cut to its first half.
QByteArray key_of(const QByteArray& secret) {
    return sha256(secret).left(16);
}

QByteArray mac_of(const QByteArray& secret, const QByteArray& issuer, const QByteArray& text) {
    return sha256(secret + record_separator + issuer + record_separator + text)
        .toHex()
        .left(mac_length);
}

// AES-128-ECB with PKCS#7 padding; nothing on a padding failure.
std::optional<QByteArray> aes(bool encrypt, const QByteArray& input, const QByteArray& key) {
    // The unique_ptr frees the context on every return path, including each failure.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // One spare block is reserved because encrypting adds 1 to 16 padding bytes, e.g. 35 input
    // bytes become 48; decrypting never writes more than its input.
    QByteArray out(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1) {
        return std::nullopt;
    }
    // Cut to what OpenSSL actually wrote; on decryption this leaves out the padding bytes.
    out.truncate(written + last);
    return out;
}

}  // namespace

std::optional<WebCode> decode_web_code(const QString& code, const QByteArray& secret) {
    // Empty and oversized codes are refused before any decoding work.
    if (code.isEmpty() || code.size() > 8192)
        return std::nullopt;
    // toLatin1 turns any character outside Latin-1 into '?', which is not base64url, so the decode
    // aborts.
    const auto decoded = QByteArray::fromBase64Encoding(
        code.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                             QByteArray::AbortOnBase64DecodingErrors);
    // The ciphertext is made of whole 16-byte blocks, so any other length cannot be a code.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % 16 != 0)
        return std::nullopt;
    const auto plain = aes(false, decoded.decoded, key_of(secret));
    if (!plain || !plain->startsWith(version_mark))
        return std::nullopt;
    // mid clips at the end, so a short plaintext gives a short MAC that cannot equal the 16-digit
    // one computed below.
    const QByteArray mac = plain->mid(version_mark.size(), mac_length);
    const QByteArray rest = plain->mid(version_mark.size() + mac_length);
    // The first byte 30 splits issuer from text; any later one stays inside the text.
    const qsizetype separator = rest.indexOf(record_separator);
    if (separator < 0)
        return std::nullopt;
    const QByteArray issuer = rest.left(separator);
    const QByteArray text = rest.mid(separator + 1);
    // The MAC is recomputed from the parsed issuer and text, so moving the separator or editing
    // either part is refused.
    if (mac != mac_of(secret, issuer, text))
        return std::nullopt;
    return WebCode{QString::fromUtf8(issuer), QString::fromUtf8(text)};
}

QString encode_web_code(const WebCode& value, const QByteArray& secret) {
    const QByteArray issuer = value.issuer.toUtf8();
    const QByteArray text = value.text.toUtf8();
    // Same order as decode reads: mark, MAC, issuer, separator, text; e.g. issuer "a" and text "b"
    // give 3+16+1+1+1 = 22 bytes, padded to 32 and written as 43 characters.
    const QByteArray plain = version_mark.toByteArray() + mac_of(secret, issuer, text) + issuer +
                             record_separator + text;
    const auto cipher = aes(true, plain, key_of(secret));
    // If encryption fails, value_or yields an empty array and the result is an empty string, which
    // decode refuses.
    return QString::fromLatin1(
        cipher.value_or(QByteArray())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace kora
