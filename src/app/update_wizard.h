// SPDX-License-Identifier: MIT
#pragma once

#include <QWizard>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace kora {

class Settings;
class WebUpdate;

// "Program Güncelleme": the window over a WebUpdate. It decides nothing itself; each page
// starts one step of the engine and shows where it ended.
//
//   Welcome  "Başlat"             -> Check: reads the description (busy bar)
//   Check    "Sonraki" when newer -> License (only when the description has one), then
//   Files    downloads and verifies the package (progress), lists the files;
//            "Güncellemeleri Al" installs it
//   Done     "Yeniden Başlat" restarts the program
// "Çıkış" / "Vazgeç" close it at any time before the installation; a running download is
// stopped, and nothing has been changed.
class UpdateWizard : public QWizard {
    Q_OBJECT
public:
    enum PageId { Welcome, Check, License, Files, Done };

    UpdateWizard(WebUpdate& engine, QWidget* parent = nullptr);

    int nextId() const override;
    void done(int result) override;

protected:
    void initializePage(int id) override;
    bool validateCurrentPage() override;

private:
    QWizardPage* welcome_page();
    QWizardPage* check_page();
    QWizardPage* license_page();
    QWizardPage* files_page();
    QWizardPage* done_page();
    void engine_finished();
    void refresh_pages();
    void open_in_viewer(const QString& file);

    WebUpdate& m_engine;

    QProgressBar* m_check_busy = nullptr;
    QLabel* m_check_notice = nullptr;
    QLabel* m_check_detail = nullptr;
    QLabel* m_new_version = nullptr;
    QLabel* m_current_version = nullptr;
    QPlainTextEdit* m_whats_new = nullptr;

    QPlainTextEdit* m_license = nullptr;
    QRadioButton* m_accept = nullptr;
    QRadioButton* m_decline = nullptr;

    QListWidget* m_current_files = nullptr;
    QListWidget* m_new_files = nullptr;
    QProgressBar* m_file_progress = nullptr;
    QProgressBar* m_total_progress = nullptr;
    QLabel* m_files_notice = nullptr;
};

// Runs the web update in its window, modal over `parent`, and returns when the user closes
// it. After an installation the user's "Yeniden Başlat" starts the program again and asks
// the application to quit.
void run_update_wizard(QWidget* parent, Settings& settings, const QString& program_dir);

}  // namespace kora
