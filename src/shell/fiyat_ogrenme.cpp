// SPDX-License-Identifier: MIT
#include "shell/fiyat_ogrenme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "app/user_context.h"
#include "shell/prg_cikma.h"

using namespace Qt::StringLiterals;

namespace kora {

Tfiyat_ogrenme::Tfiyat_ogrenme(QWidget* parent)
    : QMainWindow(parent), m_ask_exit([](QWidget* w) { return Tprg_cikma::ask(w); }) {
    const UserContext& c = user_context();
    setWindowTitle(c.plasiyermi ? u"Kora - Plasiyer : %1"_s.arg(c.giris_kodu)
                                : u"Kora - %1 %2"_s.arg(c.cari_kodu, c.unvani));
    auto* page = new QLabel(u"Kora"_s, this);
    page->setAlignment(Qt::AlignCenter);
    setCentralWidget(page);
    resize(1024, 700);
}

void Tfiyat_ogrenme::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    user_context().main_window_ready = true;
}

void Tfiyat_ogrenme::closeEvent(QCloseEvent* event) {
    // The window closes only when the user confirms; closing it ends the program.
    if (m_ask_exit(this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tfiyat_ogrenme::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();  // Alt+F4 reaching the window is swallowed
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace kora
