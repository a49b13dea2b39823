// SPDX-License-Identifier: GPL-3.0-or-later
// The default inputs, and their solution, for tests that start from them.
#pragma once

#include <gtest/gtest.h>

#include "core/navier.h"
#include "core/records.h"

namespace tavik::testing {

inline PlateProblem DefaultProblem() {
    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, ".");
    return problem;
}

/// The default inputs, changed by `change` when given, and their solution.
struct SolvedDefaults {
    PlateProblem problem = DefaultProblem();
    PlateResults results;
    QuantityNames names;
    explicit SolvedDefaults(void (*change)(PlateProblem&) = nullptr) {
        if (change) change(problem);
        EXPECT_FALSE(SolveNavier(problem, results, names));
    }
};

}  // namespace tavik::testing
