// SPDX-License-Identifier: GPL-3.0-or-later
// The maxima labels of the main window: "max w = 0,4542 mm" and so on.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace tavik {

/// The label text of quantity q (one of the results table's, w to qy) for the maxima of `results`,
/// in the units they were solved in (`present`, the inputs as they are now, only before any
/// solution); empty for any other q.
std::string MaximumLabel(Quantity q, const PlateResults& results, const PlateProblem& present,
                         std::string_view decimalSeparator);

/// The caption a maxima label shows before the first solution ("max w =   " ...), ten characters
/// long at least; empty for a q outside the results table.
std::string InitialMaximumLabel(Quantity q);

}  // namespace tavik
