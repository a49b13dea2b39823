// SPDX-License-Identifier: GPL-3.0-or-later
// Results keep the inputs they were solved from: after "Zurück" has reset the main window to the
// defaults, and after inputs typed since "Berechnen", the report, the check report, the captions
// and the chart still show the inputs and units of the solution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <string>
#include <vector>

#include "app/tavik/application_controller.h"
#include "platform/recording_surface.h"
#include "platform/sha256.h"
#include "qt/chart/line_chart_view.h"
#include "tests/qt/main/controller_fixture.h"
#include "tests/qt/main/main_window_fixture.h"
#include "views/report/check_report.h"
#include "views/report/print_report.h"

namespace tavik {
namespace {

// The printed lines of a report, each as its texts in order; a new page starts a new list.
std::vector<std::vector<std::string>> ReportLines(const ProgramState& state) {
    RecordingSurface surface(11906, 16838);  // A4 in twips
    // "Drucken" prints the present record and the results of the program state.
    EXPECT_TRUE(PrintReport(surface, state.Problem, state.Results, ","));
    std::vector<std::vector<std::string>> lines(1);
    for (const SurfaceOperation& op : surface.operations) {
        if (op.name == "Print") {
            if (!op.text.empty()) lines.back().push_back(op.text);
            if (op.flag && !lines.back().empty()) lines.emplace_back();
        }
    }
    return lines;
}

using Lines = std::vector<std::vector<std::string>>;

bool Contains(const Lines& lines, const std::vector<std::string>& line) {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

// Table rows: eight texts of which the first is an x value.
int DataRows(const Lines& lines) {
    int rows = 0;
    for (const auto& l : lines) {
        if (l.size() == 8 && l[0].find(',') != std::string::npos) ++rows;
    }
    return rows;
}

class ResultsKeepInputs : public testing::ControllerTest {
  protected:
    /// "Grafik" (button 4) or "Chart" (button 5), then that window's "Zurück", with the typed
    /// inputs discarded.
    void OpenAndGoBack(int button) {
        ClickMain(button);
        SettleDeletions();
        dialogs.answers = {PositionDialogs::Answer::Discard};
        if (button == 4) {
            ASSERT_NE(controller->plotWindow(), nullptr);
            emit controller->plotWindow()->backRequested();
        } else {
            ASSERT_NE(controller->chartWindow(), nullptr);
            emit controller->chartWindow()->backRequested();
        }
        SettleDeletions();
        dialogs.answers.clear();
        ASSERT_NE(controller->mainWindow(), nullptr);
    }
};

TEST_F(ResultsKeepInputs, ReportAfterZurueckPrintsTheSolvedInputsOverTheirTable) {
    // Fields Text3..Text16: E, t, mue, pz, lx, ly, c, d, u, v, nx, ny, nzx, nzy.
    EnterInMain("Text7", "6");
    EnterInMain("Text8", "4");
    EnterInMain("Text9", "2");
    EnterInMain("Text10", "1");
    EnterInMain("Text11", "3");
    EnterInMain("Text12", "2");
    EnterInMain("Text15", "7");
    EnterInMain("Text16", "5");
    EnterInMain("Text6", "1,5");
    ClickMain(1);
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.value(0).toStdString();
    OpenAndGoBack(4);
    ASSERT_EQ(state.Problem.lx, 10.0f);  // the main window is back on its defaults

    const Lines lines = ReportLines(state);
    EXPECT_TRUE(Contains(lines, {"Belastung ", "pz = 1,500 kN/m²"}));
    EXPECT_TRUE(Contains(lines, {"Plattenseitenlänge ", "lx =  6  m", "ly =  4  m"}));
    EXPECT_TRUE(Contains(lines, {"Seitenlänge Belastung", "c =  2  m", "d =  1  m"}));
    EXPECT_TRUE(Contains(lines, {"Belastungsmittelpunkt", "u =  3  m", "v =  2  m"}));
    EXPECT_TRUE(Contains(lines, {"Zahl der Ausgabestellen ", "nzx =  7 ", "nzy =  5 "}));
    EXPECT_EQ(DataRows(lines), 35);
}

TEST_F(ResultsKeepInputs, CheckReportAfterZurueckStampsTheSolvedInputs) {
    EnterInMain("Text7", "6");
    EnterInMain("Text8", "8");
    EnterInMain("Text15", "7");
    ClickMain(1);
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.value(0).toStdString();
    const PlateProblem solved = state.Problem;
    OpenAndGoBack(4);
    ASSERT_EQ(state.Problem.lx, 10.0f);  // the main window is back on its defaults

    // "Prüfbericht" prints from the program state as it is now.
    RecordingSurface surface(11906, 16838);  // A4 in twips
    ASSERT_TRUE(PrintCheckReport(surface, state.Problem, state.Results,
                                 ComputeCheckReportContent(state.Results, 1),
                                 DateOfEpoch(1766361600), ","));
    std::vector<std::string> texts;
    for (const SurfaceOperation& op : surface.operations) {
        if (op.name == "Print" && !op.text.empty()) texts.push_back(op.text);
    }
    const auto intro = std::find(texts.begin(), texts.end(),
                                 "SHA-256 über die Eingaben und die gespeicherten Felder:");
    ASSERT_GE(texts.end() - intro, 3);
    EXPECT_EQ(intro[1], Sha256Hex(StampBytes(solved, state.Results)));
    EXPECT_EQ(texts[texts.size() - 2],
              "SOURCE_DATE_EPOCH=1766361600 LC_ALL=de_DE.UTF-8 tavik-cli --check-report "
              "pruefbericht.pdf \\");
    EXPECT_EQ(texts.back(), "  lx=6 ly=8 nzx=7");
}

TEST_F(ResultsKeepInputs, ChartAfterZurueckShowsTheUnitsOfTheSolution) {
    EnterInMain("Text1", "cm");
    EnterInMain("Text3", "21000");
    ClickMain(1);
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.value(0).toStdString();
    const float w = state.Results.maximum(quantity::w).Value;
    ASSERT_GT(w, 0.4f);  // in cm, as solved, never scaled: about 0,454
    ASSERT_LT(w, 0.5f);
    OpenAndGoBack(4);
    ASSERT_EQ(state.Problem.LengthUnit, "m");

    ClickMain(5);
    SettleDeletions();
    ChartWindow* chart = controller->chartWindow();
    ASSERT_NE(chart, nullptr);
    QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_EQ(chart->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
              "Biegelinie w max  = 0,45 cm");

    // Offscreen, the chart is the line fallback: one line per x, drawn along y.
    auto* lines = dynamic_cast<LineChartView*>(&chart->Chart());
    ASSERT_NE(lines, nullptr);
    const auto along = lines->Chart()->axes(Qt::Horizontal);
    ASSERT_EQ(along.size(), 1);
    EXPECT_EQ(along[0]->titleText(), "y [cm]");
    ASSERT_FALSE(lines->Chart()->series().isEmpty());
    EXPECT_EQ(lines->Chart()->series().at(1)->name(), "x [cm] = 1,11");
}

using testing::MainWindowTest;

// "Drucken" after a field was changed since "Berechnen" prints the inputs of the results shown.
TEST_F(MainWindowTest, PrintingAfterTypingShowsTheSolvedInputs) {
    Enter("Text1", "cm");
    Enter("Text15", "4");
    Click(1);
    Enter("Text7", "5");
    Enter("Text1", "mm");
    Enter("Text2", "N");
    ASSERT_EQ(state.Problem.lx, 5.0f);

    const Lines lines = ReportLines(state);
    EXPECT_TRUE(Contains(lines, {"Plattenseitenlänge ", "lx =  10  cm", "ly =  9  cm"}));
    EXPECT_TRUE(Contains(lines, {"E-Modul ", "E = 2,10E+07 kN/cm²"}));
    EXPECT_TRUE(Contains(lines, {"Zahl der Ausgabestellen ", "nzx =  4 ", "nzy =  10 "}));
    EXPECT_TRUE(Contains(lines, {"x", "y", "w", "mx", "my", "mxy", "qx", "qy"}));
    EXPECT_TRUE(
        Contains(lines, {"cm", "cm", "cm", "kNcm/cm", "kNcm/cm", "kNcm/cm", "kN/cm", "kN/cm"}));
    EXPECT_EQ(DataRows(lines), 40);
}

}  // namespace
}  // namespace tavik
