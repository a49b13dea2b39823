// SPDX-License-Identifier: GPL-3.0-or-later
// The six maxima labels of the main window.
#include <gtest/gtest.h>

#include "core/maxima_labels.h"
#include "core/navier.h"
#include "defaults.h"

namespace tavik {
namespace {

using Fixture = tavik::testing::SolvedDefaults;

TEST(MaximumLabel, DefaultsWithADecimalComma) {
    Fixture f;
    // The solved deflection is about 4.542e-4 in the plate's length unit and is shown times 1000
    // in mm; moments and shear forces are shown unscaled.
    EXPECT_EQ(MaximumLabel(quantity::w, f.results, f.problem, ","), "max w = 0,4542 mm");
    EXPECT_EQ(MaximumLabel(quantity::mx, f.results, f.problem, ","), "max mx = 1,0714 kNm/m");
    EXPECT_EQ(MaximumLabel(quantity::mxy, f.results, f.problem, "."), "max mxy = 0.5970 kNm/m");
    EXPECT_EQ(MaximumLabel(quantity::qy, f.results, f.problem, ","), "max qy = 0,6744 kN/m");
}

TEST(MaximumLabel, DeflectionFollowsTheLengthUnit) {
    Fixture f;
    f.results.Maxima[quantity::w].Value = 0.0012345f;
    EXPECT_EQ(MaximumLabel(quantity::w, f.results, f.problem, ","), "max w = 1,2345 mm");
    // Only the solved input changes while f.problem keeps its unit, so the label must take the
    // unit from the results. The factor of 1000 is dropped too: 0.0012345 is shown to four
    // decimals as 0,0012.
    f.results.SolvedInput.LengthUnit = "cm";  // the same numbers, solved in cm
    EXPECT_EQ(MaximumLabel(quantity::w, f.results, f.problem, ","), "max w = 0,0012 cm");
    // The unit is compared with its case: a capital M is not taken for metres and gets no
    // conversion to mm.
    f.results.SolvedInput.LengthUnit = "M";
    EXPECT_EQ(MaximumLabel(quantity::w, f.results, f.problem, ","), "max w = 0,0012 M");
}

TEST(MaximumLabel, EmptyUnitsLeaveTheSlash) {
    Fixture f([](PlateProblem& p) {
        p.LengthUnit = "";
        p.ForceUnit = "";
    });
    // The moment's unit is put together as force, length, slash, length, so without the units just
    // the slash is left.
    EXPECT_EQ(MaximumLabel(quantity::mx, f.results, f.problem, ","), "max mx = 1,0714 /");
    // pT is not among the labelled quantities, which run from w to qy, and gets an empty text.
    EXPECT_EQ(MaximumLabel(quantity::pT, f.results, f.problem, ","), "");
}

TEST(InitialMaximumLabel, AllTenCharactersLong) {
    for (Quantity q = quantity::w; q <= quantity::qy; ++q) {
        EXPECT_EQ(InitialMaximumLabel(q).size(), 10u) << q;
    }
    // Spaces after the equals sign make up for shorter names: three for w, one for mxy.
    EXPECT_EQ(InitialMaximumLabel(quantity::w), "max w =   ");
    EXPECT_EQ(InitialMaximumLabel(quantity::mxy), "max mxy = ");
}

}  // namespace
}  // namespace tavik
