// SPDX-License-Identifier: GPL-3.0-or-later
// Isoline values, their labels, and the colour maps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "views/contour/colour_maps.h"
#include "views/contour/contour_levels.h"

namespace tavik {
namespace {

struct LevelCase {
    const char* name;
    double low, high, step;
    double expectStep;
    std::vector<double> expectValues;
    bool refused = false;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, AreTheMultiplesOfTheStepInsideTheRange) {
    const LevelCase& c = GetParam();
    const ContourLevels levels = MakeLevels(c.low, c.high, c.step);
    EXPECT_DOUBLE_EQ(levels.step, c.expectStep);
    ASSERT_EQ(levels.values.size(), c.expectValues.size());
    for (std::size_t k = 0; k < c.expectValues.size(); ++k) {
        EXPECT_NEAR(levels.values[k], c.expectValues[k], 1e-12) << k;
    }
    EXPECT_EQ(levels.stepRefused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Levels,
    ::testing::Values(
        LevelCase{"roundStep", 0, 4.06, 0, 0.5, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}},
        LevelCase{"throughZero", -3.2, 7.9, 0, 2, {-2, 0, 2, 4, 6}},
        LevelCase{"typedStep", -1, 1.2, 0.4, 0.4, {-0.8, -0.4, 0, 0.4, 0.8}},
        LevelCase{"tooFineATypedStep", 0, 4.06, 0.001, 0.5, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, true},
        LevelCase{"notAtTheEdgesNoise", -1e-9, 1.0, 0.25, 0.25, {0.25, 0.5, 0.75}},
        LevelCase{"smallValues",
                  0,
                  0.00037,
                  0,
                  0.00005,
                  {0.00005, 0.0001, 0.00015, 0.0002, 0.00025, 0.0003, 0.00035}},
        LevelCase{"flat", 2, 2, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Levels, LabelsShowTheStepsDecimalsWithTheUsersSeparator) {
    const ContourLevels quarter = MakeLevels(0, 1.1, 0.25);
    EXPECT_EQ(quarter.decimals, 2);
    EXPECT_EQ(LevelLabel(quarter.values[1], quarter.decimals, ","), "0,50");
    EXPECT_EQ(LevelLabel(-0.75, quarter.decimals, "."), "-0.75");
    EXPECT_EQ(LevelLabel(0, quarter.decimals, ","), "0");
    const ContourLevels tens = MakeLevels(-35, 118, 0);
    EXPECT_EQ(tens.decimals, 0);
    EXPECT_EQ(LevelLabel(tens.values.front(), tens.decimals, ","), "-20");
    EXPECT_EQ(MakeLevels(0, 4.06, 0).decimals, 1);
    EXPECT_EQ(MakeLevels(0, 0.00037, 0).decimals, 5);
}

TEST(ColourScale, DivergesWhereTheFieldChangesSignAndIsLightAtZero) {
    EXPECT_EQ(MakeColourScale(-2, 3, false).kind, ColourMapKind::Diverging);
    EXPECT_EQ(MakeColourScale(-1e-6, 3, false).kind, ColourMapKind::Sequential);
    EXPECT_EQ(MakeColourScale(-3, 0, false).kind, ColourMapKind::Sequential);
    EXPECT_EQ(MakeColourScale(-2, 3, true).kind, ColourMapKind::Grey);

    const ColourScale diverging = MakeColourScale(-2, 4, false);
    EXPECT_EQ(diverging.of(0), (Colour{245, 245, 245}));
    EXPECT_EQ(diverging.of(4), (Colour{180, 30, 40}));
    EXPECT_EQ(diverging.of(-4), (Colour{40, 80, 170}));
    // One-signed fields are coloured by magnitude: the top face's negative moments as dark as the
    // bottom face's positive ones.
    const ColourScale top = MakeColourScale(-3, 0, false);
    const ColourScale bottom = MakeColourScale(0, 3, false);
    EXPECT_EQ(top.of(-3), bottom.of(3));
    EXPECT_EQ(bottom.of(0), (Colour{250, 232, 60}));
    EXPECT_EQ(bottom.of(3), (Colour{70, 10, 85}));
}

TEST(ColourMaps, RunMonotonicallyInLightnessAwayFromZero) {
    for (const ColourMapKind kind :
         {ColourMapKind::Diverging, ColourMapKind::Sequential, ColourMapKind::Grey}) {
        for (const double sign : {1.0, -1.0}) {
            if (sign < 0 && kind != ColourMapKind::Diverging) continue;
            double previous = 101;
            for (int k = 0; k <= 100; ++k) {
                const double L = Lightness(MapColour(kind, sign * k / 100.0));
                EXPECT_LT(L, previous + 0.5) << static_cast<int>(kind) << " at " << sign * k;
                previous = L;
            }
            // Dark enough at the end for the steps to be told apart.
            EXPECT_LT(previous, 50) << static_cast<int>(kind);
        }
    }
    for (int k = 0; k <= 10; ++k) {
        const Colour grey = MapColour(ColourMapKind::Grey, k / 10.0);
        EXPECT_EQ(grey.red, grey.green);
        EXPECT_EQ(grey.green, grey.blue);
    }
}

TEST(ColourScale, BandsAreColouredByTheirMiddle) {
    const ContourLevels levels = MakeLevels(0, 4.06, 0);
    EXPECT_EQ(BandOf(levels, 0.2), 0);
    EXPECT_EQ(BandOf(levels, 0.5), 1);
    EXPECT_EQ(BandOf(levels, 4.05), 8);
    EXPECT_DOUBLE_EQ(BandValue(levels, 0), 0.25);
    EXPECT_DOUBLE_EQ(BandValue(levels, 3), 1.75);
    EXPECT_DOUBLE_EQ(BandValue(levels, 8), 4.25);
}

}  // namespace
}  // namespace tavik
