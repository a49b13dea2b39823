// SPDX-License-Identifier: GPL-3.0-or-later
// Room for large tables: every value written is kept, through moves, at sizes on both sides of
// the mapped ones' page.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/large_buffer.h"

namespace tavik {
namespace {

TEST(LargeBuffer, KeepsEveryValueThroughMovesAtEverySize) {
    constexpr std::size_t kPage = LargeBuffer::kLargeBufferPage / sizeof(double);
    struct Case {
        const char* name;
        std::size_t size;
        bool mapped;  // on Linux
    };
    const Case cases[] = {
        {"one value", 1, false},
        {"a page less one value", kPage - 1, false},
        {"a page", kPage, true},
        {"a page and one value", kPage + 1, true},
        {"three pages and a part", 3 * kPage + 77, true},
    };
    for (const Case& c : cases) {
        LargeBuffer first(c.size);
        ASSERT_NE(first.data(), nullptr) << c.name;
#if defined(__linux__)
        EXPECT_EQ(first.mapped(), c.mapped) << c.name;
        if (c.mapped) {
            EXPECT_EQ(
                reinterpret_cast<std::uintptr_t>(first.data()) % LargeBuffer::kLargeBufferPage, 0U)
                << c.name;
        }
#endif
        // Both ends and every value between: a mapping cut short ends the test here.
        for (std::size_t i = 0; i < c.size; ++i) first.data()[i] = static_cast<double>(i) + 0.5;
        const double* at = first.data();
        LargeBuffer moved(std::move(first));
        EXPECT_EQ(first.data(), nullptr) << c.name;  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(moved.data(), at) << c.name;
        LargeBuffer assigned(16);
        assigned = std::move(moved);
        EXPECT_EQ(moved.data(), nullptr) << c.name;  // NOLINT(bugprone-use-after-move)
        ASSERT_EQ(assigned.data(), at) << c.name;
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < c.size; ++i) {
            wrong += assigned.data()[i] != static_cast<double>(i) + 0.5 ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0U) << c.name;
    }
}

}  // namespace
}  // namespace tavik
