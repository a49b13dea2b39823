// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader of the results shows the inputs they were solved from, not the inputs typed (or
// reset to the defaults) since; before any solution, the inputs as they are now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/caption.h"
#include "core/maxima_labels.h"
#include "core/result_table.h"
#include "defaults.h"

namespace tavik {
namespace {

using Fixture = tavik::testing::SolvedDefaults;

TEST(InputsOfResults, TheSolvedInputsOnceThereIsASolutionElseThePresentOnes) {
    Fixture f;
    PlateProblem present = f.problem;
    present.lx = 3;
    EXPECT_EQ(&InputsOfResults(f.results, present), &f.results.SolvedInput);
    EXPECT_EQ(InputsOfResults(f.results, present).lx, 10.0f);
    const PlateResults none;
    EXPECT_EQ(&InputsOfResults(none, present), &present);
}

TEST(InputsOfResults, CaptionsLabelsAndTableKeepTheUnitsOfTheSolution) {
    struct Case {
        const char* name;
        const char* solvedLength;  // nullptr: never solved
        const char* solvedForce;
        const char* presentLength;
        const char* presentForce;
        std::string caption;  // of w
        std::string label;    // of w
        std::vector<std::string> unitRow;
        std::string labelMx;
    };
    const std::vector<Case> cases = {
        {"solved in m and kN, now cm and N",
         "m",
         "kN",
         "cm",
         "N",
         "Biegelinie w max  = 0,45 mm",
         "max w = 0,4542 mm",
         {"x", "y", "mm", "kNm/m", "kNm/m", "kNm/m", "kN/m", "kN/m"},
         "max mx = 1,0714 kNm/m"},
        {"solved in cm and N, now m and kN (the defaults after Zurück)",
         "cm",
         "N",
         "m",
         "kN",
         "Biegelinie w max  = 0,00 cm",
         "max w = 0,0005 cm",
         {"x", "y", "cm", "Ncm/cm", "Ncm/cm", "Ncm/cm", "N/cm", "N/cm"},
         "max mx = 1,0714 Ncm/cm"},
        {"never solved, now cm and N",
         nullptr,
         nullptr,
         "cm",
         "N",
         " max  = 0,00 cm",
         "max w = 0,0000 cm",
         {"x", "y", "cm", "Ncm/cm", "Ncm/cm", "Ncm/cm", "N/cm", "N/cm"},
         "max mx = 0,0000 Ncm/cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.solvedLength) {
            f.problem.LengthUnit = c.solvedLength;
            f.problem.ForceUnit = c.solvedForce;
            ASSERT_FALSE(SolveNavier(f.problem, f.results, f.names));
        } else {
            f.results = PlateResults{};
            f.names = QuantityNames{};
        }
        f.problem.LengthUnit = c.presentLength;
        f.problem.ForceUnit = c.presentForce;

        EXPECT_EQ(QuantityCaption(quantity::w, f.names, f.results, f.problem, ","), c.caption);
        EXPECT_EQ(MaximumLabel(quantity::w, f.results, f.problem, ","), c.label);
        EXPECT_EQ(MaximumLabel(quantity::mx, f.results, f.problem, ","), c.labelMx);
        const ResultTable table = ResultTable::Build(f.problem, f.results, ",");
        std::vector<std::string> unitRow;
        for (int column = 0; column < table.columns(); ++column) {
            unitRow.push_back(table.cell(1, column));
        }
        EXPECT_EQ(unitRow, c.unitRow);
    }
}

TEST(InputsOfResults, TheTableScalesWByTheLengthUnitOfTheSolution) {
    // w at its maximum (5, 6) is 0,000454 in the unit of the solution.
    Fixture metres;
    metres.problem.LengthUnit = "cm";
    EXPECT_EQ(ResultTable::Build(metres.problem, metres.results, ",").cell(TableRowOf(5, 6, 10), 2),
              "0,454 ");
    Fixture centimetres([](PlateProblem& p) { p.LengthUnit = "cm"; });
    centimetres.problem.LengthUnit = "m";
    EXPECT_EQ(ResultTable::Build(centimetres.problem, centimetres.results, ",")
                  .cell(TableRowOf(5, 6, 10), 2),
              "0,000 ");
}

}  // namespace
}  // namespace tavik
