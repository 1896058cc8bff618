// SPDX-License-Identifier: MIT
#include "platform/cipher.h"

#include "platform/cp1254.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace kora {

namespace {

// Every cipher text starts with this many bytes of little-endian plain length, ahead of its AES
// blocks.
constexpr qsizetype k_header_size = 8;
constexpr qsizetype k_block_size = 16;
// A locked key text is this many bytes before Base64, which gives 44 Base64 characters.
constexpr qsizetype k_locked_size = 32;
// The 16-byte unlocking key is why lock and unlock run AES with 8 * 16 = 128 bits.
constexpr int k_unlock_iterations = 100000;
constexpr int k_unlock_key_size = 16;

// A buffer that holds secret bytes and is wiped however the scope is left.
struct Secret {
    QByteArray bytes;
    Secret() = default;
    explicit Secret(QByteArray b) : bytes(std::move(b)) {}
    // Copies are deleted, so secret bytes cannot leave as a second buffer that this wipe would
    // miss.
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret() { wipe(bytes); }
};

// decipher_text and encipher_text call this first, so a bad key size throws before any other
// check.
const EVP_CIPHER* aes_ecb(int key_bits) {
    switch (key_bits) {
        case 128:
            return EVP_aes_128_ecb();
        case 192:
            return EVP_aes_192_ecb();
        case 256:
            return EVP_aes_256_ecb();
        default:
            throw CipherError("key size must be 128, 192 or 256 bits, not " +
                              std::to_string(key_bits));
    }
}

// The key text's bytes cut or zero-padded to the key size.
QByteArray fitted_key(const QByteArray& key_text, int key_bits) {
    // Example: key_bits 256 gives 32 bytes; a 10-byte key text is copied and followed by 22 zeros,
    // and a 40-byte one loses its last 8.
    const qsizetype size = key_bits / 8;
    QByteArray key(size, '\0');
    std::memcpy(key.data(), key_text.constData(), std::min(size, key_text.size()));
    return key;
}

// AES-ECB over whole blocks, no padding. `in` and `out` may be the same buffer.
void run_ecb(bool encrypt, int key_bits, const QByteArray& key, const char* in, qsizetype size,
             char* out) {
    const EVP_CIPHER* cipher = aes_ecb(key_bits);
    Q_ASSERT(key.size() == key_bits / 8 && size % k_block_size == 0);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        throw CipherError("cannot set up the AES cipher");
    }
    // The library counts in int; go in chunks of whole blocks.
    constexpr qsizetype chunk = qsizetype(1) << 20;
    // The 1 MiB chunk is a multiple of 16, so each chunk is whole blocks and, with padding off,
    // each update must write exactly n bytes.
    for (qsizetype done = 0; done < size; done += chunk) {
        const int n = static_cast<int>(std::min(chunk, size - done));
        int written = 0;
        if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out + done), &written,
                             reinterpret_cast<const unsigned char*>(in + done), n) != 1 ||
            written != n) {
            throw CipherError("AES block operation failed");
        }
    }
    unsigned char tail[k_block_size];
    int written = 0;
    // With whole blocks and no padding nothing is left over, so a final step that emits any byte
    // is treated as failure.
    if (EVP_CipherFinal_ex(ctx.get(), tail, &written) != 1 || written != 0) {
        throw CipherError("AES block operation failed");
    }
}

int hex_value(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// QByteArray::fromHex() skips what it does not understand; a cipher text must not.
QByteArray parse_hex(QStringView digits) {
    // Example: "ABC" throws here; "0G" passes and then throws at position 1, counted within the
    // trimmed text.
    if (digits.size() % 2 != 0) {
        throw CipherError("cipher text has an odd number of hex digits");
    }
    QByteArray bytes(digits.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hex_value(digits[2 * i].unicode());
        const int low = hex_value(digits[2 * i + 1].unicode());
        if (high < 0 || low < 0) {
            throw CipherError("cipher text has a character that is not a hex digit at position " +
                              std::to_string(high < 0 ? 2 * i : 2 * i + 1));
        }
        bytes[i] = static_cast<char>(high << 4 | low);
    }
    return bytes;
}

}  // namespace

QString decipher_text(const QString& hex, const QByteArray& key_text, int key_bits) {
    aes_ecb(key_bits);  // reject a bad key size whatever the text
    const QStringView digits = QStringView(hex).trimmed();
    if (digits.isEmpty()) {
        return {};
    }
    const Secret data(parse_hex(digits));
    // An 11-byte plain text gives 8 + 16 = 24 bytes, which is 48 hex digits; an input of exactly 8
    // bytes has a header but no block and fails below.
    if (data.bytes.size() < k_header_size) {
        throw CipherError("cipher text is shorter than its 8-byte length header");
    }
    const qsizetype body = data.bytes.size() - k_header_size;
    if (body == 0) {
        throw CipherError("cipher text has no cipher block after its length header");
    }
    if (body % k_block_size != 0) {
        throw CipherError("cipher text is not a whole number of 16-byte blocks");
    }
    // A declared length of 20 over one 16-byte block is refused here, because the fill check below
    // indexes the plain bytes at the declared length.
    const quint64 declared = qFromLittleEndian<quint64>(data.bytes.constData());
    if (declared > quint64(body)) {
        throw CipherError("cipher text declares more plain bytes than its blocks hold");
    }

    const Secret key(fitted_key(key_text, key_bits));
    Secret plain(QByteArray(body, Qt::Uninitialized));
    run_ecb(false, key_bits, key.bytes, data.bytes.constData() + k_header_size, body,
            plain.bytes.data());

    // The only check a wrong key can fail: the zero fill after the declared length. A plain
    // text of whole blocks has no fill, and then any key "works".
    const auto fill_begin = plain.bytes.cbegin() + static_cast<qsizetype>(declared);
    // With declared 11 in a 16-byte block, bytes 11 to 15 must be zero; any other value means the
    // key or the text is wrong.
    if (std::any_of(fill_begin, plain.bytes.cend(), [](char c) { return c != 0; })) {
        throw CipherError("cipher text does not decipher under this key: its fill is not zero");
    }
    // The whole body is decoded, fill included, so the result ends in zero characters that the
    // caller trims.
    return cp1254_to_unicode(plain.bytes);
}

QString encipher_text(const QString& plain, const QByteArray& key_text, int key_bits) {
    aes_ecb(key_bits);
    bool ok = false;
    const Secret bytes(unicode_to_cp1254(plain, &ok));
    if (!ok) {
        throw CipherError("plain text has a character outside code page 1254");
    }
    // Rounds up to whole blocks with a floor of one: 0 or 16 bytes give one block, and 17 bytes
    // give two.
    const qsizetype blocks =
        std::max<qsizetype>(1, (bytes.bytes.size() + k_block_size - 1) / k_block_size);
    // Zero-initialised, so the tail of the last block is the zero fill that decipher_text checks.
    Secret data(QByteArray(k_header_size + blocks * k_block_size, '\0'));
    // The header records the plain byte count, not the block count, so a decipherer knows where
    // the fill starts.
    qToLittleEndian<quint64>(quint64(bytes.bytes.size()), data.bytes.data());
    char* body = data.bytes.data() + k_header_size;
    std::memcpy(body, bytes.bytes.constData(), bytes.bytes.size());

    const Secret key(fitted_key(key_text, key_bits));
    run_ecb(true, key_bits, key.bytes, body, blocks * k_block_size, body);
    return QString::fromLatin1(data.bytes.toHex().toUpper());
}

QByteArray derive_unlock_key(const QString& pass_phrase) {
    if (pass_phrase.isEmpty()) {
        throw CipherError("pass phrase is empty");
    }
    // The salt goes in without its terminating NUL, hence sizeof salt - 1.
    static constexpr char salt[] = "Kora.baglanti.v1";
    // The UTF-8 bytes of the phrase are held as a Secret so that they are wiped after derivation.
    const Secret phrase(pass_phrase.toUtf8());
    QByteArray key(k_unlock_key_size, '\0');
    if (PKCS5_PBKDF2_HMAC(phrase.bytes.constData(), static_cast<int>(phrase.bytes.size()),
                          reinterpret_cast<const unsigned char*>(salt),
                          static_cast<int>(sizeof salt - 1), k_unlock_iterations, EVP_sha256(),
                          k_unlock_key_size, reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw CipherError("key derivation failed");
    }
    return key;
}

QString lock_key_text(const QByteArray& key_text, const QString& pass_phrase) {
    if (key_text.size() > k_locked_size) {
        throw CipherError("key text is longer than 32 bytes");
    }
    const Secret unlock(derive_unlock_key(pass_phrase));
    Secret data(QByteArray(k_locked_size, '\0'));
    std::memcpy(data.bytes.data(), key_text.constData(), key_text.size());
    run_ecb(true, 8 * k_unlock_key_size, unlock.bytes, data.bytes.constData(), k_locked_size,
            data.bytes.data());
    return QString::fromLatin1(data.bytes.toBase64());
}

QByteArray unlock_key_text(const QString& base64, const QString& pass_phrase) {
    const QString text = base64.trimmed();
    // Anything above ASCII is refused before the Latin-1 conversion, so no character can be
    // altered on its way to the decoder.
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) {
            throw CipherError("locked key text is not Base64");
        }
    }
    auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw CipherError("locked key text is not Base64");
    }
    const Secret data(std::move(decoded.decoded));
    // Only exactly 32 decoded bytes pass, the size lock_key_text always produces.
    if (data.bytes.size() != k_locked_size) {
        throw CipherError("locked key text does not hold 32 bytes");
    }
    const Secret unlock(derive_unlock_key(pass_phrase));
    Secret key_text(QByteArray(k_locked_size, Qt::Uninitialized));
    run_ecb(false, 8 * k_unlock_key_size, unlock.bytes, data.bytes.constData(), k_locked_size,
            key_text.bytes.data());
    // Drops the zero fill added by lock_key_text, along with any zero bytes the key text itself
    // ended with.
    while (!key_text.bytes.isEmpty() && key_text.bytes.back() == '\0') {
        key_text.bytes.chop(1);
    }
    // Moves the bytes out and leaves an empty array behind, so the Secret's destructor wipes
    // nothing the caller still needs.
    return std::exchange(key_text.bytes, QByteArray());
}

void wipe(QByteArray& bytes) {
    // The array is overwritten and then cleared, so it also reports empty afterwards.
    if (!bytes.isEmpty()) {
        OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
    bytes.clear();
}

}  // namespace kora
