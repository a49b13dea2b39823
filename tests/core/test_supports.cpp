// SPDX-License-Identifier: GPL-3.0-or-later
// Support reactions, corner forces and the balance against an independent term-by-term
// evaluation, the textbook values of the fully loaded square plate, and the design moments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/design_moments.h"
#include "core/navier.h"
#include "core/supports.h"
#include "defaults.h"
#include "tests/common/further_loads.h"

namespace tavik {
namespace {

using tavik::testing::DefaultProblem;

constexpr double kPi = 3.14159;

PlateResults SolveProblem(const PlateProblem& p) {
    PlateResults r;
    QuantityNames names;
    const auto refusal = SolveNavier(p, r, names);
    EXPECT_FALSE(refusal) << (refusal ? refusal->Input : "");
    return r;
}

// The reaction as the sum of its two parts, qx (or qy) and the derivative of the twisting moment
// along the edge, evaluated term by term with the cosines of the edge's own coordinate; the far
// edges take the outward normal, so the sign is turned.
double IndependentReaction(const PlateResults& r, Edge edge, double s) {
    const PlateProblem& p = r.SolvedInput;
    const bool alongY = edge == Edge::x0 || edge == Edge::x1;
    const bool far = edge == Edge::x1 || edge == Edge::y1;
    double shear = 0, twistSlope = 0;
    for (int k = 1; k <= r.nx; ++k) {
        for (int l = 1; l <= r.ny; ++l) {
            const double a = k * kPi / p.lx, b = l * kPi / p.ly;
            const double W = r.DeflectionCoefficients(k, l);
            const double x = alongY ? (far ? p.lx : 0.0) : s;
            const double y = alongY ? s : (far ? p.ly : 0.0);
            const double lap = a * a + b * b;
            if (alongY) {
                shear +=
                    r.D * W * lap * a * std::cos(k * kPi * std::round(x / p.lx)) * std::sin(b * y);
                // mxy = −D(1−ν)·W·a·b·cos(ax)·cos(by); its y-derivative:
                twistSlope += r.D * (1 - static_cast<double>(p.mue)) * W * a * b * b *
                              std::cos(k * kPi * std::round(x / p.lx)) * std::sin(b * y);
            } else {
                shear +=
                    r.D * W * lap * b * std::sin(a * x) * std::cos(l * kPi * std::round(y / p.ly));
                twistSlope += r.D * (1 - static_cast<double>(p.mue)) * W * a * a * b *
                              std::sin(a * x) * std::cos(l * kPi * std::round(y / p.ly));
            }
        }
    }
    return (far ? -1.0 : 1.0) * (shear + twistSlope);
}

// The integral along an edge by Simpson's rule on a fine division.
double IntegratedReaction(const PlateResults& r, Edge edge) {
    const bool alongY = edge == Edge::x0 || edge == Edge::x1;
    const double side = alongY ? r.SolvedInput.ly : r.SolvedInput.lx;
    const int n = 400;
    double sum = 0;
    for (int s = 0; s <= n; ++s) {
        const double weight = (s == 0 || s == n) ? 1 : (s % 2 ? 4 : 2);
        sum += weight * IndependentReaction(r, edge, side * s / n);
    }
    return sum * side / n / 3;
}

// 2·D·(1 − ν)·∂²w/∂x∂y at the corner, with the corner's sign.
double IndependentCorner(const PlateResults& r, Corner corner) {
    const PlateProblem& p = r.SolvedInput;
    const bool farX = corner == Corner::x1y0 || corner == Corner::x1y1;
    const bool farY = corner == Corner::x0y1 || corner == Corner::x1y1;
    double twist = 0;
    for (int k = 1; k <= r.nx; ++k) {
        for (int l = 1; l <= r.ny; ++l) {
            twist += r.DeflectionCoefficients(k, l) * (k * kPi / p.lx) * (l * kPi / p.ly) *
                     std::cos(farX ? k * kPi : 0.0) * std::cos(farY ? l * kPi : 0.0);
        }
    }
    const double sign = farX == farY ? 1.0 : -1.0;
    return sign * 2 * r.D * (1 - static_cast<double>(p.mue)) * twist;
}

struct GridCase {
    const char* name;
    std::int16_t nzx, nzy;
    float u, v;
};

class SupportGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(SupportGrid, ReactionsTotalsAndCornersMatchTheTermByTermEvaluation) {
    PlateProblem p = DefaultProblem();
    p.nzx = GetParam().nzx;
    p.nzy = GetParam().nzy;
    p.u = GetParam().u;
    p.v = GetParam().v;
    const PlateResults r = SolveProblem(p);
    const SupportForces f = ComputeSupportForces(r);
    for (Edge e : kEdges) {
        const bool alongY = e == Edge::x0 || e == Edge::x1;
        const int points = alongY ? r.nzy : r.nzx;
        ASSERT_EQ(f.reaction(e).size(), static_cast<std::size_t>(points)) << EdgeKey(e);
        for (int j = 1; j <= points; ++j) {
            const double s = OutputCoordinate(alongY ? r.dy : r.dx, j);
            const double expected = IndependentReaction(r, e, s);
            EXPECT_NEAR(f.reaction(e)[static_cast<std::size_t>(j - 1)], expected,
                        1e-9 * (std::fabs(expected) + 1e-3))
                << EdgeKey(e) << " point " << j;
        }
        EXPECT_NEAR(f.total(e), IntegratedReaction(r, e), 1e-6 * std::fabs(f.total(e)))
            << EdgeKey(e);
    }
    for (Corner c : kCorners) {
        const double expected = IndependentCorner(r, c);
        EXPECT_NEAR(f.corner(c), expected, 1e-9 * std::fabs(expected)) << CornerKey(c);
    }
}

// An off-centre patch, so that every edge and every corner carries a different force.
INSTANTIATE_TEST_SUITE_P(Grids, SupportGrid,
                         ::testing::Values(GridCase{"coarse", 2, 3, 3.0f, 2.5f},
                                           GridCase{"defaults", 10, 10, 4.5f, 5.25f},
                                           GridCase{"oblong", 31, 7, 2.0f, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UpliftCase {
    const char* name;
    void (*change)(PlateProblem&);
    std::array<double, 4> smallest;  // by Edge, as tavik-cli --supports prints them
};

class SupportUplift : public ::testing::TestWithParam<UpliftCase> {};

// Where the load lifts the plate the reactions turn negative: the smallest reaction of each edge
// and its place, found here from the term-by-term evaluation at the output points.
TEST_P(SupportUplift, SmallestAndLargestReactionsMatchTheTermByTermEvaluation) {
    PlateProblem p = DefaultProblem();
    GetParam().change(p);
    const PlateResults r = SolveProblem(p);
    const SupportForces f = ComputeSupportForces(r);
    for (Edge e : kEdges) {
        SCOPED_TRACE(EdgeKey(e));
        const bool alongY = e == Edge::x0 || e == Edge::x1;
        const int points = alongY ? r.nzy : r.nzx;
        const float step = alongY ? r.dy : r.dx;
        double smallest = 0, largest = 0;
        int smallestAt = 0, largestAt = 0;
        for (int j = 1; j <= points; ++j) {
            const double value = IndependentReaction(r, e, OutputCoordinate(step, j));
            if (j == 1 || value < smallest) smallest = value, smallestAt = j;
            if (j == 1 || value > largest) largest = value, largestAt = j;
        }
        const EdgeExtremes& x = f.extremes(e);
        EXPECT_NEAR(x.Smallest.Value, smallest, 1e-4);
        EXPECT_NEAR(x.Largest.Value, largest, 1e-4);
        EXPECT_EQ(x.Smallest.Index, smallestAt);
        EXPECT_EQ(x.Largest.Index, largestAt);
        EXPECT_EQ(x.Smallest.Position, OutputCoordinate(step, smallestAt));
        EXPECT_EQ(x.Largest.Position, OutputCoordinate(step, largestAt));
        EXPECT_NEAR(x.Smallest.Value, GetParam().smallest[static_cast<std::size_t>(e)], 5e-5);
        EXPECT_LE(x.Smallest.Value, x.Largest.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, SupportUplift,
                         ::testing::Values(
                             // The whole load upward: every edge holds the plate down, the largest
                             // reaction is the 0 at the corner.
                             UpliftCase{"upward_patch",
                                        [](PlateProblem& p) { p.pz = -1; },
                                        {-0.5789, -0.4131, -0.4287, -0.7176}},
                             // An upward patch near the corner x = lx, y = 0 beside the downward
                             // one: the edges there pull (−2,7369 where the largest is 0,2290).
                             UpliftCase{"upward_patch_near_a_corner",
                                        [](PlateProblem& p) {
                                            p.FurtherLoads = {
                                                testing::PatchLoad(-3, 1, 1, 8.5f, 2)};
                                        },
                                        {0.0, -2.7369, -1.6770, 0.0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SupportForces, OffCentrePatchLoadsTheNearEdgesMore) {
    PlateProblem p = DefaultProblem();
    p.u = 2.0f;
    p.v = 6.0f;
    const SupportForces f = ComputeSupportForces(SolveProblem(p));
    EXPECT_GT(f.total(Edge::x0), f.total(Edge::x1));  // the patch lies nearer x = 0
    EXPECT_GT(f.total(Edge::y1), f.total(Edge::y0));  // and nearer y = ly
}

TEST(SupportForces, FullyLoadedSquarePlateHasTheTextbookCornerForceAndEdgeReaction) {
    PlateProblem p = DefaultProblem();
    p.lx = p.ly = 4.0f;
    p.u = p.v = p.c = p.d = 2.0f;
    p.mue = 0.3f;
    p.pz = 1.0f;
    p.nx = p.ny = 181;
    p.nzx = p.nzy = 21;
    const SupportForces f = ComputeSupportForces(SolveProblem(p));
    const double qa = 4.0, qa2 = 16.0;
    for (Corner c : kCorners) EXPECT_NEAR(f.corner(c) / qa2, 0.065, 0.065 * 0.01) << CornerKey(c);
    for (Edge e : kEdges) {
        const std::vector<double>& r = f.reaction(e);
        EXPECT_NEAR(r[10] / qa, 0.420, 0.420 * 0.01) << EdgeKey(e);  // mid-edge
        EXPECT_NEAR(*std::max_element(r.begin(), r.end()), r[10], 1e-12) << EdgeKey(e);
    }
    EXPECT_NEAR(f.AppliedLoad, 16.0, 1e-6);
}

TEST(SupportForces, BalanceClosesWithManyTerms) {
    PlateProblem p = DefaultProblem();
    p.nx = p.ny = 181;
    const SupportForces many = ComputeSupportForces(SolveProblem(p));
    EXPECT_NEAR(many.AppliedLoad, 4 * 1.5 * 1.25, 1e-6);
    EXPECT_LT(std::fabs(many.Balance), 1e-3);
    // Twenty terms leave a visible gap; more terms close it.
    const SupportForces few = ComputeSupportForces(SolveProblem(DefaultProblem()));
    EXPECT_GT(std::fabs(few.Balance), std::fabs(many.Balance));
}

TEST(SupportForces, NoLoadGivesZeroEverywhere) {
    PlateProblem p = DefaultProblem();
    p.c = 0;
    const SupportForces f = ComputeSupportForces(SolveProblem(p));
    EXPECT_EQ(f.AppliedLoad, 0);
    EXPECT_EQ(f.Balance, 0);
    for (Edge e : kEdges) EXPECT_EQ(f.total(e), 0);
}

struct WoodArmerCase {
    const char* name;
    double mx, my, mxy;
    WoodArmerMoments expected;
};

class WoodArmerRule : public ::testing::TestWithParam<WoodArmerCase> {};

TEST_P(WoodArmerRule, GivesTheReinforcementMoments) {
    const WoodArmerCase& c = GetParam();
    const WoodArmerMoments m = WoodArmer(c.mx, c.my, c.mxy);
    EXPECT_NEAR(m.xBottom, c.expected.xBottom, 1e-12);
    EXPECT_NEAR(m.yBottom, c.expected.yBottom, 1e-12);
    EXPECT_NEAR(m.xTop, c.expected.xTop, 1e-12);
    EXPECT_NEAR(m.yTop, c.expected.yTop, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WoodArmerRule,
    ::testing::Values(
        // Both sagging, small twist: bottom m + |mxy|, top corrected in both directions.
        WoodArmerCase{"sagging", 10, 6, 2, {12, 8, 0, 0}},
        // Pure twist: the same amount on both faces in both directions.
        WoodArmerCase{"pure_twist", 0, 0, 3, {3, 3, -3, -3}},
        // Bottom y turns negative: my* = 0, mx* = mx + mxy²/|my|; top x turns positive:
        // mx* = 0, my* = my − mxy²/|mx|.
        WoodArmerCase{"bottom_y_corrected", 8, -5, 2, {8 + 4.0 / 5, 0, 0, -5 - 4.0 / 8}},
        // Bottom x turns negative: mx* = 0, my* = my + mxy²/|mx|; top y turns positive.
        WoodArmerCase{"bottom_x_corrected", -6, 9, 3, {0, 9 + 9.0 / 6, -6 - 9.0 / 9, 0}},
        // Both hogging: no bottom reinforcement at all, top m − |mxy|.
        WoodArmerCase{"hogging", -10, -6, 2, {0, 0, -12, -8}},
        // Sign of the twist plays no part.
        WoodArmerCase{"negative_twist", 10, 6, -2, {12, 8, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrincipalMoments, AreTheEigenvaluesWithTheAngleOfTheLarger) {
    const PrincipalMoments pure = Principal(0, 0, 3);
    EXPECT_NEAR(pure.m1, 3, 1e-12);
    EXPECT_NEAR(pure.m2, -3, 1e-12);
    EXPECT_NEAR(pure.angle, 45, 1e-9);
    const PrincipalMoments axial = Principal(2, 5, 0);
    EXPECT_NEAR(axial.m1, 5, 1e-12);
    EXPECT_NEAR(axial.m2, 2, 1e-12);
    EXPECT_NEAR(axial.angle, 90, 1e-9);
    const PrincipalMoments general = Principal(4, 1, 2);  // (4+1)/2 ± √(1,5² + 2²)
    EXPECT_NEAR(general.m1, 2.5 + 2.5, 1e-12);
    EXPECT_NEAR(general.m2, 2.5 - 2.5, 1e-12);
    EXPECT_NEAR(general.angle, 0.5 * std::atan2(4.0, 3.0) * 180 / M_PI, 1e-9);
}

class DesignMomentsOf : public ::testing::TestWithParam<int> {};

// The defaults, and one term each way, where the top moments at the corners on x = 0 tie (mx and
// my are 0 there, and |mxy| the same), so that the first of them must be the maximum.
TEST_P(DesignMomentsOf, FieldsAndMaximaFollowTheTableAtEveryPoint) {
    PlateProblem p = DefaultProblem();
    p.nx = p.ny = static_cast<std::int16_t>(GetParam());
    const PlateResults r = SolveProblem(p);
    const DesignMoments d = ComputeDesignMoments(r);
    for (DesignQuantity q : kDesignQuantities) {
        double largest = 0;
        int firstI = 0, firstJ = 0;  // where it is reached first, i then j
        for (int i = 1; i <= r.nzx; ++i) {
            for (int j = 1; j <= r.nzy; ++j) {
                const double mx = r.field(quantity::mx)(i, j), my = r.field(quantity::my)(i, j),
                             mxy = r.field(quantity::mxy)(i, j);
                const WoodArmerMoments wa = WoodArmer(mx, my, mxy);
                const PrincipalMoments pm = Principal(mx, my, mxy);
                const double expected[] = {wa.xBottom, wa.yBottom, wa.xTop, wa.yTop, pm.m1, pm.m2};
                const double value = expected[static_cast<int>(q)];
                EXPECT_EQ(d.at(q, i, j), value) << DesignKey(q) << " at " << i << "," << j;
                if (std::fabs(value) > largest) {
                    largest = std::fabs(value);
                    firstI = i;
                    firstJ = j;
                }
            }
        }
        const DesignMaximum& m = d.maximum(q);
        EXPECT_EQ(std::fabs(m.Value), largest) << DesignKey(q);
        if (q == DesignQuantity::m1 || q == DesignQuantity::m2) {
            // The signed extreme: the largest m1, the smallest m2, at the first point.
            const bool wantLargest = q == DesignQuantity::m1;
            double extreme = 0;
            int atI = 0, atJ = 0;
            for (int i = 1; i <= r.nzx; ++i) {
                for (int j = 1; j <= r.nzy; ++j) {
                    const double value =
                        Principal(r.field(quantity::mx)(i, j), r.field(quantity::my)(i, j),
                                  r.field(quantity::mxy)(i, j)).*
                        (wantLargest ? &PrincipalMoments::m1 : &PrincipalMoments::m2);
                    if (atI == 0 || (wantLargest ? value > extreme : value < extreme)) {
                        extreme = value;
                        atI = i;
                        atJ = j;
                    }
                }
            }
            const DesignMaximum& x = wantLargest ? d.LargestM1 : d.SmallestM2;
            EXPECT_EQ(x.Value, extreme) << DesignKey(q);
            EXPECT_EQ(x.XIndex, atI) << DesignKey(q);
            EXPECT_EQ(x.YIndex, atJ) << DesignKey(q);
        }
        EXPECT_EQ(m.Value, d.at(q, m.XIndex, m.YIndex)) << DesignKey(q);
        EXPECT_EQ(m.XIndex, firstI) << DesignKey(q);
        EXPECT_EQ(m.YIndex, firstJ) << DesignKey(q);
    }
    // Sagging everywhere under a downward patch: the bottom moments exceed mx and my.
    EXPECT_GE(d.maximum(DesignQuantity::mxBottom).Value, r.maximum(quantity::mx).Value);
    EXPECT_GE(d.maximum(DesignQuantity::myBottom).Value, r.maximum(quantity::my).Value);
}

TEST(DesignMoments, AnUpwardLoadShowsTheSaggingM1ThatItsLargestMagnitudeHides) {
    PlateProblem p = DefaultProblem();
    p.pz = -1;
    const PlateResults r = SolveProblem(p);
    const DesignMoments d = ComputeDesignMoments(r);
    // The largest magnitude of m1 is hogging under the patch, yet m1 sags at the corner x = 0,
    // y = ly, where the twist alone acts: m1 = |mxy| there.
    EXPECT_LT(d.maximum(DesignQuantity::m1).Value, -1.0);
    EXPECT_GT(d.LargestM1.Value, 0.5);
    EXPECT_EQ(d.LargestM1.XIndex, 1);
    EXPECT_EQ(d.LargestM1.YIndex, r.nzy);
    EXPECT_NEAR(d.LargestM1.Value, std::fabs(r.field(quantity::mxy)(1, r.nzy)), 1e-6);
    EXPECT_EQ(d.SmallestM2.Value, d.maximum(DesignQuantity::m2).Value);
}

INSTANTIATE_TEST_SUITE_P(Terms, DesignMomentsOf, ::testing::Values(20, 1),
                         [](const auto& info) { return std::to_string(info.param) + "_terms"; });

}  // namespace
}  // namespace tavik
