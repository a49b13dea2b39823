// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern form, the sign-blank form and the printed form.
#include <gtest/gtest.h>

#include "platform/number_forms.h"

namespace tavik {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* separator;
    const char* expected;
};

class PatternForm : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternForm, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatPattern(c.value, c.pattern, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternForm,
                         ::testing::Values(PatternCase{0, "0.00 ", ",", "0,00 "},
                                           PatternCase{10.0f / 9.0f, "0.00 ", ",", "1,11 "},
                                           PatternCase{2.2222223, "0.00 ", ".", "2.22 "},
                                           PatternCase{-0.59701, "0.000 ", ",", "-0,597 "},
                                           PatternCase{-0.0001, "0.000 ", ",",
                                                       "0,000 "},  // rounds to zero: no sign
                                           PatternCase{0.45416, "##0.00 mm", ",", "0,45 mm"},
                                           PatternCase{12345.678, "##0.00 ", ",", "12345,68 "},
                                           PatternCase{0.004, "##0.00 ", ",", "0,00 "},
                                           PatternCase{1.2345, "#0.0000 mm", ",", "1,2345 mm"},
                                           PatternCase{0.0012345, "#0.0000 ", ",", "0,0012 "},
                                           PatternCase{21000000, "scientific", ",", "2,10E+07"},
                                           PatternCase{-0.000123, "scientific", ".", "-1.23E-04"},
                                           PatternCase{0.2f, "#0.000 m", ",", "0,200 m"},
                                           PatternCase{0.16667f, "#0.000", ",", "0,167"},
                                           PatternCase{1, "#0.000 kN/m²", ",", "1,000 kN/m²"},
                                           PatternCase{-2.5, "#0.00", ".", "-2.50"}));

struct SignBlankCase {
    float value;
    const char* expected;
};

class SignBlankForm : public ::testing::TestWithParam<SignBlankCase> {};

TEST_P(SignBlankForm, Formats) { EXPECT_EQ(SignBlank(GetParam().value), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Reals, SignBlankForm,
    ::testing::Values(SignBlankCase{21000000.0f, " 2.1E+07"}, SignBlankCase{0.2f, " .2"},
                      SignBlankCase{0.16667f, " .16667"}, SignBlankCase{1, " 1"},
                      SignBlankCase{10, " 10"}, SignBlankCase{1.25f, " 1.25"},
                      SignBlankCase{5.25f, " 5.25"}, SignBlankCase{0.4f, " .4"},
                      SignBlankCase{-3, "-3"}, SignBlankCase{0, " 0"},
                      SignBlankCase{9999999, " 9999999"}, SignBlankCase{10000000, " 1E+07"},
                      SignBlankCase{-0.05f, "-.05"}, SignBlankCase{1.0f / 3.0f, " .3333333"}));

TEST(SignBlankForm, CountsShowTheirDigits) {
    EXPECT_EQ(SignBlank(std::int16_t{20}), " 20");
    EXPECT_EQ(SignBlank(std::int16_t{-4}), "-4");
    EXPECT_EQ(SignBlank(std::int16_t{3}), " 3");
}

TEST(PrintedForm, HasBlanksOnBothSidesAndTheLocaleSeparator) {
    EXPECT_EQ(PrintedForm(10.0f, ","), " 10 ");
    EXPECT_EQ(PrintedForm(1.25f, ","), " 1,25 ");
    EXPECT_EQ(PrintedForm(-4.5f, "."), "-4.5 ");
    EXPECT_EQ(PrintedForm(0.5f, ","), " 0,5 ");
    EXPECT_EQ(PrintedForm(std::int16_t{20}), " 20 ");
    EXPECT_EQ(PrintedForm(std::int16_t{-2}), "-2 ");
}

TEST(ShortestFloat, ReadsBackToTheSameFloat) {
    EXPECT_EQ(ShortestFloat(0.16667f), "0.16667");
    EXPECT_EQ(ShortestFloat(0.2f), "0.2");
    EXPECT_EQ(std::stof(ShortestFloat(10.0f / 9.0f)), 10.0f / 9.0f);
}

}  // namespace
}  // namespace tavik
