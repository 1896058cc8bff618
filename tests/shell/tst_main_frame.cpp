// SPDX-License-Identifier: MIT
// The grid export commands as a user meets them. (The main window has its own suite.)
#include <QDomDocument>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "shell/grid_export_commands.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"

using namespace Qt::StringLiterals;
using namespace kora;
using namespace kora::test;

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void export_writes_the_visible_columns();
    void export_failure_and_cancel();
};

// Column 1 is hidden in the view, so the export must carry the visible cells but not "görünmez".
// The file name comes from the fake dialog, and the written XML must parse.
void TestMainFrame::export_writes_the_visible_columns() {
    FakeMessages messages;
    FakeFileDialogs dialogs;
    QTemporaryDir dir;
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({u"Stok Kodu"_s, u"Gizli"_s, u"Ürün Adı"_s});
    model.setItem(0, 0, new QStandardItem(u"A-1"_s));
    model.setItem(0, 1, new QStandardItem(u"görünmez"_s));
    model.setItem(0, 2, new QStandardItem(u"FREN BALATASI"_s));
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnHidden(1, true);
    const QString path = dir.filePath(u"liste.xml"_s);
    // Queues the path the next save dialog will return. With nothing queued, the dialog counts as
    // cancelled, which the second test relies on.
    dialogs.answer_next(path);
    export_grid(&grid, ExportFormat::Xml);
    QCOMPARE(messages.log(), QStringList{});  // success says nothing
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QVERIFY(xml.contains("FREN BALATASI"));
    QVERIFY(!xml.contains("görünmez"));
}

void TestMainFrame::export_failure_and_cancel() {
    FakeMessages messages;
    FakeFileDialogs dialogs;
    QTemporaryDir dir;
    // A plain file named dosya makes every path below it impossible to write, because no directory
    // can be made under a file.
    QFile blocker(dir.filePath(u"dosya"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStandardItemModel model(1, 1);
    QTableView grid;
    grid.setModel(&model);
    export_grid(&grid, ExportFormat::Text);  // cancelled: nothing happens
    QCOMPARE(messages.log(), QStringList{});
    // The path runs through the plain file, so the save fails after the dialog has answered.
    dialogs.answer_next(blocker.fileName() + u"/alt/liste.txt"_s);
    export_grid(&grid, ExportFormat::Text);
    QCOMPARE(messages.log().size(), 1);
    // The failure shows exactly one message, and its first line must match that text.
    QVERIFY(messages.log().first().startsWith(u"bilgi: Kayıt Yapılamadı !\n"_s));
}

QTEST_MAIN(TestMainFrame)
#include "tst_main_frame.moc"
