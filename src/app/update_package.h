// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace kora {

class SigningKey;

struct UpdateEntry {
    QString path;  // relative, '/'-separated, checked by UpdatePackage::is_safe_path
    bool executable = false;
    QByteArray data;
};

// An update package: the files of one program version, signed with the maker's Ed25519 key.
//
// Format (integers big-endian):
//   8 bytes   magic "KORAPAKT"
//   u16       format, 1
//   u64       L: length of the signed part, from the magic to the end of the last entry
//   u16 + n   program version, UTF-8 (see version_number.h)
//   u32       number of entries, then for each entry:
//     u16 + n   relative path, UTF-8
//     u8        flags: bit 0 executable; the other bits are 0
//     u64 + n   the file's bytes
//   4 bytes   "IMZA"
//   64 bytes  Ed25519 signature of bytes [0, L)
//
// The version is inside the signed part, so nobody can relabel an old package as a new one.
// The declared length lets a cut download be told apart from a missing signature.
class UpdatePackage {
public:
    static constexpr QByteArrayView magic = "KORAPAKT";
    static constexpr QByteArrayView signature_tag = "IMZA";
    static constexpr quint16 format = 1;

    // The signed package bytes. Checks only what the format cannot hold (lengths); whether
    // the version and paths make sense is the packer's business, and verify() refuses them.
    static QByteArray build(const QString& version, const QList<UpdateEntry>& entries,
                            const SigningKey& key);

    // Checks the signature under the raw 32-byte `public_key` before reading anything the
    // package says, then reads it. Throws UpdateRefused (Truncated, Unsigned, BadSignature,
    // Malformed, InvalidVersion, UnsafePath). Whether the version is newer is the caller's
    // question.
    static UpdatePackage verify(QByteArray bytes, QByteArrayView public_key);

    // A path that, joined to any folder, names a file inside it: not empty, relative, only
    // '/' as separator, no empty, "." or ".." part, no backslash, colon (drive letters,
    // alternate streams) or control character.
    static bool is_safe_path(QStringView path);

    const QString& version() const { return m_version; }
    const QList<UpdateEntry>& entries() const { return m_entries; }
    qint64 total_bytes() const;

private:
    UpdatePackage() = default;

    QString m_version;
    QList<UpdateEntry> m_entries;
};

}  // namespace kora
