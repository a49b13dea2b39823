// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program words every refusal of the core in German.
#include <gtest/gtest.h>

#include "batch/refusal_texts.h"
#include "tests/common/refusal_text_cases.h"

namespace tavik::testing {
namespace {

class CliRefusalTexts : public ::testing::TestWithParam<RefusalTextCase> {};

TEST_P(CliRefusalTexts, ReadTheGermanText) {
    EXPECT_EQ(RefusalText(GetParam().refusal), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, CliRefusalTexts, ::testing::ValuesIn(RefusalTextCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliRefusalTexts, TheTableHoldsEveryCode) { EXPECT_TRUE(CoversEveryCode(RefusalTextCases())); }

}  // namespace
}  // namespace tavik::testing
