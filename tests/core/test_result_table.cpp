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
