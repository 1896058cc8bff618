// SPDX-License-Identifier: MIT
#include "shell/diyalog.h"

#include <QPointer>
#include <QUrl>

#include "app/data.h"
#include "app/user_context.h"
#include "platform/query.h"
#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// Each new Tdiyalog overwrites this. The QPointer turns null when that dialog is destroyed, so
// current() never returns a deleted one.
QPointer<Tdiyalog> open_dialog;
constexpr int agreement_width = 850;
constexpr int agreement_height = 500;
}  // namespace

Tdiyalog::Tdiyalog(QWidget* parent)
    : DialogFrame(u"Seçiminiz"_s, QColor(255, 255, 179), true, parent) {
    open_dialog = this;
    user_context().dialog_answer = false;
    swallow_alt_f4();
    add_button(u"Space  Evet"_s, QStyle::SP_DialogYesButton,
               {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, [this] { answer_yes(); });
    // Reject leaves dialog_answer at the false set in the constructor.
    add_button(u"Esc Vazgeç"_s, QStyle::SP_DialogNoButton, {Qt::Key_Escape}, [this] { reject(); });
}

Tdiyalog::~Tdiyalog() = default;

Tdiyalog* Tdiyalog::current() {
    return open_dialog;
}

bool Tdiyalog::ask_agreement(QWidget* parent) {
    auto* dialog = new Tdiyalog(parent);
    dialog->set_dialog_mode(u"sozlesme"_s);
    // Replaces the 540 × 320 fixed size that DialogFrame set.
    dialog->setFixedSize(agreement_width, agreement_height);
    dialog->exec();
    return user_context().dialog_answer;
}

void Tdiyalog::answer_yes() {
    user_context().dialog_answer = true;
    accept();
}

void Tdiyalog::showEvent(QShowEvent* event) {
    DialogFrame::showEvent(event);
    // The browser check keeps a second show from building a second browser and overlay.
    if (m_dialog_mode == u"sozlesme"_s && !m_browser)
        show_agreement();
}

void Tdiyalog::show_agreement() {
    // The browser exists only in this mode: a plain question must not start a web engine.
    m_browser = create_web_view(this);
    add_overlay(m_browser);
    show_overlay(m_browser);
    Query q(Tdata::instance().MyConnection1, u"select sozlesme from ayarlar"_s);
    q.open();
    // With no settings row the overlay still shows, with no page navigated to.
    if (!q.is_empty())
        m_browser->navigate(QUrl(q.text(u"sozlesme"_s)));
}

}  // namespace kora
