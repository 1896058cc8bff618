// SPDX-License-Identifier: MIT
// Grid export: every format is read back by a reader of its own kind (an HTML parser, the
// ";" rule, a DOM parser, and for .xlsx a small ZIP reader on zlib) and must give the grid's
// texts again; failures must throw and leave nothing behind.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtEndian>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/grid_export.h"

using namespace Qt::StringLiterals;
using namespace kora;

using Table = QList<QStringList>;
// Registers the export format enum with Qt's meta-type system, so QTest data columns and QFETCH
// can carry it.
Q_DECLARE_METATYPE(kora::ExportFormat)

namespace {

// ---- Fixture ---------------------------------------------------------------------------

// A grid with a group: the second row has one child row, which an export must put right
// after its parent. "Fiyat" holds numbers; "0123" is a text that only looks like one.
std::unique_ptr<QStandardItemModel> make_grid() {
    // Starts with no rows and four columns; appendRow then adds the top-level rows in order, and
    // the model owns every item it is given.
    auto model = std::make_unique<QStandardItemModel>(0, 4);
    model->setHorizontalHeaderLabels({u"Stok Kodu"_s, u"Açıklama"_s, u"Fiyat"_s, u"Not"_s});
    // Builds one row of four items. When price is an invalid QVariant, the price item is left
    // without display data, which the exports write as an empty field.
    const auto row = [](const QString& code, const QString& name, const QVariant& price,
                        const QString& note) {
        QList<QStandardItem*> items{new QStandardItem(code), new QStandardItem(name),
                                    new QStandardItem, new QStandardItem(note)};
        // The price goes in as a double or int, not as text, so its type survives into the model;
        // the workbook test expects these cells to be numeric.
        if (price.isValid())
            items[2]->setData(price, Qt::DisplayRole);
        return items;
    };
    model->appendRow(row(u"0123"_s, u"Fren Balatası ÖN"_s, 1250.5, QString()));
    // The row is kept in a local list so that its first item can take a child row after the whole
    // row has been appended.
    const QList<QStandardItem*> group = row(u"A-7"_s, u"Yağ; filtre"_s, 3, u"5\" jant"_s);
    model->appendRow(group);
    // The child row holds a newline, embedded quotes and a number below one, for the readers'
    // quoting and line-break handling.
    group[0]->appendRow(row(u"A-7/1"_s, u"Conta\nüst"_s, 0.25, u"\"özel\" sipariş"_s));
    // The invalid price leaves this row's price empty. The "&" and "<>" in the text need escaping
    // in HTML and XML.
    model->appendRow(row(u"ŞĞİ"_s, u"İç & <dış>"_s, QVariant(), u"x"_s));
    return model;
}

// The grid's texts in export order, written out by hand.
Table expected_rows() {
    // Numbers appear as their shortest text, such as 1250.5 becoming "1250.5". The child row sits
    // right after its parent, and a missing price or note is an empty string.
    return {{u"0123"_s, u"Fren Balatası ÖN"_s, u"1250.5"_s, QString()},
            {u"A-7"_s, u"Yağ; filtre"_s, u"3"_s, u"5\" jant"_s},
            {u"A-7/1"_s, u"Conta\nüst"_s, u"0.25"_s, u"\"özel\" sipariş"_s},
            {u"ŞĞİ"_s, u"İç & <dış>"_s, QString(), u"x"_s}};
}

// Reorders every row to the given column indices. For example, {3, 0} turns the first data row
// into {"", "0123"}. Each index must exist in every row.
Table pick(const Table& table, const QList<int>& columns) {
    Table out;
    for (const QStringList& row : table) {
        QStringList picked;
        for (const int c : columns)
            picked.append(row[c]);
        out.append(picked);
    }
    return out;
}

// Gives empty bytes when the file cannot be opened, so a missing file shows up as a reader failure
// rather than an exception.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A one-cell table carrying the reason, so a failed read appears in QCOMPARE's output next to the
// expected table.
Table failed(const QString& why) {
    return {{u"<okunamadı: "_s + why + u'>'}};
}

// ---- Readers ---------------------------------------------------------------------------

Table read_html(const QByteArray& bytes) {
    // The exact meta tag bytes must be present; any other spelling of the charset declaration
    // counts as a failure.
    if (!bytes.contains("<meta charset=\"utf-8\">"))
        return failed(u"charset"_s);
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    // Only the first QTextTable among the root frame's children is read; text outside it and any
    // later tables are ignored.
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        Table out;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                // Selects from the first to the last cursor position of the cell, so the cell's
                // whole text is captured, including its line breaks.
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QString text = cursor.selectedText();
                // selectedText gives a line break inside a cell as QChar::LineSeparator. Mapping
                // it back to '\n' lets "Conta\nüst" compare equal to the grid text.
                text.replace(QChar::LineSeparator, u'\n');
                row.append(text);
            }
            out.append(row);
        }
        return out;
    }
    return failed(u"tablo yok"_s);
}

// Fields separated by ";", lines by "\n"; a field that starts with a double quote runs to
// the closing quote, with "" standing for one quote inside.
Table read_text(const QByteArray& bytes) {
    // Works as a two-state scanner, inside quotes or not. field_start makes a quote special only
    // as a field's first character, so `5" jant` stays literal.
    const QString s = QString::fromUtf8(bytes);
    Table rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool field_start = true;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < s.size() && s[i + 1] == u'"') {
                field += c;
                ++i;
            } else {
                // The closing quote only leaves the quoted state. Characters before the next
                // separator are still appended, and since field_start is false, another quote
                // there is literal.
                quoted = false;
            }
            continue;
        }
        if (c == u'"' && field_start) {
            quoted = true;
            field_start = false;
        } else if (c == u';' || c == u'\n') {
            row.append(field);
            field.clear();
            field_start = true;
            if (c == u'\n') {
                rows.append(row);
                row.clear();
            }
        } else {
            field += c;
            field_start = false;
        }
    }
    if (quoted)
        return failed(u"kapanmayan tırnak"_s);
    // Text left after the last newline means an unterminated line. Empty input passes both checks
    // and gives an empty table.
    if (!row.isEmpty() || !field.isEmpty())
        return failed(u"son satır bitmemiş"_s);
    return rows;
}

// The first row holds the element names of the first record.
Table read_xml(const QByteArray& bytes) {
    QDomDocument doc;
    QString error;
    // A parse failure puts the parser's own message in the single failure cell.
    if (!doc.setContent(bytes, &error))
        return failed(error);
    const QDomElement root = doc.documentElement();
    // The root must be "tablo" and each record "satir"; any other tag name is returned as the
    // failure text.
    if (root.tagName() != u"tablo"_s)
        return failed(root.tagName());
    Table out;
    for (QDomElement record = root.firstChildElement(); !record.isNull();
         record = record.nextSiblingElement()) {
        if (record.tagName() != u"satir"_s)
            return failed(record.tagName());
        QStringList names;
        QStringList values;
        for (QDomElement cell = record.firstChildElement(); !cell.isNull();
             cell = cell.nextSiblingElement()) {
            names.append(cell.tagName());
            values.append(cell.text());
        }
        // Only the first record supplies the header row; later records' element names are not
        // checked. A root with no records gives an empty table.
        if (out.isEmpty())
            out.append(names);
        out.append(values);
    }
    return out;
}

// ---- A small ZIP reader ----------------------------------------------------------------

quint32 le(const QByteArray& data, qsizetype at, int bytes) {
    // Reads a 2-byte or 4-byte little-endian value; any width other than 2 is read as 4. Reading
    // past the end throws instead of touching memory beyond the array.
    if (at < 0 || at + bytes > data.size())
        throw std::runtime_error("ZIP: beyond the end");
    const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
    return bytes == 2 ? qFromLittleEndian<quint16>(p) : qFromLittleEndian<quint32>(p);
}

QByteArray inflate_raw(const QByteArray& packed, quint32 size) {
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream zs{};
    // A negative window size tells zlib to expect raw deflate data with no zlib header, which is
    // the form ZIP stores.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("ZIP: inflateInit2");
    zs.next_in = reinterpret_cast<const Bytef*>(packed.constData());
    zs.avail_in = uInt(packed.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    // The output buffer is sized to the declared size, and one Z_FINISH call must reach the
    // stream's end. Data that is short, long or corrupt throws below.
    const int result = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    // The zlib state is released before the result is checked, so it is freed on the throwing path
    // too.
    inflateEnd(&zs);
    if (result != Z_STREAM_END || produced != size)
        throw std::runtime_error("ZIP: bad deflate data");
    return out;
}

// Every member of the archive by name, read through the central directory.
QHash<QString, QByteArray> unzip(const QByteArray& zip) {
    qsizetype end = -1;
    // The end record is at least 22 bytes and may be followed by a comment of up to 0xFFFF bytes.
    // The backward scan covers exactly that range, and an input shorter than 22 bytes never enters
    // the loop.
    for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 0xFFFF; --i) {
        if (le(zip, i, 4) == 0x06054b50) {
            end = i;
            break;
        }
    }
    if (end < 0)
        throw std::runtime_error("ZIP: no end of central directory");
    // The total entry count is at offset 10 of the end record, and the central directory's start
    // is at offset 16.
    const quint32 count = le(zip, end + 10, 2);
    qsizetype at = le(zip, end + 16, 4);
    QHash<QString, QByteArray> files;
    for (quint32 n = 0; n < count; ++n) {
        if (le(zip, at, 4) != 0x02014b50)
            throw std::runtime_error("ZIP: bad central directory");
        // Central directory fields: method at 10, CRC at 16, sizes at 20 and 24, name length at
        // 28, extra and comment lengths at 30 and 32, local header offset at 42, and the name from
        // 46.
        const quint32 method = le(zip, at + 10, 2);
        const quint32 crc = le(zip, at + 16, 4);
        const quint32 packed_size = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const quint32 name_size = le(zip, at + 28, 2);
        const quint32 skip = le(zip, at + 30, 2) + le(zip, at + 32, 2);
        const qsizetype local = le(zip, at + 42, 4);
        const QString name = QString::fromUtf8(zip.mid(at + 46, name_size));
        // Steps to the next central entry past the fixed 46 bytes, the name, the extra field and
        // the comment.
        at += 46 + name_size + skip;

        if (le(zip, local, 4) != 0x04034b50)
            throw std::runtime_error("ZIP: bad local header");
        // The data follows the local header's 30 bytes plus its own name and extra lengths, read
        // from that header, because they need not match the central copies.
        const qsizetype data_at = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        if (data_at + packed_size > zip.size())
            throw std::runtime_error("ZIP: member beyond the end");
        const QByteArray packed = zip.mid(data_at, packed_size);
        QByteArray bytes;
        // Method 0 is stored and 8 is deflated. Any other method throws.
        if (method == 0) {
            bytes = packed;
        } else if (method == 8) {
            bytes = inflate_raw(packed, size);
        } else {
            throw std::runtime_error("ZIP: unknown method");
        }
        const auto* p = reinterpret_cast<const Bytef*>(bytes.constData());
        // The CRC-32 of the unpacked bytes must match the central directory's value, which checks
        // both the archive and the inflate step.
        if (crc32(0, p, uInt(bytes.size())) != crc)
            throw std::runtime_error("ZIP: CRC mismatch");
        // A repeated name replaces the earlier member in the hash.
        files.insert(name, bytes);
    }
    return files;
}

// ---- The workbook ----------------------------------------------------------------------

struct Sheet {
    Table cells;          // texts, shared strings resolved; missing cells empty
    QStringList numbers;  // references of numeric cells ("C2")
    QStringList bold;     // references of cells whose style has a bold font
};

QDomDocument dom(const QByteArray& bytes) {
    QDomDocument doc;
    QString error;
    // A member missing from the archive comes from QHash::value as empty bytes, which fail to
    // parse; so a missing required part throws here.
    if (!doc.setContent(bytes, &error))
        throw std::runtime_error(error.toStdString());
    return doc;
}

// Collects only direct children with the tag, in document order; deeper matches are not included.
QList<QDomElement> elements(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        out.append(e);
    return out;
}

// Concatenates every descendant element with the tag, so a string split into several text runs
// reads back whole.
QString all_text(const QDomElement& e, const QString& tag) {
    QString text;
    const QDomNodeList ts = e.elementsByTagName(tag);
    for (int i = 0; i < ts.size(); ++i)
        text += ts.at(i).toElement().text();
    return text;
}

Sheet read_xlsx(const QByteArray& bytes) {
    const QHash<QString, QByteArray> files = unzip(bytes);
    // The first sheet of the workbook, found the way a spreadsheet program finds it.
    const QDomElement sheet_entry = dom(files.value(u"xl/workbook.xml"_s))
                                        .documentElement()
                                        .firstChildElement(u"sheets"_s)
                                        .firstChildElement(u"sheet"_s);
    if (sheet_entry.isNull())
        throw std::runtime_error("no sheet in the workbook");
    QString target;
    // Finds the relationship whose Id equals the sheet's r:id. That attribute is matched by its
    // prefixed name, so the workbook must use the "r" prefix.
    for (const QDomElement& rel :
         elements(dom(files.value(u"xl/_rels/workbook.xml.rels"_s)).documentElement(),
                  u"Relationship"_s)) {
        if (rel.attribute(u"Id"_s) == sheet_entry.attribute(u"r:id"_s))
            target = u"xl/"_s + rel.attribute(u"Target"_s);
    }
    // When no relationship matches, target stays empty and is not a member name, so this throws.
    if (!files.contains(target))
        throw std::runtime_error("sheet file missing");

    QStringList shared;
    // Shared strings are optional. Their order gives the index that cells of type "s" refer to.
    if (files.contains(u"xl/sharedStrings.xml"_s)) {
        for (const QDomElement& si :
             elements(dom(files.value(u"xl/sharedStrings.xml"_s)).documentElement(), u"si"_s)) {
            shared.append(all_text(si, u"t"_s));
        }
    }
    // A font counts as bold when it has a <b> child. Each cellXfs entry then takes that flag
    // through its fontId, and an out-of-range fontId reads as false.
    const QDomElement styles = dom(files.value(u"xl/styles.xml"_s)).documentElement();
    QList<bool> bold_font;
    for (const QDomElement& font : elements(styles.firstChildElement(u"fonts"_s), u"font"_s)) {
        bold_font.append(!font.firstChildElement(u"b"_s).isNull());
    }
    QList<bool> bold_style;
    for (const QDomElement& xf : elements(styles.firstChildElement(u"cellXfs"_s), u"xf"_s)) {
        bold_style.append(bold_font.value(xf.attribute(u"fontId"_s).toInt()));
    }

    Sheet sheet;
    const QDomElement data =
        dom(files.value(target)).documentElement().firstChildElement(u"sheetData"_s);
    for (const QDomElement& row : elements(data, u"row"_s)) {
        for (const QDomElement& c : elements(row, u"c"_s)) {
            const QString ref = c.attribute(u"r"_s);
            int col = 0;
            qsizetype i = 0;
            // Letters give a base-26 column with A as 1, and the digits give the row. For example,
            // "AB12" is 1*26+2 = 28, so column 27 and row 11 counting from zero. Only uppercase
            // letters decode correctly.
            while (i < ref.size() && ref[i].isLetter())
                col = col * 26 + (ref[i++].unicode() - u'A' + 1);
            const int r = ref.mid(i).toInt() - 1;
            --col;
            // Rows and cells skipped by the sheet are filled with empty strings, so indices match
            // the sheet's references.
            while (sheet.cells.size() <= r)
                sheet.cells.append(QStringList());
            QStringList& cells = sheet.cells[r];
            while (cells.size() <= col)
                cells.append(QString());
            // A cell with no t attribute is numeric. An out-of-range shared index gives an empty
            // string through value().
            const QString type = c.attribute(u"t"_s, u"n"_s);
            const QString v = c.firstChildElement(u"v"_s).text();
            if (type == u"s"_s) {
                cells[col] = shared.value(v.toInt());
            } else if (type == u"inlineStr"_s) {
                cells[col] = all_text(c, u"t"_s);
            } else if (type == u"n"_s) {
                cells[col] = v;
                // Only a numeric cell that has a value counts as a number; a styled cell with no
                // <v> is not recorded.
                if (!v.isEmpty())
                    sheet.numbers.append(ref);
            } else {
                cells[col] = v;
            }
            // A missing s attribute means style 0, and a style index outside cellXfs reads as not
            // bold.
            if (bold_style.value(c.attribute(u"s"_s, u"0"_s).toInt()))
                sheet.bold.append(ref);
        }
    }
    // Rows end at their last written cell; pad to the widest one.
    qsizetype width = 0;
    // Pads every row to the widest one, so trailing empty cells compare equal with the expected
    // table.
    for (const QStringList& row : sheet.cells)
        width = std::max(width, row.size());
    for (QStringList& row : sheet.cells) {
        while (row.size() < width)
            row.append(QString());
    }
    return sheet;
}

// Only the workbook reader throws. Its exceptions become a failure table, so each format reports
// problems the same way in QCOMPARE.
Table read_back(ExportFormat format, const QString& path) {
    const QByteArray bytes = read_all(path);
    switch (format) {
        case ExportFormat::Html:
            return read_html(bytes);
        case ExportFormat::Text:
            return read_text(bytes);
        case ExportFormat::Xml:
            return read_xml(bytes);
        case ExportFormat::Excel:
            try {
                return read_xlsx(bytes).cells;
            } catch (const std::exception& e) {
                return failed(QString::fromUtf8(e.what()));
            }
    }
    // Reached only for a value outside the enum's listed cases.
    return {};
}

// Data rows for tests whose only column is the format.
void add_format_rows() {
    QTest::addColumn<ExportFormat>("format");
    QTest::newRow("html") << ExportFormat::Html;
    QTest::newRow("text") << ExportFormat::Text;
    QTest::newRow("excel") << ExportFormat::Excel;
    QTest::newRow("xml") << ExportFormat::Xml;
}

// The header row each format reads back: XML carries the headers as element names.
QStringList header_row(ExportFormat format) {
    // In XML the space in "Stok Kodu" becomes an underscore, while the Turkish letters stay as
    // they are.
    if (format == ExportFormat::Xml)
        return {u"Stok_Kodu"_s, u"Açıklama"_s, u"Fiyat"_s, u"Not"_s};
    return {u"Stok Kodu"_s, u"Açıklama"_s, u"Fiyat"_s, u"Not"_s};
}

QStringList folder_entries(const QString& path) {
    // Hidden and system entries are listed too, so a leftover temporary file of any kind makes a
    // comparison fail.
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

}  // namespace

class TestGridExport : public QObject {
    Q_OBJECT
private slots:
    void every_format_reads_back_the_grid_data();
    void every_format_reads_back_the_grid();
    void selected_columns_only_data();
    void selected_columns_only();
    void text_lines_carry_nothing_but_the_fields();
    void workbook_keeps_numbers_and_bolds_the_header();
    void xml_element_names_are_safe_and_distinct();
    void failures_throw_and_leave_nothing_data();
    void failures_throw_and_leave_nothing();
    void failed_excel_export_keeps_the_old_file();
};

// Each row also gives the dialog filter and default suffix that export_file_type must report for
// that format.
void TestGridExport::every_format_reads_back_the_grid_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("html") << ExportFormat::Html << u"HTM Dosyası (*.HTML)"_s << u"HTML"_s;
    QTest::newRow("text") << ExportFormat::Text << u"Metin Dosyası (*.TXT)"_s << u"TXT"_s;
    QTest::newRow("excel") << ExportFormat::Excel << u"Excel Dosyası (*.XLSX)"_s << u"XLSX"_s;
    QTest::newRow("xml") << ExportFormat::Xml << u"XML Dosyası (*.XML)"_s << u"XML"_s;
}

void TestGridExport::every_format_reads_back_the_grid() {
    QFETCH(ExportFormat, format);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    const ExportFileType type = export_file_type(format);
    QCOMPARE(type.filter, filter);
    QCOMPARE(type.default_suffix, suffix);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste."_s + suffix);
    {
        // The file created here must be replaced by the export, and afterwards it must be the only
        // entry, so no side files are left behind.
        QFile old(path);  // an earlier export of the same name is replaced
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski içerik");
    }
    const auto model = make_grid();
    export_model(*model, format, path);

    // Each format reads back a header row followed by the four data rows.
    const Table expected = Table{header_row(format)} + expected_rows();
    QCOMPARE(read_back(format, path), expected);
    QCOMPARE(folder_entries(dir.path()), QStringList{u"liste."_s + suffix});
}

void TestGridExport::selected_columns_only_data() {
    add_format_rows();
}

void TestGridExport::selected_columns_only() {
    QFETCH(ExportFormat, format);
    QTemporaryDir dir;
    // The path has no suffix, so the export must write exactly the path it is given; read_back
    // opens that same path.
    const QString path = dir.filePath(u"secili"_s);
    const auto model = make_grid();
    const QList<int> columns{3, 0};  // in the order given, not the grid's
    export_model(*model, format, path, columns);
    // With {3, 0}, the header becomes {"Not", "Stok Kodu"} and every data row is picked the same
    // way.
    QCOMPARE(read_back(format, path), pick(Table{header_row(format)} + expected_rows(), columns));
}

void TestGridExport::text_lines_carry_nothing_but_the_fields() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.txt"_s);
    export_model(*make_grid(), ExportFormat::Text, path);
    const QString text = QString::fromUtf8(read_all(path));
    // No byte order mark, no quotes around plain fields, ";" only between fields; a quote
    // inside a field stays single, a field with ";", a line break or a leading quote is quoted.
    QVERIFY2(text.startsWith(u"Stok Kodu;Açıklama;Fiyat;Not\n0123;Fren Balatası ÖN;1250.5;\n"_s),
             qPrintable(text));
    // A field holding ";" is quoted, while the quote inside `5" jant` stays single because it does
    // not start the field.
    QVERIFY(text.contains(u"\nA-7;\"Yağ; filtre\";3;5\" jant\n"_s));
    // A field starting with a quote is quoted and its quotes are doubled; the field with a line
    // break is quoted too.
    QVERIFY(text.contains(u"\nA-7/1;\"Conta\nüst\";0.25;\"\"\"özel\"\" sipariş\"\n"_s));
    // The empty price appears as two adjacent separators, and the file ends with a newline.
    QVERIFY(text.endsWith(u"\nŞĞİ;İç & <dış>;;x\n"_s));
}

void TestGridExport::workbook_keeps_numbers_and_bolds_the_header() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.xlsx"_s);
    export_model(*make_grid(), ExportFormat::Excel, path);
    const Sheet sheet = read_xlsx(read_all(path));
    // Prices are numbers; the stock code "0123" stays a text with its zero; an empty price
    // is no cell at all.
    QCOMPARE(sheet.numbers, (QStringList{u"C2"_s, u"C3"_s, u"C4"_s}));
    // Row index 1 is A2, the first data row.
    QCOMPARE(sheet.cells[1][0], u"0123"_s);
    // Only the four header cells are bold.
    QCOMPARE(sheet.bold, (QStringList{u"A1"_s, u"B1"_s, u"C1"_s, u"D1"_s}));
}

void TestGridExport::xml_element_names_are_safe_and_distinct() {
    // Each header exercises one naming rule: a space, a leading digit, a leading "xml", an empty
    // name, a slash, a duplicate, a percent sign and a character outside the allowed letters.
    const QStringList headers{u"Stok Kodu"_s, u"1. Fiyat"_s, u"xmlKod"_s,    QString(), u"A/B"_s,
                              u"Fiyat"_s,     u"Fiyat"_s,    u"İndirim %"_s, u"µm"_s};
    QStandardItemModel model(1, int(headers.size()));
    model.setHorizontalHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c)
        model.setItem(0, c, new QStandardItem(u"d%1"_s.arg(c)));
    model.item(0, 0)->setText(u"a\x01<b>"_s);  // a control character XML cannot carry

    QTemporaryDir dir;
    const QString path = dir.filePath(u"adlar.xml"_s);
    export_model(model, ExportFormat::Xml, path);
    const Table back = read_xml(read_all(path));
    // The expected names show the rules: a leading digit or "xml" is prefixed with "_", other
    // characters become "_", a duplicate gets "_2", and the empty fourth header becomes "alan4".
    QCOMPARE(back.value(0),
             (QStringList{u"Stok_Kodu"_s, u"_1._Fiyat"_s, u"_xmlKod"_s, u"alan4"_s, u"A_B"_s,
                          u"Fiyat"_s, u"Fiyat_2"_s, u"İndirim__"_s, u"_m"_s}));
    // The control character is dropped and "<b>" reads back as text, so the cell's content was
    // escaped rather than becoming markup.
    QCOMPARE(back.value(1).value(0), u"a<b>"_s);
    QCOMPARE(back.value(1).value(8), u"d8"_s);
}

// The "column" rows ask for column 4 of a four-column grid, an index that does not exist.
void TestGridExport::failures_throw_and_leave_nothing_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("where");  // "below a file" or "column"
    QTest::newRow("html below a file") << ExportFormat::Html << u"below a file"_s;
    QTest::newRow("text below a file") << ExportFormat::Text << u"below a file"_s;
    QTest::newRow("excel below a file") << ExportFormat::Excel << u"below a file"_s;
    QTest::newRow("xml below a file") << ExportFormat::Xml << u"below a file"_s;
    QTest::newRow("html unknown column") << ExportFormat::Html << u"column"_s;
    QTest::newRow("excel unknown column") << ExportFormat::Excel << u"column"_s;
}

void TestGridExport::failures_throw_and_leave_nothing() {
    QFETCH(ExportFormat, format);
    QFETCH(QString, where);
    QTemporaryDir dir;
    const QString blocker = dir.filePath(u"dosya"_s);
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Tests run as root, so a read-only folder would not stop them: a path below a regular
    // file cannot be created by anyone.
    const bool below = where == u"below a file"_s;
    // A path below a regular file cannot be created, so the export fails when opening its output.
    const QString path = below ? blocker + u"/liste.out"_s : dir.filePath(u"liste.out"_s);
    const QList<int> columns = below ? QList<int>{} : QList<int>{0, 4};
    const auto model = make_grid();
    try {
        export_model(*model, format, path, columns);
        QFAIL("the export should have failed");
    } catch (const ExportError& e) {
        const QString message = QString::fromUtf8(e.what());
        // A path failure must name the native path, and a column failure must name the bad index
        // 4.
        QVERIFY2(below ? message.contains(QDir::toNativeSeparators(path)) : message.contains(u'4'),
                 qPrintable(message));
    }
    // After the failure only the blocking file remains, and its content is unchanged.
    QCOMPARE(folder_entries(dir.path()), QStringList{u"dosya"_s});
    QCOMPARE(read_all(blocker), QByteArray("x"));
}

void TestGridExport::failed_excel_export_keeps_the_old_file() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.xlsx"_s);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
    }
    // A cell longer than a worksheet cell may hold makes libxlsxwriter refuse midway.
    const auto model = make_grid();
    // Row 2 is the third top-level row, because the child row belongs to the second row. Its name
    // cell gets 40000 characters.
    model->item(2, 1)->setText(QString(40000, u'ş'));
    QVERIFY_THROWS_EXCEPTION(ExportError, export_model(*model, ExportFormat::Excel, path));
    // The earlier file keeps its bytes, and no partial or temporary file remains beside it.
    QCOMPARE(read_all(path), QByteArray("eski"));
    QCOMPARE(folder_entries(dir.path()), QStringList{u"liste.xlsx"_s});
}

QTEST_MAIN(TestGridExport)
#include "tst_grid_export.moc"
