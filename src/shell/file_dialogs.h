// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace kora {

// The save-file dialog every window shares. The program uses Qt's dialog; tests install a
// scripted one that answers with a prepared path, so no test ever waits for a human.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // `filter` in Qt's form ("Hata Dosyası (*.HTA)"); `default_suffix` without the dot is
    // added when the user types a name without one. An empty result means cancelled.
    virtual QString save_file_name(QWidget* parent, const QString& caption, const QString& filter,
                                   const QString& default_suffix) = 0;
};

// The title the save dialogs carry.
QString save_dialog_caption();

FileDialogs& file_dialogs();
// Installs `dialogs` (not owned); nullptr restores Qt's dialog.
void set_file_dialogs(FileDialogs* dialogs);

}  // namespace kora
