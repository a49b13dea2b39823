// SPDX-License-Identifier: GPL-3.0-or-later
// Captions of the quantities with their maxima and units.
#include <gtest/gtest.h>

#include "core/caption.h"
#include "core/navier.h"

namespace tavik {
namespace {

class CaptionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlotSettings plot;
        ApplyDefaults(problem, plot, ".");
        ASSERT_FALSE(SolveNavier(problem, results, names));
    }
    std::string caption(Quantity q, const char* sep = ",") {
        return QuantityCaption(q, names, results, problem, sep);
    }
    PlateProblem problem;
    PlateResults results;
    QuantityNames names;
};

TEST_F(CaptionTest, DefaultsOnAGermanSystem) {
    EXPECT_EQ(caption(1), "Belastung pT max  = 1,20 kN/m²");
    EXPECT_EQ(caption(2), "Biegelinie w max  = 0,45 mm");
    EXPECT_EQ(caption(3), "Biegemomente Mx max  = 1,07 kNm/m");
    EXPECT_EQ(caption(4), "Biegemomente My max  = 1,21 kNm/m");
    EXPECT_EQ(caption(5), "Torsionsmomente Mxy max  = 0,60 kNm/m");
    EXPECT_EQ(caption(6), "Querkräfte qx max  = 0,59 kN/m");
    EXPECT_EQ(caption(7), "Querkräfte qy max  = 0,67 kN/m");
    EXPECT_EQ(caption(3, "."), "Biegemomente Mx max  = 1.07 kNm/m");
}

TEST_F(CaptionTest, QuantityZeroIsNameless) { EXPECT_EQ(caption(0), " max  "); }

TEST_F(CaptionTest, OtherLengthUnitShowsWUnscaled) {
    results.SolvedInput.LengthUnit = "cm";  // the same numbers, solved in cm
    EXPECT_EQ(caption(2), "Biegelinie w max  = 0,00 cm");
    results.SolvedInput.LengthUnit = "M";
    EXPECT_EQ(caption(2), "Biegelinie w max  = 0,00 M");
    EXPECT_EQ(caption(6), "Querkräfte qx max  = 0,59 kN/M");
}

TEST_F(CaptionTest, LargeMaximaShowAllDigits) {
    results.Maxima[quantity::mx].Value = 12345.678f;
    EXPECT_EQ(caption(3), "Biegemomente Mx max  = 12345,68 kNm/m");
}

TEST(Caption, BeforeTheFirstSolutionNamesAreEmptyAndValuesZero) {
    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, ".");
    const PlateResults results;
    const QuantityNames names;
    EXPECT_EQ(QuantityCaption(2, names, results, problem, ","), " max  = 0,00 mm");
    EXPECT_EQ(QuantityCaption(7, names, results, problem, ","), " max  = 0,00 kN/m");
}

TEST(GraphicsTitle, ByQuantity) {
    EXPECT_EQ(GraphicsTitle(1), "Grafik Belastung pT");
    EXPECT_EQ(GraphicsTitle(2), "Grafik Biegefläche w");
    EXPECT_EQ(GraphicsTitle(5), "Grafik Drillmomentenfläche mxy");
    EXPECT_EQ(GraphicsTitle(7), "Grafik Querkraftfläche qy");
    EXPECT_EQ(GraphicsTitle(0), "");
}

}  // namespace
}  // namespace tavik
