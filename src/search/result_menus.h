// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace kora {

class ResultGridView;
struct FoundRow;

// The context menus of the two result grids. Every row entry acts on the focused row of the
// grid whose menu it is; with that grid's result closed or empty, it does nothing. The view
// entries ("Sütun Alanları Oranla", "Açılımlı Mod") steer the grids themselves.
class ResultMenus final : public QObject {
    Q_OBJECT
public:
    ResultMenus(ResultGridView* result, ResultGridView* equivalents, QWidget* parent);

    QMenu* result_menu() const { return m_result_menu; }
    QMenu* equivalents_menu() const { return m_equivalents_menu; }
    QAction* expanded_mode() const { return m_expanded; }

    // "Eski Numaraları": the report window with the row's old numbers.
    static void show_old_numbers(const FoundRow& row);

private:
    void build_result_menu(QWidget* parent);
    void build_equivalents_menu(QWidget* parent);
    FoundRow focused(const ResultGridView* grid) const;

    ResultGridView* m_result;
    ResultGridView* m_equivalents;
    QMenu* m_result_menu = nullptr;
    QMenu* m_equivalents_menu = nullptr;
    QAction* m_expanded = nullptr;
};

}  // namespace kora
