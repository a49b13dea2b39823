// SPDX-License-Identifier: GPL-3.0-or-later
// Where a plan of the plate puts the plate, every load and every load's name: the sketch of
// "Weitere Lasten" and the corner sketch of "Auflager und Kontrolle" draw it. Plain geometry in the
// units of the device drawn on, y downwards, so it is checked without a display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records.h"

namespace tavik {

struct SketchRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    /// The area both have in common; 0 when they do not overlap.
    double OverlapArea(const SketchRect& other) const;
    bool Contains(const SketchRect& other) const;
};

struct SketchPoint {
    double x = 0, y = 0;
};

struct SketchLoad {
    LoadKind kind = LoadKind::Patch;
    LineDirection along = LineDirection::X;  // of a line load
    /// Load 1, the patch of the input fields.
    bool field = false;
    /// The solution would refuse it (off the plate, a negative size): drawn all the same, marked.
    bool refused = false;
    SketchRect area;       // a patch
    SketchPoint from, to;  // a point load at `from`; a line load from `from` to `to`
    std::string label;     // "Last 3 Wand OG" (or "3"), with " (!)" when refused
    SketchRect labelBox;   // where the label stands, its text's box
};

struct LoadsSketchLayout {
    SketchRect plate;
    std::vector<SketchLoad> loads;  // load 1 first, then the further loads in their order
};

/// How loads are named: "Last 1", "Last 2 Stütze" where there is room; "pz", "2" in a small
/// sketch, as the check report numbers them.
enum class SketchLabels { Names, Numbers };

/// The width of a text in the font the sketch draws its labels with.
using SketchTextWidth = std::function<double(const std::string&)>;

/// The plate placed in the middle of `area`, as large as it goes while it and every load (one far
/// off the plate is drawn at most a plate's side beyond it) stay `margin` inside.
SketchRect FitPlateInSketch(const PlateProblem& problem, const SketchRect& area, double margin);

/// The loads of `problem` on the plate drawn at `plate`, with a marker of size `marker` for a
/// point load. Each name (`lineHeight` high) stands next to its load where it covers no other
/// name or marker and stays inside the plate, or, for a load off it, beside the plate where that
/// load lies: what stands around the plate (the captions of its sides, the corner forces) stays
/// clear.
LoadsSketchLayout LayOutLoadsSketch(const PlateProblem& problem, const SketchRect& plate,
                                    double lineHeight, double marker,
                                    const SketchTextWidth& textWidth,
                                    SketchLabels labels = SketchLabels::Names);

}  // namespace tavik
