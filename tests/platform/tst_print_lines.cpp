// SPDX-License-Identifier: MIT
// The line printer, printing into PDF files: pages are counted in the file.
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "platform/print_lines.h"

using namespace Qt::StringLiterals;
using namespace kora;

namespace {

int pdf_pages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next())
        ++pages;
    return pages;
}

QStringList numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(u"Satır %1: Çağrı Öğün Şükrü İğde"_s.arg(i));
    return lines;
}

}  // namespace

class TestPrintLines : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pages_follow_the_line_count_data();
    void pages_follow_the_line_count();
    void a_page_holds_many_lines();
    void empty_list_prints_nothing();
    void printer_that_cannot_start_throws();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QPrinter> m_printer;
    QString m_pdf;
    int m_lines_per_page = 0;
};

void TestPrintLines::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_pdf = m_dir->filePath(u"cikti.pdf"_s);
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_pdf);
    // How many lines of the printer's font fit on its printable height.
    const QFontMetricsF metrics(QFont(), m_printer.get());
    m_lines_per_page = int(std::floor(m_printer->height() / metrics.height()));
}

void TestPrintLines::pages_follow_the_line_count_data() {
    // The number of lines is full_pages pages' worth plus extra.
    QTest::addColumn<int>("full_pages");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("joined");  // all lines in one entry, separated by line breaks
    QTest::addColumn<int>("pages");
    QTest::newRow("a few") << 0 << 3 << false << 1;
    QTest::newRow("exactly a page") << 1 << 0 << false << 1;
    QTest::newRow("a page and one more") << 1 << 1 << false << 2;
    QTest::newRow("two pages and some") << 2 << 5 << false << 3;
    QTest::newRow("one entry of a page and one lines") << 1 << 1 << true << 2;
}

void TestPrintLines::pages_follow_the_line_count() {
    QFETCH(int, full_pages);
    QFETCH(int, extra);
    QFETCH(bool, joined);
    QFETCH(int, pages);
    QVERIFY(m_lines_per_page > 10);
    const QStringList text = numbered(full_pages * m_lines_per_page + extra);
    print_lines(joined ? QStringList{text.join(u'\n')} : text, m_printer.get());
    QCOMPARE(pdf_pages(m_pdf), pages);
}

void TestPrintLines::a_page_holds_many_lines() {
    // Independent of the font arithmetic: an A4 or Letter page of the default font holds
    // dozens of lines, so 300 lines take a handful of pages, not one and not hundreds.
    print_lines(numbered(300), m_printer.get());
    const int pages = pdf_pages(m_pdf);
    QVERIFY2(pages >= 2 && pages <= 10, qPrintable(QString::number(pages)));
}

void TestPrintLines::empty_list_prints_nothing() {
    print_lines({}, m_printer.get());
    QVERIFY(!QFile::exists(m_pdf));
    // Not even a printer that could not start is touched.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(m_pdf + u"/alt.pdf"_s);
    print_lines({}, &broken);
}

void TestPrintLines::printer_that_cannot_start_throws() {
    QFile blocker(m_pdf);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_printer->setOutputFileName(m_pdf + u"/alt.pdf"_s);  // below a regular file: never writable
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, print_lines(numbered(3), m_printer.get()));
}

QTEST_MAIN(TestPrintLines)
#include "tst_print_lines.moc"
