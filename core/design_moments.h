// SPDX-License-Identifier: GPL-3.0-or-later
// Design moments for reinforcement after Wood and Armer, and the principal moments, at every
// output point of a solution.
#pragma once

#include <array>
#include <vector>

#include "core/records.h"

namespace tavik {

/// Reinforcement moments of one point: bottom (sagging, ≥ 0) and top (hogging, ≤ 0) in x and y.
struct WoodArmerMoments {
    double xBottom = 0;
    double yBottom = 0;
    double xTop = 0;
    double yTop = 0;
};

/// Wood–Armer: bottom mx + |mxy|, my + |mxy|; where one of them turns negative it is set to 0 and
/// the other takes m + |mxy²/m| of the first one's moment (0 when that is negative too); the top
/// alike with the signs turned.
WoodArmerMoments WoodArmer(double mx, double my, double mxy);

/// Principal moments m1 ≥ m2 and the angle of m1 to the x axis in degrees, −90 < angle ≤ 90.
struct PrincipalMoments {
    double m1 = 0;
    double m2 = 0;
    double angle = 0;
};
PrincipalMoments Principal(double mx, double my, double mxy);

/// The design quantities, in the order of their columns.
enum class DesignQuantity { mxBottom, myBottom, mxTop, myTop, m1, m2 };
inline constexpr std::array<DesignQuantity, 6> kDesignQuantities = {
    DesignQuantity::mxBottom, DesignQuantity::myBottom, DesignQuantity::mxTop,
    DesignQuantity::myTop,    DesignQuantity::m1,       DesignQuantity::m2};

/// The key of a design quantity in machine-readable output ("mx_bottom", ..., "m1", "m2").
const char* DesignKey(DesignQuantity q);
/// The German name of a design quantity ("mx unten", "my oben", "m1", ...).
const char* DesignName(DesignQuantity q);

/// Largest absolute value of a design field and the output point (i, j) from 1.
struct DesignMaximum {
    double Value = 0;
    int XIndex = 0;
    int YIndex = 0;
};

struct DesignMoments {
    int nzx = 0;
    int nzy = 0;
    /// Each design field at the output points, [(i − 1)·nzy + (j − 1)].
    std::array<std::vector<double>, 6> Fields;
    /// The angle of m1 at every point, in degrees.
    std::vector<double> Angle;
    std::array<DesignMaximum, 6> Maxima{};
    /// The largest m1 (sagging, where positive) and the smallest m2 (hogging, where negative),
    /// signed, each at the first point that reaches it; the maxima above are magnitudes.
    DesignMaximum LargestM1;
    DesignMaximum SmallestM2;

    double at(DesignQuantity q, int i, int j) const {
        return Fields[static_cast<std::size_t>(q)][static_cast<std::size_t>(i - 1) * nzy + (j - 1)];
    }
    const DesignMaximum& maximum(DesignQuantity q) const {
        return Maxima[static_cast<std::size_t>(q)];
    }
};

/// The design moments of a solution from its stored moment fields, so that every value can be
/// checked by hand against the results table.
DesignMoments ComputeDesignMoments(const PlateResults& results);

}  // namespace tavik
