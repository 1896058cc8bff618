// SPDX-License-Identifier: MIT
#include "app/sifre_girisi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "app/login.h"
#include "app/password_store.h"
#include "app/upper_case_validator.h"
#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Shows the busy cursor for as long as it lives, whatever way the scope is left.
struct BusyCursor {
    // Qt keeps override cursors on a stack; each constructor pushes one and its destructor pops
    // it, so nested or early-left scopes stay balanced.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The button takes no focus, so a click leaves the caret in the field being typed in. Clicking
// triggers the action, so the button and the action's shortcut end in the same handler; an action
// with nothing connected gives a button that does nothing.
QPushButton* button_for(QAction* action, QWidget* parent) {
    auto* b = new QPushButton(action->text(), parent);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    return b;
}

}  // namespace

// build must come before load_settings, which writes into the widgets it creates. The base address
// is taken from the controller before the page address is made from it: a draw of 7 opens base +
// "acilis/7.html".
Tsifre_girisi::Tsifre_girisi(LoginController& controller, Settings& settings, UserContext& context,
                             PasswordStore& passwords, QWidget* parent)
    : QDialog(parent),
      m_controller(controller),
      m_settings(settings),
      m_context(context),
      m_passwords(passwords) {
    build();
    load_settings();
    m_context.web_base_url = m_controller.web_base_url();
    // bounded(12) gives a number from 0 to 11.
    const int page = QRandomGenerator::global()->bounded(12);
    WebBrowser1->navigate(QUrl(m_context.web_base_url + u"acilis/%1.html"_s.arg(page)));
    sifre->setFocus();
}

Tsifre_girisi::~Tsifre_girisi() = default;

void Tsifre_girisi::build() {
    setWindowTitle(u"Kora"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    cari_kodu = new QLineEdit(this);
    cari_kodu->setObjectName(u"cari_kodu"_s);
    cari_kodu->setMaxLength(30);
    cari_kodu->setValidator(new UpperCaseValidator(u"\"%'"_s, cari_kodu));
    sifre = new QLineEdit(this);
    sifre->setObjectName(u"sifre"_s);
    sifre->setMaxLength(30);
    sifre->setEchoMode(QLineEdit::Password);
    sifre->setValidator(new UpperCaseValidator(QString(), sifre));
    plasiyer_bayi = new QCheckBox(u"Plasiyer Girişi"_s, this);
    plasiyer_bayi->setObjectName(u"plasiyer_bayi"_s);
    sifremi_hatirla = new QCheckBox(u"Şifremi Hatırla"_s, this);
    sifremi_hatirla->setObjectName(u"sifremi_hatirla"_s);
    Label1 = new QLabel(u"Versiyon - %1"_s.arg(program_version), this);
    Label3 = new QLabel(u"18.09.2013"_s, this);
    Label7 = new QLabel(
        u"<a href=\"yenile\">Program Bağlantı Kuramıyorsa Lütfen Tıklayınız...</a>"_s, this);
    Label7->setObjectName(u"Label7"_s);
    Label7->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link's target is ignored; any activation does what F10 does.
    connect(Label7, &QLabel::linkActivated, this, [this] { a_Server_baglantilariExecute(); });
    WebBrowser1 = create_web_view(this);
    WebBrowser1->setObjectName(u"WebBrowser1"_s);
    WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
    WebBrowser1->setMinimumSize(520, 260);

    tamam = new QAction(u"Bağlantı Yap"_s, this);
    tamam->setShortcut(Qt::Key_F2);
    connect(tamam, &QAction::triggered, this, &Tsifre_girisi::tamamExecute);
    a_Server_baglantilari = new QAction(u"F10 Server Bağlantıları"_s, this);
    a_Server_baglantilari->setShortcut(Qt::Key_F10);
    connect(a_Server_baglantilari, &QAction::triggered, this,
            &Tsifre_girisi::a_Server_baglantilariExecute);
    Action1 = new QAction(this);
    Action1->setShortcut(Qt::Key_F11);
    connect(Action1, &QAction::triggered, this, &Tsifre_girisi::Action1Execute);
    esc = new QAction(u"Esc - Çıkış"_s, this);  // deliberately without a handler
    // With a window context the shortcuts fire wherever the focus is inside the dialog, and adding
    // the actions to the dialog is what makes them active without any menu.
    for (QAction* a : {tamam, a_Server_baglantilari, Action1, esc}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(u"Giriş Kodu"_s, this), 0, 0);
    fields->addWidget(cari_kodu, 0, 1);
    fields->addWidget(new QLabel(u"Şifre"_s, this), 1, 0);
    fields->addWidget(sifre, 1, 1);
    fields->addWidget(plasiyer_bayi, 2, 1);
    fields->addWidget(sifremi_hatirla, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button_for(tamam, this));
    buttons->addWidget(button_for(a_Server_baglantilari, this));
    buttons->addWidget(button_for(esc, this));
    auto* footer = new QHBoxLayout;
    footer->addWidget(Label1);
    footer->addStretch();
    footer->addWidget(Label7);
    footer->addStretch();
    footer->addWidget(Label3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WebBrowser1, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addLayout(footer);

    // The filter lets Enter in either field log in, and the arrow keys in the code field jump to
    // the password.
    cari_kodu->installEventFilter(this);
    sifre->installEventFilter(this);
}

void Tsifre_girisi::load_settings() {
    cari_kodu->setText(m_settings.bayi_kodu());
    plasiyer_bayi->setChecked(m_settings.plasiyer_bayi() != 0);
    // Kept trimmed for save_settings, which compares it with "E".
    m_ic_terminal = trim_text(m_settings.ic_terminal());
    m_context.server_address = m_settings.iw();
    // A remembered password lives in the keyring only; without a stored one the box stays
    // unticked even when the file says to remember.
    bool remembered = false;
    // The keyring entry is named after the code, so an empty code cannot be looked up even when
    // the file asks to remember.
    if (trim_text(m_settings.sifremi_hatirla()) == u"E"_s && !cari_kodu->text().isEmpty()) {
        const auto password = m_passwords.read(password_key(cari_kodu->text()));
        if (password && !password->isEmpty()) {
            sifre->setText(*password);
            remembered = true;
        }
    }
    sifremi_hatirla->setChecked(remembered);
}

// m_saved limits saving to once per form, and an ic_terminal value of "E" skips saving entirely.
void Tsifre_girisi::save_settings() {
    if (m_saved || m_ic_terminal == u"E"_s)
        return;
    m_saved = true;
    const QString code = cari_kodu->text();
    bool remember = sifremi_hatirla->isChecked();
    // Ticked with code "ABC" and a password: the password goes to the keyring and the file says
    // "E" only if that write succeeded. Unticked, or an empty password, with a code: that code's
    // entry is removed, so no stale password is left behind.
    if (remember && !code.isEmpty() && !sifre->text().isEmpty()) {
        remember = m_passwords.write(password_key(code), sifre->text());
    } else if (!code.isEmpty()) {
        m_passwords.remove(password_key(code));
    }
    m_settings.set_bayi_kodu(code);
    m_settings.set_plasiyer_bayi(plasiyer_bayi->isChecked() ? 1 : 0);
    // The file's password field is always emptied, so the file never keeps a password.
    m_settings.set_sifre(QString());
    m_settings.set_sifremi_hatirla(remember ? u"E"_s : u"H"_s);
    m_settings.sync();
}

void Tsifre_girisi::tamamExecute() {
    // Drawn first so the form looks settled before the blocking login call.
    repaint();
    LoginOutcome outcome;
    {
        // The inner scope restores the cursor before any balloon or further step runs.
        BusyCursor busy;
        outcome = m_controller.login(cari_kodu->text(), sifre->text(), plasiyer_bayi->isChecked());
    }
    // Only a missing password or code returns and keeps the form open; every other outcome falls
    // through to closing.
    switch (outcome) {
        case LoginOutcome::PasswordMissing:
            messages().balloon(sifre, u"Şifrenizi Belirtiniz !"_s);
            sifre->setFocus();
            return;
        case LoginOutcome::CodeMissing:
            cari_kodu->setFocus();
            return;
        case LoginOutcome::UpdateRequired:
            if (m_run_update)
                m_run_update(this);
            break;
        case LoginOutcome::Maintenance:
        case LoginOutcome::Finished:
            break;
    }
    // The close is queued so it happens after this handler returns, including when it was reached
    // from eventFilter in the middle of a child's key event. Closing runs closeEvent, which saves
    // the settings.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void Tsifre_girisi::a_Server_baglantilariExecute() {
    // The argument is the only difference from Action1Execute; both read the base address back
    // from the controller afterwards.
    m_controller.refresh_address(false);
    m_context.web_base_url = m_controller.web_base_url();
}

void Tsifre_girisi::Action1Execute() {
    m_controller.refresh_address(true);
    m_context.web_base_url = m_controller.web_base_url();
}

// Returning true stops the key there, so the dialog's own Enter handling does not run as well.
bool Tsifre_girisi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            tamamExecute();
            return true;
        }
        if (watched == cari_kodu && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            sifre->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tsifre_girisi::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 reaching the form is swallowed. (Under a desktop, the window manager turns it
    // into a close request before it reaches us; that closes the form like its close button.)
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tsifre_girisi::reject() {
    // Esc has no handler: the form does not close on it.
}

void Tsifre_girisi::closeEvent(QCloseEvent* event) {
    save_settings();
    event->accept();
    // reject is overridden to do nothing, so done is called directly to end exec. The result is
    // always Rejected; a successful login has to be read from the context instead.
    QDialog::done(QDialog::Rejected);
}

}  // namespace kora
