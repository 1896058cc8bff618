// SPDX-License-Identifier: MIT
#include "app/update_package.h"

#include "app/signing_key.h"
#include "app/update_refused.h"
#include "app/version_number.h"

#include <QSet>
#include <QtEndian>

#include <limits>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Magic (8 bytes), format (2) and signed length (8) make 18 bytes.
constexpr qsizetype header_size = 8 + 2 + 8;
// The "IMZA" tag (4 bytes) plus the signature (64) make 68 bytes.
constexpr qsizetype trailer_size = 4 + 64;

// Appends sizeof(T) bytes, most significant first. put<quint16>(out, 1) appends 0x00 0x01.
template <typename T>
void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Writes a u16 length followed by the UTF-8 bytes. Text over 65535 UTF-8 bytes cannot be encoded,
// so build throws Malformed.
void put_text(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > std::numeric_limits<quint16>::max()) {
        throw UpdateRefused(Refusal::Malformed, u"Paket içindeki bir ad çok uzun: %1"_s.arg(text));
    }
    put<quint16>(out, quint16(utf8.size()));
    out.append(utf8);
}

[[noreturn]] void malformed() {
    throw UpdateRefused(Refusal::Malformed, u"Güncelleme paketi okunamadı: biçimi bozuk."_s);
}

// Reads the signed part; every length is checked against what is left before it is used.
class Reader {
public:
    // Reads only up to end, not to bytes.size(). It keeps a reference, so bytes must outlive the
    // Reader.
    Reader(const QByteArray& bytes, qsizetype end) : m_bytes(bytes), m_end(end) {}

    template <typename T>
    T number() {
        need(sizeof(T));
        const T value = qFromBigEndian<T>(m_bytes.constData() + m_pos);
        m_pos += qsizetype(sizeof(T));
        return value;
    }
    QByteArray bytes(quint64 size) {
        // The size stays unsigned 64-bit while it is compared with what is left. A huge declared
        // length is refused before it is narrowed to qsizetype.
        if (size > quint64(m_end - m_pos)) {
            malformed();
        }
        const QByteArray part = m_bytes.sliced(m_pos, qsizetype(size));
        m_pos += qsizetype(size);
        return part;
    }
    QString text() {
        const QByteArray utf8 = bytes(number<quint16>());
        QString result = QString::fromUtf8(utf8);
        // Invalid UTF-8 decodes to replacement characters that encode back differently, so the
        // round trip catches it.
        if (result.toUtf8() != utf8) {
            malformed();
        }
        return result;
    }
    // True only when every byte up to end has been consumed.
    bool at_end() const { return m_pos == m_end; }
    void skip(qsizetype size) {
        need(size);
        m_pos += size;
    }

private:
    void need(qsizetype size) const {
        if (m_end - m_pos < size) {
            malformed();
        }
    }

    const QByteArray& m_bytes;
    qsizetype m_end;
    qsizetype m_pos = 0;
};

}  // namespace

QByteArray UpdatePackage::build(const QString& version, const QList<UpdateEntry>& entries,
                                const SigningKey& key) {
    QByteArray out;
    out.append(magic);
    put<quint16>(out, format);
    // A zero placeholder holds the length's place until the signed part's size is known.
    put<quint64>(out, 0);  // the signed length, filled in below
    put_text(out, version);
    put<quint32>(out, quint32(entries.size()));
    for (const UpdateEntry& entry : entries) {
        put_text(out, entry.path);
        put<quint8>(out, entry.executable ? 1 : 0);
        put<quint64>(out, quint64(entry.data.size()));
        out.append(entry.data);
    }
    // The offset is 8 + 2 = 10, just after the format. At this point out is exactly the signed
    // part, so its size is L.
    qToBigEndian(quint64(out.size()), out.data() + magic.size() + 2);
    // The signature covers the whole signed part, the length field included.
    const QByteArray signature = key.sign(out);
    out.append(signature_tag);
    out.append(signature);
    return out;
}

// Checks run in this order: magic, minimum size, format, declared length, trailer shape, then
// signature. Entries are parsed only after the signature holds.
UpdatePackage UpdatePackage::verify(QByteArray bytes, QByteArrayView public_key) {
    if (!bytes.startsWith(magic)) {
        throw UpdateRefused(Refusal::Malformed, u"İndirilen dosya bir güncelleme paketi değil."_s);
    }
    if (bytes.size() < header_size) {
        throw UpdateRefused(Refusal::Truncated,
                            u"Güncelleme paketi eksik indirilmiş ya da bozuk."_s);
    }
    // Limited to the 18 header bytes, all known to be present.
    Reader header(bytes, header_size);
    header.skip(magic.size());
    if (header.number<quint16>() != format) {
        throw UpdateRefused(Refusal::Malformed,
                            u"Güncelleme paketinin biçimi bu program sürümünce bilinmiyor."_s);
    }
    const quint64 declared = header.number<quint64>();
    // A declared length under 18 cannot hold the header. One past the file's size means the
    // download was cut.
    if (declared < quint64(header_size) || declared > quint64(bytes.size())) {
        throw UpdateRefused(Refusal::Truncated,
                            u"Güncelleme paketi eksik indirilmiş ya da bozuk."_s);
    }
    const qsizetype signed_size = qsizetype(declared);
    // Exactly L bytes means the trailer is absent, which is reported as Unsigned rather than
    // Truncated.
    if (bytes.size() == signed_size) {
        throw UpdateRefused(Refusal::Unsigned, u"Güncelleme paketi imzasız; yüklenmedi."_s);
    }
    // With L = 1000 the file must be exactly 1068 bytes. 1001 to 1067 is Truncated; over 1068, or
    // a wrong tag, is Malformed.
    if (bytes.size() < signed_size + trailer_size) {
        throw UpdateRefused(Refusal::Truncated,
                            u"Güncelleme paketi eksik indirilmiş ya da bozuk."_s);
    }
    if (bytes.size() > signed_size + trailer_size ||
        QByteArrayView(bytes).sliced(signed_size, signature_tag.size()) != signature_tag) {
        malformed();
    }
    const QByteArrayView signed_part = QByteArrayView(bytes).first(signed_size);
    // The size is now exactly L + 68, so the last 64 bytes are the signature.
    const QByteArrayView signature = QByteArrayView(bytes).last(SigningKey::signature_size);
    if (!verify_signature(public_key, signed_part, signature)) {
        throw UpdateRefused(Refusal::BadSignature,
                            u"Güncelleme paketinin imzası geçersiz; paket yetkili yapımcıdan "
                            u"gelmiyor ya da yolda değişmiş. Güncelleme yüklenmedi."_s);
    }

    // Signed by the maker from here on; still read with care, since a packing fault must not
    // turn into a write somewhere unexpected.
    Reader reader(bytes, signed_size);
    // Skips the 18 header bytes already checked above.
    reader.skip(header_size);
    UpdatePackage package;
    package.m_version = reader.text();
    const quint32 count = reader.number<quint32>();
    QSet<QString> seen;
    for (quint32 i = 0; i < count; ++i) {
        UpdateEntry entry;
        entry.path = reader.text();
        const quint8 flags = reader.number<quint8>();
        // Only 0 and 1 are accepted; any other flag bit makes the package malformed.
        if (flags > 1) {
            malformed();
        }
        entry.executable = flags == 1;
        // The data length is read first, and bytes() checks it against what is left of the signed
        // part.
        entry.data = reader.bytes(reader.number<quint64>());
        if (!is_safe_path(entry.path)) {
            throw UpdateRefused(
                Refusal::UnsafePath,
                u"Güncelleme paketinde güvenli olmayan bir dosya yolu var: %1"_s.arg(entry.path));
        }
        // Paths are compared lowercased, so "A.dll" after "a.dll" is refused as a duplicate.
        if (seen.contains(entry.path.toLower())) {
            throw UpdateRefused(
                Refusal::UnsafePath,
                u"Güncelleme paketinde aynı dosya iki kez var: %1"_s.arg(entry.path));
        }
        seen.insert(entry.path.toLower());
        package.m_entries.append(std::move(entry));
    }
    // Bytes left over in the signed part after the last entry make it malformed.
    if (!reader.at_end()) {
        malformed();
    }
    // The version is checked only after every entry has been read.
    if (!is_valid_version(package.m_version)) {
        throw UpdateRefused(Refusal::InvalidVersion,
                            u"Güncelleme paketinin sürümü geçersiz: %1"_s.arg(package.m_version));
    }
    return package;
}

// "bin/a.exe" passes. "/a" and "a//b" fail on an empty part, "../x" on "..", and "C:x" on the
// colon.
bool UpdatePackage::is_safe_path(QStringView path) {
    if (path.isEmpty()) {
        return false;
    }
    for (const QChar c : path) {
        // Rejects characters below 0x20, DEL, backslash and colon.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\' || c == u':') {
            return false;
        }
    }
    for (const QStringView part : path.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..") {
            return false;
        }
    }
    return true;
}

qint64 UpdatePackage::total_bytes() const {
    qint64 total = 0;
    for (const UpdateEntry& entry : m_entries) {
        total += entry.data.size();
    }
    return total;
}

}  // namespace kora
