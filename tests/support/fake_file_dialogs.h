// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include "shell/file_dialogs.h"

namespace kora::test {

// A save dialog that answers from a queue (nothing queued = the user cancelled) and records
// how it was asked, one "<caption>|<filter>|<suffix>" entry per call. Installs itself for its
// lifetime.
class FakeFileDialogs final : public FileDialogs {
public:
    FakeFileDialogs();
    ~FakeFileDialogs() override;

    QString save_file_name(QWidget* parent, const QString& caption, const QString& filter,
                           const QString& default_suffix) override;

    void answer_next(const QString& path) { m_answers.append(path); }
    const QStringList& asked() const { return m_asked; }

private:
    QStringList m_answers;
    QStringList m_asked;
};

}  // namespace kora::test
