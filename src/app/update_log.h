// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kora {

// The update's own log, "kora.log" in the program folder: one time-stamped line per step, so
// that a dealer's support call can be answered from the file. It is the only file the
// update writes when it refuses. A log over 1 MB is started afresh.
class UpdateLog {
public:
    static constexpr qint64 max_size = 1024 * 1024;

    explicit UpdateLog(const QString& program_dir);

    const QString& file_name() const { return m_file_name; }
    // Appends one line; a log that cannot be written never stops an update.
    void write(const QString& line) const;

private:
    QString m_file_name;
};

}  // namespace kora
