// SPDX-License-Identifier: GPL-3.0-or-later
// The least window size: fixed controls whole, the controls placed from the lower right corner
// clear of them, at the smaller of the two ways out (buttons below or beside).
#include <gtest/gtest.h>

#include <QWidget>
#include <ostream>

#include "qt/common/window_size.h"

void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace tavik {
namespace {

TEST(SmallestClearSize, WithoutPlacedControlsIsTheFixedOnesWithTheEdgeToSpare) {
    const QSizeF size = SmallestClearSize({{100, 200, 1000, 300}, {50, 700, 200, 900}}, {});
    EXPECT_EQ(size, QSizeF(1100 + 240, 1600 + 240));
}

TEST(SmallestClearSize, PicksTheSmallerWayOutAndKeepsTheGap) {
    const struct {
        const char* name;
        TwipsRect fixed;
        CornerPlaced placed;
        QSizeF expected;
    } cases[] = {
        // A row of buttons under a block: below costs less than beside.
        {"row below", {0, 0, 1000, 1000}, {500, 300, 400, 200}, {1240, 1000 + 105 + 300}},
        // A tall column of buttons beside a flat block: beside costs less than below.
        {"column beside", {0, 0, 1000, 400}, {300, 2000, 200, 1800}, {1000 + 105 + 300, 2000}},
        // Already clear at the fixed control's extent: nothing added.
        {"clear", {0, 0, 1000, 1000}, {100, 100, 50, 50}, {1240, 1240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size = SmallestClearSize({c.fixed}, {c.placed});
        EXPECT_EQ(size, c.expected);
        const TwipsRect place = c.placed.At(size.width(), size.height());
        const bool clear =
            place.left >= c.fixed.right() + 105 || place.top >= c.fixed.bottom() + 105;
        EXPECT_TRUE(clear);
    }
}

TEST(SmallestClearSize, PlacedControlsNeverStartLeftOfOrAboveTheWindow) {
    const QSizeF size = SmallestClearSize({{4000, 0, 100, 100}}, {{5000, 3000, 1750, 600}});
    EXPECT_EQ(size, QSizeF(5000, 3000));
}

TEST(SetMinimumInnerSize, RoundsUpToWholePixelsAtTheScreensDpi) {
    QWidget window;
    window.resize(10, 10);
    SetMinimumInnerSize(&window, QSizeF(15135, 1441), 96);
    EXPECT_EQ(window.minimumSize(), QSize(1009, 97));
    EXPECT_EQ(window.size(), QSize(1009, 97));  // grown to it
    SetMinimumInnerSize(&window, QSizeF(1440, 1440), 144);
    EXPECT_EQ(window.minimumSize(), QSize(144, 144));
}

TEST(TwipsGeometry, IsThePlaceInTheParentInTwips) {
    QWidget parent;
    auto* child = new QWidget(&parent);
    child->setGeometry(16, 32, 160, 48);
    const TwipsRect place = TwipsGeometry(child, 96);
    EXPECT_EQ(place.left, 240);
    EXPECT_EQ(place.top, 480);
    EXPECT_EQ(place.width, 2400);
    EXPECT_EQ(place.height, 720);
}

}  // namespace
}  // namespace tavik
