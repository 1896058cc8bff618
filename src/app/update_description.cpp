// SPDX-License-Identifier: MIT
#include "app/update_description.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

const QString section_name = u"guncelleme"_s;

// A backslash takes the next character literally, except that "n" becomes a newline: "a\nb" gives
// a, newline, b, and "\\" gives one backslash. A lone backslash at the very end is kept as it is.
QString unescape(QStringView value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            text += next == u'n' ? QChar(u'\n') : next;
        } else {
            text += value[i];
        }
    }
    return text;
}

// Carriage returns are dropped. Backslashes are doubled before newlines become "\n"; the other
// order would double the backslash of each new "\n" too.
QString escape(const QString& value) {
    QString text = value;
    text.remove(u'\r');
    text.replace(u"\\"_s, u"\\\\"_s);
    text.replace(u"\n"_s, u"\\n"_s);
    return text;
}

}  // namespace

// Only keys inside a [guncelleme] header count, and another header ends that section. Lines
// starting with ";" or "#" are skipped, a key needs at least one character before "=", a repeated
// key keeps its last value, and unknown keys are ignored. Values are trimmed before unescaping, so
// edge spaces are lost. Without a surum line the result is nullopt, though an empty surum is
// accepted.
std::optional<UpdateDescription> UpdateDescription::parse(QByteArrayView text) {
    UpdateDescription description;
    bool in_section = false;
    bool has_version = false;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            in_section = line.sliced(1, line.size() - 2).trimmed() == section_name;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!in_section || eq < 1) {
            continue;
        }
        const QString key = line.first(eq).trimmed();
        const QString value = unescape(QStringView(line).sliced(eq + 1).trimmed());
        if (key == u"surum") {
            description.surum = value;
            has_version = true;
        } else if (key == u"paket") {
            description.paket = value;
        } else if (key == u"neler_yeni") {
            description.neler_yeni = value;
        } else if (key == u"lisans") {
            description.lisans = value;
        }
    }
    if (!has_version) {
        return std::nullopt;
    }
    return description;
}

// lisans is left out when empty; parse then leaves it empty, so the text reads back the same.
QByteArray UpdateDescription::to_text() const {
    QString text = u"["_s + section_name + u"]\n"_s;
    text += u"surum="_s + escape(surum) + u'\n';
    text += u"paket="_s + escape(paket) + u'\n';
    text += u"neler_yeni="_s + escape(neler_yeni) + u'\n';
    if (!lisans.isEmpty()) {
        text += u"lisans="_s + escape(lisans) + u'\n';
    }
    return text.toUtf8();
}

}  // namespace kora
