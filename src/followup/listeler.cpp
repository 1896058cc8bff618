// SPDX-License-Identifier: MIT
#include "followup/listeler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/user_context.h"
#include "followup/report_source.h"
#include "platform/web_view.h"

using namespace Qt::StringLiterals;

namespace kora {

Tlisteler::Tlisteler(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_source(make_report_source()),
      m_browser(create_web_view(this)),
      m_bekle(new QLabel(u"Lütfen Bekleyiniz..."_s, this)),
      m_poll(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(947, 415);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);

    // The waiting frame floats over the page, in the middle of the window.
    m_bekle->setObjectName(u"bekle"_s);
    m_bekle->setAlignment(Qt::AlignCenter);
    m_bekle->setFrameShape(QFrame::Box);
    m_bekle->setAutoFillBackground(true);
    m_bekle->setFixedSize(220, 60);
    m_bekle->move((width() - m_bekle->width()) / 2, (height() - m_bekle->height()) / 2);
    m_bekle->hide();

    m_poll->setInterval(poll_interval_ms);
    connect(m_poll, &QTimer::timeout, this, &Tlisteler::read_hidden1);
    connect(m_browser, &WebView::load_finished, this, &Tlisteler::page_loaded);

    // The window sees every key before the page does, wherever the focus is inside it.
    qApp->installEventFilter(this);
}

Tlisteler::~Tlisteler() {
    qApp->removeEventFilter(this);
}

void Tlisteler::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown_once)
        return;
    m_shown_once = true;
    m_poll->start();
    // Queued: the first page is asked for from the window's own event loop, once it runs.
    QMetaObject::invokeMethod(
        this, [this] { load_list(first_list_key(m_start_key)); }, Qt::QueuedConnection);
}

void Tlisteler::load_list(const QString& key) {
    m_key = key;
    m_bekle->show();
    m_bekle->raise();
    // Painted now, before the codes are asked from the server and the call blocks.
    m_bekle->repaint();
    const auto address = list_address(m_list, key, user_context(), *m_source);
    if (!address) {
        m_bekle->hide();
        return;
    }
    m_browser->navigate(QUrl(*address));
}

bool Tlisteler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (const auto letter = list_key_of(key->text())) {
        load_list(*letter);
        return true;
    }
    return false;
}

void Tlisteler::page_loaded() {
    m_bekle->hide();
    read_hidden1();
}

void Tlisteler::read_hidden1() {
    if (!isVisible())
        return;
    QPointer<Tlisteler> self(this);
    m_browser->run_script(hidden1_script(), [self](const QVariant& value) {
        if (Tlisteler* picker = self.data())
            picker->hidden1_read(value);
    });
}

void Tlisteler::hidden1_read(const QVariant& value) {
    // An answer can come after the window has closed (Esc, or an earlier answer).
    if (!isVisible())
        return;
    if (const auto item = picked_item(value)) {
        picked_value() = *item;
        m_poll->stop();
        accept();
    }
}

QString pick_from_list(const QString& caption, const PickList& list, const QString& start_key,
                       QWidget* parent) {
    picked_value().clear();
    auto* picker = new Tlisteler(parent);
    picker->setWindowTitle(caption);
    picker->set_list_kind(list.kind);
    picker->set_list_arg1(list.arg1);
    picker->set_list_arg2(list.arg2);
    picker->set_start_key(start_key);
    picker->exec();
    return picked_value();
}

}  // namespace kora
