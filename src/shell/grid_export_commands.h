// SPDX-License-Identifier: MIT
#pragma once

#include "platform/grid_export.h"

class QAbstractItemView;

namespace kora {

// Exports what a grid shows (its visible columns, every row) to a file the user picks in the
// save dialog, in one of the four formats. Cancelling does nothing; success says nothing; a
// failure says so and why, so a user never believes a file exists that was not written.
void export_grid(QAbstractItemView* grid, ExportFormat format);

}  // namespace kora
