// SPDX-License-Identifier: GPL-3.0-or-later
// Which table cells the maxima highlight marks, in which colours, and the pause between steps.
#pragma once

#include <optional>
#include <vector>

#include "core/records.h"
#include "platform/drawing_surface.h"

namespace tavik {

/// One step of the highlight: quantity q is marked in `column`, rows `firstRow`..`lastRow`
/// (one or two rows), or nothing is marked when `marks` is false (an all-zero field).
struct HighlightStep {
    Quantity quantity = 0;
    int column = 0;
    bool marks = false;
    int firstRow = 0;
    int lastRow = 0;
    Colour background;
    Colour text;
};

/// One step for each quantity of the results table (w, mx, my, mxy, qx, qy), in the colour of
/// its plot, for the table of `results`.
std::vector<HighlightStep> PlanMaximaHighlight(const PlateResults& results);

/// Seconds passed from `start` to `now`, both seconds since midnight; a `now` earlier than
/// `start` means midnight has passed.
double ElapsedSeconds(float start, float now);

/// True once more than `seconds` have passed from `start` to `now`.
inline bool WaitIsOver(float start, float now, double seconds) {
    return ElapsedSeconds(start, now) > seconds;
}

}  // namespace tavik
