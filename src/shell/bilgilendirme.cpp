// SPDX-License-Identifier: MIT
#include "shell/bilgilendirme.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

#include "app/data.h"
#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/web_view.h"
#include "shell/special_order.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Points to the most recently constructed notice; QPointer turns null once that window is deleted.
QPointer<Tbilgilendirme> open_notice;

constexpr int window_width = 760;
constexpr int window_height = 620;
constexpr int panel_height = 190;
constexpr int sound_view_size = 150;
// Upper bound of the quantity box.
constexpr int most_pieces = 1000;

// Black box with large white bold digits, used for the hour, minute and second of the countdown.
QLabel* count_panel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumSize(64, 48);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);
    QFont font = panel->font();
    font.setBold(true);
    font.setPixelSize(26);
    panel->setFont(font);
    return panel;
}

QLabel* value_label(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

Tbilgilendirme::Tbilgilendirme(QWidget* parent) : QDialog(parent) {
    // Each new notice becomes the current one, replacing any earlier one in open_notice.
    open_notice = this;
    // The window is deleted on every close, including the countdown running out and after an order
    // is sent.
    setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own rather than a dialog: it gets a task-bar button, so a dealer who
    // works in another program still sees that an offer is waiting.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(window_width, window_height);

    m_web = create_web_view(this);
    m_web->setObjectName(u"web_browser"_s);
    m_ses = create_web_view(this);
    m_ses->setObjectName(u"ses_browser"_s);
    // Fixed square beside the main view, aligned to the top.
    m_ses->setFixedSize(sound_view_size, sound_view_size);

    m_urun_paneli = new QFrame(this);
    m_urun_paneli->setObjectName(u"urun_paneli"_s);
    m_urun_paneli->setFrameShape(QFrame::StyledPanel);
    m_urun_paneli->setFixedHeight(panel_height);

    m_d_stok_kodu = value_label(u"d_stok_kodu"_s, m_urun_paneli);
    m_d_urun_adi = value_label(u"d_urun_adi"_s, m_urun_paneli);
    m_d_tedarikci = value_label(u"d_tedarikci"_s, m_urun_paneli);
    m_d_liste_fiyati = value_label(u"d_liste_fiyati"_s, m_urun_paneli);
    m_d_size_ozel_fiyat = value_label(u"d_size_ozel_fiyat"_s, m_urun_paneli);

    m_miktar = new QSpinBox(m_urun_paneli);
    m_miktar->setObjectName(u"miktar"_s);
    // The range starts at 1, so a typed 0 is not acceptable input; entered_quantity() relies on
    // that.
    m_miktar->setRange(1, most_pieces);
    m_miktar->setValue(1);

    m_siparis_gonder = new QPushButton(u"Sipariş Gönder"_s, m_urun_paneli);
    m_sureyi_uzat = new QPushButton(u"Süreyi Uzat"_s, m_urun_paneli);
    // Enter in the quantity must not send an order by itself.
    m_siparis_gonder->setAutoDefault(false);
    m_sureyi_uzat->setAutoDefault(false);
    // A click must not take the focus from the quantity: leaving the box would quietly put a
    // typed 0 or a cleared box back to the last valid number, and that would be ordered.
    m_siparis_gonder->setFocusPolicy(Qt::TabFocus);
    connect(m_siparis_gonder, &QPushButton::clicked, this, &Tbilgilendirme::siparis_gonder);
    connect(m_sureyi_uzat, &QPushButton::clicked, this, &Tbilgilendirme::sureyi_uzat);

    m_saat = count_panel(u"saat"_s, m_urun_paneli);
    m_dakika = count_panel(u"dakika"_s, m_urun_paneli);
    m_saniye = count_panel(u"saniye"_s, m_urun_paneli);

    auto* product = new QGridLayout(m_urun_paneli);
    const QStringList captions = {u"Stok Kodu :"_s, u"Ürün Adı :"_s, u"Tedarikçi :"_s,
                                  u"Liste Fiyatı :"_s, u"Size Özel Fiyat :"_s};
    const QList<QLabel*> values = {m_d_stok_kodu, m_d_urun_adi, m_d_tedarikci, m_d_liste_fiyati,
                                   m_d_size_ozel_fiyat};
    for (int row = 0; row < captions.size(); ++row) {
        product->addWidget(new QLabel(captions[row], m_urun_paneli), row, 0);
        product->addWidget(values[row], row, 1);
    }
    auto* count = new QHBoxLayout;
    count->addWidget(m_saat);
    count->addWidget(m_dakika);
    count->addWidget(m_saniye);
    // Grid layout: the three count boxes span rows 0 and 1 of the right side, with the extend
    // button in row 2, quantity in row 3 and send in row 4.
    product->addLayout(count, 0, 2, 2, 3);
    product->addWidget(m_sureyi_uzat, 2, 2, 1, 3);
    product->addWidget(new QLabel(u"Miktar :"_s, m_urun_paneli), 3, 2);
    product->addWidget(m_miktar, 3, 3, 1, 2);
    product->addWidget(m_siparis_gonder, 4, 2, 1, 3);
    product->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_web, 1);
    top->addWidget(m_ses, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_urun_paneli);

    m_Timer1 = new QTimer(this);
    // Ticks once per second; each tick runs Timer1Timer.
    m_Timer1->setInterval(1000);
    connect(m_Timer1, &QTimer::timeout, this, &Tbilgilendirme::Timer1Timer);
    // Shows the default notice's time until set_notice() supplies the real one.
    show_time();
}

Tbilgilendirme::~Tbilgilendirme() = default;

Tbilgilendirme* Tbilgilendirme::current() {
    return open_notice;
}

// showEvent reads the notice's kind and addresses only on the first show, so a notice set after
// that changes only the texts and the time.
void Tbilgilendirme::set_notice(const OfferNotice& notice) {
    m_notice = notice;
    show_notice_texts();
    show_time();
}

void Tbilgilendirme::show_notice_texts() {
    m_d_stok_kodu->setText(m_notice.d_stok_kodu);
    m_d_urun_adi->setText(m_notice.d_urun_adi);
    m_d_tedarikci->setText(m_notice.d_tedarikci);
    m_d_liste_fiyati->setText(m_notice.d_liste_fiyati);
    m_d_size_ozel_fiyat->setText(m_notice.d_size_ozel_fiyat);
}

void Tbilgilendirme::show_time() {
    m_saat->setText(QString::number(m_notice.sure_saat));
    m_dakika->setText(QString::number(m_notice.sure_dakika));
    m_saniye->setText(QString::number(m_notice.sure_saniye));
}

void Tbilgilendirme::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later show events, such as after the window is restored, must not shrink the window again or
    // reload both views.
    if (m_shown)
        return;
    m_shown = true;
    // With islem_tipi 2 the product panel goes and the window shrinks by its fixed 190 height,
    // e.g. from 620 to 430 tall.
    if (m_notice.islem_tipi == 2) {
        const int shrink = m_urun_paneli->height();
        m_urun_paneli->hide();
        resize(width(), height() - shrink);
    }
    // Centred on the available area of its screen after any shrinking, so the centre uses the
    // final size.
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    m_web->navigate(QUrl(m_notice.web_url));
    m_ses->navigate(QUrl(m_notice.ses_url));
}

void Tbilgilendirme::Timer1Timer() {
    // When the countdown reports it has run out, the timer stops and the window closes, which
    // deletes it.
    if (countdown_tick(m_notice)) {
        m_Timer1->stop();
        close();
        return;
    }
    show_time();
}

void Tbilgilendirme::sureyi_uzat() {
    // The extension is offered once: the button is hidden after its first use.
    countdown_extend(m_notice);
    m_sureyi_uzat->hide();
    show_time();
}

int Tbilgilendirme::entered_quantity() const {
    // A cleared box or a typed 0 is not a value the box accepts; it counts as no quantity.
    return m_miktar->hasAcceptableInput() ? m_miktar->value() : 0;
}

void Tbilgilendirme::siparis_gonder() {
    // The question runs its own event loop, during which the countdown may close and delete this
    // window; the guard detects that.
    const QPointer<Tbilgilendirme> self(this);
    // Taken before the question so the check afterwards can tell the window was closed while the
    // user was answering.
    const bool was_open = isVisible();
    if (!messages().question(u"Göndermek İstediginizden Emin misiniz ?"_s))
        return;
    // The countdown runs on while the question is open; an offer that ran out meanwhile
    // closed its notice and is not ordered any more.
    if (!self || (was_open && !isVisible()))
        return;
    const int quantity = entered_quantity();
    if (quantity < 1) {
        messages().information(u"Miktar Belirtiniz !"_s);
        return;
    }
    // The order is sent with the entered quantity and the current time; the returned order number
    // becomes the text stored in the user context.
    const int order_number = send_special_order(Tdata::instance().MyConnection1, user_context(),
                                                m_notice, quantity, QDateTime::currentDateTime());
    user_context().order_sent_message = order_sent_text(order_number);
    // Closing after a send also deletes the window, so the notice cannot be ordered twice.
    close();
}

}  // namespace kora
