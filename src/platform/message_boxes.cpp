// SPDX-License-Identifier: MIT
#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace kora {

// The box is parented to the active window, or has no parent when none is active. Three line
// breaks are put before the text.
void MessageBoxes::information(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), u"Mesaj"_s, u"\n\n\n"_s + text);
}

// No is the default button. Any answer other than Yes, closing the box included, gives false.
bool MessageBoxes::question(const QString& text) {
    return QMessageBox::question(QApplication::activeWindow(), u"Seçiminiz"_s, u"\n\n\n"_s + text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The report text is shown unchanged in a warning box, with no leading line breaks.
void MessageBoxes::error_report(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), u"Hata Raporu"_s, text);
}

// A control that is not a widget has nowhere to anchor a tooltip, so the text falls back to an
// information box.
void MessageBoxes::balloon(QObject* control, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return information(text);
    // The anchor is the middle of the widget's bottom edge, in screen coordinates. The text is
    // HTML-escaped because the bold caption makes the tooltip rich text, and the tooltip hides
    // after 5000 ms.
    const QPoint below_right = widget->mapToGlobal(QPoint(widget->width() / 2, widget->height()));
    QToolTip::showText(below_right, u"<b>Eksik Bilgi</b><br>"_s + text.toHtmlEscaped(), widget,
                       QRect(), 5000);
}

void MessageBoxes::plain_box(const QString& text) {
    QMessageBox::information(nullptr, QApplication::applicationDisplayName(), text);
}

// std::exit(1) runs only after the box is closed. It does not unwind the stack, so destructors of
// local objects do not run.
void MessageBoxes::fatal_exit(const QString& text) {
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    std::exit(1);
}

}  // namespace kora
