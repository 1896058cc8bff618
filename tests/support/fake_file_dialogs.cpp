// SPDX-License-Identifier: MIT
#include "support/fake_file_dialogs.h"

namespace kora::test {

FakeFileDialogs::FakeFileDialogs() {
    set_file_dialogs(this);
}

FakeFileDialogs::~FakeFileDialogs() {
    set_file_dialogs(nullptr);
}

QString FakeFileDialogs::save_file_name(QWidget*, const QString& caption, const QString& filter,
                                        const QString& default_suffix) {
    // Caption, filter and suffix are joined with '|' so a test can check each call with one string
    // comparison.
    m_asked.append(caption + u'|' + filter + u'|' + default_suffix);
    // Queued answers are used in order, each only once.
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

}  // namespace kora::test
