// SPDX-License-Identifier: MIT
// The small dialogs as the user meets them: the message routines over the program's own
// dialogs, the keys of the choice and exit dialogs, the error report's save and mail, the
// missing-input balloon, and the offer notice's page, panels and countdown.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

#include "app/user_context.h"
#include "platform/settings.h"
#include "shell/balloon_hint.h"
#include "shell/bilgilendirme.h"
#include "shell/dialog_messages.h"
#include "shell/diyalog.h"
#include "shell/hata.h"
#include "shell/mesaj_var.h"
#include "shell/prg_cikma.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"
#include "support/recording_web_view.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::FakeDesktop;
using kora::test::FakeFileDialogs;
using kora::test::FakeMessages;
using kora::test::RecordingWebViews;

namespace {

// Runs `act` on the modal dialog once the caller's exec() has shown it. Whatever `act`
// leaves open is rejected afterwards, so a failing expectation cannot hang the test.
void on_modal(std::function<void(QWidget*)> act) {
    // The zero-delay timer fires only once the caller's exec() is running its event loop, so
    // activeModalWidget is the dialog just opened. QPointer turns null if act deletes it.
    QTimer::singleShot(0, qApp, [act] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog)
            act(dialog);
        // The second zero-delay timer lets act's own key presses finish before any dialog still
        // visible is rejected. That rejection ends exec() even when the expected key did not close
        // it.
        QTimer::singleShot(0, qApp, [dialog] {
            if (auto* d = qobject_cast<QDialog*>(dialog.data()); d && d->isVisible())
                d->reject();
        });
    });
}

// Drains deferred deletions so a dialog that closed is really gone.
void settle() {
    // Dialogs released with deleteLater are destroyed only when DeferredDelete events are sent.
    // The QPointer and current() checks after this call rely on that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// This builds the notice from an "h:m:s" time, like parse in the shell tests. islem_tipi 1 is the
// case the on-show rows treat as an offer with an order panel.
OfferNotice notice(int islem_tipi, const QString& time) {
    OfferNotice n;
    n.islem_tipi = islem_tipi;
    n.web_url = u"http://127.0.0.1:82/teklifler/T0001.html"_s;
    n.ses_url = u"http://127.0.0.1:82/teklifler/ses.html"_s;
    n.kodu = u"T0001"_s;
    n.ozel_fiyat = 10;
    n.kdv = 18;
    const QStringList parts = time.split(u':');
    n.sure_saat = static_cast<quint16>(parts[0].toUInt());
    n.sure_dakika = static_cast<quint16>(parts[1].toUInt());
    n.sure_saniye = static_cast<quint16>(parts[2].toUInt());
    n.d_stok_kodu = u"FLT-1001"_s;
    n.d_urun_adi = u"YAĞ FİLTRESİ"_s;
    n.d_size_ozel_fiyat = u"10,00"_s;
    return n;
}

// This reads the three countdown labels in the same h:m:s form notice() takes, so a start time and
// the panels can be compared directly.
QString panels(const Tbilgilendirme& w) {
    return w.saat()->text() + u':' + w.dakika()->text() + u':' + w.saniye()->text();
}

}  // namespace

class TestSmallDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void information_box_data();
    void information_box();
    void message_dialog_keys_data();
    void message_dialog_keys();
    void choice_dialogs_data();
    void choice_dialogs();
    void plain_question_starts_no_browser();
    void error_report_shows_the_text_as_lines();
    void error_report_save_data();
    void error_report_save();
    void error_report_mail();
    void balloon_points_at_the_control_without_blocking();
    void fatal_exit_ends_the_process_after_the_box();
    void offer_notice_on_show_data();
    void offer_notice_on_show();
    void offer_notice_counts_down_and_closes();
    void offer_notice_timer_drives_the_countdown();
    void offer_notice_extension_once();
    void offer_notice_closes_on_escape();

private:
    // A fresh temporary folder for each test: reassigning it in init destroys the previous one
    // together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSmallDialogs::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Each test starts from a default global context, so a dealer code or dialog answer cannot
    // carry over between tests.
    user_context() = UserContext{};
}

void TestSmallDialogs::cleanup() {
    // Pending deletions run first, so a dialog that closed normally is not counted as left open.
    // The settings folder set by the mail test is cleared for the next test.
    settle();
    QVERIFY2(!QApplication::activeModalWidget(), "a modal dialog was left open");
    Thata::set_settings_folder(QString());
}

void TestSmallDialogs::information_box_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The information dialog shows three empty lines and then the text split at line breaks; a CR
    // LF pair splits once, like \n.
    QTest::newRow("one line") << u"Sepet Boş !"_s
                              << QStringList{QString(), QString(), QString(), u"Sepet Boş !"_s};
    QTest::newRow("empty text: three empty lines and one more")
        << QString() << QStringList{QString(), QString(), QString(), QString()};
    QTest::newRow("line breaks kept")
        << u"Birinci\nİkinci"_s
        << QStringList{QString(), QString(), QString(), u"Birinci"_s, u"İkinci"_s};
    QTest::newRow("Windows line breaks")
        << u"A\r\nB"_s << QStringList{QString(), QString(), QString(), u"A"_s, u"B"_s};
}

void TestSmallDialogs::information_box() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList seen_lines;
    QString seen_text, caption;
    bool on_top = false, same_as_current = false;
    on_modal([&](QWidget* w) {
        auto* dialog = qobject_cast<Tmesaj_var*>(w);
        if (!dialog)
            return;
        // current() must be the very dialog on screen. After it closes and deferred deletions run,
        // current() must be null.
        same_as_current = dialog == Tmesaj_var::current();
        seen_lines = dialog->lines();
        seen_text = dialog->text();
        caption = dialog->windowTitle();
        on_top = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // This call blocks in the dialog's exec() until the Return press sent from on_modal closes it.
    DialogMessages().information(text);
    QVERIFY(same_as_current);
    QCOMPARE(caption, u"Mesaj"_s);
    QVERIFY(on_top);
    QCOMPARE(seen_lines, lines);
    QCOMPARE(seen_text, lines.join(u'\n'));
    settle();
    QVERIFY(!Tmesaj_var::current());  // freed when closed
}

void TestSmallDialogs::message_dialog_keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Esc, both Enter keys and Space each finish the message dialog. A letter must leave it open,
    // and on_modal then rejects it.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("A letter") << int(Qt::Key_A) << false;
}

void TestSmallDialogs::message_dialog_keys() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    bool closed = false;
    on_modal([&](QWidget* w) {
        QSignalSpy finished(qobject_cast<QDialog*>(w), &QDialog::finished);
        QTest::keyClick(w, Qt::Key(key));
        // finished is emitted during the key press, so counting right after keyClick shows whether
        // that key closed the dialog.
        closed = finished.count() == 1;
    });
    DialogMessages().information(u"Kayıt Tamamlandı !"_s);
    QCOMPARE(closed, closes);
}

void TestSmallDialogs::choice_dialogs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answer");
    // Both choice dialogs must treat every key and button the same way. They differ only in the
    // question text and whether they stay on top.
    const QStringList dialogs = {u"diyalog"_s, u"prg_cikma"_s};
    for (const QString& d : dialogs) {
        QTest::addRow("%s Space", qPrintable(d)) << d << u"Space"_s << true;
        QTest::addRow("%s Enter", qPrintable(d)) << d << u"Enter"_s << true;
        QTest::addRow("%s keypad Enter", qPrintable(d)) << d << u"keypad Enter"_s << true;
        QTest::addRow("%s Evet button", qPrintable(d)) << d << u"Evet"_s << true;
        QTest::addRow("%s Esc", qPrintable(d)) << d << u"Esc"_s << false;
        QTest::addRow("%s close button", qPrintable(d)) << d << u"close"_s << false;
        QTest::addRow("%s Alt+F4 ignored, then Esc", qPrintable(d)) << d << u"Alt+F4"_s << false;
    }
}

void TestSmallDialogs::choice_dialogs() {
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    QFETCH(bool, answer);
    // The dialog resets the answer when it is made: a stale "yes" must not leak through.
    user_context().dialog_answer = true;
    bool open_after_alt_f4 = false;
    QString caption;
    QStringList lines;
    bool on_top = false;
    on_modal([&](QWidget* w) {
        caption = w->windowTitle();
        on_top = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto* frame = qobject_cast<DialogFrame*>(w))
            lines = frame->lines();
        if (action == u"Space"_s)
            QTest::keyClick(w, Qt::Key_Space);
        if (action == u"Enter"_s)
            QTest::keyClick(w, Qt::Key_Return);
        if (action == u"keypad Enter"_s)
            QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        if (action == u"Esc"_s)
            QTest::keyClick(w, Qt::Key_Escape);
        if (action == u"close"_s)
            w->close();
        if (action == u"Evet"_s) {
            // The yes button is found by its caption, which has two spaces between "Space" and
            // "Evet".
            for (auto* b : w->findChildren<QToolButton*>()) {
                if (b->text() == u"Space  Evet"_s)
                    b->click();
            }
        }
        if (action == u"Alt+F4"_s) {
            // An empty spy after Alt+F4 shows the dialog stayed open. Esc then closes it, so the
            // expected answer is the one for Esc.
            QSignalSpy finished(qobject_cast<QDialog*>(w), &QDialog::finished);
            QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
            open_after_alt_f4 = finished.isEmpty();
            QTest::keyClick(w, Qt::Key_Escape);
        }
    });
    bool returned = false;
    if (dialog == u"diyalog"_s) {
        returned = DialogMessages().question(u"Silmek İstediğinizden Emin misiniz ?"_s);
        QCOMPARE(lines, (QStringList{QString(), QString(), QString(),
                                     u"Silmek İstediğinizden Emin misiniz ?"_s}));
        QVERIFY(on_top);
    } else {
        // The exit question is asked through Tprg_cikma::ask, and unlike the plain question it is
        // not kept on top.
        returned = Tprg_cikma::ask();
        QCOMPARE(lines, (QStringList{QString(), QString(), QString(),
                                     u"Programdan Çıkmak İstediğinizden Emin misiniz ?"_s}));
        QVERIFY(!on_top);
    }
    QCOMPARE(caption, u"Seçiminiz"_s);
    QCOMPARE(returned, answer);
    // The answer is also stored in the global context's dialog_answer, which must match what the
    // call returned.
    QCOMPARE(user_context().dialog_answer, answer);
    if (action == u"Alt+F4"_s)
        QVERIFY(open_after_alt_f4);
}

void TestSmallDialogs::plain_question_starts_no_browser() {
    // RecordingWebViews records every web view created while it exists. An empty list shows a
    // plain question opens no page.
    RecordingWebViews views;
    on_modal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    DialogMessages().question(u"Emin misiniz ?"_s);
    QVERIFY(views.views().isEmpty());
}

void TestSmallDialogs::error_report_shows_the_text_as_lines() {
    QStringList lines;
    QString caption;
    bool closed_by_escape = false;
    on_modal([&](QWidget* w) {
        auto* report = qobject_cast<Thata*>(w);
        if (!report || report != Thata::current())
            return;
        lines = report->lines();
        caption = report->windowTitle();
        QSignalSpy finished(report, &QDialog::finished);
        QTest::keyClick(w, Qt::Key_Escape);
        closed_by_escape = finished.count() == 1;
    });
    // The error report splits its text at line breaks into its lines. Unlike the information box,
    // it adds no empty lines first.
    DialogMessages().error_report(
        u"Hata     : DbError\nAçıklama : Table 'kora.yok' doesn't exist"_s);
    QCOMPARE(caption, u"Hata Raporu"_s);
    QCOMPARE(lines, (QStringList{u"Hata     : DbError"_s,
                                 u"Açıklama : Table 'kora.yok' doesn't exist"_s}));
    QVERIFY(closed_by_escape);
}

void TestSmallDialogs::error_report_save_data() {
    QTest::addColumn<QString>("answer");  // "file", "under a file", "" = cancelled
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("saved") << u"file"_s << QStringList{};
    QTest::newRow("cannot be created")
        << u"under a file"_s << QStringList{u"hata: Dosya Oluşturulamadı !"_s};
    QTest::newRow("cancelled") << QString() << QStringList{};
}

void TestSmallDialogs::error_report_save() {
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    FakeMessages fake_messages;
    FakeFileDialogs dialogs;
    // A plain file is created first so that the "under a file" answer names a path inside a file,
    // which cannot be created and must produce the "Dosya Oluşturulamadı" message.
    const QString blocker = m_dir->filePath(u"sade_dosya"_s);
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = answer == u"file"_s ? m_dir->filePath(u"rapor.HTA"_s)
                         : answer.isEmpty()  ? QString()
                                             : blocker + u"/rapor.HTA"_s;
    // With no queued answer, the save dialog returns nothing, which is the cancelled case: nothing
    // is written and no message is shown.
    if (!path.isEmpty())
        dialogs.answer_next(path);

    auto* report = new Thata;
    report->add_line(u"Hata     : DbError\nAçıklama : Çözülemedi"_s);
    report->show();
    // F2 asks for a file with the ".HTA" filter shown and saves the report there. Each line ends
    // with \n in UTF-8, and the report stays open afterwards.
    QTest::keyClick(report, Qt::Key_F2);
    QCOMPARE(dialogs.asked(), QStringList{u"Zet Yazılım Sistemleri|Hata Dosyası (*.HTA)|HTA"_s});
    QCOMPARE(fake_messages.take(), messages);
    if (answer == u"file"_s) {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()),
                 u"Hata     : DbError\nAçıklama : Çözülemedi\n"_s);
    }
    QVERIFY(report->isVisible());
    report->close();
}

void TestSmallDialogs::error_report_mail() {
    FakeDesktop desktop;
    {
        // The support address is written into the temporary folder and synced before the report
        // reads it. set_settings_folder then points Thata at that folder.
        Settings settings(m_dir->path());
        settings.set_destek_posta(u"destek@kora.com.tr"_s);
        QVERIFY(settings.sync());
    }
    Thata::set_settings_folder(m_dir->path());
    user_context().cari_kodu = u"B0001"_s;
    auto* report = new Thata;
    report->add_line(u"Hata     : DbError\nAçıklama : a & b = %20"_s);
    report->show();
    // F3 opens exactly one mailto URL through the desktop. Its subject starts with the context's
    // cari_kodu, and its body joins the lines with CR LF. The literal "%20" in the text survives
    // decoding unchanged.
    QTest::keyClick(report, Qt::Key_F3);
    QCOMPARE(desktop.opened().size(), 1);
    const QUrl mail = desktop.opened().constFirst();
    QCOMPARE(mail.scheme(), u"mailto"_s);
    QCOMPARE(mail.path(), u"destek@kora.com.tr"_s);
    const QUrlQuery query(mail);
    QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
             u"B0001-Kora Otomotiv Sipariş Hatası"_s);
    QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
             u"Hata     : DbError\r\nAçıklama : a & b = %20"_s);
    report->close();
}

void TestSmallDialogs::balloon_points_at_the_control_without_blocking() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(40, 30, 200, 24);
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The balloon must be non-modal, titled "Eksik Bilgi", start below the control and to the
    // right of its bottom-left corner, and run a 5000 ms timer.
    DialogMessages().balloon(edit, u"Kullanıcı Kodunu Giriniz !"_s);  // returns at once
    QPointer<BalloonHint> first = BalloonHint::current();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(first->title(), u"Eksik Bilgi"_s);
    QCOMPARE(first->text(), u"Kullanıcı Kodunu Giriniz !"_s);
    const QPoint control_bottom_left = edit->mapToGlobal(QPoint(0, edit->height()));
    QVERIFY(first->geometry().top() >= control_bottom_left.y());
    QVERIFY(first->geometry().left() > control_bottom_left.x());
    QVERIFY(first->timer()->isActive());
    QCOMPARE(first->timer()->interval(), 5000);

    // A new balloon replaces the one still showing; the close button takes it away.
    DialogMessages().balloon(edit, u"Şifreyi Giriniz !"_s);
    // Replacing a balloon releases the old one through deleteLater, so the old pointer turns null
    // only after settle.
    settle();
    QVERIFY(!first);
    QPointer<BalloonHint> second = BalloonHint::current();
    QVERIFY(second);
    second->findChild<QToolButton*>(u"kapat"_s)->click();
    settle();
    QVERIFY(!second);
}

void TestSmallDialogs::fatal_exit_ends_the_process_after_the_box() {
    QList<int> ended;
    bool box_was_shown = false;
    on_modal([&](QWidget* w) {
        box_was_shown = w->findChildren<QLabel*>().size() > 0 && ended.isEmpty();
        QTest::keyClick(w, Qt::Key_Return);
    });
    // The exit routine is passed into DialogMessages. The box must be shown while nothing has
    // ended yet, and exit code 1 follows once it is closed.
    DialogMessages([&](int code) { ended.append(code); }).fatal_exit(u"Bağlantı Hatası"_s);
    QVERIFY(box_was_shown);
    QCOMPARE(ended, QList<int>{1});
}

void TestSmallDialogs::offer_notice_on_show_data() {
    QTest::addColumn<int>("islem_tipi");
    QTest::addColumn<bool>("offer");
    QTest::newRow("offer") << 1 << true;
    QTest::newRow("notice without an offer") << 2 << false;
}

void TestSmallDialogs::offer_notice_on_show() {
    QFETCH(int, islem_tipi);
    QFETCH(bool, offer);
    RecordingWebViews views;
    // Before show, the one-second timer is idle and the quantity is 1. On show, the notice opens
    // its page and then the sound page. Without an offer, the order panel, send button and
    // quantity are hidden, and the window shrinks by the panel's height.
    auto* w = new Tbilgilendirme;
    w->set_notice(notice(islem_tipi, u"0:1:30"_s));
    QVERIFY(w->windowFlags().testFlag(Qt::Window));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!w->Timer1()->isActive());
    QCOMPARE(w->Timer1()->interval(), 1000);
    QCOMPARE(w->miktar()->value(), 1);
    const int height_before = w->height();
    const int panel_height = w->urun_paneli()->height();
    w->show();
    QCOMPARE(w->urun_paneli()->isVisible(), offer);
    QCOMPARE(w->siparis_gonder_button()->isVisible(), offer);
    QCOMPARE(w->miktar()->isVisible(), offer);
    QCOMPARE(w->height(), offer ? height_before : height_before - panel_height);
    QCOMPARE(views.navigated(), (QList<QUrl>{QUrl(u"http://127.0.0.1:82/teklifler/T0001.html"_s),
                                             QUrl(u"http://127.0.0.1:82/teklifler/ses.html"_s)}));
    QCOMPARE(w->web_browser()->url(), QUrl(u"http://127.0.0.1:82/teklifler/T0001.html"_s));
    QCOMPARE(panels(*w), u"0:1:30"_s);
    w->close();
}

void TestSmallDialogs::offer_notice_counts_down_and_closes() {
    RecordingWebViews views;
    QPointer<Tbilgilendirme> w = new Tbilgilendirme;
    w->set_notice(notice(1, u"0:0:5"_s));
    w->show();
    // The timer is started only so the window is in its running state. Calling Timer1Timer
    // directly steps the countdown without waiting a second per tick.
    w->Timer1()->start();
    QStringList seen;
    for (int tick = 0; tick < 4; ++tick) {
        w->Timer1Timer();
        seen << panels(*w);
    }
    QCOMPARE(seen, (QStringList{u"0:0:4"_s, u"0:0:3"_s, u"0:0:2"_s, u"0:0:1"_s}));
    QVERIFY(w->isVisible());
    // The fifth tick hides the window, and after deferred deletions run it is gone.
    w->Timer1Timer();
    QVERIFY(!w->isVisible());
    settle();
    QVERIFY(!w);
}

void TestSmallDialogs::offer_notice_timer_drives_the_countdown() {
    RecordingWebViews views;
    auto* w = new Tbilgilendirme;
    QSignalSpy finished(w, &QDialog::finished);
    w->set_notice(notice(1, u"0:0:2"_s));
    w->show();
    w->Timer1()->start();
    // The real one-second timer counts down 0:0:2 and finishes the dialog well within five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
}

void TestSmallDialogs::offer_notice_extension_once() {
    RecordingWebViews views;
    auto* w = new Tbilgilendirme;
    w->set_notice(notice(1, u"0:0:3"_s));
    w->show();
    QVERIFY(w->sureyi_uzat_button()->isVisible());
    // The extension adds 20 seconds and hides its button, so it can be used only once. The next
    // tick counts down from the new value.
    QTest::mouseClick(w->sureyi_uzat_button(), Qt::LeftButton);
    QCOMPARE(panels(*w), u"0:0:23"_s);
    QVERIFY(!w->sureyi_uzat_button()->isVisible());
    w->Timer1Timer();
    QCOMPARE(panels(*w), u"0:0:22"_s);
    w->close();
}

void TestSmallDialogs::offer_notice_closes_on_escape() {
    RecordingWebViews views;
    QPointer<Tbilgilendirme> w = new Tbilgilendirme;
    w->set_notice(notice(1, u"0:1:0"_s));
    w->show();
    w->miktar()->setFocus();
    // Escape pressed while the quantity box has focus still closes the notice, and the window is
    // deleted once deferred deletions run.
    QTest::keyClick(w->miktar(), Qt::Key_Escape);
    settle();
    QVERIFY(!w);
}

// QTEST_MAIN creates a full QApplication, which the widgets, modal loops and key clicks here need.
QTEST_MAIN(TestSmallDialogs)
#include "tst_small_dialogs.moc"
