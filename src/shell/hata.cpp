// SPDX-License-Identifier: MIT
#include "shell/hata.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSaveFile>

#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/print_lines.h"
#include "platform/settings.h"
#include "shell/desktop.h"
#include "shell/error_mail.h"
#include "shell/file_dialogs.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// A QPointer becomes null when its dialog is destroyed, so current() returns null rather than a
// dead dialog; the most recently constructed dialog is the one it holds.
QPointer<Thata> open_dialog;

// A function-local static, initialized on first use; it stays empty until set_settings_folder is
// called.
QString& settings_folder() {
    static QString folder;
    return folder;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open or
// a short write leaves any existing file at that path as it was. Each line is written as UTF-8
// followed by '\n'.
bool write_lines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.commit();
}

}  // namespace

Thata::Thata(QWidget* parent) : DialogFrame(u"Hata Raporu"_s, Qt::white, false, parent) {
    // The constructor registers the new dialog as the current one before adding the four buttons,
    // each of which is bound to its function key.
    open_dialog = this;
    add_button(u"F2  Kaydet"_s, QStyle::SP_DialogSaveButton, {Qt::Key_F2},
               [this] { save_to_file(); });
    add_button(u"F3  Mail Gönder"_s, QStyle::SP_FileDialogContentsView, {Qt::Key_F3},
               [this] { send_mail(); });
    add_button(u"F4  Yazdır"_s, QStyle::SP_FileIcon, {Qt::Key_F4}, [this] { print(); });
    add_button(u"Esc Çıkış"_s, QStyle::SP_DialogCloseButton, {Qt::Key_Escape}, [this] { close(); });
}

Thata::~Thata() = default;

Thata* Thata::current() {
    return open_dialog;
}

void Thata::set_settings_folder(const QString& folder) {
    settings_folder() = folder;
}

void Thata::save_to_file() {
    const QString path = file_dialogs().save_file_name(this, save_dialog_caption(),
                                                       u"Hata Dosyası (*.HTA)"_s, u"HTA"_s);
    if (path.isEmpty())
        return;
    if (!write_lines(path, lines()))
        messages().error_report(u"Dosya Oluşturulamadı !"_s);
}

void Thata::send_mail() {
    // An empty settings folder falls back to the folder of the running executable.
    const QString folder =
        settings_folder().isEmpty() ? QCoreApplication::applicationDirPath() : settings_folder();
    const QString recipient = Settings(folder).destek_posta();
    desktop().open_url(error_report_mail(recipient, user_context().cari_kodu, lines()));
}

void Thata::print() {
    print_lines(lines());
}

}  // namespace kora
