// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QPrinter;

namespace kora {

// Prints `lines` as one document on `printer`, or on the system's default printer when none
// is given: each line at the left edge of the printable area, the next one a font height
// lower, and a new page when the next line would no longer fit on this one. Lines are not
// wrapped; a text holding line breaks prints as that many lines.
//
// An empty list prints nothing: no job is started and no blank sheet comes out.
//
// Throws std::runtime_error when the printer cannot be started or cannot begin a new page;
// callers let it reach the process-wide error handler.
void print_lines(const QStringList& lines, QPrinter* printer = nullptr);

}  // namespace kora
