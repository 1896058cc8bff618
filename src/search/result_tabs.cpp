// SPDX-License-Identifier: MIT
#include "search/result_tabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "app/shared_routines.h"
#include "app/user_context.h"
#include "platform/web_view.h"
#include "search/search_result_model.h"
#include "shell/embedded_report_page.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Listed in DetailTab order: the constructor adds tabs in this sequence, so a tab's index equals
// its DetailTab value, which the casts between the two rely on; m_browsers is indexed by the same
// value.
constexpr std::array all_tabs{
    DetailTab::StokListesi,    DetailTab::EsdegerUrunler,    DetailTab::OemNumaralari,
    DetailTab::RakipKodlar,    DetailTab::EskiNumaralari,    DetailTab::KullanildigiAraclar,
    DetailTab::Ozellikleri,    DetailTab::StokParcalari,     DetailTab::TeknikBilgiler,
    DetailTab::BilgiPaylasimi, DetailTab::OncekiAlimlariniz,
};

}  // namespace

ResultTabs::ResultTabs(SearchResultModel& rows, QWidget* stock_list, QWidget* equivalents,
                       QWidget* parent)
    : QTabWidget(parent), m_rows(rows) {
    setObjectName(u"sonuc_sayfalari"_s);
    // The stock list goes in as given, without the caption header; "Eşdeğer Ürünler" gets the
    // header around the given grid; every other tab gets a new WebView stored in m_browsers, so
    // browser() stays null for the first two.
    for (const DetailTab tab : all_tabs) {
        QWidget* content = nullptr;
        if (tab == DetailTab::StokListesi) {
            content = stock_list;
        } else if (tab == DetailTab::EsdegerUrunler) {
            content = detail_page(equivalents, tab);
        } else {
            WebView* view = create_web_view(nullptr);
            view->setObjectName(u"tarayici_%1"_s.arg(static_cast<int>(tab)));
            m_browsers[static_cast<size_t>(tab)] = view;
            content = detail_page(view, tab);
        }
        addTab(content, detail_tab_caption(tab));
    }
    // Connected only after all tabs exist, so the currentChanged sent when the first tab is added
    // never reaches opened.
    connect(this, &QTabWidget::currentChanged, this, &ResultTabs::opened);
}

QWidget* ResultTabs::detail_page(QWidget* content, DetailTab tab) {
    auto* page = new QWidget(this);
    page->setObjectName(u"sayfa_%1"_s.arg(static_cast<int>(tab)));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* header = new QHBoxLayout;
    auto* name = new QLabel(page);
    name->setObjectName(u"urun_adi"_s);
    auto* code = new QLabel(page);
    code->setObjectName(u"stok_kodu"_s);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    code->setFont(bold);
    header->addWidget(name);
    header->addSpacing(16);
    header->addWidget(code);
    header->addStretch();
    layout->addLayout(header);
    content->setParent(page);
    layout->addWidget(content, 1);
    // Every detail page's label pair is kept so show_row_captions writes the same name and code
    // into all of them at once.
    m_captions.append(std::make_pair(name, code));
    return page;
}

WebView* ResultTabs::browser(DetailTab tab) const {
    return m_browsers[static_cast<size_t>(tab)];
}

void ResultTabs::show_stock_list() {
    // Quiet, so opened ignores the switch and showing the stock list never starts a load.
    m_quiet = true;
    setCurrentIndex(static_cast<int>(DetailTab::StokListesi));
    m_quiet = false;
}

void ResultTabs::follow_row(int row) {
    // m_row is stored before the range check, so an out-of-range row such as -1 leaves captions
    // and tab visibility as they were while opened then declines to load anything.
    m_row = row;
    if (row < 0 || row >= m_rows.rowCount())
        return;
    show_row_captions();
    const RowField field = [this, row](const QString& name) { return m_rows.field(row, name); };
    const int shown = currentIndex();
    // Hiding the current tab makes QTabWidget pick another one and emit currentChanged; quiet
    // keeps that from loading a tab merely because the focus moved.
    m_quiet = true;
    for (const DetailTab tab : all_tabs) {
        // The stock list and previous purchases are never hidden here; every other tab's
        // visibility comes from detail_tab_offered on the row's fields.
        if (tab != DetailTab::StokListesi && tab != DetailTab::OncekiAlimlariniz)
            setTabVisible(static_cast<int>(tab), detail_tab_offered(tab, field));
    }
    // A tab that is no longer offered must not stay in sight with another item's content.
    if (!isTabVisible(shown))
        setCurrentIndex(static_cast<int>(DetailTab::StokListesi));
    m_quiet = false;
}

void ResultTabs::show_row_captions() {
    const QString name = m_rows.field(m_row, u"urun_adi"_s).toString();
    const QString code = m_rows.field(m_row, u"stok_kodu"_s).toString();
    for (const auto& [name_label, code_label] : std::as_const(m_captions)) {
        name_label->setText(name);
        code_label->setText(code);
    }
}

void ResultTabs::opened(int index) {
    // No load for a closed or empty result, a row outside it, or a switch made while quiet.
    if (m_quiet || !m_rows.is_open() || m_rows.rowCount() == 0 || m_row < 0 ||
        m_row >= m_rows.rowCount()) {
        return;
    }
    const auto tab = static_cast<DetailTab>(index);
    if (tab == DetailTab::EsdegerUrunler) {
        if (m_load_equivalents)
            m_load_equivalents(m_row);
        return;
    }
    WebView* view = browser(tab);
    if (!view)
        return;
    const int row = m_row;
    const RowField field = [this, row](const QString& name) { return m_rows.field(row, name); };
    const auto address = detail_tab_address(tab, field, user_context(),
                                            [](const QString& value) { return web_code(value); });
    // When detail_tab_address yields no address the view is left untouched.
    if (address)
        load_with_waiting_page(view, user_context().sorgulaniyor_html, QUrl(*address));
}

}  // namespace kora
