// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window on the offscreen platform, where the chart falls back to 2D lines: its load,
// the nine "Weiter" steps, the captions, the button layout and "Zurück".
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "qt/chart/line_chart_view.h"
#include "qt/common/twips.h"
#include "tests/qt/chart/chart_test_support.h"
#include "tests/qt/common/layout_check.h"

namespace tavik {
namespace {

using testing::OpenChart;
using testing::SolvedDefaults;

QString Text1(const ChartWindow& window) { return window.findChild<QLineEdit*>("Text1")->text(); }
QString Label2(const ChartWindow& window) { return window.findChild<QLabel*>("Label2")->text(); }
QPushButton* Button(const ChartWindow& window, const char* name) {
    return window.findChild<QPushButton*>(name);
}

QChart& LineChart(const ChartWindow& window) {
    auto* lines = dynamic_cast<LineChartView*>(&window.Chart());
    EXPECT_NE(lines, nullptr);
    return *lines->Chart();
}

/// Expects the drawn lines to be quantity q over the grid of the results: one line per x, one
/// point per y, negated but for pT.
void ExpectChartShows(const ChartWindow& window, const ProgramState& state, Quantity q) {
    const QList<QAbstractSeries*> series = LineChart(window).series();
    const PlateResults& results = state.Results;
    ASSERT_EQ(series.size(), results.nzx);
    const float sign = q == quantity::pT ? 1.0f : -1.0f;
    for (int i = 1; i <= results.nzx; ++i) {
        const auto* line = static_cast<QLineSeries*>(series[i - 1]);
        ASSERT_EQ(line->count(), results.nzy);
        for (int j = 1; j <= results.nzy; ++j) {
            ASSERT_EQ(static_cast<float>(line->at(j - 1).y()), sign * results.field(q)(i, j))
                << "q " << q << " i " << i << " j " << j;
            ASSERT_NEAR(line->at(j - 1).x(), (j - 1) * results.dy, 1e-5);
        }
    }
}

TEST(ChartWindow, OpensOnTheNegatedDeflectionWithItsCaption) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);

    EXPECT_EQ(window->objectName(), "frm_Tavik_Chart");
    EXPECT_EQ(window->windowTitle(), "Grafik Biegefläche w");
    EXPECT_EQ(Text1(*window), "Biegelinie w max  = 0,45 mm");
    const QFont font = window->findChild<QLineEdit*>("Text1")->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family().toLower(), "arial");
    EXPECT_EQ(Label2(*window), "");
    EXPECT_EQ(state.GraphicsTarget, GraphicsWindow::Chart);
    EXPECT_EQ(state.CurrentQuantity, 1);
    ExpectChartShows(*window, state, quantity::w);
    for (int i = 1; i <= state.Results.nzx; ++i) {
        for (int j = 1; j <= state.Results.nzy; ++j) {
            ASSERT_EQ(state.Results.ChartData.at(j - 1, i - 1), -state.Results.field(2)(i, j));
        }
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(ChartWindow, LoadLeavesThePauseStateWhenNotOpenedThroughTheMainWindow) {
    ProgramState state = SolvedDefaults();
    state.GraphicsTarget = GraphicsWindow::Plot;
    state.CurrentQuantity = 5;
    RecordingMessageSink messages;
    ChartWindow window(state, messages);
    EXPECT_EQ(state.GraphicsTarget, GraphicsWindow::Chart);
    EXPECT_EQ(state.CurrentQuantity, 0);
    EXPECT_EQ(Label2(window), "");
}

TEST(ChartWindow, NineWeiterClicksStepThroughTheQuantitiesAndThePause) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);

    const struct {
        Quantity current;  // CurrentQuantity after the click
        Quantity shown;    // the quantity on screen
        const char* title;
        const char* caption;
        const char* label2;
    } steps[] = {
        {2, 2, "Grafik Biegefläche w", "Biegelinie w max  = 0,45 mm", ""},
        {3, 3, "Grafik Momentenfläche mx", "Biegemomente Mx max  = 1,07 kNm/m", ""},
        {4, 4, "Grafik Momentenfläche my", "Biegemomente My max  = 1,21 kNm/m", ""},
        {5, 5, "Grafik Drillmomentenfläche mxy", "Torsionsmomente Mxy max  = 0,60 kNm/m", ""},
        {6, 6, "Grafik Querkraftfläche qx", "Querkräfte qx max  = 0,59 kN/m", ""},
        {7, 7, "Grafik Querkraftfläche qy", "Querkräfte qy max  = 0,67 kN/m", ""},
        {0, 7, "Grafik Querkraftfläche qy", "Querkräfte qy max  = 0,67 kN/m", "Wiederholung?"},
        {1, 1, "Grafik Belastung pT", "Belastung pT max  = 1,20 kN/m²", ""},
        {2, 2, "Grafik Biegefläche w", "Biegelinie w max  = 0,45 mm", ""},
    };
    int click = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "click " << ++click);
        QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
        EXPECT_EQ(state.CurrentQuantity, step.current);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(step.title));
        EXPECT_EQ(Text1(*window), QString::fromUtf8(step.caption));
        EXPECT_EQ(Label2(*window), QString::fromUtf8(step.label2));
        ExpectChartShows(*window, state, step.shown);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(ChartWindow, CaptionsAndChartLabelsFollowTheLocale) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto window = OpenChart(state, messages);
    QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    const QString caption = Text1(*window);
    const QString lineName = LineChart(*window).series().at(1)->name();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(caption, "Biegelinie w max  = 0.45 mm");
    EXPECT_EQ(lineName, "x [m] = 1.11");
}

TEST(ChartWindow, AxisTitlesNameTheLengthUnit) {
    for (const char* unit : {"m", "cm"}) {
        ProgramState state = SolvedDefaults();
        state.Results.SolvedInput.LengthUnit = unit;  // the same numbers, solved in `unit`
        state.Problem.LengthUnit = "km";              // typed since: not the unit of the results
        RecordingMessageSink messages;
        auto window = OpenChart(state, messages);
        QChart& chart = LineChart(*window);
        const auto horizontal = chart.axes(Qt::Horizontal);
        ASSERT_EQ(horizontal.size(), 1);
        EXPECT_EQ(horizontal[0]->titleText(), QString("y [%1]").arg(unit));
        EXPECT_TRUE(chart.series().at(0)->name().startsWith(QString("x [%1] = ").arg(unit)));
        // The value axis holds the whole of -w.
        const auto* values = static_cast<QValueAxis*>(chart.axes(Qt::Vertical).at(0));
        EXPECT_LE(values->min(), -state.Results.maximum(quantity::w).Value);
        EXPECT_GE(values->max(), 0.0);
    }
}

TEST(ChartWindow, ValueAxisTitleNamesTheQuantityDrawnAndItsUnit) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/tavik");
    state.Problem.LengthUnit = "cm";
    state.Problem.ForceUnit = "N";
    ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    const auto valueTitle = [&] {
        return LineChart(*window).axes(Qt::Vertical).at(0)->titleText();
    };
    EXPECT_EQ(valueTitle(), "-w [cm]");
    QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);  // w again
    QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    EXPECT_EQ(valueTitle(), "-mx [Ncm/cm]");
    for (int click = 0; click < 6; ++click) {
        QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    }
    ASSERT_EQ(state.CurrentQuantity, 1);
    EXPECT_EQ(valueTitle(), QString::fromUtf8("pT [N/cm²]"));
}

TEST(ChartWindow, ButtonsAreStyledAndStandAtTheLowerRightWhateverTheSize) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    QPushButton* back = Button(*window, "Command1");
    QPushButton* next = Button(*window, "Command2");
    EXPECT_EQ(back->text(), "Zurück");
    EXPECT_EQ(next->text(), "Weiter");
    const double dpi = LogicalDpi(back);
    for (QPushButton* button : {back, next}) {
        EXPECT_EQ(button->width(), TwipsToPixels(1750, dpi));
        EXPECT_EQ(button->height(), TwipsToPixels(600, dpi));
        EXPECT_EQ(button->font().family().toLower(), "arial");
        EXPECT_EQ(button->font().pointSize(), 14);
    }

    const QWidget* chart = window->findChild<QWidget*>("MSChart1");
    const QRect chartPlace = chart->geometry();
    const QRect captionPlace = window->findChild<QLineEdit*>("Text1")->geometry();
    for (const QSize size : {QSize(1000, 760), QSize(1600, 1000)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QWidget* client = window->centralWidget();
        // 2275 twips from the right edge; tops 1620 ("Weiter") and 960 ("Zurück") from the bottom.
        const auto near = [&](int actual, double twips) {
            EXPECT_LE(std::abs(actual - TwipsToPixels(twips, dpi)), 1) << actual << " " << twips;
        };
        near(client->width() - back->x(), 2275);
        near(client->width() - next->x(), 2275);
        near(client->height() - next->y(), 1620);
        near(client->height() - back->y(), 960);
        EXPECT_LT(next->geometry().bottom(), back->y());
        EXPECT_EQ(chart->geometry(), chartPlace);
        EXPECT_EQ(window->findChild<QLineEdit*>("Text1")->geometry(), captionPlace);
    }
}

TEST(ChartWindow, SchaltflaecheGStylesOnlyButtonsOneAndTwo) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    ChartWindow::SchaltflächeG(window.get(), 3, "Drei");
    ChartWindow::SchaltflächeG(window.get(), 0, "Null");
    EXPECT_EQ(Button(*window, "Command1")->text(), "Zurück");
    EXPECT_EQ(Button(*window, "Command2")->text(), "Weiter");
    ChartWindow::SchaltflächeG(window.get(), 2, "Nochmal");
    EXPECT_EQ(Button(*window, "Command2")->text(), "Nochmal");
}

TEST(ChartWindow, ZurueckAsksToGoBackAndChangesNothing) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    QSignalSpy back(window.get(), &ChartWindow::backRequested);
    QTest::mouseClick(Button(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(state.CurrentQuantity, 1);
    EXPECT_EQ(state.GraphicsTarget, GraphicsWindow::Chart);
}

TEST(ChartWindow, ReadsTheCountsTheResultsWereComputedWith) {
    // A 12 x 7 grid solved, then the inputs changed without solving again.
    ProgramState state = SolvedDefaults(12, 7);
    state.Problem.nzx = 30;
    state.Problem.nzy = 2;
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    EXPECT_EQ(state.Results.ChartData.rows, 7);
    EXPECT_EQ(state.Results.ChartData.cols, 12);
    for (int click = 0; click < 9; ++click) {
        QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    }
    ExpectChartShows(*window, state, quantity::w);
}

TEST(ChartWindow, BeforeAnySolutionShowsANoteAndStepsWithoutFault) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/tavik");
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages);
    const QWidget* note = window->findChild<QWidget*>("NoResults");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(window->Chart().Widget()->isVisible());
    EXPECT_EQ(Text1(*window), " max  ");  // nothing to name yet
    QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), "Grafik Biegefläche w");
    EXPECT_EQ(Text1(*window), " max  = 0,00 mm");
    for (int click = 0; click < 8; ++click) {
        QTest::mouseClick(Button(*window, "Command2"), Qt::LeftButton);
    }
    EXPECT_EQ(state.CurrentQuantity, 2);
    EXPECT_TRUE(note->isVisible());
}

/// Opens the window as "Chart" does and gives it the keyboard.
std::unique_ptr<ChartWindow> OpenActive(ProgramState& state, MessageSink& messages) {
    auto window = OpenChart(state, messages);
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

/// Presses `key` on whatever has the keyboard now.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}

TEST(ChartWindowKeyboard, StartsOnWeiterAndTabCyclesThroughTheButtons) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenActive(state, messages);
    QPushButton* next = Button(*window, "Command2");
    QPushButton* back = Button(*window, "Command1");
    EXPECT_EQ(QApplication::focusWidget(), next);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPushButton* focused;
    } steps[] = {{Qt::Key_Tab, Qt::NoModifier, back},
                 {Qt::Key_Tab, Qt::NoModifier, next},
                 {Qt::Key_Backtab, Qt::ShiftModifier, back},
                 {Qt::Key_Backtab, Qt::ShiftModifier, next}};
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focused);
    }
}

TEST(ChartWindowKeyboard, ReturnStepsAndTheWindowIsLeftWithTheKeyboardAlone) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenActive(state, messages);
    QSignalSpy back(window.get(), &ChartWindow::backRequested);
    Press(Qt::Key_Return);
    EXPECT_EQ(state.CurrentQuantity, 2);
    Press(Qt::Key_Enter);
    EXPECT_EQ(state.CurrentQuantity, 3);
    EXPECT_EQ(window->windowTitle(), "Grafik Momentenfläche mx");
    ExpectChartShows(*window, state, quantity::mx);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(state.CurrentQuantity, 3);
}

TEST(ChartWindowKeyboard, TheChartTakesTheFocusOnAClickAndGivesItBackOnTab) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenActive(state, messages);
    QWidget* chart = window->Chart().Widget();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->rect().center());
    ASSERT_TRUE(chart->hasFocus());
    Press(Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == Button(*window, "Command1") || focused == Button(*window, "Command2"))
        << (focused ? focused->objectName().toStdString() : "nothing");
}

TEST(ChartWindowKeyboard, AltLettersPressTheButtons) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenActive(state, messages);
    QSignalSpy back(window.get(), &ChartWindow::backRequested);
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.CurrentQuantity == 2; }));
    Press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return back.count() == 1; }));
    EXPECT_EQ(state.CurrentQuantity, 2);
    const QString weiter = Button(*window, "Command2")->findChild<QShortcut*>()->key().toString();
    const QString zurueck = Button(*window, "Command1")->findChild<QShortcut*>()->key().toString();
    EXPECT_NE(weiter, zurueck);
    EXPECT_EQ(Button(*window, "Command2")->text(), "Weiter");
    EXPECT_EQ(Button(*window, "Command1")->text(), "Zurück");
}

/// Every name on the accessibility tree below `node`.
void CollectNames(QAccessibleInterface* node, QStringList& names) {
    if (!node) return;
    names.append(node->text(QAccessible::Name));
    for (int k = 0; k < node->childCount(); ++k) CollectNames(node->child(k), names);
}

QStringList AccessibleNames(ChartWindow& window) {
    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&window), names);
    return names;
}

TEST(ChartWindowAccessibility, TheNoteOfNoResultsIsGoneWhileThereAreResults) {
    const QString note = "Noch keine Ergebnisse: bitte zuerst berechnen.";
    RecordingMessageSink messages;
    ProgramState unsolved;
    ApplyDefaults(unsolved.Problem, unsolved.Plot, "/tavik");
    auto before = OpenChart(unsolved, messages);
    EXPECT_TRUE(AccessibleNames(*before).contains(note));

    ProgramState state = SolvedDefaults();
    auto window = OpenChart(state, messages);
    const QStringList names = AccessibleNames(*window);
    EXPECT_TRUE(names.contains("Weiter"));  // the tree is walked
    EXPECT_FALSE(names.contains(note)) << names.join("|").toStdString();
}

TEST(ChartWindowSize, NotMaximizedEveryControlIsWholeAndApart) {
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    ChartWindow window(state, messages);
    window.setWindowState(Qt::WindowNoState);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The chart area reaches left of the window by design; the chart it shows does not, and the
    // caption box stands in the strip the chart keeps clear.
    const std::vector<QWidget*> controls = {window.Chart().Widget(),
                                            window.findChild<QLineEdit*>("Text1"),
                                            window.findChild<QLabel*>("Label2"),
                                            Button(window, "Command1"), Button(window, "Command2")};
    {
        SCOPED_TRACE("as opened");
        testing::ExpectAllInsideAndApart(&window, controls);
    }
    window.resize(1, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), window.minimumSize());
    {
        // Smaller than the chart needs, the window scrolls it beside its buttons.
        SCOPED_TRACE("at the least size");
        testing::ExpectAllInsideAndApart(
            &window, {window.findChild<QWidget*>("ChartPageArea"), Button(window, "Command1"),
                      Button(window, "Command2")});
        QWidget* page = window.findChild<QWidget*>("ChartPage");
        testing::ExpectAllInsideAndApart(page, {controls[0], controls[1]});
        // The pause label keeps its place right of the chart, in the page's margin.
        EXPECT_GT(controls[2]->x(), window.Chart().Widget()->mapTo(page, QPoint()).x() +
                                        window.Chart().Widget()->width());
        const QWidget* area = window.findChild<QWidget*>("MSChart1");
        EXPECT_LE(area->geometry().right(), page->width() - 1);
        EXPECT_LE(area->geometry().bottom(), page->height() - 1);
    }
}

TEST(ChartWindow, WithoutOpenGlTheChartIsTheLineFallback) {
    // The offscreen platform has no display to draw OpenGL on, so even a request for 3D bars
    // must end in the 2D chart rather than in a crash.
    ASSERT_FALSE(OpenGlAvailable());
    ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    auto window = OpenChart(state, messages, ChartKind::Bars3D);
    EXPECT_EQ(window->Chart().Kind(), ChartKind::Lines2D);
    const QImage picture = window->Chart().Picture(QSize(400, 300));
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_FALSE(picture.isNull());
}

}  // namespace
}  // namespace tavik
