// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kora {

class LoginController;
class PasswordStore;
class Settings;
class WebView;
struct UserContext;

// The login form: the first window a user sees. It closes itself after every completed
// attempt (a refused login ends the program; a new try needs a new start) and stays open
// only for a missing code or password, or when the connection itself failed.
class Tsifre_girisi final : public QDialog {
    Q_OBJECT
public:
    Tsifre_girisi(LoginController& controller, Settings& settings, UserContext& context,
                  PasswordStore& passwords, QWidget* parent = nullptr);
    ~Tsifre_girisi() override;

    // Run when the server speaks another database version; the form closes afterwards.
    void set_update_runner(std::function<void(QWidget*)> runner) {
        m_run_update = std::move(runner);
    }

    QLineEdit* cari_kodu;
    QLineEdit* sifre;
    QCheckBox* plasiyer_bayi;
    QCheckBox* sifremi_hatirla;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label7;
    WebView* WebBrowser1;
    QAction* tamam;
    QAction* a_Server_baglantilari;
    QAction* Action1;
    QAction* esc;

    void tamamExecute();
    void a_Server_baglantilariExecute();
    void Action1Execute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void load_settings();
    void save_settings();

    LoginController& m_controller;
    Settings& m_settings;
    UserContext& m_context;
    PasswordStore& m_passwords;
    QString m_ic_terminal;
    bool m_saved = false;
    std::function<void(QWidget*)> m_run_update;
};

}  // namespace kora
