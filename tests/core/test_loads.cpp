// SPDX-License-Identifier: GPL-3.0-or-later
// Further loads: superposition of patches, the point-load and line-load series against known
// values and their limits, the balance with mixed loads, the refusals and the convergence flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/check_values.h"
#include "core/edges.h"
#include "core/load_picture.h"
#include "core/loads.h"
#include "core/navier.h"
#include "core/solve.h"
#include "core/supports.h"
#include "defaults.h"
#include "tests/common/further_loads.h"

namespace tavik {
namespace {

using tavik::testing::DefaultProblem;

PlateResults Solve(const PlateProblem& p) {
    PlateResults r;
    QuantityNames names;
    const auto refusal = SolveNavier(p, r, names);
    EXPECT_FALSE(refusal) << (refusal ? refusal->Input : "");
    return r;
}

// Its patches carry a name, so that the refusals show it.
FurtherLoad PatchLoad(float pz, float c, float d, float u, float v) {
    return testing::PatchLoad(pz, c, d, u, v, "Nutzlast");
}
using testing::LineLoad;
using testing::PointLoad;

double LargestAbs(const FloatTable& t) {
    double m = 0;
    for (float v : t.values()) m = std::max(m, static_cast<double>(std::fabs(v)));
    return m;
}

TEST(FurtherLoads, TwoPatchesGiveTheSumOfTheirSingleSolutionsOnEveryField) {
    PlateProblem both = DefaultProblem();
    both.FurtherLoads.push_back(PatchLoad(2.5f, 1.0f, 2.0f, 7.0f, 3.0f));
    PlateProblem first = DefaultProblem();
    PlateProblem second = DefaultProblem();
    second.pz = 2.5f;
    second.c = 1.0f;
    second.d = 2.0f;
    second.u = 7.0f;
    second.v = 3.0f;
    const PlateResults a = Solve(both), b1 = Solve(first), b2 = Solve(second);
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        const double scale = LargestAbs(a.field(q));
        ASSERT_GT(scale, 0) << q;
        for (int i = 1; i <= a.nzx; ++i) {
            for (int j = 1; j <= a.nzy; ++j) {
                const double sum =
                    static_cast<double>(b1.field(q)(i, j)) + static_cast<double>(b2.field(q)(i, j));
                EXPECT_NEAR(a.field(q)(i, j), sum, 2e-6 * scale) << q << " at " << i << "," << j;
            }
        }
    }
}

TEST(FurtherLoads, CentralPointLoadOnASquarePlateDeflectsByTheKnownCoefficient) {
    PlateProblem p = DefaultProblem();
    p.lx = p.ly = 4.0f;
    p.mue = 0.3f;
    p.pz = p.c = p.d = 0;  // the field patch carries nothing
    p.nx = p.ny = 181;
    p.nzx = p.nzy = 21;
    p.FurtherLoads.push_back(PointLoad(10.0f, 2.0f, 2.0f));
    const PlateResults r = Solve(p);
    const double coefficient = r.field(quantity::w)(11, 11) * r.D / (10.0 * 16.0);
    EXPECT_NEAR(coefficient, 0.01160, 0.01160 * 0.005);
    EXPECT_EQ(r.maximum(quantity::w).XIndex, 11);
    EXPECT_EQ(r.maximum(quantity::w).YIndex, 11);
}

TEST(FurtherLoads, LineLoadDeflectsLikeAThinPatchOfTheSameTotal) {
    for (LineDirection along : {LineDirection::X, LineDirection::Y}) {
        PlateProblem line = DefaultProblem();
        line.pz = 0;
        line.nx = line.ny = 60;
        line.FurtherLoads.push_back(LineLoad(along, 3.0f, 4.0f, 2.0f, 3.5f));
        PlateProblem patch = DefaultProblem();
        patch.pz = 0;
        patch.nx = patch.ny = 60;
        const float thin = 0.002f;
        patch.FurtherLoads.push_back(along == LineDirection::X
                                         ? PatchLoad(3.0f / (2 * thin), 2.0f, thin, 4.0f, 3.5f)
                                         : PatchLoad(3.0f / (2 * thin), thin, 2.0f, 3.5f, 4.0f));
        const PlateResults a = Solve(line), b = Solve(patch);
        const double scale = LargestAbs(a.field(quantity::w));
        for (int i = 1; i <= a.nzx; ++i) {
            for (int j = 1; j <= a.nzy; ++j) {
                EXPECT_NEAR(a.field(quantity::w)(i, j), b.field(quantity::w)(i, j), 1e-4 * scale);
            }
        }
        EXPECT_NEAR(AppliedLoad(line), 12.0, 1e-9);
    }
}

TEST(FurtherLoads, BalanceClosesWithMixedLoads) {
    PlateProblem p = DefaultProblem();
    p.nx = p.ny = 181;
    p.FurtherLoads.push_back(PatchLoad(2.0f, 1.0f, 1.0f, 3.0f, 3.0f));
    p.FurtherLoads.push_back(PointLoad(10.0f, 5.0f, 4.5f));
    p.FurtherLoads.push_back(LineLoad(LineDirection::X, 1.0f, 5.0f, 2.0f, 3.0f));
    p.FurtherLoads.push_back(LineLoad(LineDirection::Y, 0.5f, 4.0f, 3.0f, 8.0f));
    const SupportForces f = ComputeSupportForces(Solve(p));
    EXPECT_NEAR(f.AppliedLoad, 7.5 + 8.0 + 10.0 + 4.0 + 3.0, 1e-6);
    // Under point and line loads the support forces come from the single series, whose edge
    // totals converge: the balance closes at any count (the double series' was 0,23 % off at
    // 181 terms and more at 60).
    EXPECT_LT(std::fabs(f.Balance), 1e-3);
    p.nx = p.ny = 60;
    EXPECT_LT(std::fabs(ComputeSupportForces(Solve(p)).Balance), 1e-3);
}

// On other edges the reason names what cannot converge: the Lévy single series, or the general
// method, which has no series.
TEST(FurtherLoads, TheReasonNamesTheMethodThatCannotConverge) {
    struct Case {
        const char* edges;
        const char* reason;
    };
    const Case cases[] = {
        {"SSCC", "unter einer Einzellast konvergiert die Reihe nicht"},
        {"CCCC", "unter einer Einzellast konvergiert das Verfahren nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edges);
        PlateProblem p = DefaultProblem();
        p.Edges = *EdgesFromLetters(c.edges);
        p.FurtherLoads.push_back(PointLoad(10.0f, 5.0f, 4.5f));
        PlateResults r;
        QuantityNames names;
        ASSERT_FALSE(SolvePlate(p, r, names));
        const CheckValues checks = ComputeCheckValues(r);
        int flagged = 0;
        for (Quantity q : {quantity::mx, quantity::my, quantity::qx, quantity::qy}) {
            if (!checks.of(q).Flag) continue;
            ++flagged;
            EXPECT_STREQ(checks.of(q).NoConvergence, c.reason) << q;
        }
        EXPECT_GT(flagged, 0);
    }
}

TEST(FurtherLoads, PointAndLineLoadsFlagTheQuantitiesWhoseSeriesCannotConverge) {
    PlateProblem p = DefaultProblem();
    p.FurtherLoads.push_back(PointLoad(10.0f, 5.0f, 4.5f));
    const CheckValues point = ComputeCheckValues(Solve(p));
    EXPECT_STREQ(point.of(quantity::w).NoConvergence, "");
    for (Quantity q : {quantity::mx, quantity::my, quantity::qx, quantity::qy}) {
        EXPECT_STREQ(point.of(q).NoConvergence,
                     "unter einer Einzellast konvergiert die Reihe nicht");
        EXPECT_TRUE(point.of(q).Flag) << q;
    }
    // The largest twisting moment lies at a corner, far from the load, and has converged there
    // (measured 0,04 % and 0,00 %): neither flag nor reason.
    const CheckValue& twist = point.of(quantity::mxy);
    EXPECT_LT(twist.TermsChange, 1e-3);
    EXPECT_LT(twist.GridChange, 1e-3);
    EXPECT_FALSE(twist.Flag);
    EXPECT_STREQ(twist.NoConvergence, "");
    p.FurtherLoads = {LineLoad(LineDirection::Y, 1.0f, 4.0f, 2.0f, 3.0f)};
    const CheckValues line = ComputeCheckValues(Solve(p));
    EXPECT_STREQ(line.of(quantity::mx).NoConvergence, "");
    EXPECT_STREQ(line.of(quantity::qy).NoConvergence,
                 "unter einer Linienlast konvergiert die Reihe der Querkräfte nicht");
    // Without further loads nothing is said about convergence.
    const CheckValues none = ComputeCheckValues(Solve(DefaultProblem()));
    for (const CheckValue& v : none.Values) EXPECT_STREQ(v.NoConvergence, "");
}

TEST(FurtherLoads, ThePictureOfAPointOrLineLoadOnThePlateHasNoLimit) {
    // On a 9 m square plate with an output point every metre, loads through the point (4, 4).
    struct Case {
        const char* name;
        std::vector<FurtherLoad> loads;
        bool noLimit;
    };
    const Case cases[] = {
        {"none", {}, false},
        {"patch", {PatchLoad(2.0f, 1.5f, 1.5f, 4.0f, 4.0f)}, false},
        {"point", {PointLoad(10.0f, 4.0f, 4.0f)}, true},
        {"line", {LineLoad(LineDirection::Y, 2.0f, 4.0f, 2.0f, 4.0f)}, true},
        {"point of nought", {PointLoad(0.0f, 4.0f, 4.0f)}, false},
        {"line without length", {LineLoad(LineDirection::Y, 2.0f, 4.0f, 0.0f, 4.0f)}, false},
        {"point on an edge", {PointLoad(10.0f, 0.0f, 4.0f)}, false},
        {"patch and line",
         {PatchLoad(2.0f, 1.5f, 1.5f, 2.0f, 2.0f),
          LineLoad(LineDirection::X, 1.0f, 4.0f, 1.0f, 4.0f)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlateProblem p = DefaultProblem();
        p.lx = 9;
        p.ly = 9;
        p.FurtherLoads = c.loads;
        EXPECT_EQ(LoadPictureHasNoLimit(p), c.noLimit);
        // What the answer stands for: twice the terms each way make the largest pT four times
        // (a point) or twice (a line) as large, and leave the picture of patches as it was.
        p.nx = p.ny = 20;
        const double coarse = LargestAbs(Solve(p).field(quantity::pT));
        p.nx = p.ny = 40;
        const double fine = LargestAbs(Solve(p).field(quantity::pT));
        if (c.noLimit) {
            EXPECT_GT(fine, 1.6 * coarse);
        } else {
            EXPECT_LT(std::fabs(fine - coarse), 0.15 * coarse);
        }
    }
}

TEST(FurtherLoads, ReferenceSeriesOfTheCheckValuesIncludesThem) {
    PlateProblem p = DefaultProblem();
    p.pz = 0;
    p.nx = p.ny = 60;
    p.FurtherLoads.push_back(PatchLoad(1.0f, 1.5f, 1.25f, 4.5f, 5.25f));
    const CheckValues moved = ComputeCheckValues(Solve(p));
    const CheckValues fields = ComputeCheckValues(Solve(DefaultProblem()));
    EXPECT_NEAR(moved.of(quantity::w).MoreTerms, fields.of(quantity::w).MoreTerms,
                1e-9 * fields.of(quantity::w).MoreTerms);
}

struct BadLoad {
    const char* name;
    FurtherLoad load;
    RefusalCode code;
    const char* loadName;  // the second parameter; the first is the load's number, 3
};

class FurtherLoadRefusal : public ::testing::TestWithParam<BadLoad> {};

TEST_P(FurtherLoadRefusal, IsRefusedNamingTheLoad) {
    PlateProblem p = DefaultProblem();
    p.FurtherLoads.push_back(PatchLoad(1.0f, 1.0f, 1.0f, 5.0f, 4.5f));  // a good one first
    p.FurtherLoads.push_back(GetParam().load);
    PlateResults r;
    QuantityNames names;
    const auto refusal = SolveNavier(p, r, names);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Input, "loads");
    EXPECT_EQ(refusal->Code, GetParam().code);
    EXPECT_EQ(refusal->Parameters, (std::vector<std::string>{"3", GetParam().loadName}));
    EXPECT_FALSE(r.HasSolution);
}

FurtherLoad Named(FurtherLoad load, const char* name) {
    load.Name = name;
    return load;
}

INSTANTIATE_TEST_SUITE_P(
    Loads, FurtherLoadRefusal,
    ::testing::Values(
        BadLoad{"patch_over_the_edge", PatchLoad(1, 2, 1, 9, 4.5f), RefusalCode::LoadPatchOffPlate,
                "Nutzlast"},
        BadLoad{"patch_negative_side", PatchLoad(1, -1, 1, 5, 4.5f),
                RefusalCode::LoadPatchSideNegative, "Nutzlast"},
        BadLoad{"point_off_the_plate", PointLoad(5, 11, 4), RefusalCode::LoadPointOffPlate, ""},
        BadLoad{"line_beyond_its_side", Named(LineLoad(LineDirection::Y, 1, 8, 2, 5), "Wand"),
                RefusalCode::LoadLineOffPlate, "Wand"},
        BadLoad{"line_across_off_the_plate", LineLoad(LineDirection::X, 1, 5, 2, -1),
                RefusalCode::LoadLineOffPlate, ""},
        BadLoad{"line_negative_length", LineLoad(LineDirection::X, 1, 5, -2, 3),
                RefusalCode::LoadLineLengthNegative, ""},
        BadLoad{"not_a_number", PointLoad(std::nanf(""), 5, 4), RefusalCode::LoadNotFinite, ""},
        // On an edge a load goes into the support; just beyond it, or along an edge past the
        // corner, it lies partly off the plate.
        BadLoad{"point_just_beyond_an_edge", PointLoad(5, -0.01f, 4),
                RefusalCode::LoadPointOffPlate, ""},
        BadLoad{"line_along_an_edge_past_the_corner", LineLoad(LineDirection::X, 1, 8, 3, 0),
                RefusalCode::LoadLineOffPlate, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeLoadCase {
    const char* name;
    FurtherLoad load;
    Edge edge;
    double force, from, to;  // the whole load and where along the edge it lies
};

void PrintTo(const EdgeLoadCase& c, std::ostream* os) { *os << c.name; }

class LoadOnAnEdge : public ::testing::TestWithParam<EdgeLoadCase> {};

// A load on a supported edge moves nothing of the plate (its series is nought there) and goes
// straight into that support: the balance closes as closely as for the field patch alone (once
// −57,2 % for the point load, −72,8 % for the line along y = 0, when it counted as applied load
// only).
TEST_P(LoadOnAnEdge, GoesStraightIntoItsSupportAndTheBalanceClosesAsWithoutIt) {
    const EdgeLoadCase& c = GetParam();
    const SupportForces alone = ComputeSupportForces(Solve(DefaultProblem()));
    PlateProblem p = DefaultProblem();
    p.FurtherLoads = {c.load};
    const SupportForces f = ComputeSupportForces(Solve(p));

    EXPECT_NEAR(f.AppliedLoad, alone.AppliedLoad + c.force, 1e-9);
    ASSERT_EQ(f.DirectLoads.size(), 1u);
    const DirectLoad& d = f.DirectLoads[0];
    EXPECT_EQ(d.Number, 2);
    EXPECT_EQ(d.Kind, c.load.Kind);
    EXPECT_EQ(d.OnEdge, c.edge);
    EXPECT_NEAR(d.Force, c.force, 1e-12);
    EXPECT_NEAR(d.From, c.from, 1e-6);
    EXPECT_NEAR(d.To, c.to, 1e-6);
    for (Edge e : kEdges) {
        EXPECT_EQ(f.direct(e), e == c.edge ? d.Force : 0.0) << EdgeKey(e);
        // The plate's own reactions stay those of the patch, to within what π as 3,14159
        // leaves of the load's series at the far edges.
        EXPECT_NEAR(f.total(e), alone.total(e), 1e-4 * std::fabs(c.force)) << EdgeKey(e);
    }
    // What is left of the balance is the truncation of the patch's series, as without the load.
    EXPECT_NEAR(f.Balance * f.AppliedLoad, alone.Balance * alone.AppliedLoad,
                1e-4 * std::fabs(c.force));

    // The check values say nothing of a point or line load that the plate does not carry.
    const CheckValues checks = ComputeCheckValues(Solve(p));
    EXPECT_TRUE(checks.of(quantity::qx).Flag);  // by the grid, as for the patch alone
    for (const CheckValue& v : checks.Values) EXPECT_STREQ(v.NoConvergence, "");
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadOnAnEdge,
    ::testing::Values(EdgeLoadCase{"point_on_x0", PointLoad(10, 0, 4.5f), Edge::x0, 10, 4.5, 4.5},
                      EdgeLoadCase{"point_on_x1", PointLoad(10, 10, 4.5f), Edge::x1, 10, 4.5, 4.5},
                      EdgeLoadCase{"point_on_y1", PointLoad(-4, 3, 9), Edge::y1, -4, 3, 3},
                      EdgeLoadCase{"point_in_a_corner", PointLoad(6, 0, 9), Edge::x0, 6, 9, 9},
                      EdgeLoadCase{"line_along_y0", LineLoad(LineDirection::X, 2, 5, 5, 0),
                                   Edge::y0, 20, 0, 10},
                      EdgeLoadCase{"line_along_x1", LineLoad(LineDirection::Y, 1.5f, 4, 2, 10),
                                   Edge::x1, 6, 2, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FurtherLoads, LoadsOnTheEdgesAndWithoutSizeAreAccepted) {
    PlateProblem p = DefaultProblem();
    p.FurtherLoads.push_back(PatchLoad(1, 5, 4.5f, 5, 4.5f));          // the whole plate
    p.FurtherLoads.push_back(PointLoad(3, 0, 9));                      // a corner
    p.FurtherLoads.push_back(LineLoad(LineDirection::X, 2, 5, 5, 9));  // along the edge y = ly
    p.FurtherLoads.push_back(PatchLoad(1, 0, 0, 20, 20));              // no load
    PlateResults r;
    QuantityNames names;
    EXPECT_FALSE(SolveNavier(p, r, names));
}

}  // namespace
}  // namespace tavik
