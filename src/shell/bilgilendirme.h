// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "shell/offer_notice.h"

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace kora {

class WebView;

// The offer notice the poller pops up: the notice's page, its sound page, and, unless the
// notice carries no offer (islem_tipi 2), the product with its special price, a quantity and
// "Sipariş Gönder". A countdown closes it when the offer runs out; "Süreyi Uzat" gives twenty
// more seconds once. It is a top-level window of its own (own task-bar button), stays on
// top and deletes itself when closed.
//
// The poller fills it with set_notice(), starts Timer1() and shows it modally; after an order
// user_context().order_sent_message holds the text the poller shows next.
class Tbilgilendirme : public QDialog {
    Q_OBJECT
public:
    explicit Tbilgilendirme(QWidget* parent = nullptr);
    ~Tbilgilendirme() override;

    static Tbilgilendirme* current();

    void set_notice(const OfferNotice& notice);
    const OfferNotice& notice() const { return m_notice; }

    QTimer* Timer1() const { return m_Timer1; }
    QSpinBox* miktar() const { return m_miktar; }
    QLabel* saat() const { return m_saat; }
    QLabel* dakika() const { return m_dakika; }
    QLabel* saniye() const { return m_saniye; }
    QFrame* urun_paneli() const { return m_urun_paneli; }
    QPushButton* siparis_gonder_button() const { return m_siparis_gonder; }
    QPushButton* sureyi_uzat_button() const { return m_sureyi_uzat; }
    WebView* web_browser() const { return m_web; }
    WebView* ses_browser() const { return m_ses; }

    // One tick of the countdown.
    void Timer1Timer();
    // "Süreyi Uzat".
    void sureyi_uzat();
    // "Sipariş Gönder". A database error (a refused order among them) propagates and leaves
    // the notice open with no order message.
    void siparis_gonder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_notice_texts();
    void show_time();
    int entered_quantity() const;

    OfferNotice m_notice;
    bool m_shown = false;
    WebView* m_web = nullptr;
    WebView* m_ses = nullptr;
    QFrame* m_urun_paneli = nullptr;
    QLabel* m_d_stok_kodu = nullptr;
    QLabel* m_d_urun_adi = nullptr;
    QLabel* m_d_tedarikci = nullptr;
    QLabel* m_d_liste_fiyati = nullptr;
    QLabel* m_d_size_ozel_fiyat = nullptr;
    QSpinBox* m_miktar = nullptr;
    QPushButton* m_siparis_gonder = nullptr;
    QPushButton* m_sureyi_uzat = nullptr;
    QLabel* m_saat = nullptr;
    QLabel* m_dakika = nullptr;
    QLabel* m_saniye = nullptr;
    QTimer* m_Timer1 = nullptr;
};

}  // namespace kora
