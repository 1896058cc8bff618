// SPDX-License-Identifier: MIT
#include "shell/grid_export_commands.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include "platform/messages.h"
#include "shell/file_dialogs.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Collects the model's columns that the view does not hide, in model order; a view that is neither
// a table nor a tree counts every column as visible. For example, four columns with column 2
// hidden in a QTableView give 0, 1, 3.
QList<int> visible_columns(QAbstractItemView* grid) {
    QList<int> columns;
    const int count = grid->model()->columnCount();
    for (int c = 0; c < count; ++c) {
        bool hidden = false;
        if (auto* table = qobject_cast<QTableView*>(grid))
            hidden = table->isColumnHidden(c);
        if (auto* tree = qobject_cast<QTreeView*>(grid))
            hidden = tree->isColumnHidden(c);
        if (!hidden)
            columns.append(c);
    }
    return columns;
}

}  // namespace

void export_grid(QAbstractItemView* grid, ExportFormat format) {
    if (!grid || !grid->model())
        return;
    const ExportFileType type = export_file_type(format);
    const QString path = file_dialogs().save_file_name(grid, save_dialog_caption(), type.filter,
                                                       type.default_suffix);
    // An empty path means the user cancelled the save dialog, so nothing is written and nothing is
    // shown.
    if (path.isEmpty())
        return;
    try {
        // Only ExportError is caught here; any other exception leaves this function.
        export_model(*grid->model(), format, path, visible_columns(grid));
    } catch (const ExportError& error) {
        messages().information(u"Kayıt Yapılamadı !\n"_s + QString::fromUtf8(error.what()));
    }
}

}  // namespace kora
