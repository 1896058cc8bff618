// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <array>
#include <optional>

#include "search/criteria_rows.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kora {

// The criteria grid `bilgiler`: eight rows, each a caption and an editor, laid out in two
// bands of four. Typed rows post every change at once; drop-down rows post a choice at once
// and a typed value when the user leaves the row, presses Enter or the search commits it.
//
// The grid applies the typing rules of its rows itself (dropped characters, Turkish letters,
// upper case, lengths) and reports everything else as signals: the user's changes (edited),
// Enter, Page Down, a letter typed on "Tedarikçi". Values set by the program are not edits.
class CriteriaGrid final : public QFrame {
    Q_OBJECT
public:
    explicit CriteriaGrid(QWidget* parent = nullptr);

    QString value(CriteriaRow row) const;
    void set_value(CriteriaRow row, const QString& text);
    QStringList items(CriteriaRow row) const;
    void set_items(CriteriaRow row, const QStringList& items);
    QWidget* editor(CriteriaRow row) const;
    std::optional<CriteriaRow> focused_row() const;
    // Posts drop-down values typed but not posted yet, each with its reaction.
    void commit();
    void set_header_width(int width);

signals:
    void edited(kora::CriteriaRow row);
    void search_requested();
    void page_down_pressed();
    void supplier_letter(const QString& letter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* caption = nullptr;
        QLineEdit* line = nullptr;
        QComboBox* combo = nullptr;
        QString posted;  // the value the reactions last saw
    };

    bool key_pressed(CriteriaRow row, QWidget* editor, QKeyEvent* event);
    void post(CriteriaRow row);
    std::optional<CriteriaRow> row_of(const QObject* editor) const;

    std::array<Row, criteria_row_count> m_rows;
};

}  // namespace kora
