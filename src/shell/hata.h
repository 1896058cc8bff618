// SPDX-License-Identifier: MIT
#pragma once

#include "shell/dialog_frame.h"

namespace kora {

// The error report: the text of an unexpected failure, with F2 to save it to a file, F3 to
// mail it to the distributor's support mailbox, F4 to print it and Esc to close.
class Thata : public DialogFrame {
    Q_OBJECT
public:
    explicit Thata(QWidget* parent = nullptr);
    ~Thata() override;

    static Thata* current();

    // The folder whose ayarlar.ini names the support mailbox; empty (the default) means the
    // program's own folder.
    static void set_settings_folder(const QString& folder);

    // "F2  Kaydet": the lines to a .HTA file the user picks; "Dosya Oluşturulamadı !" through
    // the error report routine when it cannot be written.
    void save_to_file();
    // "F3  Mail Gönder": the user's mail program with the report filled in.
    void send_mail();
    // "F4  Yazdır": the lines on the default printer.
    void print();
};

}  // namespace kora
