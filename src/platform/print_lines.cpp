// SPDX-License-Identifier: MIT
#include "platform/print_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

[[noreturn]] void fail(const QString& what, const QPrinter& printer) {
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                       : printer.printerName();
    throw std::runtime_error(QString(what + u": "_s + name).toStdString());
}

}  // namespace

void print_lines(const QStringList& lines, QPrinter* printer) {
    // Each entry may itself be several lines (an error report's text is); printed as one,
    // its lines would be drawn over each other.
    static const QRegularExpression line_break(u"\r\n|\r|\n"_s);
    QStringList printed;
    for (const QString& line : lines)
        printed += line.split(line_break);
    if (printed.isEmpty())
        return;

    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        own->setDocName(u"Kora"_s);
        printer = own.get();
    }

    QPainter painter;
    if (!painter.begin(printer))
        fail(u"Yazıcı başlatılamadı"_s, *printer);
    const QFontMetricsF metrics(painter.font(), printer);
    const qreal line_height = metrics.height();
    const qreal page_height = printer->height();  // the printable area, in device pixels

    qreal y = 0;
    for (const QString& line : printed) {
        // A line taller than a page still gets a page of its own rather than an endless run
        // of empty ones.
        if (y > 0 && y + line_height > page_height) {
            if (!printer->newPage())
                fail(u"Yazıcıda yeni sayfa açılamadı"_s, *printer);
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line);
        y += line_height;
    }
    if (!painter.end())
        fail(u"Yazdırma tamamlanamadı"_s, *printer);
}

}  // namespace kora
