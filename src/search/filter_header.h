// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

namespace kora {

class HeaderFilterProxy;

// The column headers of a result grid: 31 pixels high, captions over one or two lines, and a
// filter button on the columns whose column table entry carries a header filter. The button
// is drawn filled while its column is filtered. A press on the button asks for the filter
// instead of sorting.
class FilterHeader final : public QHeaderView {
    Q_OBJECT
public:
    FilterHeader(HeaderFilterProxy& filters, QWidget* parent);

    // Empty for a column without a header filter.
    QRect filter_button_rect(int logical_index) const;
    QSize sizeHint() const override;

signals:
    void filter_button_clicked(int logical_index);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect button_in(const QRect& section) const;

    HeaderFilterProxy& m_filters;
};

}  // namespace kora
