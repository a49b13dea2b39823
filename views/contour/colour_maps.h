// SPDX-License-Identifier: GPL-3.0-or-later
// The colour maps of the contour pictures: a diverging one for quantities that change sign, a
// sequential one otherwise, and the grey form for printing.
#pragma once

#include "platform/drawing_surface.h"

namespace tavik {

enum class ColourMapKind { Diverging, Sequential, Grey };

/// The colour of a value `t` of the map, clamped to its range: −1 .. 1 for the diverging map
/// (0 its neutral colour), 0 .. 1 for the sequential and the grey map (0 the light end). Every
/// map runs monotonically in lightness, so that it reads the same for colour-blind users and
/// keeps its order when printed in grey.
Colour MapColour(ColourMapKind kind, double t);

/// The lightness L* (CIELAB, 0 .. 100) of a colour.
double Lightness(Colour colour);

}  // namespace tavik
