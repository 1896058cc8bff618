// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

namespace kora::site {

// The demo has no photographs: a picture is drawn, with the item's code written on it, so
// that the client's picture windows show which item they were asked for.
enum class PictureKind { Part, Vehicle, Missing };

// JPEG bytes of a 480 x 360 picture with `lines` written on it, the first line large.
QByteArray draw_picture(PictureKind kind, const QStringList& lines);

// A one-page PDF with a title and a text, for the downloadable documents.
QByteArray draw_document(const QString& title, const QString& text);

}  // namespace kora::site
