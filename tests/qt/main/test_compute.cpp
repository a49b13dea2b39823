// SPDX-License-Identifier: GPL-3.0-or-later
// "Berechnen": the maxima labels, the results table, refusals and long solutions.
#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>

#include "core/result_table.h"
#include "main_window_fixture.h"
#include "qt/common/twips.h"

namespace tavik::testing {
namespace {

QStringList Row(const MainWindowTest&, ResultGridView* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        cells << grid->model()->index(row, c).data().toString();
    return cells;
}

TEST_F(MainWindowTest, DefaultsGiveTheMaximaLabelsWithDecimalComma) {
    Click(1);
    EXPECT_EQ(LabelText("Label20"), "max w = 0,4542 mm");
    EXPECT_EQ(LabelText("Label21"), "max mx = 1,0714 kNm/m");
    EXPECT_TRUE(LabelText("Label22").startsWith("max my = ")) << LabelText("Label22").toStdString();
    EXPECT_TRUE(LabelText("Label22").endsWith(" kNm/m"));
    EXPECT_TRUE(LabelText("Label23").startsWith("max mxy = "));
    EXPECT_TRUE(LabelText("Label23").endsWith(" kNm/m"));
    EXPECT_TRUE(LabelText("Label24").startsWith("max qx = "));
    EXPECT_TRUE(LabelText("Label24").endsWith(" kN/m"));
    EXPECT_TRUE(LabelText("Label25").endsWith(" kN/m"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MainWindowTest, DefaultsFillTheTableOnePointPerRow) {
    Click(1);
    ResultGridView* grid = Grid();
    ASSERT_EQ(GridRows(), 102);
    ASSERT_EQ(grid->model()->columnCount(), 8);
    EXPECT_EQ(Row(*this, grid, 0), (QStringList{"", "", "w", "mx", "my", "mxy", "qx", "qy"}));
    EXPECT_EQ(Row(*this, grid, 1),
              (QStringList{"x", "y", "mm", "kNm/m", "kNm/m", "kNm/m", "kN/m", "kN/m"}));
    const QStringList point11 = Row(*this, grid, 2);
    EXPECT_EQ(point11[0], "0,00 ");
    EXPECT_EQ(point11[1], "0,00 ");
    for (int c : {2, 3, 4, 6, 7}) EXPECT_EQ(point11[c], "0,000 ") << c;
    EXPECT_NE(point11[5], "0,000 ");
    for (int row = 3; row <= 11; ++row) EXPECT_EQ(Cell(row, 0), "") << row;
    EXPECT_EQ(Cell(12, 0), "1,11 ");
    EXPECT_EQ(Cell(12, 1), "0,00 ");
    // The largest deflection, at point (5, 6), in millimetres.
    EXPECT_EQ(Cell(TableRowOf(5, 6, 10), 2), "0,454 ");
    // Every cell is the one of the solution's table, so no column of the grid shows another's.
    const ResultTable table = ResultTable::Build(state.Problem, state.Results, ",");
    ASSERT_EQ(GridRows(), table.rows());
    for (int row = 0; row < table.rows(); ++row) {
        for (int c = 0; c < table.columns(); ++c) {
            ASSERT_EQ(Cell(row, c).toStdString(), table.cell(row, c)) << row << ", " << c;
        }
    }
}

TEST_F(MainWindowTest, EnglishLocaleShowsADecimalPoint) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window = MakeWindow();
    Click(1);
    EXPECT_EQ(LabelText("Label20"), "max w = 0.4542 mm");
    EXPECT_EQ(Cell(12, 0), "1.11 ");
}

TEST_F(MainWindowTest, OtherUnitsAreShownAsTypedAndWIsNotConverted) {
    struct Case {
        const char* length;
        const char* force;
        QStringList unitRow;
        const char* wCell;
    };
    const Case cases[] = {
        {"cm", "N", {"x", "y", "cm", "Ncm/cm", "Ncm/cm", "Ncm/cm", "N/cm", "N/cm"}, "0,000 "},
        {"M", "kN", {"x", "y", "M", "kNM/M", "kNM/M", "kNM/M", "kN/M", "kN/M"}, "0,000 "},
    };
    for (const Case& c : cases) {
        window = MakeWindow();
        Enter("Text1", c.length);
        Enter("Text2", c.force);
        Click(1);
        EXPECT_EQ(Row(*this, Grid(), 1), c.unitRow) << c.length;
        EXPECT_EQ(Cell(TableRowOf(5, 6, 10), 2), c.wCell) << c.length;
        EXPECT_EQ(LabelText("Label20"), QStringLiteral("max w = 0,0005 ") + c.length);
    }
}

TEST_F(MainWindowTest, MaximaLabelsHoldTheirWholeTextsAndTheFrameMakesRoom) {
    Enter("Text1", "mm");
    Enter("Text2", "N");
    Enter("Text6", "10000");
    Click(1);
    ASSERT_EQ(LabelText("Label21"), "max mx = 10714,3281 Nmm/mm");
    const char* const names[] = {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25"};
    const QWidget* frame = Control<QWidget>("Frame4");
    for (const char* name : names) {
        const auto* label = Control<QLabel>(name);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        EXPECT_LE(label->geometry().right(), frame->width()) << name;
    }
    // The columns keep their order and do not run into each other.
    for (int k = 0; k + 2 < 6; ++k) {
        EXPECT_LT(Control<QLabel>(names[k])->geometry().right(), Control<QLabel>(names[k + 2])->x())
            << names[k];
    }
}

TEST_F(MainWindowTest, MaximaLabelsOfTheDefaultsKeepTheirDesignPlaces) {
    Click(1);
    const QWidget* w = window.get();
    const auto px = [w](double twips) { return TwipsToPixels(twips, LogicalDpi(w)); };
    EXPECT_EQ(Control<QWidget>("Label21")->geometry(), QRect(px(360), px(480), px(2175), px(255)));
    EXPECT_EQ(Control<QWidget>("Label24")->geometry(), QRect(px(5280), px(240), px(2535), px(255)));
    EXPECT_EQ(Control<QWidget>("Frame4")->width(), px(8415));
}

TEST_F(MainWindowTest, EmptyUnitsLeaveOnlyTheSlash) {
    Enter("Text1", "");
    Enter("Text2", "");
    Click(1);
    EXPECT_EQ(LabelText("Label21"), "max mx = 1,0714 /");
    EXPECT_EQ(LabelText("Label20"), "max w = 0,0005 ");
}

TEST_F(MainWindowTest, GridOfTwelveBySevenNumbersItsRowsByPoint) {
    Enter("Text15", "12");
    Enter("Text16", "7");
    Click(1);
    ASSERT_EQ(GridRows(), 86);
    EXPECT_EQ(Cell(20, 0), "");       // point (3, 5) is not the first of its x-line
    EXPECT_EQ(Cell(20, 1), "6,00 ");  // y = 4 * 9 / 6
    EXPECT_EQ(Cell(TableRowOf(3, 1, 7), 0), "1,82 ");  // x = 2 * 10 / 11
    EXPECT_EQ(Cell(85, 0), "");
    EXPECT_EQ(Cell(85, 1), "9,00 ");
}

TEST_F(MainWindowTest, TableLayoutFollowsTheGridWidth) {
    Click(1);
    ResultGridView* grid = Grid();
    const double dpi = LogicalDpi(grid);
    const int width = static_cast<int>(std::lround(PixelsToTwips(grid->width(), dpi)));
    EXPECT_EQ(width, 8415 - 600);
    const auto widths = ResultColumnWidths(width);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid->columnWidth(c), TwipsToPixels(widths[c], dpi)) << c;
    EXPECT_EQ(grid->font().family().toLower(), "arial");
    EXPECT_EQ(grid->selectionTextColour(), QColor(255, 0, 0));
    EXPECT_EQ(grid->currentIndex().row(), 101);
    EXPECT_EQ(grid->currentIndex().column(), 7);
    // A new table starts at the top, whatever the current cell.
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(MainWindowTest, HeaderRowsAndColumnsStayInViewWhileScrolling) {
    Enter("Text15", "40");
    Click(1);
    ResultGridView* grid = Grid();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);

    // What the user sees at a point of the grid is the topmost view there.
    const auto shownAt = [&](QPoint inViewport) {
        const QPoint inGrid = grid->viewport()->mapTo(grid, inViewport);
        QWidget* shown = grid->childAt(inGrid);
        while (shown && !qobject_cast<QAbstractItemView*>(shown)) shown = shown->parentWidget();
        auto* view = qobject_cast<QAbstractItemView*>(shown);
        return view ? view->indexAt(view->viewport()->mapFrom(grid, inGrid)) : QModelIndex();
    };
    const int rowHeight = grid->rowHeight(0);
    const QModelIndex corner = shownAt(QPoint(3, rowHeight + 3));
    EXPECT_EQ(corner.row(), 1);
    EXPECT_EQ(corner.column(), 0);
    const QModelIndex heading = shownAt(QPoint(grid->columnWidth(0) * 2 + 3, 3));
    EXPECT_EQ(heading.row(), 0);
    EXPECT_EQ(heading.column(), 2);
    const QModelIndex unitRow = shownAt(QPoint(grid->columnWidth(0) * 2 + 3, rowHeight + 3));
    EXPECT_EQ(unitRow.row(), 1);
    const QPoint bottomLeft(3, grid->viewport()->height() - 3);
    const QModelIndex xCell = shownAt(bottomLeft);
    EXPECT_EQ(xCell.column(), 0);
    EXPECT_EQ(xCell.row(), GridRows() - 1);
    const QModelIndex valueCell = shownAt(QPoint(grid->columnWidth(0) * 2 + 3, bottomLeft.y()));
    EXPECT_EQ(valueCell.row(), GridRows() - 1);
    EXPECT_EQ(valueCell.column(), 2);
}

TEST_F(MainWindowTest, TableKeepsItsUnitsUntilTheNextSolution) {
    Click(1);
    Enter("Text1", "cm");
    EXPECT_EQ(Cell(1, 2), "mm");
    Click(1);
    EXPECT_EQ(Cell(1, 2), "cm");
}

TEST_F(MainWindowTest, RefusedInputsShowTheMessageAndKeepTheLastSolution) {
    Click(1);
    const QString before = LabelText("Label20");
    const QString cell = Cell(47, 2);
    Enter("Text7", "0");
    Click(1);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("lx")) << messages.texts[0].toStdString();
    EXPECT_EQ(messages.titles[0], "Tavik");
    EXPECT_EQ(LabelText("Label20"), before);
    EXPECT_EQ(Cell(47, 2), cell);
    EXPECT_EQ(state.Results.nzx, 10);
    EXPECT_FLOAT_EQ(state.Results.dx, 10.0f / 9.0f);
}

TEST_F(MainWindowTest, MeaninglessPlatesAndLoadsAreRefusedAndKeepTheLastSolution) {
    Click(1);
    const QString before = LabelText("Label20");
    const QString cell = Cell(47, 2);
    const struct {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* named;
    } cases[] = {
        {{{"Text4", "-0,2"}}, "Plattendicke t"},
        {{{"Text11", "0"}, {"Text9", "1"}}, "u - c"},
        {{{"Text9", "100"}, {"Text10", "100"}}, "2·c"},
        {{{"Text11", "9"}, {"Text9", "2"}}, "u + c"},
        {{{"Text13", "0"}}, "Die Zahl der Reihenglieder nx muss zwischen 1 und 181 liegen."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        messages.texts.clear();
        for (const auto& [field, text] : c.typed) Enter(field, text);
        Click(1);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(QString::fromUtf8(c.named)))
            << messages.texts[0].toStdString();
        EXPECT_EQ(LabelText("Label20"), before);
        EXPECT_EQ(Cell(47, 2), cell);
        for (const auto& [field, text] :
             {std::pair{"Text4", "0,2"}, std::pair{"Text9", "1,5"}, std::pair{"Text10", "1,25"},
              std::pair{"Text11", "4,5"}, std::pair{"Text13", "20"}}) {
            Enter(field, text);
        }
    }
}

TEST_F(MainWindowTest, RefusalBeforeAnySolutionLeavesTheCommandsDisabled) {
    Enter("Text3", "0");
    Click(1);
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_FALSE(state.Results.HasSolution);
    EXPECT_EQ(GridRows(), 2);
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(Button(k)->isEnabled()) << k;
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

TEST_F(MainWindowTest, LongSolutionRunsAsideAndCommandsWaitForIt) {
    MainWindowEnvironment environment = Environment();
    environment.solveGrace = std::chrono::milliseconds(0);  // every solution counts as long
    window = MakeWindow(environment);
    auto* progress = Control<QProgressBar>("SolveProgress");
    Enter("Text13", "181");
    Enter("Text14", "181");
    Enter("Text15", "150");
    Enter("Text16", "150");
    Click(1);
    ASSERT_TRUE(window->solving());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(LabelText("Label20"), "max w =   ");  // nothing shows before it is complete
    ASSERT_TRUE(WaitUntil([&] { return !window->solving(); }));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(GridRows(), 150 * 150 + 2);
    EXPECT_TRUE(LabelText("Label20").endsWith(" mm"));

    // A command that reads the results, given while a solution runs, runs once it has ended, on
    // the new results. The solution ends only through the event loop, which no click runs.
    int graphics = 0;
    float lxSeenByGraphics = 0;
    QObject::connect(window.get(), &MainWindow::graphicsRequested, [&] {
        ++graphics;
        lxSeenByGraphics = state.Results.SolvedInput.lx;
    });
    Enter("Text7", "12");
    Click(1);
    ASSERT_TRUE(window->solving());
    Click(4);
    EXPECT_EQ(graphics, 0);
    ASSERT_TRUE(WaitUntil([&] { return graphics == 1; }));
    EXPECT_EQ(lxSeenByGraphics, 12.0f);
    EXPECT_EQ(state.Results.dx, 12.0f / 149.0f);
}

TEST_F(MainWindowTest, LargestGridFillsTheTable) {
    Enter("Text15", "5");
    Enter("Text16", "6553");
    Click(1);
    ASSERT_EQ(GridRows(), 5 * 6553 + 2);
    EXPECT_EQ(Cell(GridRows() - 1, 1), "9,00 ");
    EXPECT_EQ(Cell(TableRowOf(5, 1, 6553), 0), "10,00 ");
}

}  // namespace
}  // namespace tavik::testing
