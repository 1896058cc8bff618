// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

namespace kora {

class FilterHeader;
class GridLock;
class HeaderFilterProxy;
class SearchResultModel;

// A result grid (`arama_grid`, `esdeger_grid`): its memory table seen through the header
// filters, drawn after its column table. No rows are inserted or deleted and no columns
// moved; the focused row keeps its mark when the grid loses the focus.
//
// Row heights: with "Açılımlı Mod" on, rows grow to fit their text. In grid mode only the
// rows in sight are measured, as they come into sight, instead of every row of the result
// at once: the grid never looks at more rows than it shows.
//
// The grid reports what the user does to a row by the row of its memory table.
class ResultGridView final : public QTableView {
    Q_OBJECT
public:
    explicit ResultGridView(SearchResultModel& rows, QWidget* parent = nullptr);

    SearchResultModel& rows() const { return m_rows; }
    HeaderFilterProxy& filters() const { return *m_filters; }
    FilterHeader* filter_header() const { return m_header; }
    GridLock* grid_lock() const { return m_lock; }

    // The memory table's row under the focus; -1 when there is none.
    int current_row() const;
    void set_current_row(int row);
    int column_of(const QString& field) const;

    void show_columns_for(bool salesperson);
    void hide_field(const QString& field);
    void set_field_width(const QString& field, int width);
    void set_fit_to_width(bool on);
    // With fit to width on, the shown columns share the grid's width in the proportions
    // they have.
    void fit_columns();
    void best_fit();
    void set_auto_height(bool on);
    bool auto_height() const { return m_auto_height; }
    void set_grid_mode(bool on);
    bool grid_mode() const { return m_grid_mode; }
    void set_font_size(int points);
    void lock(bool on);

signals:
    void current_row_changed(int row);
    void row_activated(int row);
    void picture_requested(int row);
    void picture_header_clicked();
    void add_clicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void rows_reset();
    void header_clicked(int column);
    void show_filter_menu(int column);
    void take_widths_as_weights();
    void refresh_row_heights();
    void measure_rows_in_sight();
    int first_shown_column() const;
    bool is_picture_column(int column) const;

    SearchResultModel& m_rows;
    HeaderFilterProxy* m_filters;
    FilterHeader* m_header;
    GridLock* m_lock;
    bool m_fit_to_width = false;
    bool m_auto_height = true;
    bool m_grid_mode = false;
    bool m_fitting = false;
    QList<double> m_weights;
    int m_sort_column = -1;
    Qt::SortOrder m_sort_order = Qt::AscendingOrder;
};

}  // namespace kora
