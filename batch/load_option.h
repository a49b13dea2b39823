// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's --load argument: a further load as its kind and NAME=VALUE pairs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tavik {

/// Reads "patch pz=2 c=1 d=1 u=3 v=3", "point P=10 u=5 v=4,5" or
/// "line along=x q=1 centre=5 half_length=2 at=3" (each may add name=TEXT, in double quotes when it
/// holds blanks: name="Decke Süd", with \" and \\ for a quote and a backslash): the kind, then the
/// pairs separated by blanks, every number of its kind given once, read as a whole number with a
/// decimal comma or point. On failure nullopt and a German `error` naming the argument.
std::optional<FurtherLoad> ReadLoadOption(std::string_view text, std::string& error);

}  // namespace tavik
