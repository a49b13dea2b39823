// SPDX-License-Identifier: GPL-3.0-or-later
// The real-number rule, the count rule, the at-least-two check and the whole-number form.
#include <gtest/gtest.h>

#include <string>

#include "core/input_rule.h"

namespace tavik {
namespace {

struct NumberCase {
    const char* text;
    bool ok;
    float value;
};

class InputNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(InputNumber, ReadsAsTheWindowDoes) {
    const auto& c = GetParam();
    float member = 42.0f;
    EXPECT_EQ(ParseInputNumber(c.text, member), c.ok) << c.text;
    EXPECT_EQ(member, c.ok ? c.value : 42.0f) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InputNumber,
    ::testing::Values(NumberCase{"1,5", true, 1.5f}, NumberCase{"2,1E+07", true, 21000000.0f},
                      NumberCase{"2.1E+07", true, 21000000.0f}, NumberCase{"1,234,5", true, 1.234f},
                      NumberCase{"", true, 0.0f}, NumberCase{"abc", true, 0.0f},
                      NumberCase{"-", true, 0.0f}, NumberCase{".", true, 0.0f},
                      NumberCase{"12kN", true, 12.0f}, NumberCase{"1 2", true, 12.0f},
                      NumberCase{"1 000", true, 1000.0f}, NumberCase{" .16667", true, 0.16667f},
                      NumberCase{"-3", true, -3.0f}, NumberCase{"- 3", true, -3.0f},
                      NumberCase{"+.5", true, 0.5f}, NumberCase{"1.000.5", true, 1.0f},
                      NumberCase{"1e", true, 1.0f}, NumberCase{"1E+", true, 1.0f},
                      NumberCase{"\t7\n", true, 7.0f}, NumberCase{"1E-400", true, 0.0f},
                      NumberCase{"1E39", false, 0}, NumberCase{"-1E39", false, 0},
                      NumberCase{"1E400", false, 0},
                      NumberCase{"3.4028234E38", true, 3.4028234e38f},
                      NumberCase{"1E99999999999999999999", false, 0}));

TEST(InputNumber, FirstCommaBeyondPosition32767Fails) {
    float member = 1.0f;
    EXPECT_TRUE(ParseInputNumber(std::string(32766, ' ') + ",5", member));
    EXPECT_EQ(member, 0.5f);
    EXPECT_FALSE(ParseInputNumber(std::string(32767, ' ') + ",5", member));
    EXPECT_EQ(member, 0.5f);
}

TEST(InputNumber, LongDigitStringsReadWithoutFailing) {
    float member = 0;
    EXPECT_TRUE(ParseInputNumber("0." + std::string(5000, '0') + "1", member));
    EXPECT_EQ(member, 0.0f);
    EXPECT_FALSE(ParseInputNumber("1" + std::string(400, '0'), member));
}

struct CountCase {
    const char* text;
    bool ok;
    int value;
};

class CountReading : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountReading, RoundsHalfToEvenWithoutCommaReplacement) {
    const auto& c = GetParam();
    const auto count = ReadCount(c.text);
    ASSERT_EQ(count.has_value(), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(*count, c.value) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountReading,
    ::testing::Values(CountCase{"2,5", true, 2}, CountCase{"2.5", true, 2},
                      CountCase{"3.5", true, 4}, CountCase{"-2.5", true, -2},
                      CountCase{"0.5", true, 0}, CountCase{"12,7", true, 12},
                      CountCase{"1.5", true, 2}, CountCase{"abc", true, 0},
                      CountCase{" 20", true, 20}, CountCase{"32767", true, 32767},
                      CountCase{"-32768", true, -32768}, CountCase{"32767.5", false, 0},
                      CountCase{"40000", false, 0}, CountCase{"-32769", false, 0},
                      CountCase{"1E400", false, 0}));

TEST(AtLeastTwo, CorrectsCountsBelowTwoOnly) {
    for (const char* text : {"1", "0", "-4", "1,9", "1.4"}) {
        EXPECT_TRUE(BelowTwoOutputPoints(*ReadCount(text))) << text;
    }
    EXPECT_FALSE(BelowTwoOutputPoints(*ReadCount("1.5")));
    EXPECT_FALSE(BelowTwoOutputPoints(*ReadCount("30000")));
}

// The batch program's whole-number form; a text it takes reads to the window's float.
TEST(WholeNumber, TakesOneNumberAsAWholeAndReadsItAsTheWindowDoes) {
    for (const char* text : {"1", "-0", "+2", "1,5", "1.5", ".5", "5.", " \t7\t ", "1e3", "1E-3",
                             "2,5e+2", "0.000000000000000000000000000000000000000000000001",
                             "340282346638528859811704183484516925440", "1e-400"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(IsWholeNumber(text));
        const std::optional<float> whole = ReadWholeInputNumber(text);
        ASSERT_TRUE(whole);
        EXPECT_EQ(*whole, *ReadInputNumber(text));
    }
    for (const char* text : {"",
                             " ",
                             "-",
                             "+",
                             ".",
                             ",",
                             "e3",
                             "1e",
                             "1e+",
                             "1,5,0",
                             "1.5,0",
                             "1 5",
                             "12kN",
                             "inf",
                             "nan",
                             "0x10",
                             "\xe2\x88\x92"
                             "5",
                             "--1",
                             "1\n",
                             "\n1",
                             "1_000",
                             "\xc2\xa0"
                             "1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsWholeNumber(text));
        EXPECT_FALSE(ReadWholeInputNumber(text));
        EXPECT_FALSE(ReadWholeCount(text));
        EXPECT_FALSE(ReadWholeNumber(text));
    }
    // Beyond the ranges: the form is right, the value is not.
    EXPECT_TRUE(IsWholeNumber("1e39"));
    EXPECT_FALSE(ReadWholeInputNumber("1e39"));
    EXPECT_EQ(ReadWholeNumber("1e39"), 1e39);
    EXPECT_FALSE(ReadWholeNumber("1e400"));
    EXPECT_FALSE(ReadWholeCount("32768"));
    // A count's decimal comma counts as a point.
    EXPECT_EQ(ReadWholeCount("3,5"), 4);
    EXPECT_EQ(ReadWholeCount(" -2.5 "), -2);
}

}  // namespace
}  // namespace tavik
