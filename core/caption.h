// SPDX-License-Identifier: GPL-3.0-or-later
// The caption of a quantity: its long name, its maximum and its unit.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace tavik {

/// The caption of quantity q (or of none, 0): name, " max ", " ", then the value text, in the units
/// the results were solved in (`present`, the inputs as they are now, only before any solution).
/// `decimalSeparator` is the user's locale's.
std::string QuantityCaption(Quantity q, const QuantityNames& names, const PlateResults& results,
                            const PlateProblem& present, std::string_view decimalSeparator);

/// Window title of the graphics windows for quantity q ("Grafik Biegefläche w", ...); empty for
/// any other value.
std::string GraphicsTitle(Quantity q);

}  // namespace tavik
