// SPDX-License-Identifier: GPL-3.0-or-later
// The results table: headers, units, row numbering and cell texts.
#include <gtest/gtest.h>

#include "core/navier.h"
#include "core/result_table.h"
#include "defaults.h"

namespace tavik {
namespace {

using Fixture = tavik::testing::SolvedDefaults;

std::vector<std::string> Row(const ResultTable& t, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < t.columns(); ++c) cells.push_back(t.cell(row, c));
    return cells;
}

TEST(ResultTable, DefaultsOnAGermanSystem) {
    Fixture f;
    const ResultTable t = ResultTable::Build(f.problem, f.results, ",");
    EXPECT_EQ(t.rows(), 102);
    using V = std::vector<std::string>;
    EXPECT_EQ(Row(t, 0), (V{"", "", "w", "mx", "my", "mxy", "qx", "qy"}));
    EXPECT_EQ(Row(t, 1), (V{"x", "y", "mm", "kNm/m", "kNm/m", "kNm/m", "kN/m", "kN/m"}));
    EXPECT_EQ(t.cell(2, 0), "0,00 ");
    EXPECT_EQ(t.cell(2, 1), "0,00 ");
    for (int c : {2, 3, 4, 6, 7}) EXPECT_EQ(t.cell(2, c), "0,000 ") << c;
    EXPECT_NE(t.cell(2, 5), "0,000 ");
    for (int row = 3; row <= 11; ++row) EXPECT_EQ(t.cell(row, 0), "") << row;
    EXPECT_EQ(t.cell(12, 0), "1,11 ");
    EXPECT_EQ(t.cell(101, 1), "9,00 ");
    // w in millimetres at the maximum (5, 6)
    EXPECT_EQ(t.cell(TableRowOf(5, 6, 10), 2), "0,454 ");
    const ResultTable english = ResultTable::Build(f.problem, f.results, ".");
    EXPECT_EQ(english.cell(12, 0), "1.11 ");
}

// Results of a 2 x 3 grid whose seven fields all differ, at every point, from each other: the
// value q + i/10 + j/100 tells the quantity and the point, so a swapped or refilled column shows.
PlateResults DistinctResults() {
    PlateProblem counts;
    counts.nzx = 2;
    counts.nzy = 3;
    PlateResults results;
    AllocateResults(counts, results);
    results.dx = 1.5f;
    results.dy = 0.25f;
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 3; ++j) {
                results.Fields[static_cast<std::size_t>(q)](i, j) =
                    static_cast<float>(q + i * 0.1 + j * 0.01);
            }
        }
    }
    results.HasSolution = true;
    results.SolvedInput = tavik::testing::DefaultProblem();  // metres: w in millimetres
    return results;
}

TEST(ResultTable, EveryColumnShowsItsOwnQuantityAtEveryPoint) {
    const PlateProblem problem = tavik::testing::DefaultProblem();  // metres: w in millimetres
    const ResultTable t = ResultTable::Build(problem, DistinctResults(), ",");
    ASSERT_EQ(t.rows(), 2 + 6);
    using V = std::vector<std::string>;
    const V expected[] = {
        {"0,00 ", "0,00 ", "2110,000 ", "3,110 ", "4,110 ", "5,110 ", "6,110 ", "7,110 "},
        {"", "0,25 ", "2120,000 ", "3,120 ", "4,120 ", "5,120 ", "6,120 ", "7,120 "},
        {"", "0,50 ", "2130,000 ", "3,130 ", "4,130 ", "5,130 ", "6,130 ", "7,130 "},
        {"1,50 ", "0,00 ", "2210,000 ", "3,210 ", "4,210 ", "5,210 ", "6,210 ", "7,210 "},
        {"", "0,25 ", "2220,000 ", "3,220 ", "4,220 ", "5,220 ", "6,220 ", "7,220 "},
        {"", "0,50 ", "2230,000 ", "3,230 ", "4,230 ", "5,230 ", "6,230 ", "7,230 "},
    };
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Row(t, 2 + k), expected[k]) << "row " << 2 + k;
}

TEST(ResultTable, OtherUnitsAreShownUnscaled) {
    Fixture f([](PlateProblem& p) {
        p.LengthUnit = "cm";
        p.ForceUnit = "N";
    });
    const ResultTable t = ResultTable::Build(f.problem, f.results, ",");
    using V = std::vector<std::string>;
    EXPECT_EQ(Row(t, 1), (V{"x", "y", "cm", "Ncm/cm", "Ncm/cm", "Ncm/cm", "N/cm", "N/cm"}));
    EXPECT_EQ(t.cell(TableRowOf(5, 6, 10), 2), "0,000 ");
    f.results.SolvedInput.LengthUnit = "M";  // solved in "M": not metres
    EXPECT_EQ(ResultTable::Build(f.problem, f.results, ",").cell(1, 2), "M");
}

TEST(ResultTable, RowNumberingFollowsTheGrid) {
    Fixture f([](PlateProblem& p) {
        p.nzx = 12;
        p.nzy = 7;
    });
    EXPECT_EQ(ResultTable::Build(f.problem, f.results, ",").rows(), 86);
    EXPECT_EQ(TableRowOf(3, 5, 7), 20);
    EXPECT_EQ(TableRowOf(1, 1, 7), 2);
    EXPECT_EQ(TableRowOf(12, 7, 7), 85);
}

TEST(ResultTable, UsesTheCountsOfTheResultsNotThePresentInputs) {
    Fixture f;
    f.problem.nzx = 30;  // typed after the solution
    EXPECT_EQ(ResultTable::Build(f.problem, f.results, ",").rows(), 102);
    const ResultTable empty = ResultTable::Build(f.problem, PlateResults{}, ",");
    EXPECT_EQ(empty.rows(), 2);
    EXPECT_FALSE(empty.hasDataRows());
}

TEST(ResultColumnWidths, TenAndTwelvePercentRoundedHalfToEven) {
    const auto widths = ResultColumnWidths(7815);
    EXPECT_EQ(widths[0], 782);  // 781.5
    EXPECT_EQ(widths[1], 782);
    EXPECT_EQ(widths[2], 938);                    // 937.8
    EXPECT_EQ(ResultColumnWidths(7825)[0], 782);  // 782.5
}

}  // namespace
}  // namespace tavik
