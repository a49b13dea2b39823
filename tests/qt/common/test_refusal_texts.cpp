// SPDX-License-Identifier: GPL-3.0-or-later
// The windows word every refusal of the core in German.
#include <gtest/gtest.h>

#include "qt/common/refusal_texts.h"
#include "tests/common/refusal_text_cases.h"

namespace tavik::testing {
namespace {

class WindowRefusalTexts : public ::testing::TestWithParam<RefusalTextCase> {};

TEST_P(WindowRefusalTexts, ReadTheGermanText) {
    EXPECT_EQ(RefusalTexts::Text(GetParam().refusal), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(EveryCode, WindowRefusalTexts, ::testing::ValuesIn(RefusalTextCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowRefusalTexts, TheTableHoldsEveryCode) {
    EXPECT_TRUE(CoversEveryCode(RefusalTextCases()));
}

}  // namespace
}  // namespace tavik::testing
