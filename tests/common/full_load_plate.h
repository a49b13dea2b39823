// SPDX-License-Identifier: GPL-3.0-or-later
// The square plate under a load over its whole area, whose central deflection the classical
// tables give: w = 0.00406·q·a⁴/D.
#pragma once

#include <gtest/gtest.h>

#include "core/navier.h"
#include "core/records.h"

namespace tavik::testing {

/// A square plate of side 1 m under 1 kN/m² on its whole area, D = 1 (E = 12, t = 1, mue = 0), so
/// that its central deflection is 0.00406 m; with `terms` terms each way and `points` output
/// points each way.
inline PlateResults SolveFullLoadSquarePlate(int terms = 41, int points = 11, float mue = 0) {
    PlateProblem p;
    PlotSettings plot;
    ApplyDefaults(p, plot, ".");
    p.lx = p.ly = 1;
    p.u = p.c = 0.5f;
    p.v = p.d = 0.5f;
    p.pz = 1;
    p.E = 12;
    p.t = 1;
    p.mue = mue;
    p.nx = p.ny = static_cast<std::int16_t>(terms);
    p.nzx = p.nzy = static_cast<std::int16_t>(points);
    PlateResults results;
    QuantityNames names;
    EXPECT_FALSE(SolveNavier(p, results, names));
    return results;
}

/// The classical coefficient of the central deflection, b/a = 1.
inline constexpr double kSquarePlateAlpha = 0.00406;

}  // namespace tavik::testing
