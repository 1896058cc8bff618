// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace kora {

// Every fault of a cipher text, a key or the cipher library. The message is technical and
// never holds secret material; the connect routine turns any of these into its one
// "cannot connect" notice.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Credential cipher texts: the database name, the shared password and the server address.
//
//   text   = hex digits, two per byte, upper or lower case
//   bytes  = length (8 bytes, unsigned 64-bit little-endian: the plain length in bytes)
//            || AES-ECB blocks (one or more, 16 bytes each) of the plain bytes zero-filled to
//               the block size; no padding scheme
//   key    = the key text's bytes cut or zero-padded to key_bits / 8 (256, 192 or 128 bits)
//   plain  = code page 1254
//
// The form carries no authenticator. All a decipherer can check is that the declared length
// fits the blocks and that every byte after it is the zero fill. A wrong key passes that check
// only by chance, one in 256 per fill byte (so one in 2^40 for an address of 11 bytes), and
// always when the plain length is a whole number of blocks: then there is no fill to look at.

// All decrypted bytes read in code page 1254, including the zero fill of the last block:
// callers trim with trim_text() from platform/text.h (QString::trimmed() keeps the zeros).
// Surrounding white space is ignored and an empty text deciphers to an empty text. Throws
// CipherError for anything else that is not a well-formed cipher text under this key (see the
// checks above) and for key_bits other than 128, 192, 256.
QString decipher_text(const QString& hex, const QByteArray& key_text, int key_bits = 256);

// The inverse, as upper-case hex. An empty plain text still gets one (all zero) block, so
// that every cipher text has the same shape. Throws CipherError when the plain text has a
// character outside code page 1254: silently enciphering a '?' into a password would lock
// every user out.
QString encipher_text(const QString& plain, const QByteArray& key_text, int key_bits = 256);

// The connection key text (the key of the credential cipher texts) is stored locked:
//
//   unlock key = PBKDF2-HMAC-SHA256(password = pass phrase in UTF-8,
//                                   salt = "Kora.baglanti.v1", 100000 iterations, 16 bytes)
//   locked     = Base64( AES-128-ECB(unlock key, key text zero-filled to 32 bytes) )
//
// which is 44 Base64 characters. The pass phrase is a deployment setting (8 characters by
// custom, any non-empty length works). The same steps with the command-line tools:
//
//   openssl kdf -keylen 16 -kdfopt digest:SHA256 -kdfopt pass:<phrase>
//       -kdfopt salt:Kora.baglanti.v1 -kdfopt iter:100000 PBKDF2     (prints hex with colons)
//   <key text zero-filled to 32 bytes> | openssl enc -aes-128-ecb -nopad -K <hex> | base64

// The 16-byte unlocking key. Throws CipherError for an empty pass phrase. Callers wipe() it.
QByteArray derive_unlock_key(const QString& pass_phrase);

// Throws CipherError when the key text is longer than 32 bytes or the pass phrase is empty.
QString lock_key_text(const QByteArray& key_text, const QString& pass_phrase);

// The key text without its trailing zero fill (a key text that itself ends in zero bytes
// loses them, which changes nothing: keys are zero-padded anyway). A wrong pass phrase
// cannot be told from a right one here; it yields a different key text, and the credential
// texts then fail to decipher. Throws CipherError for text that is not Base64 of 32 bytes.
QByteArray unlock_key_text(const QString& base64, const QString& pass_phrase);

// Overwrites the bytes with OPENSSL_cleanse and empties the array. Only this array's own buffer
// is wiped: when it shares the buffer with a copy it detaches first, the copy keeps the bytes,
// so every copy of a secret needs its own wipe.
void wipe(QByteArray& bytes);

}  // namespace kora
