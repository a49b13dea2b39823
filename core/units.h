// SPDX-License-Identifier: GPL-3.0-or-later
// The units inputs and results are given in, composed from the length and force units.
#pragma once

#include <string>

namespace tavik {

enum class UnitKind {
    None,
    Length,
    ForcePerArea,
    Deflection,       // the length unit, but millimetres when it is metres
    MomentPerLength,  // force times length per length
    ForcePerLength,
    Force,
};

/// The unit text of `unit` for the given length and force units ("kN/m²", "m", "mm", "kNm/m",
/// "kN/m", "kN", "").
std::string UnitText(UnitKind unit, const std::string& lengthUnit, const std::string& forceUnit);

/// True when a value of `unit` is shown scaled: a deflection in metres is shown in millimetres.
bool ShownInMillimetres(UnitKind unit, const std::string& lengthUnit);

}  // namespace tavik
