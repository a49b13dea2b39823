// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells the maxima highlight marks, and the pause's elapsed-time rule.
#include <gtest/gtest.h>

#include "core/maxima_highlight.h"
#include "core/navier.h"
#include "defaults.h"

namespace tavik {
namespace {

using tavik::testing::DefaultProblem;

TEST(MaximaHighlight, DefaultsMarkTheKnownPairs) {
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(DefaultProblem(), results, names));
    const auto steps = PlanMaximaHighlight(results);
    // Stops the test here on any other count, because the loop below uses k to index both steps
    // and the six entries of expected.
    ASSERT_EQ(steps.size(), 6u);
    struct Expected {
        int column, first, last;
        Colour background;
    };
    const Colour green{0, 255, 0}, red{255, 0, 0}, blue{0, 0, 255};
    // One entry each for w, mx, my, mxy, qx and qy, in that order. With 10 output points along y,
    // a maximum at point (i, j) has its first row at (i - 1) * 10 + j + 1, and the mark takes in
    // the row after it: w at (5, 6) gives 47 and 48, mxy at (1, 10) gives 11 and 12.
    const Expected expected[] = {{2, 47, 48, green}, {3, 47, 48, red},  {4, 47, 48, red},
                                 {5, 11, 12, red},   {6, 37, 38, blue}, {7, 46, 47, blue}};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(steps[k].marks);
        EXPECT_EQ(steps[k].column, expected[k].column);
        EXPECT_EQ(steps[k].firstRow, expected[k].first);
        EXPECT_EQ(steps[k].lastRow, expected[k].last);
        EXPECT_EQ(steps[k].background, expected[k].background);
        EXPECT_EQ(steps[k].text, (Colour{255, 255, 255}));
    }
}

TEST(MaximaHighlight, LastRowMarksOneCellAndZeroFieldsNothing) {
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(DefaultProblem(), results, names));
    // Point (10, 10) is the last of the 100, so its row is 9 * 10 + 10 + 1 = 101 and no row
    // follows to be marked with it.
    results.Maxima[quantity::w] = {1.0f, 10, 10};
    // The position is a valid one, so it is the value of nought alone that leaves mx unmarked.
    results.Maxima[quantity::mx] = {0.0f, 5, 6};
    const auto steps = PlanMaximaHighlight(results);
    EXPECT_EQ(steps[0].firstRow, 101);
    EXPECT_EQ(steps[0].lastRow, 101);
    EXPECT_FALSE(steps[1].marks);
    // Before any solution nothing has a row.
    for (const auto& step : PlanMaximaHighlight(PlateResults{})) EXPECT_FALSE(step.marks);
}

TEST(WaitSeconds, ElapsedTimeCountsAcrossMidnight) {
    EXPECT_DOUBLE_EQ(ElapsedSeconds(100.0f, 101.5f), 1.5);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(86399.5f, 0.25f), 0.75);
    // Only 0.75 s have passed over midnight here; at 0.625 it is 86400 - 86399.5 + 0.625 = 1.125
    // s, which exceeds the wait of 1.
    EXPECT_FALSE(WaitIsOver(86399.5f, 0.25f, 1));
    EXPECT_TRUE(WaitIsOver(86399.5f, 0.625f, 1));
    EXPECT_FALSE(WaitIsOver(10.0f, 11.0f, 1));  // more than the given seconds
    // No time has passed, but 0 is already more than -1, so a negative wait ends at once.
    EXPECT_TRUE(WaitIsOver(10.0f, 10.0f, -1));
}

}  // namespace
}  // namespace tavik
