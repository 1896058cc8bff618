// SPDX-License-Identifier: MIT
#include "search/search_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/data.h"
#include "app/dealer_opening.h"
#include "app/user_context.h"
#include "platform/kora_application.h"
#include "platform/query.h"
#include "search/criteria_grid.h"
#include "search/grid_lock.h"
#include "search/header_filter_proxy.h"
#include "search/quick_search_box.h"
#include "search/result_grid_view.h"
#include "search/search_page.h"
#include "search/search_page_hooks.h"
#include "search/search_result_model.h"
#include "shell/fiyat_ogrenme.h"
#include "shell/shell_hooks.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;

namespace kora::test {

// Registers this object with set_messages as the message sink; the destructor clears it again.
SearchMessages::SearchMessages(std::function<bool()> grid_locked)
    : m_grid_locked(std::move(grid_locked)) {
    set_messages(this);
}

SearchMessages::~SearchMessages() {
    set_messages(nullptr);
}

void SearchMessages::information(const QString& text) {
    // The " [kilitli]" mark reflects the grid lock at the moment the message is shown, so tests
    // can check whether the grid was locked then.
    m_log << u"bilgi: "_s + text + (m_grid_locked() ? u" [kilitli]"_s : QString());
}

bool SearchMessages::question(const QString& text) {
    m_log << u"soru: "_s + text;
    // Every question is answered no, as if the user declined.
    return false;
}

void SearchMessages::error_report(const QString& text) {
    m_log << u"hata: "_s + text;
}

void SearchMessages::balloon(QObject*, const QString& text) {
    m_log << u"balon: "_s + text;
}

void SearchMessages::plain_box(const QString& text) {
    m_log << u"kutu: "_s + text;
}

void SearchMessages::fatal_exit(const QString& text) {
    m_log << u"olumcul: "_s + text;
}

// Returns everything logged since the last take() and leaves the log empty.
QStringList SearchMessages::take() {
    QStringList out;
    out.swap(m_log);
    return out;
}

SearchFixture::SearchFixture() = default;
SearchFixture::~SearchFixture() = default;

// Runs once per suite: the settings file is written into m_dir before Settings reads it, and Tdata
// is built last, from those settings and a remote config where hat_giderse is 0.
void SearchFixture::init_suite() {
    m_db = TestServer::suite_database();
    TestServer::create_database(m_db);
    m_admin = TestServer::admin(m_db);
    TestServer::write_deployment_settings(m_dir.path(), m_db);
    m_settings = std::make_unique<Settings>(m_dir.path());
    m_remote.set({{u"hat_giderse"_s, u"0"_s}});
    m_data = std::make_unique<Tdata>(*m_settings, user_context(), m_remote);
    // The program's own handler, so a failure shows what the user would see.
    KoraApplication::set_error_handler([this](const std::exception& e) {
        // The error text is recorded in handled before Tdata handles it.
        handled << QString::fromUtf8(e.what());
        m_data->handle_error(e);
    });
}

// Per test: a new message sink, hooks reset to defaults, and report requests collected in reports
// instead of opening windows.
void SearchFixture::init() {
    m_messages = std::make_unique<SearchMessages>([this] {
        const SearchPage* p = page();
        // page() is null until open_window(), so the lock check answers false until then.
        return p && p->result_grid()->grid_lock()->locked();
    });
    m_views = std::make_unique<RecordingWebViews>();
    handled.clear();
    reports.clear();
    shell_hooks() = ShellHooks{};
    search_row_actions() = SearchRowActions{};
    install_search_page();
    set_report_window_opener([this](const ReportRequest& r) { reports << r; });
}

void SearchFixture::cleanup() {
    m_window.reset();
    // Widgets scheduled with deleteLater are destroyed now, while the hooks and the message sink
    // are still installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell_hooks() = ShellHooks{};
    search_row_actions() = SearchRowActions{};
    set_report_window_opener(nullptr);
    m_views.reset();
    m_messages.reset();
}

void SearchFixture::cleanup_suite() {
    // The handler is cleared before m_data is released, because the handler calls into m_data.
    KoraApplication::set_error_handler(nullptr);
    m_data.reset();
}

Connection& SearchFixture::session() {
    return m_data->MyConnection1;
}

// Resets the user context and connects; a code starting with 'P' logs in as a plasiyer with these
// flags set, and any other code is opened as a dealer from the artis the admin connection looks
// up.
void SearchFixture::log_in(const QString& code) {
    UserContext& c = user_context();
    c = UserContext{};
    c.server_address = m_settings->iw();
    c.program_dir = m_dir.path() + u'/';
    c.web_base_url = u"http://127.0.0.1:18282/"_s;
    m_data->connect_to_server(code);
    // A failed check returns from log_in only; QTest still marks the test as failed.
    QVERIFY(session().connected());
    if (code.startsWith(u'P')) {
        c.plasiyermi = true;
        c.giris_kodu = code;
        c.plasiyer_kodu = code;
        c.carilerini_gorebilsinmi = u"E"_s;
        c.hizli_arama_aktifmi = u"E"_s;
        c.resim_isleme_aktifmi = u"E"_s;
        return;
    }
    open_dealer(TestServer::dealer_artis(*m_admin, code), session(), c);
    QCOMPARE(c.cari_kodu, code);
}

void SearchFixture::open_window() {
    m_window = std::make_unique<Tfiyat_ogrenme>();
    m_window->set_exit_question([](QWidget*) { return true; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // As wide as a desktop screen, so that the grids' columns get widths a user would see.
    m_window->setWindowState(Qt::WindowNoState);
    m_window->resize(1600, 900);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(page());
    m_messages->take();  // the dealer's opening message
}

SearchPage* SearchFixture::page() const {
    return m_window ? m_window->findChild<SearchPage*>() : nullptr;
}

void SearchFixture::type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // Each character is sent as a key click with Key_unknown and the character as text, so the
        // widget gets plain text input.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void SearchFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The user's keys reach a window he works in; a closed popup may have left none active.
    if (QApplication::activeWindow() != m_window.get() && !QApplication::activeModalWidget()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Falls back to the window itself when no widget has focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keyClick(target, key, modifiers);
}

void SearchFixture::choose(CriteriaRow row, const QString& item) {
    // Fails unless the row's editor is a combo box holding the item.
    auto* combo = qobject_cast<QComboBox*>(page()->criteria()->editor(row));
    QVERIFY(combo);
    const int at = combo->findText(item);
    QVERIFY2(at >= 0, qPrintable(item));
    // Open the list, move to the item and take it with Enter.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    // modelColumn() makes the index point at the column the combo box displays.
    list->setCurrentIndex(list->model()->index(at, combo->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), item);
}

// Each step reads "how:what:value", e.g. "type:<row name>:ABC" types ABC into that criteria row's
// editor; the loop stops once any check in the test has failed.
void SearchFixture::run_steps(const QStringList& steps) {
    for (const QString& step : steps) {
        if (QTest::currentTestFailed())
            return;
        const QString how = step.section(u':', 0, 0);
        const QString what = step.section(u':', 1, 1);
        // section(u':', 2) takes the rest of the text, so the value may itself hold colons.
        const QString value = step.section(u':', 2);
        if (how == u"type"_s || how == u"choose"_s) {
            std::optional<CriteriaRow> row;
            // If two rows share a name, the last one wins.
            for (int i = 0; i < criteria_row_count; ++i) {
                if (criteria_row(criteria_row_at(i)).name == what)
                    row = criteria_row_at(i);
            }
            QVERIFY2(row, qPrintable(step));
            if (how == u"choose"_s) {
                choose(*row, value);
            } else {
                QWidget* editor = page()->criteria()->editor(*row);
                editor->setFocus();
                type(editor, value);
            }
        } else if (how == u"quick"_s) {
            page()->quick_search()->setFocus();
            // Everything after the first colon is typed, colons included.
            type(page()->quick_search(), step.section(u':', 1));
        } else if (how == u"tick"_s) {
            auto* box = page()->findChild<QCheckBox*>(what);
            QVERIFY2(box, qPrintable(step));
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        } else if (how == u"pictures"_s) {
            const auto buttons =
                page()->findChild<QWidget*>(u"resim_filtreleme"_s)->findChildren<QRadioButton*>();
            // what is a 0-based index into the radio buttons under resim_filtreleme.
            QTest::mouseClick(buttons.at(what.toInt()), Qt::LeftButton);
        } else {
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

// Walks the rows left after the header filters, in display order, maps each one to its source row
// and reads that row's artis field.
QList<qlonglong> SearchFixture::grid_artis(const ResultGridView* grid) const {
    QList<qlonglong> out;
    const HeaderFilterProxy& shown = grid->filters();
    for (int r = 0; r < shown.rowCount(); ++r)
        out << grid->rows().field(shown.source_row(r), u"artis"_s).toLongLong();
    return out;
}

// Runs the SQL on the admin connection and collects the first column of every row.
QList<qlonglong> SearchFixture::admin_artis(const QString& sql) {
    QList<qlonglong> out;
    Query q(*m_admin, sql);
    q.open();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QStringList SearchFixture::admin_texts(const QString& sql) {
    QStringList out;
    Query q(*m_admin, sql);
    q.open();
    while (q.next())
        out << q.text(0);
    return out;
}

}  // namespace kora::test
