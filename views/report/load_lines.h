// SPDX-License-Identifier: GPL-3.0-or-later
// The further loads as text: the report lists them after the inputs, and the load editor names
// their values the same way.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/loads.h"
#include "core/records.h"

namespace tavik {

/// The short name of a load's value: its key for pz, c, d, u, v, P and q; "Mitte", "halbe Länge"
/// and "quer" for the numbers of a line load that have no symbol of their own.
std::string LoadValueSymbol(const LoadValueDescription& value);

/// A value of `load` with its symbol and unit, "pz = 2 kN/m²": the printed form with
/// `decimalSeparator`, the units of `units`.
std::string LoadValueText(const FurtherLoad& load, const LoadValueDescription& value,
                          const PlateProblem& units, std::string_view decimalSeparator);

/// A number in the printed form without its blanks, as it is typed: "2,5".
std::string LoadNumberText(float value, std::string_view decimalSeparator);

/// "entlang x" or "entlang y".
std::string LineDirectionText(LineDirection along);

/// The load's title, numbered as its refusals name it (the field patch is load 1): `Last 2
/// Teilfläche "Nutzlast"`.
std::string LoadTitle(const FurtherLoad& load, std::size_t index);

/// The lines the report prints for the further loads of `problem`: a title with the first value
/// (and a line load's direction), then the other values two to a line. Empty without further
/// loads.
std::vector<std::array<std::string, 3>> FurtherLoadLines(const PlateProblem& problem,
                                                         std::string_view decimalSeparator);

}  // namespace tavik
