// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Extras" → "Farbbild …": there once a solution exists, one window raised again, and
// the window following each new solution.
#include <QAction>
#include <QElapsedTimer>

#include "main_window_fixture.h"
#include "qt/contour/contour_window.h"

namespace tavik::testing {
namespace {

class ContourMenuTest : public MainWindowTest {
  protected:
    QAction* ContourAction() const {
        return window->findChild<QAction*>(QStringLiteral("ActionContour"));
    }
    void Compute() {
        Click(1);
        QElapsedTimer timer;
        timer.start();
        while (window->solving() && timer.elapsed() < 60000) QTest::qWait(10);
        ASSERT_FALSE(window->solving());
    }
};

TEST_F(ContourMenuTest, OpensOneWindowOnceSolvedThatFollowsEachSolution) {
    QAction* action = ContourAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "&Farbbild …");
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(window->contourWindow(), nullptr);

    Compute();
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ContourWindow* contour = window->contourWindow();
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(contour->isVisible());
    ASSERT_NE(contour->picture(), nullptr);
    EXPECT_EQ(contour->picture()->problem.lx, 10.0f);
    action->trigger();
    EXPECT_EQ(window->contourWindow(), contour);

    Enter("Text7", "12");  // lx
    Compute();
    EXPECT_EQ(contour->picture()->problem.lx, 12.0f);
}

}  // namespace
}  // namespace tavik::testing
