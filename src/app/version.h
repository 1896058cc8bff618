// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

namespace kora {

// The program's version. The login requires the server's `versiyon` to equal it exactly
// (the database speaks this version); the web update installs only newer packages.
inline constexpr QStringView program_version = u"2.1";

}  // namespace kora
