// The 3D bar chart on a real (virtual) X display with OpenGL: what it is handed and what it draws.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>

#include "tests/ui_chart/chart_test_support.h"
#include "ui/chart/bar_chart_view.h"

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
    // Scaled to the data, not to some fixed range.
    EXPECT_LT(graph.valueAxis()->max() - graph.valueAxis()->min(),
              1.2f * state.Results.maximum(quantity::w).Value);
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

TEST_F(BarChart, RendersAPictureOfTheBars) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    QTest::qWait(200);
    const QImage picture = window->Chart().Picture(QSize(480, 360));
    ASSERT_EQ(picture.size(), QSize(480, 360));
    // A drawn chart has many colours (shaded bars, labels); a failed one is one flat colour.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 50);
}

}  // namespace
}  // namespace tavik
