// SPDX-License-Identifier: GPL-3.0-or-later
// Unit texts.
#include "core/units.h"

namespace tavik {

bool ShownInMillimetres(UnitKind unit, const std::string& lengthUnit) {
    return unit == UnitKind::Deflection && lengthUnit == "m";
}

std::string UnitText(UnitKind unit, const std::string& lengthUnit, const std::string& forceUnit) {
    switch (unit) {
        case UnitKind::Length:
            return lengthUnit;
        case UnitKind::ForcePerArea:
            return forceUnit + "/" + lengthUnit + "²";
        case UnitKind::Deflection:
            return ShownInMillimetres(unit, lengthUnit) ? "mm" : lengthUnit;
        case UnitKind::MomentPerLength:
            return forceUnit + lengthUnit + "/" + lengthUnit;
        case UnitKind::ForcePerLength:
            return forceUnit + "/" + lengthUnit;
        case UnitKind::Force:
            return forceUnit;
        case UnitKind::None:
            break;
    }
    return {};
}

}  // namespace tavik
