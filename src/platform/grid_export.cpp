// SPDX-License-Identifier: MIT
#include "platform/grid_export.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>
#include <cmath>
#include <optional>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

QString shown_path(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QList<int> chosen_columns(const QAbstractItemModel& model, const QList<int>& columns) {
    const int count = model.columnCount();
    if (columns.isEmpty()) {
        QList<int> all(count);
        for (int c = 0; c < count; ++c)
            all[c] = c;
        return all;
    }
    for (const int c : columns) {
        if (c < 0 || c >= count) {
            throw ExportError(
                u"Dışa aktarılacak sütun yok: %1 (tabloda %2 sütun var)"_s.arg(c).arg(count));
        }
    }
    return columns;
}

QStringList header_texts(const QAbstractItemModel& model, const QList<int>& columns) {
    QStringList headers;
    headers.reserve(columns.size());
    for (const int c : columns)
        headers.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return headers;
}

// Visits every row as if every group of a tree were expanded: a row, then its children.
template <typename Visit>
void walk_rows(const QAbstractItemModel& model, const QModelIndex& parent, const Visit& visit) {
    const int rows = model.rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        visit(r, parent);
        const QModelIndex first = model.index(r, 0, parent);
        if (model.hasChildren(first))
            walk_rows(model, first, visit);
    }
}

QString cell_text(const QAbstractItemModel& model, int row, int column, const QModelIndex& parent) {
    return model.data(model.index(row, column, parent), Qt::DisplayRole).toString();
}

// The value a spreadsheet should hold as a number: the edit value when the model gives a
// numeric one (a price shown as "1.250,00" is edited as 1250), else a numeric display value.
// Texts that merely look like numbers stay texts: stock codes keep their leading zeros.
std::optional<double> cell_number(const QAbstractItemModel& model, int row, int column,
                                  const QModelIndex& parent) {
    const QModelIndex index = model.index(row, column, parent);
    for (const int role : {int(Qt::EditRole), int(Qt::DisplayRole)}) {
        const QVariant v = model.data(index, role);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Double:
            case QMetaType::Float: {
                const double d = v.toDouble();
                if (std::isfinite(d))
                    return d;
                return std::nullopt;
            }
            default:
                break;
        }
    }
    return std::nullopt;
}

// ---- HTML ------------------------------------------------------------------------------

QString html_cell(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u"\r\n"_s, u"\n"_s);
    escaped.replace(u'\r', u'\n');
    escaped.replace(u"\n"_s, u"<br>"_s);
    return escaped;
}

void write_html(const QAbstractItemModel& model, const QList<int>& columns, const QString& title,
                QIODevice& out) {
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    s << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"
      << title.toHtmlEscaped() << "</title>\n</head>\n<body>\n"
      << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead>\n<tr>";
    for (const QString& h : header_texts(model, columns))
        s << "<th>" << html_cell(h) << "</th>";
    s << "</tr>\n</thead>\n<tbody>\n";
    walk_rows(model, {}, [&](int row, const QModelIndex& parent) {
        s << "<tr>";
        for (const int c : columns)
            s << "<td>" << html_cell(cell_text(model, row, c, parent)) << "</td>";
        s << "</tr>\n";
    });
    s << "</tbody>\n</table>\n</body>\n</html>\n";
    s.flush();
}

// ---- Text ------------------------------------------------------------------------------

// Fields are separated by ";" with nothing before or after a line. A field that holds a ";"
// or a line break would otherwise split the line, so it is put between double quotes and
// each double quote inside it is doubled. A field that starts with a double quote is quoted
// the same way, or a reader would take that quote for the start of a quoted field; a quote
// elsewhere in a field is left as it is.
QString text_field(const QString& text) {
    const bool quote = text.contains(u';') || text.contains(u'\n') || text.contains(u'\r') ||
                       text.startsWith(u'"');
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(u"\""_s, u"\"\""_s);
    return u'"' + doubled + u'"';
}

void write_text(const QAbstractItemModel& model, const QList<int>& columns, QIODevice& out) {
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    const auto line = [&](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                s << ';';
            s << text_field(fields[i]);
        }
        s << '\n';
    };
    line(header_texts(model, columns));
    walk_rows(model, {}, [&](int row, const QModelIndex& parent) {
        QStringList fields;
        fields.reserve(columns.size());
        for (const int c : columns)
            fields.append(cell_text(model, row, c, parent));
        line(fields);
    });
    s.flush();
}

// ---- XML -------------------------------------------------------------------------------

bool is_name_letter(QChar c) {
    // Letters below U+00C0 outside ASCII (ª, µ, º) may not start an XML name.
    return (c.unicode() < 0x80 && c.isLetter()) || (c.unicode() >= 0xC0 && c.isLetter());
}

// An element name for a column header: characters a name may not hold become "_", a name
// that would start badly (or with the reserved "xml") gets a leading "_", an empty header
// is called "alan" + column number, and repeats get "_2", "_3" ... so every cell stays
// addressable by name.
QStringList element_names(const QStringList& headers) {
    QStringList names;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        QString name;
        for (const QChar c : headers[i].trimmed()) {
            const bool ok = is_name_letter(c) || (c >= u'0' && c <= u'9') || c == u'_' ||
                            c == u'-' || c == u'.';
            name += ok ? c : u'_';
        }
        if (name.isEmpty())
            name = u"alan%1"_s.arg(i + 1);
        if (!is_name_letter(name.front()) && name.front() != u'_')
            name.prepend(u'_');
        if (name.startsWith(u"xml"_s, Qt::CaseInsensitive))
            name.prepend(u'_');
        const QString base = name;
        for (int n = 2; names.contains(name); ++n)
            name = base + u'_' + QString::number(n);
        names.append(name);
    }
    return names;
}

// XML 1.0 cannot carry control characters other than tab and line breaks, not even escaped.
QString xml_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

void write_xml(const QAbstractItemModel& model, const QList<int>& columns, QIODevice& out) {
    const QStringList names = element_names(header_texts(model, columns));
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(u"tablo"_s);
    walk_rows(model, {}, [&](int row, const QModelIndex& parent) {
        w.writeStartElement(u"satir"_s);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            w.writeTextElement(names[i], xml_text(cell_text(model, row, columns[i], parent)));
        }
        w.writeEndElement();
    });
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError())
        throw ExportError(u"XML yazılamadı"_s);
}

// ---- Excel (.xlsx) ---------------------------------------------------------------------

// Frees a workbook that never reached workbook_close, so an error path leaks nothing.
struct WorkbookGuard {
    lxw_workbook* workbook = nullptr;
    ~WorkbookGuard() {
        if (workbook)
            lxw_workbook_free(workbook);
    }
};

void check_xlsx(lxw_error error) {
    if (error == LXW_NO_ERROR)
        return;
    throw ExportError(
        u"Excel dosyası oluşturulamadı: %1"_s.arg(QString::fromUtf8(lxw_strerror(error))));
}

// libxlsxwriter writes only to a named file; it writes into a private folder and the bytes
// then go through the same save-then-rename path as the other formats.
void write_xlsx(const QAbstractItemModel& model, const QList<int>& columns, QIODevice& out) {
    QTemporaryDir work;
    if (!work.isValid())
        throw ExportError(u"Geçici klasör oluşturulamadı: %1"_s.arg(work.errorString()));
    const QString temp_path = work.filePath(u"kora.xlsx"_s);
    const QByteArray temp_name = QFile::encodeName(temp_path);

    WorkbookGuard guard{workbook_new(temp_name.constData())};
    if (!guard.workbook)
        throw ExportError(u"Excel çalışma kitabı oluşturulamadı"_s);
    lxw_worksheet* sheet = workbook_add_worksheet(guard.workbook, "Sayfa1");
    lxw_format* bold = workbook_add_format(guard.workbook);
    if (!sheet || !bold)
        throw ExportError(u"Excel çalışma sayfası oluşturulamadı"_s);
    format_set_bold(bold);

    const QStringList headers = header_texts(model, columns);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        check_xlsx(
            worksheet_write_string(sheet, 0, lxw_col_t(i), headers[i].toUtf8().constData(), bold));
    }
    lxw_row_t sheet_row = 1;
    walk_rows(model, {}, [&](int row, const QModelIndex& parent) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const auto col = lxw_col_t(i);
            if (const auto number = cell_number(model, row, columns[i], parent)) {
                check_xlsx(worksheet_write_number(sheet, sheet_row, col, *number, nullptr));
            } else {
                const QString text = cell_text(model, row, columns[i], parent);
                if (text.isEmpty())
                    continue;
                check_xlsx(worksheet_write_string(sheet, sheet_row, col, text.toUtf8().constData(),
                                                  nullptr));
            }
        }
        ++sheet_row;
    });

    lxw_workbook* workbook = guard.workbook;
    guard.workbook = nullptr;  // workbook_close frees it whatever it returns
    check_xlsx(workbook_close(workbook));

    QFile written(temp_path);
    if (!written.open(QIODevice::ReadOnly)) {
        throw ExportError(u"Excel dosyası okunamadı: %1"_s.arg(written.errorString()));
    }
    const QByteArray bytes = written.readAll();
    if (out.write(bytes) != bytes.size())
        throw ExportError(u"Dosya yazılamadı: %1"_s.arg(out.errorString()));
}

}  // namespace

ExportFileType export_file_type(ExportFormat format) {
    switch (format) {
        case ExportFormat::Html:
            return {u"HTM Dosyası (*.HTML)"_s, u"HTML"_s};
        case ExportFormat::Text:
            return {u"Metin Dosyası (*.TXT)"_s, u"TXT"_s};
        // Excel's native format today is the Office Open XML workbook (.xlsx).
        case ExportFormat::Excel:
            return {u"Excel Dosyası (*.XLSX)"_s, u"XLSX"_s};
        case ExportFormat::Xml:
            return {u"XML Dosyası (*.XML)"_s, u"XML"_s};
    }
    Q_UNREACHABLE();
}

void export_model(const QAbstractItemModel& model, ExportFormat format, const QString& path,
                  const QList<int>& columns) {
    const QList<int> chosen = chosen_columns(model, columns);
    if (path.isEmpty())
        throw ExportError(u"Dosya adı verilmedi"_s);

    // QSaveFile writes beside the target under another name and renames on commit; until
    // then the target is untouched, and an uncommitted file is removed when it goes away.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw ExportError(
            u"%1 dosyası oluşturulamadı: %2"_s.arg(shown_path(path), file.errorString()));
    }
    switch (format) {
        case ExportFormat::Html:
            write_html(model, chosen, QFileInfo(path).completeBaseName(), file);
            break;
        case ExportFormat::Text:
            write_text(model, chosen, file);
            break;
        case ExportFormat::Excel:
            write_xlsx(model, chosen, file);
            break;
        case ExportFormat::Xml:
            write_xml(model, chosen, file);
            break;
    }
    if (!file.commit()) {
        throw ExportError(u"%1 dosyası yazılamadı: %2"_s.arg(shown_path(path), file.errorString()));
    }
}

}  // namespace kora
