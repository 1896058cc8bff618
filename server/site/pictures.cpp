// SPDX-License-Identifier: MIT
#include "site/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace kora::site {

namespace {

// Sizes are fixed pixels from the centre of the area: a ring of radius 52 with a hole of radius
// 20, and a bar from the ring's edge 110 pixels to the right. In a 480-wide image centred at x 240
// the bar ends at 402.
void draw_part(QPainter& p, const QRect& area) {
    // A bolt-like silhouette: enough to read as "a part" at a glance.
    p.setPen(QPen(QColor(0x33, 0x44, 0x55), 4));
    p.setBrush(QColor(0xc9, 0xd3, 0xde));
    const QPoint c = area.center();
    p.drawEllipse(c, 52, 52);
    p.setBrush(QColor(0xf4, 0xf6, 0xf9));
    p.drawEllipse(c, 20, 20);
    p.drawRect(c.x() + 52, c.y() - 10, 110, 20);
}

void draw_vehicle(QPainter& p, const QRect& area) {
    p.setPen(QPen(QColor(0x33, 0x44, 0x55), 4));
    p.setBrush(QColor(0x9c, 0xb8, 0xd6));
    const QPoint c = area.center();
    // The body is 260 wide and the cabin 140 wide. The wheels sit 80 pixels either side of centre,
    // on the body's lower edge.
    p.drawRoundedRect(c.x() - 130, c.y() - 10, 260, 50, 12, 12);
    p.drawRoundedRect(c.x() - 70, c.y() - 50, 140, 50, 16, 16);
    p.setBrush(QColor(0x33, 0x44, 0x55));
    p.drawEllipse(QPoint(c.x() - 80, c.y() + 42), 22, 22);
    p.drawEllipse(QPoint(c.x() + 80, c.y() + 42), 22, 22);
}

}  // namespace

QByteArray draw_picture(PictureKind kind, const QStringList& lines) {
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 360);
    background.setColorAt(0, QColor(0xf4, 0xf6, 0xf9));
    background.setColorAt(1, QColor(0xdf, 0xe7, 0xf1));
    p.fillRect(image.rect(), background);
    // The drawing band spans y 20 to 210; the text below starts at 220 so it stays clear of the
    // drawing.
    const QRect drawing(0, 20, 480, 190);
    if (kind == PictureKind::Part)
        draw_part(p, drawing);
    else if (kind == PictureKind::Vehicle)
        draw_vehicle(p, drawing);

    QFont big(u"DejaVu Sans"_s, 22, QFont::Bold);
    QFont small(u"DejaVu Sans"_s, 12);
    p.setPen(QColor(0x00, 0x40, 0x80));
    // A Missing picture draws no shape, so its text starts higher, nearer the middle of the image.
    int y = kind == PictureKind::Missing ? 140 : 220;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line is a 40-pixel title; each later line takes 24 pixels below it.
        p.setFont(i == 0 ? big : small);
        const int h = i == 0 ? 40 : 24;
        p.drawText(QRect(10, y, 460, h), Qt::AlignCenter, lines.at(i));
        y += h;
    }
    p.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    if (!writer.write(image)) {
        // Without the JPEG plugin a PNG still shows in every browser.
        bytes.clear();
        buffer.seek(0);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

QByteArray draw_document(const QString& title, const QString& text) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(title);
    pdf.setCreator(u"Kora"_s);
    QPainter p(&pdf);
    const QRect page(0, 0, pdf.width(), pdf.height());
    p.setFont(QFont(u"DejaVu Sans"_s, 20, QFont::Bold));
    // The title is centred in the top fifth of the page. The text starts one fifth down and fills
    // the rest, wrapping at the page width.
    p.drawText(page.adjusted(0, 0, 0, -page.height() * 4 / 5), Qt::AlignCenter | Qt::TextWordWrap,
               title);
    p.setFont(QFont(u"DejaVu Sans"_s, 12));
    p.drawText(page.adjusted(0, page.height() / 5, 0, 0), Qt::AlignHCenter | Qt::TextWordWrap,
               text);
    p.end();
    return bytes;
}

}  // namespace kora::site
