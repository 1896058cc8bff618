// SPDX-License-Identifier: MIT
#include "search/search_result_model.h"

#include <QBrush>
#include <QFont>
#include <QLocale>

#include "search/detail_tabs.h"

using namespace Qt::StringLiterals;

namespace kora {

// Invalid, null or unformatted values, values that do not convert to a number and unknown formats
// all come back as the value's own text. Example: 1234.5 with "0" rounds to 1235 and shows as
// "1235"; with "#,##0" it is also rounded to 1235 but shown with the Turkish thousands separator.
QString format_grid_number(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull() || format.isEmpty())
        return value.toString();
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    // Built once on first use and shared by every later call.
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // std::llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (format == u"0"_s)
        return QString::number(std::llround(d));
    if (format == u"#,##0"_s)
        return turkish.toString(static_cast<double>(std::llround(d)), 'f', 0);
    if (format == u",0.00;-,0.00"_s)
        return turkish.toString(d, 'f', 2);
    return value.toString();
}

SearchResultModel::SearchResultModel(const QList<ResultColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns) {}

// The basket is emptied because its keys are row numbers of the old rows and would land on
// unrelated rows of the new result; the reset brackets every change, so views never see the rows
// and the mapping out of step.
void SearchResultModel::load(ResultSet rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_basket.clear();
    m_source_columns.clear();
    for (const ResultColumn& c : m_columns)
        m_source_columns.append(m_rows.column_of(c.field));
    // The table counts as open even when the search returned no rows, so an empty result and a
    // cleared table stay distinguishable through is_open().
    m_open = true;
    endResetModel();
}

void SearchResultModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_basket.clear();
    m_source_columns.clear();
    // Closed here, so any FoundRow still pointing at this model stops being valid.
    m_open = false;
    endResetModel();
}

// Linear search over the grid columns; the first column with that field wins, and -1 means the
// field is not shown.
int SearchResultModel::column_of(const QString& field) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].field == field)
            return i;
    }
    return -1;
}

// A quantity the user typed overrides the server's "sepet" value for that row only; every other
// field is looked up by name in the result set on each call.
QVariant SearchResultModel::field(int row, const QString& name) const {
    if (row < 0 || row >= m_rows.row_count())
        return {};
    if (name == u"sepet"_s && m_basket.contains(row))
        return m_basket.value(row);
    const int source = m_rows.column_of(name);
    return source < 0 ? QVariant() : m_rows.value(row, source);
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.row_count();
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString SearchResultModel::display(const ResultColumn& column, const QVariant& value) const {
    switch (column.look) {
        case CellLook::YeniIcon:
        case CellLook::ResimIcon:
        case CellLook::KampanyaIcon:
        case CellLook::StockStateIcon:
            return {};  // icons only, drawn by the delegate
        default:
            return format_grid_number(value, column.format);
    }
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    // Only the row is checked against the result set; the column index is taken from the view's
    // own index.
    if (!index.isValid() || index.row() >= m_rows.row_count())
        return {};
    const ResultColumn& column = m_columns[index.column()];
    const QVariant value = field(index.row(), column.field);
    switch (role) {
        case Qt::DisplayRole:
            return display(column, value);
        case Qt::EditRole:
        case RawValueRole:
            return value;
        case FieldRole:
            return column.field;
        case LookRole:
            return static_cast<int>(column.look);
        case Qt::TextAlignmentRole:
            return static_cast<int>(column.alignment);
        case Qt::BackgroundRole:
            // Stock number cells get a background chosen from the cell's value, with white text
            // for contrast.
            if (column.look == CellLook::StockNumber)
                return QBrush(stock_state_colour(value));
            return {};
        case Qt::ForegroundRole:
            if (column.look == CellLook::StockNumber)
                return QBrush(Qt::white);
            return {};
        case Qt::FontRole:
            if (column.bold) {
                QFont f(u"Tahoma"_s);
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::ToolTipRole:
            // The tooltip of this column comes from a different field of the same row; no hint
            // means no tooltip.
            if (column.field == u"musteri_kmp_fiyati"_s) {
                const auto hint = campaign_price_hint(field(index.row(), u"kora_kmp_fiyat_tl"_s));
                return hint ? QVariant(*hint) : QVariant();
            }
            return {};
        default:
            return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role == FieldRole)
        return m_columns[section].field;
    return {};
}

Qt::ItemFlags SearchResultModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only basket columns are editable; every other cell stays read-only.
    if (m_columns[index.column()].look == CellLook::Basket)
        f |= Qt::ItemIsEditable;
    return f;
}

bool SearchResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole ||
        m_columns[index.column()].look != CellLook::Basket) {
        return false;
    }
    // The typed value is kept by row and read back through field(), until the next load() or
    // clear() empties the basket.
    m_basket.insert(index.row(), value);
    // Both display and edit roles are named because the shown text and the edited value come from
    // the same stored quantity.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace kora
