// SPDX-License-Identifier: MIT
#include "app/update_wizard.h"

#include "app/program_restarter.h"
#include "app/web_update.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// A page whose "next" is allowed when the engine says so.
class StepPage : public QWizardPage {
public:
    // Without a callback the page always counts as complete.
    explicit StepPage(std::function<bool()> complete = {}) : m_complete(std::move(complete)) {}
    bool isComplete() const override { return m_complete ? m_complete() : true; }
    // Emitting completeChanged makes QWizard ask isComplete again, which enables or disables Next.
    void refresh() { emit completeChanged(); }

private:
    std::function<bool()> m_complete;
};

QLabel* wrapped(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);  // texts from the server are never markup
    return label;
}

QPlainTextEdit* read_only_text() {
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    return text;
}

// Each bar runs from 0 to 100 and starts empty.
QProgressBar* progress_bar() {
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

}  // namespace

UpdateWizard::UpdateWizard(WebUpdate& engine, QWidget* parent) : QWizard(parent), m_engine(engine) {
    setWindowTitle(u"Program Güncelleme"_s);
    setWizardStyle(QWizard::ClassicStyle);
    // The steps cannot be undone one by one, so there is no way back.
    setButtonLayout(
        {QWizard::Stretch, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton});
    setPage(Welcome, welcome_page());
    setPage(Check, check_page());
    setPage(License, license_page());
    setPage(Files, files_page());
    setPage(Done, done_page());
    setStartId(Welcome);
    resize(620, 480);

    // Engine signals update the widgets of whichever page is current; engine_finished decides
    // which widgets get the result.
    connect(&m_engine, &WebUpdate::finished, this, &UpdateWizard::engine_finished);
    connect(&m_engine, &WebUpdate::download_progress, this, [this](qint64 received, qint64 total) {
        // A total of zero or less means the size is unknown, and range (0, 0) shows a busy bar
        // instead.
        if (total <= 0) {
            m_file_progress->setRange(0, 0);  // size unknown: busy
        } else {
            m_file_progress->setRange(0, 1000);
            // The scale is per mille. 250 received of 1000 gives 250, and the multiplication
            // happens in qint64.
            m_file_progress->setValue(int(received * 1000 / total));
        }
    });
    connect(&m_engine, &WebUpdate::install_progress, this,
            [this](int done_files, int total, const QString& path) {
                m_files_notice->setText(path);
                // The file bar is filled for each staged file, while the total bar counts files
                // done out of total.
                m_file_progress->setRange(0, 1);
                m_file_progress->setValue(1);
                m_total_progress->setRange(0, total);
                m_total_progress->setValue(done_files);
                // The installation blocks the event loop; paint the bars now.
                m_files_notice->repaint();
                m_file_progress->repaint();
                m_total_progress->repaint();
            });
}

QWizardPage* UpdateWizard::welcome_page() {
    auto* page = new StepPage;
    page->setTitle(u"Program Güncelleme"_s);
    page->setButtonText(QWizard::NextButton, u"Başlat"_s);
    page->setButtonText(QWizard::CancelButton, u"Çıkış"_s);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        wrapped(u"Mevcut uygulama güncelleştirmelerini kontrol etmek için "
                u"Başlat'a basın"_s));
    layout->addStretch();
    return page;
}

QWizardPage* UpdateWizard::check_page() {
    // Next is enabled only in NewVersion. Every other check result leaves only the cancel button.
    auto* page = new StepPage([this] { return m_engine.state() == WebUpdate::State::NewVersion; });
    page->setTitle(u"Program Güncelleme"_s);
    page->setButtonText(QWizard::NextButton, u"Sonraki"_s);
    page->setButtonText(QWizard::CancelButton, u"Çıkış"_s);
    m_check_busy = progress_bar();
    m_check_busy->setRange(0, 0);
    m_check_notice = wrapped();
    m_check_detail = wrapped();
    m_new_version = wrapped();
    m_current_version = wrapped();
    m_whats_new = read_only_text();
    auto* view = new QPushButton(u"Not defterinde görüntüle"_s);
    // write_whats_new supplies a file path. An empty path is ignored by open_in_viewer.
    connect(view, &QPushButton::clicked, this,
            [this] { open_in_viewer(m_engine.write_whats_new()); });

    auto* versions = new QFormLayout;
    versions->addRow(u"Yeni sürüm"_s, m_new_version);
    versions->addRow(u"Geçerli sürüm"_s, m_current_version);
    auto* whats_new = new QGroupBox(u"Neler Yeni"_s);
    auto* whats_new_layout = new QVBoxLayout(whats_new);
    whats_new_layout->addWidget(m_whats_new);
    whats_new_layout->addWidget(view, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_check_busy);
    layout->addWidget(m_check_notice);
    layout->addWidget(m_check_detail);
    layout->addLayout(versions);
    layout->addWidget(whats_new, 1);
    return page;
}

QWizardPage* UpdateWizard::license_page() {
    // Next needs "Kabul Ediyorum" checked. Decline is preselected, so the page starts with Next
    // disabled.
    auto* page = new StepPage([this] { return m_accept->isChecked(); });
    page->setTitle(u"Lisans Anlaşması"_s);
    page->setButtonText(QWizard::NextButton, u"Sonraki"_s);
    page->setButtonText(QWizard::CancelButton, u"Vazgeç"_s);
    m_license = read_only_text();
    m_accept = new QRadioButton(u"Kabul Ediyorum"_s);
    m_decline = new QRadioButton(u"Kabul Etmiyorum"_s);
    m_decline->setChecked(true);
    // toggled fires on both checking and unchecking, so Next follows the choice either way.
    connect(m_accept, &QRadioButton::toggled, page, &StepPage::refresh);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_license, 1);
    layout->addWidget(m_accept);
    layout->addWidget(m_decline);
    return page;
}

QWizardPage* UpdateWizard::files_page() {
    // Next here needs the downloaded package to be in state Verified.
    auto* page = new StepPage([this] { return m_engine.state() == WebUpdate::State::Verified; });
    page->setTitle(u"Program Güncelleme"_s);
    page->setButtonText(QWizard::NextButton, u"Güncellemeleri Al"_s);
    page->setButtonText(QWizard::CancelButton, u"Vazgeç"_s);
    m_current_files = new QListWidget;
    m_new_files = new QListWidget;
    m_file_progress = progress_bar();
    m_total_progress = progress_bar();
    m_files_notice = wrapped();

    auto* lists = new QHBoxLayout;
    auto* current = new QGroupBox(u"Mevcut uygulama bileşenleri"_s);
    (new QVBoxLayout(current))->addWidget(m_current_files);
    auto* incoming = new QGroupBox(u"Yüklenecek dosyalar"_s);
    (new QVBoxLayout(incoming))->addWidget(m_new_files);
    lists->addWidget(current);
    lists->addWidget(incoming);
    auto* bars = new QFormLayout;
    bars->addRow(u"Geçerli dosya ilerlemesi"_s, m_file_progress);
    bars->addRow(u"Toplam dosya ilerlemesi"_s, m_total_progress);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lists, 1);
    layout->addLayout(bars);
    layout->addWidget(m_files_notice);
    return page;
}

QWizardPage* UpdateWizard::done_page() {
    auto* page = new StepPage;
    page->setTitle(u"Güncelleme tamamlandı ..."_s);
    page->setButtonText(QWizard::FinishButton, u"Yeniden Başlat"_s);
    page->setButtonText(QWizard::CancelButton, u"Çıkış"_s);
    auto* view = new QPushButton(u"Not defterinde görüntüle"_s);
    connect(view, &QPushButton::clicked, this, [this] { open_in_viewer(m_engine.log_file()); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        wrapped(u"Güncelleştirilmiş uygulamayı yeniden başlatmak için Yeniden "
                u"Başlat'a basın"_s));
    layout->addStretch();
    layout->addWidget(view, 0, Qt::AlignRight);
    return page;
}

int UpdateWizard::nextId() const {
    switch (currentId()) {
        case Welcome:
            return Check;
        case Check:
            // The license page is skipped when the description has no lisans text.
            return m_engine.description().lisans.isEmpty() ? Files : License;
        case License:
            return Files;
        case Files:
            return Done;
        default:
            // -1 marks the Done page as last, so QWizard offers Finish there.
            return -1;
    }
}

// This runs each time a page is entered. Check starts the engine's check and Files starts the
// download. Results come back through finished into engine_finished.
void UpdateWizard::initializePage(int id) {
    QWizard::initializePage(id);
    if (id == Check) {
        m_check_busy->show();
        m_check_notice->setText(u"Güncellemeler denetleniyor..."_s);
        m_check_detail->clear();
        // The current version is shown at once; the new version is filled in when the check
        // finishes.
        m_current_version->setText(m_engine.current_version());
        m_engine.check();
    } else if (id == License) {
        m_license->setPlainText(m_engine.description().lisans);
    } else if (id == Files) {
        m_file_progress->setRange(0, 0);
        m_files_notice->setText(u"Güncelleme indiriliyor..."_s);
        m_engine.download();
    }
}

// Only the Files page has work to do here. The install runs synchronously when Next is pressed,
// and the wizard moves to Done only in state Installed.
bool UpdateWizard::validateCurrentPage() {
    if (currentId() != Files) {
        return true;
    }
    // The wait cursor covers the whole blocking install.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_engine.install();
    QApplication::restoreOverrideCursor();
    return m_engine.state() == WebUpdate::State::Installed;
}

// Reached on both Finish and cancel, and the engine is cancelled first either way. A restart
// happens only when the dialog is accepted on the Done page.
void UpdateWizard::done(int result) {
    m_engine.cancel();
    if (result == QDialog::Accepted && currentId() == Done) {
        m_engine.restart();
    }
    QWizard::done(result);
}

// Shows where the engine's step ended on the page that started it.
void UpdateWizard::engine_finished() {
    using State = WebUpdate::State;
    const State state = m_engine.state();
    // Any state other than these four counts as a failure, and its detail is shown.
    const bool failed = state != State::NewVersion && state != State::Verified &&
                        state != State::Installed && state != State::UpToDate;
    if (currentId() == Check) {
        m_check_busy->hide();
        m_check_notice->setText(m_engine.notice());
        // The detail text is shown only on failure and cleared otherwise.
        m_check_detail->setText(failed ? m_engine.detail() : QString());
        m_new_version->setText(m_engine.description().surum);
        m_whats_new->setPlainText(m_engine.description().neler_yeni);
        if (state == State::NewVersion) {
            currentPage()->setTitle(u"Yeni sürümü bulundu"_s);
        }
    } else if (currentId() == Files) {
        m_file_progress->setRange(0, 100);
        // The bar is full only when verified. On failure the cancel button is relabelled "Çıkış",
        // since nothing remains to do.
        m_file_progress->setValue(state == State::Verified ? 100 : 0);
        if (state == State::Verified) {
            m_current_files->clear();
            m_current_files->addItems(m_engine.replaced_files());
            m_new_files->clear();
            m_new_files->addItems(m_engine.package_files());
            m_files_notice->setText(m_engine.notice());
        } else {
            m_files_notice->setText(m_engine.notice() + u'\n' + m_engine.detail());
            currentPage()->setButtonText(QWizard::CancelButton, u"Çıkış"_s);
        }
    }
    // Every page recomputes isComplete against the engine's new state.
    refresh_pages();
}

void UpdateWizard::refresh_pages() {
    for (const int id : pageIds()) {
        // The cast relies on every page added in the constructor being a StepPage.
        static_cast<StepPage*>(page(id))->refresh();
    }
}

void UpdateWizard::open_in_viewer(const QString& file) {
    if (!file.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
}

// The restarter and engine live on the stack for as long as the modal wizard runs, and the engine
// is handed the restarter by reference.
void run_update_wizard(QWidget* parent, Settings& settings, const QString& program_dir) {
    DetachedRestarter restarter(QCoreApplication::applicationFilePath());
    WebUpdate engine(settings, program_dir, restarter);
    UpdateWizard wizard(engine, parent);
    wizard.exec();
}

}  // namespace kora
