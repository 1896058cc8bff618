// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "followup/report_window.h"
#include "platform/connection.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "search/criteria_rows.h"
#include "support/fake_remote_config.h"
#include "support/recording_web_view.h"

class QWidget;

namespace kora {
class ResultGridView;
class SearchPage;
class Tdata;
class Tfiyat_ogrenme;
}  // namespace kora

// Ends the test when a fixture step has already failed it.
#define STOP_IF_FAILED()                \
    do {                                \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

namespace kora::test {

// Message routines that record every message as "<kind>: <text>" and mark an information
// box shown while the result grid was locked with " [kilitli]", so a test sees on which side
// of the lock a message came. Installs itself for its lifetime.
class SearchMessages final : public Messages {
public:
    explicit SearchMessages(std::function<bool()> grid_locked);
    ~SearchMessages() override;

    void information(const QString& text) override;
    bool question(const QString& text) override;
    void error_report(const QString& text) override;
    void balloon(QObject*, const QString& text) override;
    void plain_box(const QString& text) override;
    void fatal_exit(const QString& text) override;

    QStringList take();

private:
    std::function<bool()> m_grid_locked;
    QStringList m_log;
};

// What the search page tests share: their own database, the data module over it, a user
// logged in the way the program does it, and the main window made with the real search page
// (its other pages stay empty). Browsers record; report windows are recorded, not opened.
class SearchFixture {
public:
    SearchFixture();
    ~SearchFixture();

    void init_suite();
    void init();
    void cleanup();
    void cleanup_suite();

    // "B…" logs a dealer in and opens him; "P…" logs a salesperson in without a dealer.
    void log_in(const QString& code);
    void open_window();
    void open_as(const QString& code) {
        log_in(code);
        open_window();
    }

    Tfiyat_ogrenme* window() const { return m_window.get(); }
    SearchPage* page() const;
    Connection& admin() { return *m_admin; }
    Connection& session();
    QString database() const { return m_db; }

    // Acting as the user does.
    static void type(QWidget* target, const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);  // to the focus
    void choose(CriteriaRow row, const QString& item);
    // Steps "type:<row>:<text>", "choose:<row>:<item>", "quick:<text>", "tick:<box>",
    // "pictures:<0|1|2>"; <row> is a criteria row name.
    void run_steps(const QStringList& steps);

    // Reading.
    QList<qlonglong> grid_artis(const ResultGridView* grid) const;  // in the order shown
    QList<qlonglong> admin_artis(const QString& sql);               // first column of each row
    QStringList admin_texts(const QString& sql);
    QStringList take_messages() { return m_messages->take(); }

    QStringList handled;  // errors that reached the process-wide handler
    QList<ReportRequest> reports;

private:
    QString m_db;
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    FakeRemoteConfig m_remote;
    std::unique_ptr<Tdata> m_data;
    std::unique_ptr<Connection> m_admin;
    std::unique_ptr<SearchMessages> m_messages;
    std::unique_ptr<RecordingWebViews> m_views;
    std::unique_ptr<Tfiyat_ogrenme> m_window;
};

}  // namespace kora::test
