// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kora {

// Codes of the report site addresses, made by the server function fn_web_cari_kod_sifrele:
//   code  = base64url without padding of AES-128-ECB/PKCS#7(plain, key)
//   plain = "K2:" + mac + issuer + RS + text          (UTF-8, RS = byte 30)
//   mac   = first 16 lower-case hex digits of SHA-256(secret + RS + issuer + RS + text)
//   key   = the first 16 bytes of SHA-256(secret)
// The secret is shared by the database and the report site only; the client never holds
// it and asks the server for every code. The issuer is the database user who asked for the
// code, so the site can refuse a code made for a dealer its issuer may not act for.
struct WebCode {
    QString issuer;
    QString text;
    bool operator==(const WebCode&) const = default;
};

// The issuer and text of a code, or nothing when the code was not made with this secret or
// was edited: an altered address is refused, never guessed.
std::optional<WebCode> decode_web_code(const QString& code, const QByteArray& secret);

// The same encoding, for the report site's own links and for tests.
QString encode_web_code(const WebCode& value, const QByteArray& secret);

}  // namespace kora
