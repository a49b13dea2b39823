// SPDX-License-Identifier: GPL-3.0-or-later
// Check values: the reference series against a term-by-term evaluation, the flags of the default
// problem, and results that do not depend on the thread count.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/check_values.h"
#include "core/loads.h"
#include "core/navier.h"
#include "defaults.h"
#include "tests/common/further_loads.h"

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

// Every figure alike, bit for bit, whatever the threads and however the rows and columns of the
// products fall into blocks: counts that leave remainders everywhere, a centred patch whose even
// terms vanish (rows and columns of the products left out), a point load, and loads of every kind
// together, whose support forces and shear forces come from the single series beside the double.
TEST(CheckValues, EveryFigureIsTheSameOnAnyNumberOfThreads) {
    struct Case {
        const char* name;
        void (*change)(PlateProblem&);
    };
    const Case cases[] = {
        {"odd counts", [](PlateProblem& p) { p.nx = 13, p.ny = 29, p.nzx = 23, p.nzy = 17; }},
        {"centred patch", [](PlateProblem& p) { p.u = 5, p.v = 4.5F, p.nzx = 11, p.nzy = 30; }},
        {"point load",
         [](PlateProblem& p) {
             p.FurtherLoads.push_back(testing::PointLoad(20, 7, 3));
             p.nzx = 7, p.nzy = 5;
         }},
        {"several loads",
         [](PlateProblem& p) {
             p.nx = 37, p.ny = 23, p.nzx = 19, p.nzy = 27;
             p.FurtherLoads.push_back(testing::PointLoad(20, 2, 3));
             p.FurtherLoads.push_back(testing::LineLoad(LineDirection::Y, 5, 4, 2, 6.5F));
             p.FurtherLoads.push_back(testing::PatchLoad(3, 1, 0.5F, 7.5F, 2));
         }},
    };
    // Bit for bit: a NaN (the single series' shear at a point load) is alike too.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const auto same = [&](const CheckValue& a, const CheckValue& b) {
        return bits(a.Solved) == bits(b.Solved) && bits(a.MoreTerms) == bits(b.MoreTerms) &&
               bits(a.FinerGrid) == bits(b.FinerGrid) &&
               bits(a.TermsChange) == bits(b.TermsChange) &&
               bits(a.GridChange) == bits(b.GridChange) &&
               bits(a.ReferenceSpread) == bits(b.ReferenceSpread) && a.Flag == b.Flag &&
               std::string_view(a.NoConvergence) == b.NoConvergence &&
               a.SingleSeries == b.SingleSeries && bits(a.DoubleSeries) == bits(b.DoubleSeries) &&
               bits(a.SeriesChange) == bits(b.SeriesChange) &&
               std::string_view(a.DoubleSeriesNoConvergence) == b.DoubleSeriesNoConvergence &&
               a.HasSingleSeriesValue == b.HasSingleSeriesValue &&
               bits(a.SingleSeriesValue) == bits(b.SingleSeriesValue);
    };
    for (const Case& c : cases) {
        const SolvedDefaults s(c.change);
        const CheckValues one = ComputeCheckValues(s.results, 1);
        for (const int threads : {2, 3, 7, 16}) {
            const CheckValues many = ComputeCheckValues(s.results, threads);
            for (std::size_t k = 0; k < one.Values.size(); ++k) {
                EXPECT_TRUE(same(one.Values[k], many.Values[k])) << c.name << threads << " " << k;
            }
            for (std::size_t k = 0; k < one.Supports.size(); ++k) {
                EXPECT_TRUE(same(one.Supports[k], many.Supports[k]))
                    << c.name << threads << " support " << k;
            }
        }
    }
}

// The reaction of the reference series along an edge at `s`, term by term from the load
// coefficients of every load, as the sum of qx (or qy) and the slope of mxy along the edge, with
// the cosines of the far edges evaluated, not taken as signs.
double ReferenceReaction(const PlateProblem& p, const std::vector<double>& loads, double D,
                         Edge edge, double s, int terms) {
    const bool alongY = edge == Edge::x0 || edge == Edge::x1;
    const bool far = edge == Edge::x1 || edge == Edge::y1;
    const double x = alongY ? (far ? p.lx : 0.0) : s, y = alongY ? s : (far ? p.ly : 0.0);
    double sum = 0;
    for (int k = 1; k <= terms; ++k) {
        for (int l = 1; l <= terms; ++l) {
            const double a = k * kPi / p.lx, b = l * kPi / p.ly, lap = a * a + b * b;
            const double W =
                loads[static_cast<std::size_t>(k - 1) * terms + (l - 1)] / D / (lap * lap);
            const double cx = std::cos(k * kPi * std::round(x / p.lx));
            const double cy = std::cos(l * kPi * std::round(y / p.ly));
            const double twist = D * (1 - static_cast<double>(p.mue)) * W * a * b;
            sum += alongY ? (D * W * lap * a + twist * b) * cx * std::sin(b * y)
                          : (D * W * lap * b + twist * a) * cy * std::sin(a * x);
        }
    }
    return (far ? -1.0 : 1.0) * sum;
}

// The reference's extremes along the solution's grid, its totals by Simpson's rule and its
// corner forces, each found here term by term.
TEST(CheckValues, SupportForcesOfTheReferenceMatchATermByTermEvaluation) {
    // An upward patch near a corner beside the field patch: every edge differs, and two pull.
    const SolvedDefaults s([](PlateProblem& p) {
        p.FurtherLoads = {testing::PatchLoad(-3, 1, 1, 8.5f, 2)};
        p.nzx = 7;
        p.nzy = 5;
    });
    const CheckValues c = ComputeCheckValues(s.results);
    const PlateProblem& p = s.results.SolvedInput;
    const int terms = c.ReferenceTermsX;
    const std::vector<SeparableLoad> separated = SeparateLoads(p, terms, terms, true);
    std::vector<double> loads;
    for (int k = 1; k <= terms; ++k) {
        for (int l = 1; l <= terms; ++l) loads.push_back(LoadCoefficient(separated, k, l));
    }
    for (Edge e : kEdges) {
        SCOPED_TRACE(EdgeKey(e));
        const bool alongY = e == Edge::x0 || e == Edge::x1;
        const int points = alongY ? s.results.nzy : s.results.nzx;
        double largest = -1e300, smallest = 1e300;
        for (int j = 1; j <= points; ++j) {
            const double r =
                ReferenceReaction(p, loads, s.results.D, e,
                                  OutputCoordinate(alongY ? s.results.dy : s.results.dx, j), terms);
            largest = std::max(largest, r);
            smallest = std::min(smallest, r);
        }
        EXPECT_NEAR(c.of(SupportCheckKind::Largest, e).MoreTerms, largest,
                    1e-9 * std::fabs(largest) + 1e-12);
        EXPECT_NEAR(c.of(SupportCheckKind::Smallest, e).MoreTerms, smallest,
                    1e-9 * std::fabs(smallest) + 1e-12);
        const double side = alongY ? p.ly : p.lx;
        constexpr int n = 400;
        double integral = 0;
        for (int k = 0; k <= n; ++k) {
            const double weight = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
            integral += weight * ReferenceReaction(p, loads, s.results.D, e, side * k / n, terms);
        }
        integral *= side / n / 3;
        const CheckValue& total = c.of(SupportCheckKind::Total, e);
        EXPECT_NEAR(total.MoreTerms, integral, 1e-5 * std::fabs(integral));
        EXPECT_EQ(total.FinerGrid, total.MoreTerms);
        EXPECT_EQ(total.GridChange, 0);
    }
    // The corner forces of the reference are the solved ones to within the truncation: they
    // converge fast (measured under 0,01 % here).
    const SupportForces solved = ComputeSupportForces(s.results);
    for (Corner k : kCorners) {
        EXPECT_EQ(c.of(k).Solved, solved.corner(k)) << CornerKey(k);
        EXPECT_NEAR(c.of(k).MoreTerms, solved.corner(k), 1e-3 * std::fabs(solved.corner(k)));
    }
    EXPECT_EQ(c.of(SupportCheckKind::Smallest, Edge::x1).Solved,
              solved.extremes(Edge::x1).Smallest.Value);
}

struct SupportFlagCase {
    const char* name;
    void (*change)(PlateProblem&);
    std::vector<std::string> flagged;    // the keys of the flagged support checks
    std::vector<std::string> diverging;  // those whose double series cannot converge, for `reason`
    const char* reason;
    bool singleSeries = false;  // the support forces come from the single series
};

void PrintTo(const SupportFlagCase& c, std::ostream* os) { *os << c.name; }

class SupportFlags : public ::testing::TestWithParam<SupportFlagCase> {};

TEST_P(SupportFlags, FlagExactlyTheSupportForcesThatChange) {
    const SolvedDefaults s(GetParam().change);
    const CheckValues c = ComputeCheckValues(s.results);
    std::vector<std::string> flagged;
    for (std::size_t k = 0; k < kSupportChecks.size(); ++k) {
        const CheckValue& v = c.Supports[k];
        const std::string key = SupportCheckKey(kSupportChecks[k]);
        // The flag follows the measured changes alone.
        EXPECT_EQ(v.Flag, v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance ||
                              v.ReferenceSpread > kCheckTolerance)
            << key;
        if (v.Flag) flagged.push_back(key);
        const bool diverging =
            std::ranges::find(GetParam().diverging, key) != GetParam().diverging.end();
        // Where the single series gives the force, the reason is also the double series' beside
        // it; the single series' own is given only where it is flagged too.
        EXPECT_EQ(v.SingleSeries, GetParam().singleSeries) << key;
        const char* reason = diverging ? GetParam().reason : "";
        if (v.SingleSeries) {
            EXPECT_STREQ(v.DoubleSeriesNoConvergence, reason) << key;
            EXPECT_STREQ(v.NoConvergence, v.Flag ? reason : "") << key;
        } else {
            EXPECT_STREQ(v.NoConvergence, reason) << key;
        }
    }
    EXPECT_EQ(flagged, GetParam().flagged);
    EXPECT_EQ(c.anySupportFlag(), !flagged.empty());
}

// The plate fully loaded, square 4 × 4, mue 0,3 (the textbook's plate).
void FullSquare(PlateProblem& p) {
    p.lx = p.ly = 4;
    p.u = p.v = p.c = p.d = 2;
    p.mue = 0.3f;
    p.nzx = p.nzy = 21;
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SupportFlags,
    ::testing::Values(
        // At 20 terms the peak reactions are 2,3 % short and the totals 2,9 %; the corner forces
        // have converged (0,14 %) and the nought at the corners stays nought.
        SupportFlagCase{"full_square_20_terms",
                        FullSquare,
                        {"r_max_x0", "r_max_x1", "r_max_y0", "r_max_y1", "total_x0", "total_x1",
                         "total_y0", "total_y1"},
                        {},
                        ""},
        SupportFlagCase{"full_square_181_terms",
                        [](PlateProblem& p) {
                            FullSquare(p);
                            p.nx = p.ny = 181;
                        },
                        {},
                        {},
                        ""},
        // Opposite a point load the double series of the reactions has no limit (its reference
        // moves by a third with one or two more terms); the single series gives them, converged,
        // and nothing is flagged.
        SupportFlagCase{"point_load",
                        [](PlateProblem& p) {
                            p.pz = 0;
                            p.nzx = 41;
                            p.nzy = 37;
                            p.FurtherLoads = {testing::PointLoad(10, 7, 3)};
                        },
                        {},
                        {"r_max_x0", "r_max_x1", "r_max_y0", "r_max_y1"},
                        "gegenüber einer Einzellast konvergiert die Reihe der Auflagerkraft nicht",
                        true},
        // A line load that ends on the edge y = 0: the reaction at its foot grows with the
        // logarithm of the count in either series (the double one 43 % from 20 to 200 terms);
        // the single series gives every other support force converged.
        SupportFlagCase{"line_load_ending_on_an_edge",
                        [](PlateProblem& p) {
                            p.pz = 0;
                            p.nzx = 11;
                            p.FurtherLoads = {testing::LineLoad(LineDirection::Y, 1, 2, 2, 5)};
                        },
                        {"r_max_y0"},
                        {"r_max_y0"},
                        "am Ende einer Linienlast auf dem Rand konvergiert die Reihe der "
                        "Auflagerkraft nicht",
                        true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckValues, TheSupportForcesOfTheSquarePlateAtManyTermsAreTheTextbooks) {
    // Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, Table 8 (b/a = 1, mue = 0,3):
    // largest reaction 0,420·q·a, corner force 0,065·q·a².
    const SolvedDefaults s([](PlateProblem& p) {
        FullSquare(p);
        p.nx = p.ny = 181;
    });
    const CheckValues c = ComputeCheckValues(s.results);
    for (Edge e : kEdges) {
        EXPECT_NEAR(c.of(SupportCheckKind::Largest, e).MoreTerms / 4, 0.420, 0.420 * 0.005);
        EXPECT_NEAR(c.of(SupportCheckKind::Smallest, e).MoreTerms, 0, 1e-9);
    }
    for (Corner k : kCorners) EXPECT_NEAR(c.of(k).MoreTerms / 16, 0.065, 0.065 * 0.005);
    // The reference's own balance: edge totals less corner forces are the load, 16 kN, to the
    // 0,11 % its 724 terms leave.
    double balance = -16;
    for (Edge e : kEdges) balance += c.of(SupportCheckKind::Total, e).MoreTerms;
    for (Corner k : kCorners) balance -= c.of(k).MoreTerms;
    EXPECT_LT(std::fabs(balance / 16), 2e-3);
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
