// SPDX-License-Identifier: MIT
#include "shell/dialog_frame.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kora {

namespace {
constexpr int ribbon_icon_size = 32;
constexpr int button_width = 96;
constexpr int default_width = 540;
constexpr int default_height = 320;
}  // namespace

DialogFrame::DialogFrame(const QString& caption, const QColor& text_area_colour, bool stays_on_top,
                         QWidget* parent)
    : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint together with only these title hints leaves out the minimise and
    // maximise buttons.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (stays_on_top)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    // Every dialog starts at 540 × 320. A subclass may set another fixed size after construction.
    setFixedSize(default_width, default_height);

    auto* ribbon = new QTabWidget(this);
    ribbon->setFocusPolicy(Qt::NoFocus);
    ribbon->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* actions = new QWidget(ribbon);
    m_buttons = new QHBoxLayout(actions);
    m_buttons->setContentsMargins(4, 2, 4, 2);
    // The stretch stays the last item of the bar. add_button inserts before it, so buttons line up
    // from the left in the order they are added.
    m_buttons->addStretch();
    ribbon->addTab(actions, u"İşlemler"_s);
    ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_memo = new QTextEdit(this);
    m_memo->setObjectName(u"memo"_s);
    m_memo->setReadOnly(true);
    m_memo->setAcceptRichText(false);
    // Neither the memo nor the ribbon takes the focus, so every key reaches this dialog's
    // keyPressEvent.
    m_memo->setFocusPolicy(Qt::NoFocus);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_memo->font();
    bold.setBold(true);
    m_memo->setFont(bold);
    QPalette palette = m_memo->palette();
    // The given colour fills the memo's background. The text is forced black whatever the platform
    // palette says.
    palette.setColor(QPalette::Base, text_area_colour);
    palette.setColor(QPalette::Text, Qt::black);
    m_memo->setPalette(palette);

    m_body = new QStackedWidget(this);
    // The memo is the stack's first page, so it shows until show_overlay selects another panel.
    m_body->addWidget(m_memo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ribbon);
    layout->addWidget(m_body, 1);
}

void DialogFrame::clear_lines() {
    m_lines.clear();
    refresh_text();
}

void DialogFrame::add_line(const QString& text) {
    QString unified = text;
    // CR LF is replaced before a lone CR. Done the other way, "a\r\nb" would split into three
    // lines instead of two.
    unified.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // An empty text splits into one empty element, so add_line(QString()) adds exactly one blank
    // line.
    m_lines += unified.split(u'\n');
    refresh_text();
}

QString DialogFrame::text() const {
    return m_memo->toPlainText();
}

void DialogFrame::refresh_text() {
    // The whole memo is rebuilt from m_lines on each change; no earlier text survives.
    m_memo->setPlainText(m_lines.join(u'\n'));
    // Every paragraph centred; setPlainText makes new blocks, so the option goes on the
    // document rather than on a cursor.
    QTextOption option = m_memo->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    m_memo->document()->setDefaultTextOption(option);
}

QToolButton* DialogFrame::add_button(const QString& caption, QStyle::StandardPixmap icon,
                                     const QList<int>& keys, std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setIcon(style()->standardIcon(icon));
    button->setIconSize(QSize(ribbon_icon_size, ribbon_icon_size));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(button_width);
    // The lambda holds its own copy of the action, so the button keeps working whatever happens to
    // the argument.
    connect(button, &QToolButton::clicked, this, [action] { action(); });
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    // A key given to two buttons runs the later button's action, since insert replaces the earlier
    // entry.
    for (int key : keys)
        m_keys.insert(key, action);
    return button;
}

void DialogFrame::add_overlay(QWidget* panel) {
    m_body->addWidget(panel);
}

void DialogFrame::show_overlay(QWidget* panel) {
    m_body->setCurrentWidget(panel);
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so the keypad's Enter counts as unmodified and finds Key_Enter
    // in the map.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Without swallow_alt_f4, Alt+F4 has a modifier and so falls through to the ignore at the end.
    if (event->key() == Qt::Key_F4 && modifiers == Qt::AltModifier && m_swallow_alt_f4) {
        event->accept();
        return;
    }
    if (modifiers == Qt::NoModifier) {
        const auto it = m_keys.constFind(event->key());
        if (it != m_keys.constEnd()) {
            event->accept();
            // The action may close the dialog, which then deletes itself later.
            const std::function<void()> action = *it;
            action();
            return;
        }
    }
    // Unmapped keys go nowhere: QDialog's own Esc and Enter handling must not answer for us.
    event->ignore();
}

void DialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The whole frame, title bar included, is centred on the screen's available area on every
    // show, not only the first.
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace kora
