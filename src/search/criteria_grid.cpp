// SPDX-License-Identifier: MIT
#include "search/criteria_grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/upper_case_validator.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Rows fill the four grid rows of a band before the next band starts; e.g. index 5 goes to grid
// row 1, columns 2 and 3.
constexpr int rows_per_band = 4;
// Handed only to the validators of upper-case line editors; drop-down editors get an empty set.
const QString dropped_characters = u"\"%'"_s;

}  // namespace

CriteriaGrid::CriteriaGrid(QWidget* parent) : QFrame(parent) {
    setObjectName(u"bilgiler"_s);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(1);

    // m_rows is filled in criteria_row_at order but read elsewhere by the row's numeric value, so
    // the two orders agree.
    for (int i = 0; i < criteria_row_count; ++i) {
        const CriteriaRow id = criteria_row_at(i);
        const CriteriaRowInfo& info = criteria_row(id);
        Row& row = m_rows[static_cast<size_t>(i)];
        row.caption = new QLabel(info.caption, this);
        row.caption->setAutoFillBackground(true);
        row.caption->setBackgroundRole(QPalette::Button);
        // 109 px holds until set_header_width sets another width.
        row.caption->setFixedWidth(109);

        QWidget* editor = nullptr;
        if (info.drop_down) {
            row.combo = new QComboBox(this);
            row.combo->setEditable(true);
            // NoInsert keeps typed text out of the item list; it lives only as the edit text.
            row.combo->setInsertPolicy(QComboBox::NoInsert);
            row.combo->setMaxVisibleItems(20);
            // Only upper case here: an item of the list may hold an apostrophe (a brand
            // written so), and typed quotes never reach the editor anyway.
            if (info.upper_case)
                row.combo->setValidator(new UpperCaseValidator(QString(), row.combo));
            // A choice from the list is posted at once.
            connect(row.combo, &QComboBox::activated, this, [this, id] { post(id); });
            editor = row.combo;
        } else {
            row.line = new QLineEdit(this);
            if (info.max_length > 0)
                row.line->setMaxLength(info.max_length);
            if (info.upper_case)
                row.line->setValidator(new UpperCaseValidator(dropped_characters, row.line));
            // textEdited fires on user typing but not on setText, so set_value never posts a line
            // editor.
            connect(row.line, &QLineEdit::textEdited, this, [this, id] { post(id); });
            editor = row.line;
        }
        editor->setObjectName(info.name);
        // The grid filters every editor's events to handle keys and focus-out itself.
        editor->installEventFilter(this);

        const int band = i / rows_per_band;
        layout->addWidget(row.caption, i % rows_per_band, band * 2);
        layout->addWidget(editor, i % rows_per_band, band * 2 + 1);
        layout->setColumnStretch(band * 2 + 1, 1);
    }
}

QString CriteriaGrid::value(CriteriaRow row) const {
    const Row& r = m_rows[static_cast<size_t>(row)];
    // Each row holds exactly one editor, a line or a combo.
    return r.line ? r.line->text() : r.combo->currentText();
}

void CriteriaGrid::set_value(CriteriaRow row, const QString& text) {
    Row& r = m_rows[static_cast<size_t>(row)];
    // posted is set first, so a later commit or focus-out sees no change and emits nothing for a
    // value the program set.
    r.posted = text;
    if (r.line) {
        r.line->setText(text);
    } else {
        // Index -1 clears the selection so the edit text alone holds the value, with the combo's
        // signals blocked meanwhile.
        const QSignalBlocker block(r.combo);
        r.combo->setCurrentIndex(-1);
        r.combo->setEditText(text);
    }
}

QStringList CriteriaGrid::items(CriteriaRow row) const {
    QStringList out;
    if (const QComboBox* combo = m_rows[static_cast<size_t>(row)].combo) {
        for (int i = 0; i < combo->count(); ++i)
            out.append(combo->itemText(i));
    }
    return out;
}

void CriteriaGrid::set_items(CriteriaRow row, const QStringList& items) {
    QComboBox* combo = m_rows[static_cast<size_t>(row)].combo;
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    // The typed text is read before the clear and put back as edit text with no item selected;
    // posted is left as it was.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

QWidget* CriteriaGrid::editor(CriteriaRow row) const {
    const Row& r = m_rows[static_cast<size_t>(row)];
    return r.line ? static_cast<QWidget*>(r.line) : static_cast<QWidget*>(r.combo);
}

std::optional<CriteriaRow> CriteriaGrid::focused_row() const {
    for (int i = 0; i < criteria_row_count; ++i) {
        if (editor(criteria_row_at(i))->hasFocus())
            return criteria_row_at(i);
    }
    return std::nullopt;
}

void CriteriaGrid::commit() {
    for (int i = 0; i < criteria_row_count; ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        // Line editors post on every keystroke, so only a drop-down can hold a value not posted
        // yet.
        if (r.combo && r.combo->currentText() != r.posted)
            post(criteria_row_at(i));
    }
}

void CriteriaGrid::set_header_width(int width) {
    for (Row& r : m_rows)
        r.caption->setFixedWidth(width);
}

void CriteriaGrid::post(CriteriaRow row) {
    Row& r = m_rows[static_cast<size_t>(row)];
    const QString text = value(row);
    // Text equal to the last posted value emits nothing, e.g. a choice from the list matching what
    // was already typed.
    if (text == r.posted)
        return;
    r.posted = text;
    emit edited(row);
}

std::optional<CriteriaRow> CriteriaGrid::row_of(const QObject* editor) const {
    for (int i = 0; i < criteria_row_count; ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        if (editor == r.line || editor == r.combo)
            return criteria_row_at(i);
    }
    return std::nullopt;
}

bool CriteriaGrid::eventFilter(QObject* watched, QEvent* event) {
    const auto row = row_of(watched);
    if (!row)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return key_pressed(*row, static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    // Focus going to the combo's own popup is not leaving the row, so nothing is posted then.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        m_rows[static_cast<size_t>(*row)].combo) {
        post(*row);  // a typed drop-down value is posted when the user leaves the row
    }
    return QFrame::eventFilter(watched, event);
}

bool CriteriaGrid::key_pressed(CriteriaRow row, QWidget* editor, QKeyEvent* event) {
    switch (event->key()) {
        // Page Down, Enter and Delete on a drop-down are consumed here, so the editor never sees
        // them.
        case Qt::Key_PageDown:
            emit page_down_pressed();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit search_requested();
            return true;
        case Qt::Key_Delete:
            // Delete in a line editor falls through to the editor; in a drop-down it empties the
            // whole value and emits edited itself, since set_value emits nothing.
            if (!delete_empties_row(row))
                return false;
            if (!value(row).isEmpty()) {
                set_value(row, QString());
                emit edited(row);
            }
            return true;
        default:
            break;
    }
    const QString typed = event->text();
    // Keys without printable text, or with Ctrl, Alt or Meta held, reach the editor untouched, so
    // shortcuts keep working.
    if (typed.isEmpty() || !typed.front().isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    const QString folded = criteria_key(typed);
    if (folded.isEmpty())
        return true;  // dropped
    // On the supplier row an ASCII letter goes out as a signal instead of being typed.
    if (const auto letter = supplier_list_letter(row, folded)) {
        emit supplier_letter(*letter);
        return true;
    }
    // Only keys whose text changed are replaced; all the others reach the editor as they came.
    if (folded == typed)
        return false;
    // Only Turkish letters fold to another text, and each folds to a capital A to Z, so the key is
    // Key_A plus its offset; e.g. 'ş' becomes 'S', Key_A + 18.
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_A + (folded.front().unicode() - u'A'),
                       event->modifiers(), folded, event->isAutoRepeat());
    // sendEvent delivers at once and passes through this filter again, where the folded text is
    // left unchanged and goes to the editor.
    QCoreApplication::sendEvent(editor, &replaced);
    return true;
}

}  // namespace kora
