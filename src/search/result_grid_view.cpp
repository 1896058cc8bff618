// SPDX-License-Identifier: MIT
#include "search/result_grid_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include "search/filter_header.h"
#include "search/grid_lock.h"
#include "search/header_filter_proxy.h"
#include "search/result_cell_delegate.h"
#include "search/row_indicator.h"
#include "search/search_result_model.h"

using namespace Qt::StringLiterals;

namespace kora {

// The members are built in declaration order: the proxy over the rows, then the header over the
// proxy. All are parented to the view, so Qt deletes them with it.
ResultGridView::ResultGridView(SearchResultModel& rows, QWidget* parent)
    : QTableView(parent),
      m_rows(rows),
      m_filters(new HeaderFilterProxy(rows, this)),
      m_header(new FilterHeader(*m_filters, this)),
      m_lock(new GridLock(this)) {
    // This must come before the selectionModel() connection below, because the view has a
    // selection model only once a model is set.
    setModel(m_filters);
    setHorizontalHeader(m_header);
    setVerticalHeader(new RowIndicator(this));
    // The delegate receives the source model's columns but is given proxy indexes, so it relies on
    // the proxy keeping the source's column numbering.
    auto* delegate = new ResultCellDelegate(rows.columns(), this);
    setItemDelegate(delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
    setWordWrap(true);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setMinimumSectionSize(8);
    // The first weights come from the default section widths, before any fitting.
    take_widths_as_weights();

    connect(delegate, &ResultCellDelegate::add_clicked, this, [this](const QModelIndex& index) {
        // The proxy row is mapped to a memory-table row, so listeners are unaffected by filtering
        // and sorting.
        emit add_clicked(m_filters->source_row(index.row()));
    });
    connect(m_header, &QHeaderView::sectionClicked, this, &ResultGridView::header_clicked);
    // A column the user drags to a new width keeps the proportions he gave it; the header's
    // own changes (hiding a column, fitting) leave them alone.
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        // m_fitting screens out resizes made by fit_columns itself. The left-button test tells a
        // user's drag apart from other programmatic resizes.
        if (!m_fitting && (QApplication::mouseButtons() & Qt::LeftButton))
            take_widths_as_weights();
    });
    connect(m_header, &FilterHeader::filter_button_clicked, this,
            &ResultGridView::show_filter_menu);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Repaints the row indicator so its mark follows the current row.
        verticalHeader()->viewport()->update();
        emit current_row_changed(current_row());
    });
    connect(m_filters, &QAbstractItemModel::modelReset, this, &ResultGridView::rows_reset);
    connect(m_filters, &QAbstractItemModel::rowsInserted, this,
            &ResultGridView::refresh_row_heights);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit row_activated(m_filters->source_row(index.row()));
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (is_picture_column(index.column()))
            emit picture_requested(m_filters->source_row(index.row()));
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Scrolling brings new rows into sight, and they are measured only then.
        if (m_auto_height && m_grid_mode)
            measure_rows_in_sight();
    });
}

int ResultGridView::current_row() const {
    return m_filters->source_row(currentIndex().row());
}

void ResultGridView::set_current_row(int row) {
    // A negative shown row leaves the current index where it was.
    const int shown = m_filters->shown_row(row);
    if (shown >= 0)
        setCurrentIndex(m_filters->index(shown, first_shown_column()));
}

int ResultGridView::column_of(const QString& field) const {
    return m_rows.column_of(field);
}

// Returns 0 when every column is hidden.
int ResultGridView::first_shown_column() const {
    for (int c = 0; c < m_filters->columnCount(); ++c) {
        if (!isColumnHidden(c))
            return c;
    }
    return 0;
}

bool ResultGridView::is_picture_column(int column) const {
    return column >= 0 && column < m_rows.columns().size() &&
           m_rows.columns()[column].look == CellLook::ResimIcon;
}

void ResultGridView::show_columns_for(bool salesperson) {
    const QList<ResultColumn>& columns = m_rows.columns();
    for (int c = 0; c < columns.size(); ++c)
        setColumnHidden(c, !column_visible(columns[c], salesperson));
    // Hiding or showing columns changes which columns share the width, so the widths are fitted
    // again.
    fit_columns();
}

void ResultGridView::hide_field(const QString& field) {
    for (int c = 0; c < m_rows.columns().size(); ++c) {
        if (m_rows.columns()[c].field == field)
            setColumnHidden(c, true);
    }
    fit_columns();
}

void ResultGridView::set_field_width(const QString& field, int width) {
    const int c = column_of(field);
    if (c < 0)
        return;
    // The given width becomes the column's weight directly, so later fits keep this proportion.
    // m_fitting tells the sectionResized handler that this resize came from the program.
    m_weights[c] = width;
    m_fitting = true;
    setColumnWidth(c, width);
    m_fitting = false;
}

void ResultGridView::set_fit_to_width(bool on) {
    m_fit_to_width = on;
    // The horizontal scroll bar is turned off while fitting, since the columns then always fill
    // the viewport.
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    fit_columns();
}

void ResultGridView::best_fit() {
    // m_fitting holds off fitting during the content resize; the content widths then become the
    // weights and are scaled to the viewport.
    m_fitting = true;
    resizeColumnsToContents();
    m_fitting = false;
    take_widths_as_weights();
    fit_columns();
    refresh_row_heights();
}

void ResultGridView::set_auto_height(bool on) {
    m_auto_height = on;
    refresh_row_heights();
}

void ResultGridView::set_grid_mode(bool on) {
    m_grid_mode = on;
    refresh_row_heights();
}

void ResultGridView::set_font_size(int points) {
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
    refresh_row_heights();
}

void ResultGridView::lock(bool on) {
    if (on)
        m_lock->lock();
    else
        m_lock->unlock();
}

void ResultGridView::keyPressEvent(QKeyEvent* event) {
    // While an editor is open, Return and Ctrl+R go to the base class, which lets Return finish
    // the edit.
    if (state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit row_activated(current_row());
            return;
        }
        // Needs exactly Ctrl; Ctrl with Shift falls through to the base class.
        if (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier) {
            emit picture_requested(current_row());
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// The columns follow the width the rows really have, which is the viewport's.
bool ResultGridView::viewportEvent(QEvent* event) {
    // The base class runs first, so the viewport already has its new size when the widths are
    // computed.
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        fit_columns();
        if (m_auto_height && m_grid_mode)
            measure_rows_in_sight();
    }
    return handled;
}

// A new result: the first row takes the focus, or nothing does.
void ResultGridView::rows_reset() {
    if (m_filters->rowCount() > 0)
        setCurrentIndex(m_filters->index(0, first_shown_column()));
    else
        emit current_row_changed(-1);
    refresh_row_heights();
}

void ResultGridView::header_clicked(int column) {
    if (is_picture_column(column))
        emit picture_header_clicked();
    // The header has already flipped its indicator by itself; the grid's own order decides.
    if (column >= 0 && column < m_rows.columns().size() && m_rows.columns()[column].sortable) {
        // Example: the first click on column 3 sorts ascending, a second click descending, a third
        // ascending again; a first click on column 5 then sorts ascending. The indicator is then
        // reset to the grid's own state, which also keeps the previous indicator when an
        // unsortable column is clicked.
        m_sort_order = m_sort_column == column && m_sort_order == Qt::AscendingOrder
                           ? Qt::DescendingOrder
                           : Qt::AscendingOrder;
        m_sort_column = column;
        m_filters->sort(column, m_sort_order);
    }
    m_header->setSortIndicator(m_sort_column, m_sort_order);
}

void ResultGridView::show_filter_menu(int column) {
    QMenu menu(this);
    menu.setObjectName(u"baslik_suzgeci"_s);
    QAction* all = menu.addAction(u"(Tümü)"_s);
    menu.addSeparator();
    const auto current = m_filters->filter(column);
    for (const QString& value : m_filters->values(column)) {
        // An empty value is shown as "(Boş)", but its data keeps the empty string so that the
        // filter matches empty cells.
        QAction* action = menu.addAction(value.isEmpty() ? u"(Boş)"_s : value);
        action->setData(value);
        action->setCheckable(true);
        action->setChecked(current && *current == value);
    }
    const QRect button = m_header->filter_button_rect(column);
    QAction* chosen = menu.exec(m_header->mapToGlobal(button.bottomLeft()));
    // A dismissed menu returns null and changes nothing.
    if (!chosen)
        return;
    if (chosen == all)
        m_filters->clear_filter(column);
    else
        m_filters->set_filter(column, chosen->data().toString());
    // Repaints the header so the filter button reflects the new state. Row heights are refreshed
    // because the rows in view have changed.
    m_header->viewport()->update();
    refresh_row_heights();
}

void ResultGridView::fit_columns() {
    // Also returns while m_fitting is set, so a resize caused by its own setColumnWidth calls does
    // not recurse.
    if (!m_fit_to_width || m_fitting)
        return;
    const int available = viewport()->width();
    QList<int> shown;
    double total = 0;
    for (int c = 0; c < m_filters->columnCount(); ++c) {
        if (!isColumnHidden(c)) {
            shown.append(c);
            total += m_weights[c];
        }
    }
    if (shown.isEmpty() || total <= 0 || available <= 0)
        return;
    m_fitting = true;
    int used = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int c = shown[i];
        // Example: with 600 pixels available and weights 100, 200, 100 (total 400), the columns
        // get 150 and 300, and the last gets 600 − 450 = 150. The last column takes the remainder
        // so rounding leaves no gap; the others are floored at 8 pixels, the header's minimum.
        const int width = i + 1 == shown.size() ? available - used
                                                : qMax(8, qRound(m_weights[c] * available / total));
        setColumnWidth(c, width);
        used += width;
    }
    m_fitting = false;
}

// The proportions the columns keep while they share the width: what the program or the user
// last gave them. Kept apart from the widths so that fitting again and again loses nothing.
void ResultGridView::take_widths_as_weights() {
    m_weights.resize(m_filters->columnCount());
    for (int c = 0; c < m_filters->columnCount(); ++c)
        m_weights[c] = qMax(1, columnWidth(c));
}

void ResultGridView::refresh_row_heights() {
    if (!m_auto_height) {
        // Without auto height, every row is one text line plus 6 pixels.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        return;
    }
    if (m_grid_mode) {
        // In grid mode, rows start at one line and only the rows in sight are grown; outside grid
        // mode, every row is sized to its contents.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        measure_rows_in_sight();
    } else {
        resizeRowsToContents();
    }
}

void ResultGridView::measure_rows_in_sight() {
    // rowAt(0) is the top visible row, or -1 when there is none.
    const int first = rowAt(0);
    if (first < 0)
        return;
    for (int r = first; r < m_filters->rowCount(); ++r) {
        // Stops at the first row that starts below the viewport, so the row cut by the bottom edge
        // is still measured.
        if (rowViewportPosition(r) > viewport()->height())
            break;
        resizeRowToContents(r);
    }
}

}  // namespace kora
