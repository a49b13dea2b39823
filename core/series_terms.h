// SPDX-License-Identifier: GPL-3.0-or-later
// The double-precision term factors of the series quantities, shared by every evaluation in
// double (the check values' reference series, the contour fields).
#pragma once

#include "core/navier.h"
#include "core/quantities.h"

namespace tavik {

/// The factor of term (k, l) of series quantity q (w .. qy) with deflection coefficient W: all but
/// its sine or cosine in x and y, with the sign the solution sums it with (mxy subtracts). `k2` and
/// `l2` are k²/lx² and l²/ly² as the other overload forms them, for a caller that keeps them by k
/// and by l.
inline double SeriesTermFactor(Quantity q, int k, int l, double k2, double l2, double lx, double ly,
                               double D, double mue, double W) {
    constexpr double kPi2 = kSeriesPi * kSeriesPi, kPi3 = kPi2 * kSeriesPi;
    switch (q) {
        case quantity::w:
            return W;
        case quantity::mx:
            return kPi2 * D * W * (k2 + mue * l2);
        case quantity::my:
            return kPi2 * D * W * (l2 + mue * k2);
        case quantity::mxy:
            return -kPi2 * D * W * (1.0 - mue) * k * l / lx / ly;
        case quantity::qx:
            return kPi3 * D * W * (k2 + l2) * k / lx;
        default:
            return kPi3 * D * W * (k2 + l2) * l / ly;
    }
}

inline double SeriesTermFactor(Quantity q, int k, int l, double lx, double ly, double D, double mue,
                               double W) {
    const double k2 = static_cast<double>(k) * k / (lx * lx);
    const double l2 = static_cast<double>(l) * l / (ly * ly);
    return SeriesTermFactor(q, k, l, k2, l2, lx, ly, D, mue, W);
}

}  // namespace tavik
