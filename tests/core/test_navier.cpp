// SPDX-License-Identifier: GPL-3.0-or-later
// The series solution: reference values of the defaults, the maxima rule, refusals, and the fast
// evaluation against the literal one.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/navier.h"
#include "defaults.h"
#include "reference_solution.h"
#include "tests/common/further_loads.h"

namespace tavik {
namespace {

using tavik::testing::DefaultProblem;

struct Solved {
    PlateResults results;
    QuantityNames names;
};

Solved Solve(const PlateProblem& p) {
    Solved s;
    const auto refusal = SolveNavier(p, s.results, s.names);
    EXPECT_FALSE(refusal) << (refusal ? refusal->Input : "");
    return s;
}

::testing::AssertionResult SameBits(const FloatTable& a, const FloatTable& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) {
        return ::testing::AssertionFailure() << "shapes differ";
    }
    for (int r = 1; r <= a.rows(); ++r) {
        for (int c = 1; c <= a.cols(); ++c) {
            if (std::bit_cast<std::uint32_t>(a(r, c)) != std::bit_cast<std::uint32_t>(b(r, c))) {
                return ::testing::AssertionFailure()
                       << "(" << r << ", " << c << "): " << a(r, c) << " vs " << b(r, c);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SolveNavier, DefaultsGiveTheKnownStiffnessSpacingAndMaxima) {
    const Solved s = Solve(DefaultProblem());
    const PlateResults& r = s.results;
    EXPECT_NEAR(r.D, 14400.02, 0.01);
    EXPECT_EQ(r.dx, static_cast<float>(10.0f / 9.0f));
    EXPECT_EQ(r.dy, 1.0f);

    struct Expected {
        Quantity q;
        double value, tolerance;
        int i, j;
    };
    const Expected expected[] = {
        {quantity::pT, 1.204, 0.0005, 6, 7},  {quantity::w, 4.542e-4, 5e-8, 5, 6},
        {quantity::mx, 1.071, 0.0005, 5, 6},  {quantity::my, 1.208, 0.0005, 5, 6},
        {quantity::mxy, 0.5970, 5e-5, 1, 10}, {quantity::qx, 0.5857, 5e-5, 4, 6},
        {quantity::qy, 0.6744, 5e-5, 5, 5},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.q);
        EXPECT_NEAR(r.maximum(e.q).Value, e.value, e.tolerance);
        EXPECT_EQ(r.maximum(e.q).XIndex, e.i);
        EXPECT_EQ(r.maximum(e.q).YIndex, e.j);
    }
    EXPECT_EQ(s.names[0], "");
    EXPECT_EQ(s.names[1], "Belastung pT");
    EXPECT_EQ(s.names[7], "Querkräfte qy");
}

TEST(SolveNavier, EdgesAtZeroAreExactlyZeroAndFarEdgesTiny) {
    PlateProblem p = DefaultProblem();
    p.nzx = 2;
    p.nzy = 2;
    const PlateResults r = Solve(p).results;
    for (Quantity q : {quantity::w, quantity::mx, quantity::my}) {
        EXPECT_EQ(r.field(q)(1, 1), 0.0f);
        EXPECT_EQ(r.field(q)(1, 2), 0.0f);
        EXPECT_EQ(r.field(q)(2, 1), 0.0f);
        EXPECT_NE(r.field(q)(2, 2), 0.0f);
        EXPECT_LT(std::fabs(r.field(q)(2, 2)), 1e-4 * r.maximum(q).Value + 1e-9);
    }
}

TEST(SolveNavier, NoLoadGivesZeroFieldsAndKeepsPositions) {
    PlateProblem p = DefaultProblem();
    p.pz = 0;
    const Solved first = Solve(p);
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        EXPECT_EQ(first.results.maximum(q).Value, 0.0f);
        EXPECT_EQ(first.results.maximum(q).XIndex, 0);
        EXPECT_EQ(first.results.maximum(q).YIndex, 0);
    }
    // An all-zero field after a real solution keeps that solution's positions.
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(DefaultProblem(), results, names));
    ASSERT_FALSE(SolveNavier(p, results, names));
    EXPECT_EQ(results.maximum(quantity::w).Value, 0.0f);
    EXPECT_EQ(results.maximum(quantity::w).XIndex, 5);
    EXPECT_EQ(results.maximum(quantity::w).YIndex, 6);
}

TEST(SolveNavier, NoSeriesTermIsRefusedAndKeepsTheSolution) {
    // Without a term in one direction a loaded plate would show a solution of zeros.
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(DefaultProblem(), results, names));
    const float before = results.maximum(quantity::w).Value;
    for (const char* input : {"nx", "ny"}) {
        PlateProblem p = DefaultProblem();
        (std::string(input) == "nx" ? p.nx : p.ny) = 0;
        const auto refusal = SolveNavier(p, results, names);
        ASSERT_TRUE(refusal) << input;
        EXPECT_EQ(refusal->Code, RefusalCode::SeriesTermsOutOfRange);
        EXPECT_EQ(refusal->Input, input);
        EXPECT_EQ(refusal->Parameters, (std::vector<std::string>{input, "181"}));
        EXPECT_EQ(results.maximum(quantity::w).Value, before) << input;
    }
    PlateProblem one = DefaultProblem();
    one.nx = one.ny = 1;
    EXPECT_FALSE(SolveNavier(one, results, names));
}

TEST(SolveNavier, SmallerLoadGivesSmallerMaximaEverywhere) {
    PlateResults results;
    QuantityNames names;
    PlateProblem p = DefaultProblem();
    ASSERT_FALSE(SolveNavier(p, results, names));
    const auto before = results.Maxima;
    p.pz = 0.5f;
    ASSERT_FALSE(SolveNavier(p, results, names));
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        EXPECT_LT(results.maximum(q).Value, before[static_cast<std::size_t>(q)].Value);
    }
}

TEST(SolveNavier, CentredPatchPutsTheDeflectionMaximumAtTheCentre) {
    PlateProblem p = DefaultProblem();
    p.u = p.lx / 2;
    p.v = p.ly / 2;
    p.nzx = 11;
    p.nzy = 9;
    const PlateResults r = Solve(p).results;
    for (Quantity q : {quantity::w, quantity::mx, quantity::my}) {
        EXPECT_EQ(r.maximum(q).XIndex, 6);
        EXPECT_EQ(r.maximum(q).YIndex, 5);
    }
}

TEST(SolveNavier, NewCountsReplaceAllOldTables) {
    PlateResults results;
    QuantityNames names;
    PlateProblem p = DefaultProblem();
    ASSERT_FALSE(SolveNavier(p, results, names));
    p.nzx = 5;
    ASSERT_FALSE(SolveNavier(p, results, names));
    EXPECT_EQ(results.nzx, 5);
    EXPECT_EQ(results.field(quantity::w).rows(), 5);
    EXPECT_EQ(results.field(quantity::w).values().size(), 50u);
    EXPECT_EQ(results.dx, 2.5f);
}

struct RefusalCase {
    const char* name;
    void (*change)(PlateProblem&);
    const char* input;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheInputAndKeepThePreviousResults) {
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(DefaultProblem(), results, names));
    const float w = results.maximum(quantity::w).Value;
    PlateProblem p = DefaultProblem();
    GetParam().change(p);
    const auto refusal = SolveNavier(p, results, names);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Input, GetParam().input);
    EXPECT_EQ(results.maximum(quantity::w).Value, w);
    EXPECT_EQ(results.nzx, 10);
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, Refusals,
    ::testing::Values(RefusalCase{"lx0", [](PlateProblem& p) { p.lx = 0; }, "lx"},
                      RefusalCase{"ly0", [](PlateProblem& p) { p.ly = 0; }, "ly"},
                      RefusalCase{"E0", [](PlateProblem& p) { p.E = 0; }, "E"},
                      RefusalCase{"t0", [](PlateProblem& p) { p.t = 0; }, "t"},
                      RefusalCase{"mue1", [](PlateProblem& p) { p.mue = 1; }, "mue"},
                      RefusalCase{"mueMinus1", [](PlateProblem& p) { p.mue = -1; }, "mue"},
                      RefusalCase{"nx182", [](PlateProblem& p) { p.nx = 182; }, "nx"},
                      RefusalCase{"nyNegative", [](PlateProblem& p) { p.ny = -1; }, "ny"},
                      RefusalCase{"nzx1", [](PlateProblem& p) { p.nzx = 1; }, "nzx"},
                      RefusalCase{"nzy0", [](PlateProblem& p) { p.nzy = 0; }, "nzy"},
                      RefusalCase{"tooManyPoints",
                                  [](PlateProblem& p) {
                                      p.nzx = 182;
                                      p.nzy = 181;
                                  },
                                  "nzx"},
                      RefusalCase{"overflow",
                                  [](PlateProblem& p) {
                                      p.pz = 3e38f;
                                      p.E = 1e-30f;
                                  },
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Plates and loads that have no meaning: the series would answer them with plausible numbers.
INSTANTIATE_TEST_SUITE_P(
    Meaningless, Refusals,
    ::testing::Values(
        RefusalCase{"lxNegative", [](PlateProblem& p) { p.lx = -3; }, "lx"},
        RefusalCase{"lxNotANumber", [](PlateProblem& p) { p.lx = std::nanf(""); }, "lx"},
        RefusalCase{"lyNegative", [](PlateProblem& p) { p.ly = -9; }, "ly"},
        RefusalCase{"ENegative", [](PlateProblem& p) { p.E = -21000000; }, "E"},
        RefusalCase{"tNegative", [](PlateProblem& p) { p.t = -0.2f; }, "t"},
        RefusalCase{"mueAboveOne", [](PlateProblem& p) { p.mue = 1.5f; }, "mue"},
        RefusalCase{"mueBelowMinusOne", [](PlateProblem& p) { p.mue = -2; }, "mue"},
        RefusalCase{"cNegative", [](PlateProblem& p) { p.c = -1.5f; }, "c"},
        RefusalCase{"dNegative", [](PlateProblem& p) { p.d = -0.01f; }, "d"},
        RefusalCase{"patchOverLeftEdge",
                    [](PlateProblem& p) {
                        p.u = 0;
                        p.c = 1;
                    },
                    "u"},
        RefusalCase{"patchOverRightEdge",
                    [](PlateProblem& p) {
                        p.u = 9;
                        p.c = 2;
                    },
                    "u"},
        RefusalCase{"patchJustBeyondTolerance",
                    [](PlateProblem& p) {
                        p.u = 9;
                        p.c = 1.0001f;
                    },
                    "u"},
        RefusalCase{"patchLargerThanPlate",
                    [](PlateProblem& p) {
                        p.c = 100;
                        p.d = 100;
                    },
                    "c"},
        RefusalCase{"patchOverFrontEdge", [](PlateProblem& p) { p.v = 1; }, "v"},
        RefusalCase{"patchOverBackEdge", [](PlateProblem& p) { p.v = 8; }, "v"},
        RefusalCase{"patchLongerThanPlate", [](PlateProblem& p) { p.d = 4.6f; }, "d"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCase {
    const char* name;
    void (*change)(PlateProblem&);
    bool loaded;  // whether any load reaches the plate
};

class AcceptedEdges : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedEdges, AreSolved) {
    PlateProblem p = DefaultProblem();
    GetParam().change(p);
    PlateResults results;
    QuantityNames names;
    const auto refusal = SolveNavier(p, results, names);
    ASSERT_FALSE(refusal) << refusal->Input;
    EXPECT_TRUE(results.HasSolution);
    EXPECT_EQ(results.maximum(quantity::w).Value > 0, GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Meaningful, AcceptedEdges,
    ::testing::Values(AcceptedCase{"fullLoad",
                                   [](PlateProblem& p) {
                                       p.u = p.c = 5;
                                       p.v = p.d = 4.5f;
                                   },
                                   true},
                      // Two thirds typed with seven digits: u + c lies above lx by 2e-7.
                      AcceptedCase{"fullLoadTypedWithRounding",
                                   [](PlateProblem& p) {
                                       p.lx = p.ly = 0.6666666f;
                                       p.u = p.c = p.v = p.d = 0.3333334f;
                                   },
                                   true},
                      AcceptedCase{"patchAtTheCorner",
                                   [](PlateProblem& p) {
                                       p.u = p.c = 1;
                                       p.v = 8;
                                       p.d = 1;
                                   },
                                   true},
                      AcceptedCase{"noWidth", [](PlateProblem& p) { p.c = 0; }, false},
                      AcceptedCase{"noDepth", [](PlateProblem& p) { p.d = 0; }, false},
                      // A patch without area carries no load, wherever it stands.
                      AcceptedCase{"noWidthOffThePlate",
                                   [](PlateProblem& p) {
                                       p.c = 0;
                                       p.u = 20;
                                   },
                                   false},
                      AcceptedCase{"upwardLoad", [](PlateProblem& p) { p.pz = -1; }, true},
                      AcceptedCase{"noLoad", [](PlateProblem& p) { p.pz = 0; }, false},
                      AcceptedCase{"negativePoisson", [](PlateProblem& p) { p.mue = -0.5f; },
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveNavier, LargestTableFits) {
    PlateProblem p = DefaultProblem();
    p.nx = 1;
    p.ny = 1;
    p.nzx = 181;
    p.nzy = 181;  // 32761 points
    PlateResults results;
    QuantityNames names;
    EXPECT_FALSE(SolveNavier(p, results, names));
}

// The threads that report progress while a solution that may use every usable CPU runs on a
// thread whose affinity is narrowed to `cpus` of the allowed CPUs.
std::set<std::thread::id> ThreadsOfSolutionOn(int cpus) {
    std::set<std::thread::id> ids;
    std::thread([&] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
        }
        if (::sched_setaffinity(0, sizeof narrowed, &narrowed) != 0) return;
        PlateProblem p = DefaultProblem();
        p.nx = p.ny = 40;
        p.nzx = p.nzy = 120;
        std::mutex mutex;
        SolveOptions options;
        options.threads = 0;
        options.threadWorkThreshold = 0;
        options.progress = [&](double) {
            const std::lock_guard<std::mutex> lock(mutex);
            ids.insert(std::this_thread::get_id());
        };
        PlateResults results;
        QuantityNames names;
        EXPECT_FALSE(SolveNavier(p, results, names, options));
    }).join();
    return ids;
}

TEST(SolveNavier, TakesNoMoreThreadsThanTheCpusItMayRunOn) {
    EXPECT_EQ(ThreadsOfSolutionOn(1).size(), 1u);
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "too few CPUs to tell";
    const std::size_t two = ThreadsOfSolutionOn(2).size();
    EXPECT_GE(two, 1u);
    EXPECT_LE(two, 2u);
}

struct Case {
    const char* name;
    std::int16_t nx, ny, nzx, nzy;
    float pz = 10;  // the default load
    std::vector<FurtherLoad> loads = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* UnitName(VectorUnit unit) {
    switch (unit) {
        case VectorUnit::Best:
            return "best";
        case VectorUnit::Baseline:
            return "baseline";
        case VectorUnit::Avx2:
            return "avx2";
    }
    return "?";
}

class MatchesReference : public ::testing::TestWithParam<Case> {};

// The ways of evaluating and rounding: as the size of the grid chooses, line by line (the sums
// that the floors leave over checked block by block) or flat at every size, and by conversion
// throughout, line by line and flat.
struct RoundingPath {
    const char* name;
    bool conversion;
    int lineByLinePoints;
};
const RoundingPath kRoundingPaths[] = {
    {"chosen by size", false, SolveOptions{}.lineByLinePoints},
    {"line by line", false, 0},
    {"flat", false, kMaxOutputPoints + 1},
    {"conversion, line by line", true, 0},
    {"conversion, flat", true, kMaxOutputPoints + 1},
};

// Every kernel the machine can run, on one thread and on several (lines cut into spans), on every
// way of rounding.
TEST_P(MatchesReference, BitForBitOnEveryKernelAndThreadCount) {
    PlateProblem p = DefaultProblem();
    p.nx = GetParam().nx;
    p.ny = GetParam().ny;
    p.nzx = GetParam().nzx;
    p.nzy = GetParam().nzy;
    p.pz = GetParam().pz;
    p.FurtherLoads = GetParam().loads;
    PlateResults expected;
    reference::Solve(p, expected);
    for (VectorUnit unit : AvailableVectorUnits()) {
        for (int threads : {1, 3, 7}) {
            for (const RoundingPath& path : kRoundingPaths) {
                SCOPED_TRACE(::testing::Message()
                             << UnitName(unit) << ", " << threads << " threads, " << path.name);
                SolveOptions options;
                options.threads = threads;
                options.threadWorkThreshold = 0;
                options.vectorUnit = unit;
                options.roundByConversion = path.conversion;
                options.lineByLinePoints = path.lineByLinePoints;
                PlateResults r;
                QuantityNames names;
                ASSERT_FALSE(SolveNavier(p, r, names, options));
                EXPECT_EQ(r.D, expected.D);
                EXPECT_TRUE(SameBits(r.LoadCoefficients, expected.LoadCoefficients));
                EXPECT_TRUE(SameBits(r.DeflectionCoefficients, expected.DeflectionCoefficients));
                for (Quantity q = quantity::first; q <= quantity::last; ++q) {
                    SCOPED_TRACE(q);
                    EXPECT_TRUE(SameBits(r.field(q), expected.field(q)));
                    EXPECT_EQ(r.maximum(q).Value, expected.maximum(q).Value);
                    EXPECT_EQ(r.maximum(q).XIndex, expected.maximum(q).XIndex);
                    EXPECT_EQ(r.maximum(q).YIndex, expected.maximum(q).YIndex);
                }
            }
        }
    }
}

// Grids with whole and partly filled blocks of 8 points and half blocks (lines of 2, 9, 10, 11
// and 19 points), flat blocks across the ends of one line or of several, lines cut into spans,
// loads whose sums fall into float's subnormal range, on a grid that the chosen path runs flat
// and on one it evaluates line by line, and one term each way, whose cosines at both edges round
// to ±1 as floats, so that corners tie and the first of them must be the maximum.
INSTANTIATE_TEST_SUITE_P(
    Grids, MatchesReference,
    ::testing::Values(Case{"defaults", 20, 20, 10, 10}, Case{"odd", 7, 13, 9, 11},
                      Case{"unequal", 31, 5, 12, 7}, Case{"corners", 20, 20, 2, 2},
                      Case{"largestSeries", 181, 181, 3, 5}, Case{"manyPoints", 4, 3, 181, 23},
                      Case{"severalSpans", 40, 30, 7, 61}, Case{"wholeBlocks", 25, 25, 5, 16},
                      Case{"subnormalSums", 60, 60, 6, 9, 1e-33f},
                      Case{"subnormalSumsOfALargerGrid", 30, 30, 33, 32, 1e-33f},
                      Case{"tiedCorners", 1, 1, 5, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Further loads away from every axis of symmetry of the plate (10 by 9), so that the series of
// no load stays the same with u and v, or along and across a line, exchanged.
const std::vector<FurtherLoad> kOffCentrePoint = {testing::PointLoad(12, 2.5f, 6.5f)};
const std::vector<FurtherLoad> kEveryKind = {
    testing::PatchLoad(2, 1, 0.5f, 7, 2), testing::PointLoad(-4, 8, 1.5f),
    testing::LineLoad(LineDirection::X, 1.5f, 3, 2, 6.5f),
    testing::LineLoad(LineDirection::Y, 3, 5.5f, 1.5f, 2.5f)};

INSTANTIATE_TEST_SUITE_P(FurtherLoads, MatchesReference,
                         ::testing::Values(Case{"offCentrePoint", 20, 20, 10, 10, 0,
                                                kOffCentrePoint},
                                           Case{"everyKind", 17, 23, 11, 9, 10, kEveryKind}),
                         [](const auto& info) { return std::string(info.param.name); });

// A load whose partial sums pass float's largest at one point on the way back to below it: the
// literal loop keeps the overflow there, so the solution has no finite value and is refused on
// every kernel, thread count and way of rounding (rounding the fast way beyond the range would
// come back with a finite one).
TEST(MatchesReference, SumsPassingFloatsLargestOnTheWayAreRefused) {
    PlateProblem p = DefaultProblem();
    p.pz = 2.8e38f;
    PlateResults expected;
    reference::Solve(p, expected);
    const auto& pT = expected.field(quantity::pT).values();
    ASSERT_EQ(std::count_if(pT.begin(), pT.end(), [](float v) { return !std::isfinite(v); }), 1);
    for (VectorUnit unit : AvailableVectorUnits()) {
        for (int threads : {1, 3}) {
            for (const RoundingPath& path : kRoundingPaths) {
                SCOPED_TRACE(::testing::Message()
                             << UnitName(unit) << ", " << threads << " threads, " << path.name);
                SolveOptions options;
                options.threads = threads;
                options.threadWorkThreshold = 0;
                options.vectorUnit = unit;
                options.roundByConversion = path.conversion;
                options.lineByLinePoints = path.lineByLinePoints;
                PlateResults r;
                QuantityNames names;
                const auto refusal = SolveNavier(p, r, names, options);
                ASSERT_TRUE(refusal);
                EXPECT_EQ(refusal->Code, RefusalCode::NoFiniteSolution);
            }
        }
    }
}

// Solutions one after another on one thread, each plate differing from the one before in one of
// what its sines and cosines of x and y are made from (and the last back at the first): each must
// still match the literal evaluation, so none may reuse tables of another plate.
TEST(MatchesReference, SolutionsInARowOnOneThreadEachHaveTheirOwnTables) {
    struct Change {
        const char* name;
        void (*apply)(PlateProblem&);
    };
    const Change changes[] = {
        {"defaults", [](PlateProblem&) {}},
        {"nx", [](PlateProblem& p) { p.nx = 17; }},
        {"ny", [](PlateProblem& p) { p.ny = 23; }},
        {"nzx", [](PlateProblem& p) { p.nzx = 12; }},
        {"nzy", [](PlateProblem& p) { p.nzy = 7; }},
        {"lx", [](PlateProblem& p) { p.lx = 11; }},
        {"ly", [](PlateProblem& p) { p.ly = 9.5f; }},
        {"lx and nzx, the same spacing",
         [](PlateProblem& p) {
             p.lx = 22;
             p.nzx = 23;
         }},
        {"back to the defaults", [](PlateProblem& p) { p = DefaultProblem(); }},
    };
    PlateProblem p = DefaultProblem();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(p);
        PlateResults expected;
        reference::Solve(p, expected);
        PlateResults r;
        QuantityNames names;
        ASSERT_FALSE(SolveNavier(p, r, names));
        for (Quantity q = quantity::first; q <= quantity::last; ++q) {
            SCOPED_TRACE(q);
            EXPECT_TRUE(SameBits(r.field(q), expected.field(q)));
        }
    }
}

// The larger grid with subnormal sums is one that the chosen path evaluates line by line.
TEST(MatchesReference, TheLargerSubnormalCaseIsEvaluatedLineByLine) {
    EXPECT_GE(33 * 32, SolveOptions{}.lineByLinePoints);
    EXPECT_LT(6 * 9, SolveOptions{}.lineByLinePoints);
}

}  // namespace
}  // namespace tavik
