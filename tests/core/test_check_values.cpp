// Check values: the reference series against a term-by-term evaluation, the flags of the default
// problem, and results that do not depend on the thread count.
#include <gtest/gtest.h>

#include <cmath>

#include "core/check_values.h"
#include "core/navier.h"
#include "defaults.h"

namespace tavik {
namespace {

using tavik::testing::DefaultProblem;
using tavik::testing::SolvedDefaults;

constexpr double kPi = 3.14159;

// The largest |value| of the reference series of w or qx on the solution's grid, term by term.
double TermByTermMaximum(const PlateResults& r, Quantity q, int terms) {
    const PlateProblem& p = r.SolvedInput;
    double largest = 0;
    for (int i = 1; i <= r.nzx; ++i) {
        for (int j = 1; j <= r.nzy; ++j) {
            const double x = OutputCoordinate(r.dx, i), y = OutputCoordinate(r.dy, j);
            double sum = 0;
            for (int k = 1; k <= terms; ++k) {
                for (int l = 1; l <= terms; ++l) {
                    const double a = k * kPi / p.lx, b = l * kPi / p.ly;
                    const double load = 16 * p.pz / (kPi * kPi * k * l) * std::sin(a * p.u) *
                                        std::sin(a * p.c) * std::sin(b * p.v) * std::sin(b * p.d);
                    const double W = load / r.D / ((a * a + b * b) * (a * a + b * b));
                    sum += q == quantity::w
                               ? W * std::sin(a * x) * std::sin(b * y)
                               : r.D * W * (a * a + b * b) * a * std::cos(a * x) * std::sin(b * y);
                }
            }
            largest = std::max(largest, std::fabs(sum));
        }
    }
    return largest;
}

TEST(CheckValues, ReferenceSeriesMatchesTheTermByTermSum) {
    const SolvedDefaults s;
    const CheckValues c = ComputeCheckValues(s.results);
    EXPECT_EQ(c.ReferenceTermsX, 200);
    EXPECT_EQ(c.ReferenceTermsY, 200);
    for (Quantity q : {quantity::w, quantity::qx}) {
        const double expected = TermByTermMaximum(s.results, q, 200);
        EXPECT_NEAR(c.of(q).MoreTerms, expected, 1e-9 * expected) << q;
    }
}

TEST(CheckValues, DefaultProblemFlagsTheShearForcesOnly) {
    const SolvedDefaults s;
    const CheckValues c = ComputeCheckValues(s.results);
    EXPECT_EQ(c.FineNzx, 37);
    EXPECT_EQ(c.FineNzy, 37);
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        const Quantity q = kCheckedQuantities[k];
        const CheckValue& v = c.Values[k];
        EXPECT_EQ(v.Solved, s.results.maximum(q).Value) << q;
        EXPECT_NEAR(v.TermsChange, std::fabs(v.MoreTerms - v.Solved) / v.MoreTerms, 1e-15) << q;
        EXPECT_NEAR(v.GridChange, std::fabs(v.FinerGrid - v.MoreTerms) / v.FinerGrid, 1e-15) << q;
        // The finer grid holds every point of the solution's grid.
        EXPECT_GE(v.FinerGrid, v.MoreTerms) << q;
    }
    EXPECT_FALSE(c.of(quantity::w).Flag);
    EXPECT_TRUE(c.of(quantity::qx).Flag);
    EXPECT_TRUE(c.of(quantity::qy).Flag);
    EXPECT_TRUE(c.anyFlag());
}

TEST(CheckValues, ManyTermsAndAFineGridRaiseNoFlagForTheDeflection) {
    const SolvedDefaults s([](PlateProblem& p) {
        p.nx = p.ny = 60;
        p.nzx = p.nzy = 101;
    });
    const CheckValues c = ComputeCheckValues(s.results);
    EXPECT_EQ(c.ReferenceTermsX, 240);
    EXPECT_EQ(c.FineNzx, 401);
    EXPECT_LT(c.of(quantity::w).TermsChange, 1e-3);
    EXPECT_LT(c.of(quantity::w).GridChange, 1e-3);
    EXPECT_FALSE(c.of(quantity::w).Flag);
}

TEST(CheckValues, ACoarseGridAloneRaisesTheFlag) {
    // Enough terms for the deflection, but four points a side miss its peak under the patch.
    const SolvedDefaults s([](PlateProblem& p) {
        p.nx = p.ny = 60;
        p.nzx = p.nzy = 4;
    });
    const CheckValues c = ComputeCheckValues(s.results);
    const CheckValue& w = c.of(quantity::w);
    EXPECT_LT(w.TermsChange, kCheckTolerance);
    EXPECT_GT(w.GridChange, kCheckTolerance);
    EXPECT_STREQ(w.NoConvergence, "");
    EXPECT_TRUE(w.Flag);
}

TEST(CheckValues, DoNotDependOnTheThreadCount) {
    const SolvedDefaults s([](PlateProblem& p) { p.nzx = 23; });
    const CheckValues one = ComputeCheckValues(s.results, 1);
    const CheckValues many = ComputeCheckValues(s.results, 5);
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        EXPECT_EQ(one.Values[k].MoreTerms, many.Values[k].MoreTerms) << k;
        EXPECT_EQ(one.Values[k].FinerGrid, many.Values[k].FinerGrid) << k;
    }
}

TEST(CheckValues, ReferenceSizes) {
    EXPECT_EQ(ReferenceTerms(0), 200);
    EXPECT_EQ(ReferenceTerms(50), 200);
    EXPECT_EQ(ReferenceTerms(51), 204);
    EXPECT_EQ(ReferenceTerms(181), 724);
    EXPECT_EQ(FinePoints(2), 5);
    EXPECT_EQ(FinePoints(101), 401);
    EXPECT_EQ(FinePoints(181), 401);
}

}  // namespace
}  // namespace tavik
