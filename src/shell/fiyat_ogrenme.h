// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

#include "shell/navigation.h"

class QLabel;
class QStackedWidget;
class QTimer;

namespace kora {

class MainMenus;
class EmbeddedReportPage;
class WaitingFrame;
class WebView;

// The main window: one page control whose tabs are never shown, moved through with the
// drop-down buttons, the quick buttons and the shortcuts. It is built for the user of the
// context when it is made, finishes its set-up when it is first shown, and closes only when
// the user confirms the exit question; closing it ends the program.
//
// Pages that belong to other parts of the program get their content through shell_hooks();
// those parts reach the window through main_window() and the public operations below.
// Controls carry their design names as object names (PageControl1, WebBrowser4, Label1 ...).
class Tfiyat_ogrenme final : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfiyat_ogrenme(QWidget* parent = nullptr);
    ~Tfiyat_ogrenme() override;

    // The exit question; tests replace it.
    void set_exit_question(std::function<bool(QWidget*)> ask) { m_ask_exit = std::move(ask); }

    void show_page(const QString& name);
    QString current_page() const;
    EmbeddedReportPage* report_page(const QString& name) const;
    // The page's "Sayfayı Yenile".
    void refresh_page(const QString& name);
    // The dealer panel's current balance page, again after each dealer pick.
    void show_current_balance();
    // The product introduction page ("Fırsat") for the current dealer.
    void reload_product_introduction();
    // "T:" + workstation + dealer; used again when the window is restored.
    void rebuild_caption();
    void focus_quick_search();
    void toggle_bottom_strip();
    WaitingFrame* waiting_frame() const { return m_waiting; }
    QTimer* poller() const { return m_poller; }

    // Runs a navigation entry as its button or menu item does.
    void run(const NavEntry& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_frame();
    void build_pages();
    QWidget* add_hooked_page(const QString& name, const QString& caption,
                             const std::function<QWidget*(QWidget*)>& content);
    void build_shortcuts();
    void create();
    void first_show();
    void show_exchange_rates();
    void show_ticker();
    void check_reconciliation();
    void load_view(EmbeddedReportPage* page, ReportView view);
    void open_visual_catalogue();
    void select_dealer();
    void start_calculator();
    void Timer1Timer();

    std::function<bool(QWidget*)> m_ask_exit;
    MainMenus* m_menus = nullptr;
    QStackedWidget* m_pages = nullptr;
    QHash<QString, QWidget*> m_page_by_name;
    WebView* m_banner = nullptr;
    WebView* m_dealer_panel = nullptr;
    WebView* m_bottom_browser = nullptr;
    WebView* m_ticker = nullptr;
    QWidget* m_bottom_strip = nullptr;
    QWidget* m_ticker_strip = nullptr;
    QLabel* m_dollar = nullptr;
    QLabel* m_euro = nullptr;
    WaitingFrame* m_waiting = nullptr;
    QTimer* m_poller = nullptr;
    bool m_shown = false;
    bool m_catalogue_opened = false;
};

}  // namespace kora
