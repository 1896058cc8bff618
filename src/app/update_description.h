// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kora {

// The update description "guncelleme.inf" on the maker's site: a small UTF-8 INI text.
//
//   [guncelleme]
//   surum=2.2
//   paket=kora-2.2.paket
//   neler_yeni=Hızlı arama düzeltildi.\nYeni raporlar eklendi.
//   lisans=...
//
// `paket` is an address relative to the description's own (or an absolute http(s) address);
// `neler_yeni` and the optional `lisans` are one line each, with "\n" for a line break and
// "\\" for a backslash. Blank lines and lines starting with ';' or '#' are skipped, as are
// other sections and unknown keys.
//
// The description is not signed: it only announces. What gets installed is decided by the
// signed package alone.
struct UpdateDescription {
    QString surum;
    QString paket;
    QString neler_yeni;
    QString lisans;

    // nullopt without a [guncelleme] section carrying a `surum`.
    static std::optional<UpdateDescription> parse(QByteArrayView text);
    QByteArray to_text() const;
};

}  // namespace kora
