// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

class QAbstractItemModel;

namespace kora {

// Raised by export_model; the message says what failed and names the file.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

enum class ExportFormat { Html, Text, Excel, Xml };

// What the save dialog offers for a format: the filter in Qt's form and the extension added
// when the user types none.
struct ExportFileType {
    QString filter;
    QString default_suffix;
};

ExportFileType export_file_type(ExportFormat format);

// Writes the grid behind `model` to `path`: a header row from the horizontal headers, then
// every row (the rows of a tree depth-first, as if every group were expanded) of `columns`
// in that order, or of all columns when `columns` is empty. Cells are the display texts; the
// Excel sheet keeps numeric values as numbers.
//
// The file is written under a temporary name and renamed into place only when complete, so
// a failure never leaves a half-written file and never spoils a file that was already there.
// Every failure throws ExportError: callers confirm success only when this returns.
void export_model(const QAbstractItemModel& model, ExportFormat format, const QString& path,
                  const QList<int>& columns = {});

}  // namespace kora
