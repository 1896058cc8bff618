// SPDX-License-Identifier: MIT
#include "shell/fiyat_ogrenme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cfenv>

#include "app/data.h"
#include "app/dealer_opening.h"
#include "app/shared_routines.h"
#include "app/user_context.h"
#include "followup/analysis_commands.h"
#include "followup/report_window.h"
#include "platform/kora_application.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/web_view.h"
#include "shell/embedded_report_page.h"
#include "shell/hint_timing_style.h"
#include "shell/main_menus.h"
#include "shell/main_window_queries.h"
#include "shell/main_window_rules.h"
#include "shell/prg_cikma.h"
#include "shell/right_click_filter.h"
#include "shell/shell_hooks.h"
#include "shell/waiting_frame.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// 200000 ms: the notice poll runs every 200 seconds.
constexpr int poll_interval_ms = 200000;
const QString search_page = u"sayfa_klasik_arama"_s;
const QString basket_page = u"sayfa_sepet"_s;

// Every query of the window goes through this one connection.
Connection& db() {
    return Tdata::instance().MyConnection1;
}

// Passed to view_address as its function for turning text into the server's code.
QString server_code(const QString& text) {
    return web_code(text);
}

// Runs a hook another part of the program set; an unset hook does nothing.
template <typename... Params, typename... Args>
void call(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

bool hidden_entries_switched_on() {
    const QString dir = user_context().program_dir;
    // With no program folder no settings are read, and hidden menu entries stay off.
    return !dir.isEmpty() && shows_hidden_entries(Settings(dir).gizli_menuler());
}

}  // namespace

Tfiyat_ogrenme::Tfiyat_ogrenme(QWidget* parent)
    : QMainWindow(parent), m_ask_exit([](QWidget* w) { return Tprg_cikma::ask(w); }) {
    setObjectName(u"fiyat_ogrenme"_s);
    // The order matters: build_frame makes m_pages and the browsers that build_pages and create
    // then use.
    build_frame();
    build_pages();
    build_shortcuts();
    // Both filters are installed on the whole application. eventFilter narrows its work to widgets
    // inside this window.
    qApp->installEventFilter(new RightClickFilter(this));
    qApp->installEventFilter(this);

    m_poller = new QTimer(this);
    m_poller->setObjectName(u"Timer1"_s);
    m_poller->setInterval(poll_interval_ms);
    connect(m_poller, &QTimer::timeout, this, &Tfiyat_ogrenme::Timer1Timer);
    m_poller->start();
    // The timer is handed to the data module only when that module exists.
    if (Tdata::exists())
        Tdata::instance().set_poller_timer(m_poller);

    // Each time a dealer is opened, the product introduction page reloads. The destructor clears
    // this hook so it never reaches a destroyed window.
    set_dealer_opened_hook([this] { reload_product_introduction(); });
    setWindowState(Qt::WindowMaximized);
    // With the window maximised, this size only takes effect once the window is restored.
    resize(1280, 800);
    // The database steps run in the constructor, before the window is first shown.
    create();
}

Tfiyat_ogrenme::~Tfiyat_ogrenme() {
    set_dealer_opened_hook(nullptr);
}

void Tfiyat_ogrenme::build_frame() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The switch decides whether the menus include their hidden entries.
    m_menus = new MainMenus(this, hidden_entries_switched_on());
    connect(m_menus, &MainMenus::triggered, this, &Tfiyat_ogrenme::run);
    auto* top = new QHBoxLayout;
    top->addWidget(m_menus->drop_down_bar(), 1);
    m_dollar = new QLabel(central);
    m_dollar->setObjectName(u"Label2"_s);
    m_euro = new QLabel(central);
    m_euro->setObjectName(u"Label1"_s);
    top->addWidget(new QLabel(u"Dolar :"_s, central));
    top->addWidget(m_dollar);
    top->addSpacing(12);
    top->addWidget(new QLabel(u"Euro :"_s, central));
    top->addWidget(m_euro);
    top->addSpacing(8);
    layout->addLayout(top);

    m_banner = create_web_view(central);
    m_banner->setObjectName(u"WebBrowser4"_s);
    m_banner->setFixedHeight(90);
    layout->addWidget(m_banner);

    m_ticker_strip = new QWidget(central);
    m_ticker_strip->setObjectName(u"Panel132"_s);
    auto* ticker_layout = new QVBoxLayout(m_ticker_strip);
    ticker_layout->setContentsMargins(0, 0, 0, 0);
    m_ticker = create_web_view(m_ticker_strip);
    m_ticker->setObjectName(u"WebBrowser6"_s);
    ticker_layout->addWidget(m_ticker);
    // Starts hidden; show_ticker shows it only when the server's settings switch the ticker on.
    m_ticker_strip->hide();
    layout->addWidget(m_ticker_strip);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_menus->quick_bar());
    m_pages = new QStackedWidget(central);
    m_pages->setObjectName(u"PageControl1"_s);
    middle->addWidget(m_pages, 1);
    layout->addLayout(middle, 1);

    m_bottom_strip = new QWidget(central);
    m_bottom_strip->setObjectName(u"Panel12"_s);
    m_bottom_strip->setFixedHeight(120);
    auto* bottom_layout = new QVBoxLayout(m_bottom_strip);
    bottom_layout->setContentsMargins(0, 0, 0, 0);
    m_bottom_browser = create_web_view(m_bottom_strip);
    m_bottom_browser->setObjectName(u"WebBrowser13"_s);
    bottom_layout->addWidget(m_bottom_browser);
    // Hidden until Ctrl+K toggles it.
    m_bottom_strip->hide();
    layout->addWidget(m_bottom_strip);

    // The waiting frame covers the central widget while open_visual_catalogue runs its hook.
    m_waiting = new WaitingFrame(central);
}

void Tfiyat_ogrenme::build_pages() {
    ShellHooks& hooks = shell_hooks();

    // The search page: the search's own content and, beside it, the dealer panel.
    QWidget* search = add_hooked_page(search_page, u"Arama"_s, {});
    auto* search_layout = new QHBoxLayout(search);
    search_layout->setContentsMargins(0, 0, 0, 0);
    // An unset hook, or one that returns null, gets a placeholder. Its line edit is named
    // hizli_arama so focus_quick_search still finds it.
    QWidget* content = hooks.search_page ? hooks.search_page(search) : nullptr;
    if (!content) {
        content = new QWidget(search);
        auto* placeholder = new QVBoxLayout(content);
        placeholder->addWidget(new QLabel(u"Hızlı Arama"_s, content));
        auto* quick = new QLineEdit(content);
        quick->setObjectName(u"hizli_arama"_s);
        placeholder->addWidget(quick);
        placeholder->addStretch();
    }
    search_layout->addWidget(content, 1);
    m_dealer_panel = create_web_view(search);
    m_dealer_panel->setObjectName(u"WebBrowser5"_s);
    m_dealer_panel->setFixedWidth(280);
    search_layout->addWidget(m_dealer_panel);

    add_hooked_page(basket_page, u"Sepet"_s, hooks.basket_page);
    for (const ReportPageInfo& info : report_pages()) {
        auto* page = new EmbeddedReportPage(info, m_pages);
        page->setWindowTitle(info.caption);
        if (info.refresh) {
            // The lambda keeps its own copy of the view and the page pointer. Each "Sayfayı
            // Yenile" reloads that view.
            const ReportView view = *info.refresh;
            page->set_refresh([this, page, view] { load_view(page, view); });
        } else if (info.refresh_from_settings) {
            // Settings-based pages reread the virtual POS news address on each refresh. When there
            // is none, the page keeps what it shows.
            page->set_refresh([page] {
                if (const auto address = read_virtual_pos_news(db()))
                    page->load(*address, false);
            });
        }
        m_pages->addWidget(page);
        // show_page, report_page and refresh_page all look pages up in this table by page name.
        m_page_by_name.insert(info.page, page);
    }
    add_hooked_page(u"sayfa_standart_arac_arama"_s, u"Standart Araç Arama"_s,
                    hooks.vehicle_search_page);
    add_hooked_page(u"sayfa_gorsel_arac_arama"_s, u"Görsel Araç"_s, hooks.visual_catalogue_page);
}

QWidget* Tfiyat_ogrenme::add_hooked_page(const QString& name, const QString& caption,
                                         const std::function<QWidget*(QWidget*)>& content) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    page->setWindowTitle(caption);
    // An unset hook or a null content leaves an empty page, which is still registered under its
    // name.
    if (content) {
        if (QWidget* inner = content(page)) {
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(inner);
        }
    }
    m_pages->addWidget(page);
    m_page_by_name.insert(name, page);
    return page;
}

void Tfiyat_ogrenme::build_shortcuts() {
    const auto add = [this](const QString& name, const QString& text, const QKeySequence& key,
                            std::function<void()> slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(key);
        // WindowShortcut makes the action fire whichever widget of this window has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::move(slot));
        addAction(action);
    };
    const auto salesperson_only = [](const std::function<void()>& hook) {
        // plasiyermi and the hook are checked at each press, so a customer's Ctrl+M does nothing.
        return [&hook] {
            if (user_context().plasiyermi && hook)
                hook();
        };
    };
    ShellHooks& hooks = shell_hooks();
    // hooks is captured by reference, so the hook is read when the key is pressed, not when the
    // shortcut is built.
    add(u"a_sorgula"_s, u"F1 Sorgula"_s, Qt::Key_F1, [&hooks] { call(hooks.run_search); });
    add(u"a_temizle"_s, u"F3 Temizle"_s, Qt::Key_F3, [&hooks] { call(hooks.clear_search); });
    add(u"a_bayi_secimi"_s, u"Bayi Seçimi"_s, Qt::CTRL | Qt::Key_1, [this] { select_dealer(); });
    add(u"a_musteri_analizi"_s, u"Müşteri Analizi"_s, Qt::CTRL | Qt::Key_2,
        [] { open_customer_analysis(); });
    add(u"a_hizli_aramaya_git"_s, u"Hızlı Arama"_s, Qt::CTRL | Qt::Key_F,
        [this] { focus_quick_search(); });
    add(u"a_plasiyer_sepeti"_s, u"Plasiyer Sepeti"_s, Qt::CTRL | Qt::Key_M,
        salesperson_only(hooks.salesperson_baskets));
    add(u"a_septe_geri_don"_s, u"Sepete Geri Dön"_s, Qt::CTRL | Qt::Key_S,
        [this] { show_page(basket_page); });
    add(u"a_alt_panel"_s, u"Alt Panel"_s, Qt::CTRL | Qt::Key_K, [this] { toggle_bottom_strip(); });
    // Alt+F4 is taken here so that it never reaches the window as a close request.
    add(u"a_alt_f4"_s, {}, Qt::ALT | Qt::Key_F4, [] {});
}

// Creation steps, in order. A database error ends the sequence; the window stays usable.
void Tfiyat_ogrenme::create() {
    UserContext& c = user_context();
    ShellHooks& hooks = shell_hooks();
    try {
        // Pages' scripts must not raise floating-point traps into the program.
        fedisableexcept(FE_ALL_EXCEPT);
        m_banner->navigate(QUrl(view_address(ReportView::Banner, c, server_code).address));
        call(hooks.set_result_columns, c.plasiyermi);
        // The Plasiyer menu is usable only by a salesperson.
        m_menus->drop_down(u"Plasiyer"_s)->setEnabled(c.plasiyermi);
        // When no row comes back, sorgulaniyor_html keeps its earlier value.
        if (const auto html = read_html_code(db(), u"sorgulaniyor"_s))
            c.sorgulaniyor_html = *html;
        call(hooks.set_pick_lists, read_pick_lists(db()));
        call(hooks.open_basket);
        if (const auto settings = read_main_window_settings(db())) {
            c.download_link = settings->download_link;
            c.sepet_guncelleme = settings->sepet_guncelleme;
            m_bottom_browser->navigate(QUrl(settings->ftp_klasor_adi));
            report_page(u"sayfa_dosyalar"_s)->load(settings->dosya_arsivi, false);
            report_page(u"sayfa_sanal_pos_haber"_s)
                ->load(c.web_base_url + settings->reklamlar, false);
        }
        load_view(report_page(u"sayfa_iban"_s), ReportView::BankAccounts);
        // A salesperson picks a dealer here. A customer gets his basket loaded at the end instead.
        if (c.plasiyermi)
            select_dealer();
        // The caption is built after the dealer selection, so it reads the context that selection
        // left.
        rebuild_caption();
        if (!c.plasiyermi)
            call(hooks.load_basket);
    } catch (const std::exception& e) {
        // A std::exception from any step goes to the application's handler; the steps after it are
        // skipped.
        KoraApplication::handle(e);
    }
}

// Key preview: the window's own keys win over the same key of the control that has the focus
// (a line edit would take Ctrl+K for itself).
bool Tfiyat_ogrenme::eventFilter(QObject* watched, QEvent* event) {
    // Returning true with the event ignored keeps the key from the focused widget and lets the
    // window's matching action fire instead.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions()) {
            // Only an action whose whole shortcut equals the pressed combination wins; other keys
            // reach the widget as usual.
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfiyat_ogrenme::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent fires again, for example after a restore, but first_show runs only once.
    if (m_shown)
        return;
    m_shown = true;
    first_show();
}

// First-show steps, in order; like the creation, a database error ends the sequence.
void Tfiyat_ogrenme::first_show() {
    UserContext& c = user_context();
    ShellHooks& hooks = shell_hooks();
    try {
        HintTimingStyle::install();
        call(hooks.set_result_column_widths, 70, 500);
        show_exchange_rates();
        if (uses_grid_mode(c))
            call(hooks.set_grid_mode);
        show_page(search_page);
        focus_quick_search();
        // Set only after the search page is shown and focused. A failing step before this leaves
        // it false.
        c.main_window_ready = true;
        if (!c.plasiyermi) {
            call(hooks.hide_dealer_stock_columns);
            // Only a customer sees the opening message, and only when the server has one for his
            // account.
            if (const auto message = read_opening_message(db(), c.cari_kodu))
                messages().information(*message);
        }
        call(hooks.arrange_for_user, c.plasiyermi, shows_picture_panel(c));
        refresh_page(u"sayfa_cari_extre"_s);
        refresh_page(u"sayfa_sevkedilemeyenler"_s);
        m_dealer_panel->navigate(
            QUrl(view_address(ReportView::DealerInfo, c, server_code).address));
        show_current_balance();
        show_ticker();
        if (!c.plasiyermi)
            check_reconciliation();
        // Re-applies maximised after the first show, keeping any other state flags.
        setWindowState(windowState() | Qt::WindowMaximized);
    } catch (const std::exception& e) {
        KoraApplication::handle(e);
    }
}

void Tfiyat_ogrenme::show_exchange_rates() {
    for (const ExchangeRate& rate : read_exchange_rates(db())) {
        // Currencies that map to no label are skipped. A label whose rate is missing keeps its
        // text.
        switch (rate_label_for(rate.para_adi)) {
            case RateLabel::Dollar:
                m_dollar->setText(format_rate(rate.satis));
                break;
            case RateLabel::Euro:
                m_euro->setText(format_rate(rate.satis));
                break;
            case RateLabel::None:
                break;
        }
    }
}

void Tfiyat_ogrenme::show_ticker() {
    const auto ticker = read_ticker_settings(db());
    if (ticker && shows_ticker(ticker->kayan_yazi_aktifmi)) {
        m_ticker->navigate(
            QUrl(view_address(ReportView::Ticker, user_context(), server_code).address));
        // The strip's height comes from the ticker settings.
        m_ticker_strip->setFixedHeight(ticker->kayan_yazi_yukseklik);
        m_ticker_strip->show();
    } else {
        m_ticker_strip->hide();
    }
}

// A dealer with a pending account reconciliation must see it before he works.
void Tfiyat_ogrenme::check_reconciliation() {
    const auto pending = read_reconciliation(db(), user_context().cari_kodu);
    // Nothing opens when there is no row or when the amount does not call for a reconciliation.
    if (!pending || !reconciliation_due(pending->miktar))
        return;
    ReportRequest request;
    request.key = u"Mutabakat"_s;
    request.caption = u"Mutabakat"_s;
    request.year = pending->yil;
    request.month = pending->ay;
    request.modal = true;
    open_report_window(request);
}

void Tfiyat_ogrenme::load_view(EmbeddedReportPage* page, ReportView view) {
    // The view's address also decides whether it loads through the waiting page.
    const ViewAddress address = view_address(view, user_context(), server_code);
    page->load(address.address, address.waiting_page);
}

void Tfiyat_ogrenme::show_page(const QString& name) {
    // An unknown name leaves the current page as it is.
    if (QWidget* page = m_page_by_name.value(name))
        m_pages->setCurrentWidget(page);
}

QString Tfiyat_ogrenme::current_page() const {
    const QWidget* page = m_pages->currentWidget();
    // Empty when the stack has no page.
    return page ? page->objectName() : QString();
}

EmbeddedReportPage* Tfiyat_ogrenme::report_page(const QString& name) const {
    // Null when the name is unknown or names a hooked page, which is a plain QWidget.
    return qobject_cast<EmbeddedReportPage*>(m_page_by_name.value(name));
}

void Tfiyat_ogrenme::refresh_page(const QString& name) {
    // Unknown names and hooked pages do nothing.
    if (EmbeddedReportPage* page = report_page(name))
        page->refresh();
}

void Tfiyat_ogrenme::show_current_balance() {
    const ViewAddress address =
        view_address(ReportView::CurrentBalance, user_context(), server_code);
    // Unlike load_view, this always goes through the waiting page, whatever the address says.
    load_with_waiting_page(m_dealer_panel, user_context().sorgulaniyor_html, QUrl(address.address));
}

void Tfiyat_ogrenme::reload_product_introduction() {
    load_view(report_page(u"sayfa_firsat"_s), ReportView::ProductIntroduction);
}

void Tfiyat_ogrenme::rebuild_caption() {
    setWindowTitle(main_window_caption(user_context()));
}

void Tfiyat_ogrenme::focus_quick_search() {
    // Searches the whole window, so it finds the placeholder's edit or any hooked content's edit
    // of that name.
    if (auto* quick = findChild<QLineEdit*>(u"hizli_arama"_s))
        quick->setFocus();
}

void Tfiyat_ogrenme::toggle_bottom_strip() {
    m_bottom_strip->setVisible(!m_bottom_strip->isVisible());
}

void Tfiyat_ogrenme::run(const NavEntry& entry) {
    const UserContext& c = user_context();
    // Salesperson-only entries are dropped without a message for customers.
    if (entry.salesperson_only && !c.plasiyermi)
        return;
    switch (entry.action) {
        case NavAction::ShowPage:
            show_page(entry.page);
            // Refresh runs the page's set_refresh callback and View loads the entry's view. Any
            // other load value only switches the page.
            if (entry.load == PageLoad::Refresh) {
                refresh_page(entry.page);
            } else if (entry.load == PageLoad::View) {
                load_view(report_page(entry.page), entry.view);
            }
            break;
        case NavAction::Report: {
            ReportRequest request;
            request.key = entry.report_key;
            request.caption = entry.report_caption;
            request.modal = entry.modal;
            open_report_window(request);
            break;
        }
        case NavAction::BasketPage:
            show_page(basket_page);
            call(shell_hooks().refresh_basket_on_show);
            break;
        case NavAction::ChangePassword:
            // Password changes are for customers only; a salesperson gets a message instead.
            if (c.plasiyermi) {
                messages().information(u"Müşteri İçin Geçerlidir !"_s);
            } else {
                ReportRequest request;
                request.key = u"Sifremi Degistir"_s;
                request.caption = u"Şifre Değiştirme"_s;
                request.modal = true;
                open_report_window(request);
            }
            break;
        case NavAction::Calculator:
            start_calculator();
            break;
        case NavAction::DealerSelection:
            select_dealer();
            // For a customer select_dealer does nothing, so only the search is cleared.
            call(shell_hooks().clear_search);
            break;
        case NavAction::VisualCatalogue:
            open_visual_catalogue();
            break;
        case NavAction::MonthlyChart:
            call(shell_hooks().monthly_order_chart);
            break;
        case NavAction::Nothing:
            break;
    }
}

// The catalogue's brand logos are read once per run, behind the waiting frame.
void Tfiyat_ogrenme::open_visual_catalogue() {
    // The flag is set only after the hook succeeds, so a failed open is tried again next time.
    // Either way the waiting frame is stopped and the error passed on.
    if (!m_catalogue_opened) {
        m_waiting->start();
        try {
            call(shell_hooks().open_visual_catalogue);
        } catch (...) {
            m_waiting->stop();
            throw;
        }
        m_waiting->stop();
        m_catalogue_opened = true;
    }
    show_page(u"sayfa_gorsel_arac_arama"_s);
}

void Tfiyat_ogrenme::select_dealer() {
    if (user_context().plasiyermi)
        call(shell_hooks().select_dealer);
}

void Tfiyat_ogrenme::start_calculator() {
    // A hook, when set, replaces the search below for a calculator program.
    if (shell_hooks().start_calculator) {
        shell_hooks().start_calculator();
        return;
    }
    for (const QString& program :
         {u"gnome-calculator"_s, u"kcalc"_s, u"galculator"_s, u"mate-calc"_s, u"xcalc"_s}) {
        const QString path = QStandardPaths::findExecutable(program);
        // The first program that is found on the path and starts ends the search. If none does,
        // nothing happens.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
}

// The poll of the server's notices hangs here.
void Tfiyat_ogrenme::Timer1Timer() {}

void Tfiyat_ogrenme::closeEvent(QCloseEvent* event) {
    // The window closes only when the user confirms; closing it ends the program.
    if (m_ask_exit(this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tfiyat_ogrenme::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // A minimised window shows the minimised caption. Only a change out of minimised rebuilds the
    // normal caption; other state changes leave the title.
    if (isMinimized()) {
        setWindowTitle(minimised_caption());
    } else if (change->oldState() & Qt::WindowMinimized) {
        rebuild_caption();
    }
}

void Tfiyat_ogrenme::keyPressEvent(QKeyEvent* event) {
    // Any combination that includes Alt with F4 is swallowed here, extra modifiers too.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();  // Alt+F4 reaching the window is swallowed
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace kora
