// SPDX-License-Identifier: MIT
#include "followup/stok_analizi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/user_context.h"
#include "followup/report_source.h"
#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// No minimise button until the page has loaded: a report opened from a running operation
// should not vanish into the task bar before the user has seen it.
constexpr Qt::WindowFlags start_flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                        Qt::WindowCloseButtonHint;
}  // namespace

Tstok_analizi::Tstok_analizi()
    : QWidget(nullptr, start_flags),
      m_source(make_report_source()),
      m_yazdir(new QPushButton(u"Yazdır"_s, this)),
      m_ara_bul(new QPushButton(u"Ara Bul"_s, this)),
      m_aranan(new QLineEdit(this)),
      m_browser(create_web_view(this)),
      m_status(new QStatusBar(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Stok Analizi"_s);
    resize(1000, 700);

    m_yazdir->setObjectName(u"yazdir"_s);
    m_ara_bul->setObjectName(u"ara_bul"_s);
    m_aranan->setObjectName(u"aranan"_s);
    m_aranan->setVisible(false);
    m_aranan->setClearButtonEnabled(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_yazdir);
    bar->addWidget(m_ara_bul);
    bar->addWidget(m_aranan);
    bar->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_status);

    connect(m_yazdir, &QPushButton::clicked, this, &Tstok_analizi::yazdirClick);
    connect(m_ara_bul, &QPushButton::clicked, this, &Tstok_analizi::ara_bulClick);
    connect(m_aranan, &QLineEdit::returnPressed, this,
            [this] { m_browser->find_text(m_aranan->text()); });
    // Queued: a browser may report the load from inside navigate(), while the window is still
    // being shown, and changing the window's buttons then would disturb the show.
    connect(m_browser, &WebView::load_finished, this, &Tstok_analizi::page_loaded,
            Qt::QueuedConnection);
}

Tstok_analizi::~Tstok_analizi() = default;

void Tstok_analizi::set_report_period(int year, int month) {
    m_page.year = year;
    m_page.month = month;
}

void Tstok_analizi::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_load_started) {
        m_load_started = true;
        load_page();
    }
}

void Tstok_analizi::load_page() {
    const auto address = report_address(m_page, user_context(), *m_source);
    if (address)
        m_browser->navigate(QUrl(*address));
}

void Tstok_analizi::page_loaded() {
    if (m_page_loaded)
        return;
    m_page_loaded = true;
    if (m_minimise_after_load != u"A")
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    // Changing the flags hides a shown window.
    if (shown)
        show();
}

void Tstok_analizi::yazdirClick() {
    m_browser->print_preview();
}

void Tstok_analizi::ara_bulClick() {
    m_aranan->setVisible(true);
    m_aranan->selectAll();
    m_aranan->setFocus();
    if (!m_aranan->text().isEmpty())
        m_browser->find_text(m_aranan->text());
}

}  // namespace kora
