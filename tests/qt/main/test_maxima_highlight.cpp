// SPDX-License-Identifier: GPL-3.0-or-later
// "Maxima": the walk through the six maxima in the table, one second each on the window's clock.
#include <QItemSelectionModel>
#include <QPointer>
#include <algorithm>

#include "core/result_table.h"
#include "main_window_fixture.h"

namespace tavik::testing {
namespace {

struct Marking {
    std::vector<std::pair<int, int>> cells;  // (row, column)
    QColor text;
    QColor background;
    friend bool operator==(const Marking&, const Marking&) = default;
};

Marking MarkingOf(ResultGridView* grid) {
    Marking marking;
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
        marking.cells.emplace_back(index.row(), index.column());
    std::sort(marking.cells.begin(), marking.cells.end());
    marking.text = grid->selectionTextColour();
    marking.background = grid->selectionBackgroundColour();
    return marking;
}

class MaximaHighlightTest : public MainWindowTest {
  protected:
    /// Runs the highlight and records each new marking while it waits.
    std::vector<Marking> RunHighlight() {
        std::vector<Marking> seen;
        clock.onRead = [&] {
            if (!window) return;
            const Marking now = MarkingOf(Grid());
            if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
        };
        Click(2);
        clock.onRead = nullptr;
        return seen;
    }
};

const QColor kWhite(255, 255, 255), kGreen(0, 255, 0), kRed(255, 0, 0), kBlue(0, 0, 255);

TEST_F(MaximaHighlightTest, WalksThroughTheSixMaximaAndLeavesQyMarked) {
    Click(1);
    const std::vector<Marking> seen = RunHighlight();
    const std::vector<Marking> expected = {
        {{{47, 2}, {48, 2}}, kWhite, kGreen},  // w at (5, 6)
        {{{47, 3}, {48, 3}}, kWhite, kRed},    // mx
        {{{47, 4}, {48, 4}}, kWhite, kRed},    // my
        {{{11, 5}, {12, 5}}, kWhite, kRed},    // mxy at (1, 10)
        {{{37, 6}, {38, 6}}, kWhite, kBlue},   // qx at (4, 6)
        {{{46, 7}, {47, 7}}, kWhite, kBlue},   // qy at (5, 5)
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(seen[k].cells, expected[k].cells) << k;
        EXPECT_EQ(seen[k].text, expected[k].text) << k;
        EXPECT_EQ(seen[k].background, expected[k].background) << k;
    }
    EXPECT_EQ(MarkingOf(Grid()), expected.back());
    EXPECT_EQ(GridRows(), 102);  // the table itself is unchanged
    // Each step waited for more than one second on the clock: six waits in all.
    EXPECT_GT(clock.reads * clock.step, 6.0f);
}

TEST_F(MaximaHighlightTest, NewTableKeepsTheSelectionBackgroundAndResetsTheTextColour) {
    Click(1);
    RunHighlight();
    Click(1);
    EXPECT_EQ(Grid()->selectionTextColour(), kRed);
    EXPECT_EQ(Grid()->selectionBackgroundColour(), kBlue);
}

TEST_F(MaximaHighlightTest, MarkedCellsAreScrolledIntoView) {
    Click(1);
    RunHighlight();
    ResultGridView* grid = Grid();
    const QRect cell = grid->visualRect(grid->model()->index(47, 7));
    EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << cell.y();
    EXPECT_GE(cell.top(), 2 * grid->rowHeight(0));  // not under the heading rows
}

TEST_F(MaximaHighlightTest, MaximumInTheLastRowMarksOneCell) {
    // Loaded at its far corner, the plate twists most at that corner: the last output point.
    Enter("Text9", "0,5");
    Enter("Text10", "0,5");
    Enter("Text11", "9,5");
    Enter("Text12", "8,5");
    Enter("Text15", "3");
    Enter("Text16", "3");
    Click(1);
    const QuantityMaximum& mxy = state.Results.maximum(quantity::mxy);
    ASSERT_EQ(mxy.XIndex, 3);
    ASSERT_EQ(mxy.YIndex, 3);
    const std::vector<Marking> seen = RunHighlight();
    const auto marked = std::find_if(seen.begin(), seen.end(), [](const Marking& m) {
        return !m.cells.empty() && m.cells.front().second == 5;
    });
    ASSERT_NE(marked, seen.end());
    EXPECT_EQ(marked->cells, (std::vector<std::pair<int, int>>{{10, 5}}));
}

TEST_F(MaximaHighlightTest, AllZeroFieldsMarkNothing) {
    Enter("Text6", "0");  // no load
    Click(1);
    const std::vector<Marking> seen = RunHighlight();
    for (const Marking& marking : seen) EXPECT_TRUE(marking.cells.empty());
    EXPECT_GT(clock.reads * clock.step, 6.0f);  // each second still passes
}

TEST_F(MaximaHighlightTest, ComputeDuringTheHighlightLetsItGoOnOverTheNewTable) {
    Click(1);
    bool recomputed = false;
    std::vector<Marking> seen;
    clock.onRead = [&] {
        if (!recomputed && clock.reads == 4) {
            recomputed = true;
            state.Problem.nzy = 5;  // as if typed, then "Berechnen" in the middle of the walk
            window->Compute();
        }
        const Marking now = MarkingOf(Grid());
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    };
    Click(2);
    clock.onRead = nullptr;
    ASSERT_TRUE(recomputed);
    EXPECT_EQ(GridRows(), 52);
    const QuantityMaximum& qy = state.Results.maximum(quantity::qy);
    const int row = TableRowOf(qy.XIndex, qy.YIndex, 5);
    EXPECT_EQ(MarkingOf(Grid()).cells, (std::vector<std::pair<int, int>>{{row, 7}, {row + 1, 7}}));
}

TEST_F(MaximaHighlightTest, ClosingTheWindowEndsTheHighlightAtOnce) {
    Click(1);
    int readsAtClose = 0;
    clock.onRead = [&] {
        if (readsAtClose == 0 && clock.reads == 5) {
            readsAtClose = clock.reads;
            window->close();
        }
    };
    Click(2);
    clock.onRead = nullptr;
    ASSERT_GT(readsAtClose, 0);
    EXPECT_LE(clock.reads, readsAtClose + 1);
}

TEST_F(MaximaHighlightTest, UnloadDuringTheHighlightDeletesTheWindowOnlyAfterwards) {
    Click(1);
    QPointer<MainWindow> unloaded = window.release();
    clock.onRead = [&] {
        if (clock.reads == 5) unloaded->Unload();
        // Deferred deletions are delivered here, in the middle of the walk.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QTest::mouseClick(unloaded->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    clock.onRead = nullptr;
    ASSERT_FALSE(unloaded.isNull());  // still there when the command returns ...
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloaded.isNull());  // ... and gone once it has
}

TEST_F(MaximaHighlightTest, MaximaIsDisabledWithoutTableRows) {
    EXPECT_FALSE(Button(2)->isEnabled());
    Click(2);
    EXPECT_EQ(clock.reads, 0);
}

}  // namespace
}  // namespace tavik::testing
