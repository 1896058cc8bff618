// SPDX-License-Identifier: MIT
// The search's memory table as a grid model, filled from a real result set.
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QTest>

#include "platform/connection.h"
#include "platform/query.h"
#include "search/search_result_model.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using namespace kora;
using kora::test::TestServer;

// Checks SearchResultModel, the grid model over the search's memory table, against rows a live
// server returns. A query is opened on the shared admin connection, its result is handed to a
// model built from result_grid_columns(), and cells, colours, hints, headers and edit rights are
// read back by column name. A data-driven pair checks format_grid_number on its own. initTestCase
// must run first, since every test builds its Query on m_admin.
class TestSearchResultModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shows_rows_through_the_column_table();
    void only_the_basket_cell_is_editable();
    void numbers_data();
    void numbers();

private:
    // Opened once in initTestCase and shared by every test; each Query borrows it by reference.
    std::unique_ptr<Connection> m_admin;
};

void TestSearchResultModel::initTestCase() {
    // The rows come from the server so that their types are the driver's own.
    m_admin = TestServer::admin(u"mysql"_s);
}

void TestSearchResultModel::shows_rows_through_the_column_table() {
    // Two rows are joined by union all. The second row has a null bakiye, text in number-like
    // columns, and 9.75 where the first has 0, so one query covers both sides of each colour and
    // hint case.
    Query q(*m_admin,
            u"select 1 as artis, 'AB-1' as stok_kodu, cast(1 as decimal(18,2)) as bakiye, "
            u"cast(0.5 as decimal(18,2)) as gumruk_bakiye, cast(1234.5 as decimal(18,2)) as "
            u"minumum_siparis_adedi, "
            u"'12,50' as musteri_kmp_fiyati, cast(0 as decimal(18,2)) as kora_kmp_fiyat_tl "
            u"union all select 2, 'AB-2', null, 3, 1, '9', 9.75"_s);
    q.open();
    SearchResultModel model(result_grid_columns());
    // The tester watches every signal the model sends during load and clear, and reports any
    // broken model rule as a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.is_open());
    // The model counts as open only once load has received the result.
    model.load(q.take_result());
    QVERIFY(model.is_open());
    QCOMPARE(model.rowCount(), 2);
    const int code = model.column_of(u"stok_kodu"_s);
    const int stock = model.column_of(u"bakiye"_s);
    const int customs = model.column_of(u"gumruk_bakiye"_s);
    const int package = model.column_of(u"minumum_siparis_adedi"_s);
    const int campaign = model.column_of(u"musteri_kmp_fiyati"_s);
    QCOMPARE(model.data(model.index(1, code)).toString(), u"AB-2"_s);
    // Row 0's stock of 1 is expected in the dark blue brush, while its customs stock of 0.5 and
    // row 1's null stock are expected red.
    QCOMPARE(model.data(model.index(0, stock), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(0, 64, 128));
    QCOMPARE(model.data(model.index(0, customs), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    QCOMPARE(model.data(model.index(1, stock), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    // 1234.5 rounds up to 1235 and takes a dot as the group separator.
    QCOMPARE(model.data(model.index(0, package)).toString(), u"1.235"_s);  // thousands, no decimals
    QVERIFY(!model.data(model.index(0, campaign), Qt::ToolTipRole).isValid());  // "0 TL": no hint
    // The campaign column's hint shows kora_kmp_fiyat_tl with " TL": the 9.75 of row 1 gives a
    // hint, and the 0 of row 0 gives none.
    QCOMPARE(model.data(model.index(1, campaign), Qt::ToolTipRole).toString(), u"9.75 TL"_s);
    // bakiyeniz is not in the result, yet the column table still gives it a header, split over two
    // lines.
    QCOMPARE(model.headerData(model.column_of(u"bakiyeniz"_s), Qt::Horizontal, Qt::DisplayRole)
                 .toString(),
             u"Müşteri\nBakiyesi"_s);
    // A field the result does not carry reads as nothing, never as another column.
    QVERIFY(!model.field(0, u"urun_adi"_s).isValid());
    // clear drops the rows and closes the model, so it must read as it did before load.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.is_open());
}

void TestSearchResultModel::only_the_basket_cell_is_editable() {
    // sepet comes back as null, so the edit starts from an empty basket cell.
    Query q(*m_admin, u"select 5 as artis, 'X' as stok_kodu, null as sepet"_s);
    q.open();
    SearchResultModel model(result_grid_columns());
    model.load(q.take_result());
    const QModelIndex basket = model.index(0, model.column_of(u"sepet"_s));
    const QModelIndex code = model.index(0, model.column_of(u"stok_kodu"_s));
    QVERIFY(model.flags(basket) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(code) & Qt::ItemIsEditable));
    // Only the accepted write may emit dataChanged. The refused write on stok_kodu must leave the
    // signal count at 1 and the code as X.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(basket, 12));
    QVERIFY(!model.setData(code, u"Y"_s));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.field(0, u"sepet"_s).toInt(), 12);
    QCOMPARE(model.field(0, u"stok_kodu"_s).toString(), u"X"_s);
}

// Each row gives a raw value, a format text and the expected text. "0" rounds 12.6 to 13, the
// two-section money format groups with dots and uses a comma for decimals, its second section
// carries the minus, no format returns the value as sent, and an invalid value gives an empty
// text.
void TestSearchResultModel::numbers_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 rounds") << QVariant(u"12.6"_s) << u"0"_s << u"13"_s;
    QTest::newRow("money") << QVariant(u"1234567.891"_s) << u",0.00;-,0.00"_s << u"1.234.567,89"_s;
    QTest::newRow("negative money") << QVariant(-5.5) << u",0.00;-,0.00"_s << u"-5,50"_s;
    QTest::newRow("no format: as sent") << QVariant(u"12,50"_s) << QString() << u"12,50"_s;
    QTest::newRow("empty value") << QVariant() << u"0"_s << QString();
}

void TestSearchResultModel::numbers() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QCOMPARE(format_grid_number(value, format), shown);
}

QTEST_MAIN(TestSearchResultModel)
#include "tst_search_result_model.moc"
