// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D bar chart on a real (virtual) X display with OpenGL: what it is handed and what it draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>

#include "qt/chart/bar_chart_view.h"
#include "tests/qt/chart/chart_test_support.h"

namespace tavik {
namespace {

using testing::OpenChart;
using testing::SolvedDefaults;

class BarChart : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OpenGlAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
    }

    static Q3DBars& Graph(const ChartWindow& window) {
        auto* bars = dynamic_cast<BarChartView*>(&window.Chart());
        EXPECT_NE(bars, nullptr);
        return *bars->Graph();
    }

    /// Expects the bars to hold the chart matrix: nzy rows of nzx values.
    static void ExpectBarsHold(const ChartWindow& window, const ChartMatrix& matrix) {
        const QBarDataProxy* proxy = Graph(window).seriesList().at(0)->dataProxy();
        ASSERT_EQ(proxy->rowCount(), matrix.rows);
        for (int row = 0; row < matrix.rows; ++row) {
            const QBarDataRow* line = proxy->rowAt(row);
            ASSERT_EQ(line->size(), matrix.cols);
            for (int column = 0; column < matrix.cols; ++column) {
                ASSERT_EQ(line->at(column).value(), matrix.at(row, column)) << row << " " << column;
            }
        }
    }
};

TEST_F(BarChart, TheWindowDrawsThreeDimensionalBarsOfTheNegatedDeflection) {
    ProgramState state = SolvedDefaults(12, 7);
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    ASSERT_EQ(window->Chart().Kind(), ChartKind::Bars3D);
    ExpectBarsHold(*window, state.Results.ChartData);
    const QBarDataProxy* proxy = Graph(*window).seriesList().at(0)->dataProxy();
    EXPECT_EQ(proxy->rowAt(3)->at(5).value(), -state.Results.field(quantity::w)(6, 4));

    Q3DBars& graph = Graph(*window);
    EXPECT_EQ(graph.columnAxis()->title(), "x [m]");
    EXPECT_EQ(graph.rowAxis()->title(), "y [m]");
    EXPECT_TRUE(graph.columnAxis()->isTitleVisible());
    EXPECT_EQ(graph.columnAxis()->labels().size(), 12);
    EXPECT_EQ(graph.columnAxis()->labels().front(), "0,00");
    EXPECT_EQ(graph.columnAxis()->labels().back(), "10,00");
    EXPECT_EQ(graph.rowAxis()->labels().back(), "9,00");
    EXPECT_LE(graph.valueAxis()->min(), -state.Results.maximum(quantity::w).Value);
    EXPECT_GE(graph.valueAxis()->max(), 0.0f);
    // Scaled to the data, not to some fixed range: the data's round steps and one below them.
    const float step = (graph.valueAxis()->max() - graph.valueAxis()->min()) /
                       static_cast<float>(graph.valueAxis()->segmentCount());
    EXPECT_LT(graph.valueAxis()->max() - graph.valueAxis()->min() - step,
              1.2f * state.Results.maximum(quantity::w).Value);
}

TEST_F(BarChart, TheValueAxisIsTitledAndItsLabelsStandClearOfTheFloor) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    QValue3DAxis* values = Graph(*window).valueAxis();
    EXPECT_EQ(values->title(), "-w [m]");
    EXPECT_TRUE(values->isTitleVisible());
    // The floor, where the grid axes' labels run, carries no value label; the one above it is
    // the data's lowest step, and every label has the locale's decimal comma.
    const QStringList labels = values->labels();
    ASSERT_EQ(labels.size(), values->segmentCount() + 1);
    EXPECT_EQ(labels.front(), "");
    EXPECT_EQ(Graph(*window).floorLevel(), values->min());
    EXPECT_EQ(labels[1], "-0,0005");
    EXPECT_EQ(labels.back(), "0,0000");

    QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(Graph(*window).valueAxis()->title(), "-mx [kNm/m]");
}

TEST_F(BarChart, WeiterHandsTheNextQuantityToTheBars) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    auto* next = window->findChild<QPushButton*>("Command2");
    for (int click = 0; click < 2; ++click) QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(state.CurrentQuantity, 3);
    ExpectBarsHold(*window, state.Results.ChartData);
    EXPECT_EQ(Graph(*window).seriesList().at(0)->dataProxy()->rowAt(4)->at(4).value(),
              -state.Results.field(quantity::mx)(5, 5));
    EXPECT_LE(Graph(*window).valueAxis()->min(), -state.Results.maximum(quantity::mx).Value);
}

TEST_F(BarChart, TheCaptionBoxStaysVisibleOverTheChart) {
    // The caption box lies inside the chart's area; a native OpenGL window would cover it unless
    // the window keeps it on top. Read the screen, as the user sees it.
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QTest::qWait(300);
    const auto* caption = window->findChild<QLineEdit*>("Text1");
    ASSERT_EQ(caption->text(), "Biegelinie w max  = 0,45 mm");
    const QPoint origin = caption->mapToGlobal(QPoint(0, 0));
    const QImage seen =
        window->screen()
            ->grabWindow(0, origin.x(), origin.y(), caption->width(), caption->height())
            .toImage();
    ASSERT_FALSE(seen.isNull());
    // Dark text on the box's light background.
    int dark = 0;
    int light = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const int grey = qGray(seen.pixel(x, y));
            dark += grey < 80;
            light += grey > 200;
        }
    }
    EXPECT_GT(dark, 30);
    EXPECT_GT(light, seen.width() * seen.height() / 2);
}

TEST_F(BarChart, TheThreeDViewDoesNotKeepTheKeyboard) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != nullptr; }));
    QTest::qWait(200);
    // On opening the keyboard is on "Weiter", not inside the 3D view.
    auto* next = window->findChild<QPushButton*>("Command2");
    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    EXPECT_EQ(QApplication::focusWidget(), next);

    // A click gives the 3D view the keyboard (its window asks for it); Tab hands it back.
    Q3DBars& graph = Graph(*window);
    graph.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &graph; }));
    QTest::keyClick(&graph, Qt::Key_Tab);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == next || focused == window->findChild<QPushButton*>("Command1"))
        << (focused ? focused->objectName().toStdString() : "nothing");
    // The keys reach the button again: Return on "Weiter" steps.
    if (focused != next) QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    EXPECT_EQ(state.CurrentQuantity, 2);
}

TEST_F(BarChart, TheDefaultViewShowsTheWholePlate) {
    // Square, oblong and long plates: the picture has many colours (shaded bars, labels), and its
    // border is plain background, so nothing of the plate or its labels is cut off.
    const struct {
        float lx, ly;
        std::int16_t nzx, nzy;
    } plates[] = {{10, 9, 10, 10}, {10, 9, 12, 7}, {30, 5, 20, 5}, {4, 12, 5, 15}};
    for (const auto& plate : plates) {
        SCOPED_TRACE(::testing::Message() << plate.lx << " x " << plate.ly);
        ProgramState state;
        ApplyDefaults(state.Problem, state.Plot, "/tavik");
        state.Problem.lx = plate.lx;
        state.Problem.ly = plate.ly;
        state.Problem.u = plate.lx / 2;
        state.Problem.v = plate.ly / 2;
        state.Problem.nzx = plate.nzx;
        state.Problem.nzy = plate.nzy;
        ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
        RecordingMessageSink messages;
        auto window = OpenChart(state, messages);
        QTest::qWait(100);
        const QSize size = window->Chart().Widget()->size();
        const QImage picture = window->Chart().Picture(size);
        ASSERT_EQ(picture.size(), size);

        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 50);
        const QRgb background = picture.pixel(0, 0);
        int drawnOnBorder = 0;
        for (int x = 0; x < picture.width(); ++x) {
            drawnOnBorder += picture.pixel(x, 1) != background;
            drawnOnBorder += picture.pixel(x, picture.height() - 2) != background;
        }
        for (int y = 0; y < picture.height(); ++y) {
            drawnOnBorder += picture.pixel(1, y) != background;
            drawnOnBorder += picture.pixel(picture.width() - 2, y) != background;
        }
        EXPECT_EQ(drawnOnBorder, 0);
    }
}

}  // namespace
}  // namespace tavik
