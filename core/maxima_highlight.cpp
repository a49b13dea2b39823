// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the maxima highlight and the elapsed-time rule of its pause.
#include "core/maxima_highlight.h"

#include "core/result_table.h"

namespace tavik {

std::vector<HighlightStep> PlanMaximaHighlight(const PlateResults& results) {
    constexpr Colour kWhite{255, 255, 255};
    const int lastRow = results.nzx * results.nzy + 1;

    std::vector<HighlightStep> steps;
    for (const Quantity q : kTableQuantities) {
        HighlightStep step;
        step.quantity = q;
        step.column = Describe(q).tableColumn;
        step.text = kWhite;
        step.background = Describe(q).colour;
        const QuantityMaximum& m = results.maximum(q);
        // An all-zero field has no position of its own; nothing is marked for it.
        step.marks = results.HasSolution && m.Value > 0 && m.XIndex >= 1 &&
                     m.XIndex <= results.nzx && m.YIndex >= 1 && m.YIndex <= results.nzy;
        if (step.marks) {
            step.firstRow = TableRowOf(m.XIndex, m.YIndex, results.nzy);
            step.lastRow = step.firstRow < lastRow ? step.firstRow + 1 : step.firstRow;
        }
        steps.push_back(step);
    }
    return steps;
}

double ElapsedSeconds(float start, float now) {
    constexpr double kSecondsPerDay = 86400.0;
    return now < start ? now + kSecondsPerDay - start : static_cast<double>(now) - start;
}

}  // namespace tavik
