// SPDX-License-Identifier: MIT
#include "shell/file_dialogs.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    QString save_file_name(QWidget* parent, const QString& caption, const QString& filter,
                           const QString& default_suffix) override {
        // An empty directory argument lets Qt choose the starting folder.
        QFileDialog dialog(parent, caption, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(default_suffix);
        // Both a cancel and an accepted dialog with no selection return an empty string, which
        // callers read as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

// This instance serves whenever nothing is installed. An installed object is not owned, so it must
// outlive its use or be reset with nullptr.
QtFileDialogs qt_dialogs;
FileDialogs* current = nullptr;

}  // namespace

QString save_dialog_caption() {
    return u"Zet Yazılım Sistemleri"_s;
}

FileDialogs& file_dialogs() {
    return current ? *current : qt_dialogs;
}

void set_file_dialogs(FileDialogs* dialogs) {
    current = dialogs;
}

}  // namespace kora
