// SPDX-License-Identifier: MIT
#include "app/update_log.h"

#include "app/update_installer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kora {

// The path is the program folder as given joined to log_name, the same name the installer refuses
// inside packages.
UpdateLog::UpdateLog(const QString& program_dir)
    : m_file_name(QDir(program_dir).filePath(QLatin1StringView(UpdateInstaller::log_name))) {}

// The size is read before opening. A log over max_size is truncated, and this line starts it
// afresh. A failed open returns silently. Newlines become spaces so each entry stays on one line.
void UpdateLog::write(const QString& line) const {
    QFile file(m_file_name);
    const bool too_big = file.size() > max_size;
    if (!file.open(QIODevice::WriteOnly | (too_big ? QIODevice::Truncate : QIODevice::Append) |
                   QIODevice::Text)) {
        return;
    }
    QString text = line;
    text.replace(u'\n', u' ');
    file.write(
        (QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s) + u"  "_s + text + u'\n')
            .toUtf8());
}

}  // namespace kora
