// The default inputs, for tests that start from them.
#pragma once

#include "core/records.h"

namespace tavik::testing {

inline PlateProblem DefaultProblem() {
    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, ".");
    return problem;
}

}  // namespace tavik::testing
