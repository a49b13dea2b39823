// SPDX-License-Identifier: GPL-3.0-or-later
// The isoline values of a contour picture: round steps, their labels and the colour bands
// between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/contour/colour_maps.h"

namespace tavik {

/// Most isolines a picture draws; a typed step that would give more is refused.
inline constexpr int kMostIsolines = 50;

struct ContourLevels {
    double step = 0;             // between neighbouring isolines
    std::vector<double> values;  // the isolines' values, ascending, all multiples of step
    int decimals = 0;            // decimals that show every multiple of step exactly
    bool stepRefused = false;    // a typed step gave more than kMostIsolines: the round one is used
};

/// A round step (1, 2, 2.5 or 5 times a power of ten) that cuts `range` into about `parts`.
double RoundStep(double range, int parts = 10);

/// The isolines of a field from `low` to `high`: every multiple of `step` (0: a round step)
/// inside the range, leaving out those within a thousandth of the range of either end, where a
/// line would trace the edge's rounding noise.
ContourLevels MakeLevels(double low, double high, double step = 0);

/// The label of an isoline value: `decimals` decimals with `decimalSeparator`, "0" for a zero.
std::string LevelLabel(double value, int decimals, std::string_view decimalSeparator);

/// How the colours of a field are chosen: its map and the magnitude that reaches the map's end.
struct ColourScale {
    ColourMapKind kind = ColourMapKind::Sequential;
    double magnitude = 1;  // the largest |value| of the field
    /// The colour of `value`: the diverging map from −magnitude to +magnitude, the sequential
    /// and the grey map by |value| / magnitude, light at zero.
    Colour of(double value) const;
};

/// The scale of a field from `low` to `high`: diverging where it changes sign (both ends beyond
/// a thousandth of its magnitude), otherwise sequential; grey for printing.
ColourScale MakeColourScale(double low, double high, bool grey);

/// The colour band a value falls in: the number of isolines at or below it (0 .. count).
int BandOf(const ContourLevels& levels, double value);
/// The value a band is coloured by: its middle, the outer bands a full step wide.
double BandValue(const ContourLevels& levels, int band);

}  // namespace tavik
