// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <optional>

namespace kora {

// Program versions are dotted whole numbers ("2.1", "2.10", "3.0.1"), compared part by part
// as numbers: 2.10 is newer than 2.9, which is newer than 2.1; missing parts count as 0, so
// "2.1" and "2.1.0" are the same version.
//
// A part with a leading zero ("2.09") is not a version: read as a decimal fraction it would be
// older than 2.1, read part by part newer, and an update must never depend on which reading
// its maker had in mind. Blanks, signs, empty parts and parts over nine digits are refused too.
bool is_valid_version(QStringView text);

// Negative, zero or positive as `a` is older than, the same as or newer than `b`; nullopt
// when either is not a valid version.
std::optional<int> compare_versions(QStringView a, QStringView b);

}  // namespace kora
