// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window as the user drives it: opening, stepping, factors, outline, clipboard,
// background, button placement and repainting.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "core/navier.h"
#include "qt/common/twips.h"
#include "qt/plot/plot_canvas.h"
#include "qt/plot/plot_window.h"
#include "tests/qt/common/layout_check.h"

namespace tavik {
namespace {

// The tests drive a real PlotWindow with simulated clicks, typing and keys, then read the outcome
// from three places: the ProgramState it shares with the fixture, the window's own PlotState, and
// the pixels of its canvas. The problem is solved in SetUp before Open creates the window, because
// the window draws from those results. Typed factors reach the shared state when their field loses
// focus, and show in the projection only after a redraw. Line colours tell the plots apart: green
// for load and deflection, red for moments, blue for shear forces.
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// Only exact, opaque matches count, so pixels blended at the edge of a smoothed line or letter are
// left out. The tests therefore compare with a generous threshold such as 1000, or with zero.
int CountPixels(const QImage& image, const QColor& colour) {
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted) ++count;
        }
    }
    return count;
}

/// True when a pixel of `colour` lies within one pixel of (x, y).
bool ColourNear(const QImage& image, double x, double y, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The point is rounded to the nearest pixel and a 3 x 3 block around it is searched,
            // which absorbs rounding differences between this calculation and the drawing. The
            // validity test keeps points at the border from reading outside the image.
            const QPoint p(static_cast<int>(std::lround(x)) + dx,
                           static_cast<int>(std::lround(y)) + dy);
            if (image.valid(p) && image.pixel(p) == colour.rgb()) return true;
        }
    }
    return false;
}

class PlotWindowTest : public ::testing::Test {
  protected:
    // The window works on this state directly and reports to the sink below. Both are declared
    // before the window so that they outlive it, since members are destroyed in reverse order.
    ProgramState state;
    RecordingMessageSink sink;
    std::unique_ptr<PlotWindow> window;

    void SetUp() override {
        ApplyDefaults(state.Problem, state.Plot, "/tmp");
        ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    }

    /// Opens the window the way the main window's "Grafik" does.
    PlotWindow& Open() {
        // Assigning a new window destroys an earlier one, while the state stays, so a test can
        // reopen on the same data. The window is activated because the focus and shortcut tests
        // depend on it.
        window = std::make_unique<PlotWindow>(state, sink);
        window->showMaximized();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    template <typename Widget>
    Widget* Child(const char* name) {
        // A wrong name is reported as a test failure but still yields null, which the callers use
        // without a check. Names passed here must therefore match the object names in the window.
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void Click(const char* name) {
        QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton);
    }

    /// Types into a factor field, leaving the focus in it.
    void Type(const char* name, const QString& text) {
        auto* field = Child<QLineEdit>(name);
        // Taking the focus makes the previously focused field lose it, and that commits the other
        // field's text. The text typed here stays uncommitted until the focus moves on.
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
    }

    QImage Canvas() { return window->Canvas()->Image(); }

    /// Canvas pixel of a canvas point in twips.
    QPointF Pixel(double x, double y) {
        const double twipsPerPixel = window->Canvas()->Surface().TwipsPerPixel();
        return {x / twipsPerPixel, y / twipsPerPixel};
    }

    /// Middle of the outline's right edge, where no grid line passes.
    QPointF RightEdgeMiddle() {
        // The right edge is slanted in the projection, so its middle is the average of its front
        // and back corners. They are taken from the window's current plot state, so the point
        // follows the factors last drawn with.
        const PlotState& plot = window->State();
        return Pixel(
            (CanvasX(plot, plot.PatchFrontRightX) + CanvasX(plot, plot.PatchBackRightX)) / 2.0,
            (CanvasBaseY(plot, plot.PatchFrontY) + CanvasBaseY(plot, plot.PatchBackY)) / 2.0);
    }
};

TEST_F(PlotWindowTest, OpensOnQuantityOneInGreenWithItsTexts) {
    Open();
    EXPECT_EQ(window->objectName(), "frm_Tavik_Plot");
    EXPECT_EQ(window->windowTitle(), "Grafik Belastung pT");
    EXPECT_EQ(state.CurrentQuantity, 1);
    EXPECT_EQ(Child<QGroupBox>("Frame1")->title(), "Verzerrung ");
    EXPECT_EQ(Child<QLabel>("Label1")->text(), "x-Richtung");
    EXPECT_EQ(Child<QLabel>("Label2")->text(), "y-Richtung");
    EXPECT_EQ(Child<QLineEdit>("Text1")->text(), " .4");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), " .6");
    EXPECT_EQ(Child<QPushButton>("Command5")->text(), "Zeichnen");
    EXPECT_EQ(Child<QCheckBox>("Check1")->text(), "Lastdarstellung");
    EXPECT_FALSE(Child<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(window->WindowColourBackground(), 0);

    const QImage canvas = Canvas();
    EXPECT_GT(CountPixels(canvas, kGreen), 1000);
    // The other two line colours must be absent, which proves that the green lines are the whole
    // plot and not one of several drawn over each other.
    EXPECT_EQ(CountPixels(canvas, kRed), 0);
    EXPECT_EQ(CountPixels(canvas, kBlue), 0);
    // These are twips and do not depend on the screen resolution, unlike the widget's size in
    // pixels.
    EXPECT_EQ(window->State().CanvasWidth, 12975);
    EXPECT_EQ(window->State().CanvasHeight, 10095);
}

TEST_F(PlotWindowTest, CommandButtonsAreStyledByTheirNumber) {
    Open();
    // Expected sizes are converted with the window's own resolution, so the test holds on any
    // screen. At 96 dpi, 600 twips are 600 / 1440 * 96 = 40 pixels.
    const double dpi = LogicalDpi(window.get());
    const std::vector<std::pair<const char*, QString>> buttons = {{"Command1", "Zurück"},
                                                                  {"Command2", "Weiter"},
                                                                  {"Command3", "Zw.ablage"},
                                                                  {"Command4", "Hintergrund"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = Child<QPushButton>(name);
        EXPECT_EQ(button->text(), caption) << name;
        EXPECT_EQ(button->size(), QSize(TwipsToPixels(1750, dpi), TwipsToPixels(600, dpi)));
        EXPECT_EQ(button->font().family().toLower(), "arial");
        EXPECT_EQ(button->font().pointSize(), 14);
    }
    // Any other number leaves every button as it is.
    window->SchaltflächeP(*window, 5, "x");
    window->SchaltflächeP(*window, 0, "x");
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(Child<QPushButton>(name)->text(), caption);
}

TEST_F(PlotWindowTest, WeiterStepsThroughAllSevenQuantitiesAndStartsAgain) {
    Open();
    // The window opens on quantity 1, so the first click leads to 2 and the seventh wraps from 7
    // back to 1.
    const std::vector<std::tuple<Quantity, QString, QColor>> steps = {
        {2, "Grafik Biegefläche w", kGreen},     {3, "Grafik Momentenfläche mx", kRed},
        {4, "Grafik Momentenfläche my", kRed},   {5, "Grafik Drillmomentenfläche mxy", kRed},
        {6, "Grafik Querkraftfläche qx", kBlue}, {7, "Grafik Querkraftfläche qy", kBlue},
        {1, "Grafik Belastung pT", kGreen}};
    for (const auto& [q, title, colour] : steps) {
        Click("Command2");
        EXPECT_EQ(state.CurrentQuantity, q);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_GT(CountPixels(Canvas(), colour), 1000) << q;
    }
}

TEST_F(PlotWindowTest, LoadOutlineTogglesOnTheQuantityShownKeepingTheTitle) {
    Open();
    // Three steps lead from quantity 1 to 4, a plot with red lines, against which the black
    // outline stands out. It also shows that toggling keeps the current quantity instead of
    // returning to the first.
    for (int k = 0; k < 3; ++k) Click("Command2");
    ASSERT_EQ(state.CurrentQuantity, 4);
    EXPECT_FALSE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));

    Click("Check1");
    // The flag is an integer with -1 for on and 0 for off, so comparing it with 1 or true would
    // fail.
    EXPECT_EQ(state.Plot.ShowLoad, -1);
    EXPECT_EQ(window->windowTitle(), "Grafik Momentenfläche my");
    EXPECT_GT(CountPixels(Canvas(), kRed), 1000);
    EXPECT_TRUE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));

    Click("Check1");
    EXPECT_EQ(state.Plot.ShowLoad, 0);
    EXPECT_EQ(state.CurrentQuantity, 4);
    EXPECT_FALSE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));
}

TEST_F(PlotWindowTest, OutlineIsShownWhenSwitchedOnBeforeOpening) {
    // The flag is set before the window exists, so both the tick and the first drawing must come
    // from the stored state.
    state.Plot.ShowLoad = -1;
    Open();
    EXPECT_TRUE(Child<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));
}

TEST_F(PlotWindowTest, FactorsAreReadByTheInputRuleAndTakeEffectWithZeichnen) {
    Open();
    Type("Text1", "0");
    Type("Text2", "0,25");  // leaving Text1 commits it
    EXPECT_EQ(state.Plot.DistortionX, 0.0f);
    EXPECT_NE(window->State().ProjX(1, 10), 0.0f);  // nothing redrawn yet
    // The click takes the focus from Text2, which commits 0.25 before the drawing is made.
    Click("Command5");
    EXPECT_EQ(state.Plot.DistortionY, 0.25f);
    EXPECT_EQ(window->windowTitle(), "Grafik Belastung pT");
    // The y axis now stands straight up.
    EXPECT_EQ(window->State().ProjX(1, 10), 0.0f);
    // Index 10 lies nine grid steps from index 1, so with a factor of 0.25 the projected height is
    // 9 * 0.25 = 2.25.
    EXPECT_EQ(window->State().ProjY(1, 10), static_cast<float>(9 * 0.25));
    EXPECT_TRUE(sink.texts.isEmpty());
}

TEST_F(PlotWindowTest, FactorFieldCommitsOnEveryLossOfFocusEvenWhenUnchanged) {
    Open();
    Type("Text1", "0,5");
    Click("Command5");
    ASSERT_EQ(state.Plot.DistortionX, 0.5f);
    state.Plot.DistortionX = 0.9f;  // the member moves on, the text stays
    // The field still reads "0,5" while the state holds 0.9. Entering and leaving it without an
    // edit must write 0.5 again, so a commit that depended on changed text would fail here.
    Child<QLineEdit>("Text1")->setFocus(Qt::MouseFocusReason);
    Click("Command5");
    EXPECT_EQ(state.Plot.DistortionX, 0.5f);
}

TEST_F(PlotWindowTest, UnreadableFactorIsRefusedAndKeepsItsValue) {
    Open();
    // The text has the form of a number but exceeds the range of a float, so it tests the overflow
    // case. The state keeps the default 0.6, and the field keeps the refused text for the user to
    // correct.
    Type("Text2", "1e999");
    Click("Command5");
    // Exactly one message may appear, although the click both commits the field and starts a
    // drawing.
    ASSERT_EQ(sink.texts.size(), 1);
    EXPECT_EQ(sink.texts[0], "fehlerhafte Eingabe");
    EXPECT_EQ(sink.titles[0], "Tavik");
    EXPECT_EQ(state.Plot.DistortionY, 0.6f);
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "1e999");
}

TEST_F(PlotWindowTest, ClipboardGetsThePlotWithItsOldProjectionAndTheCanvasKeepsIt) {
    Open();
    Click("Command2");  // w
    const QImage drawn = Canvas();
    Type("Text1", "0");
    // Moving to the other field commits the 0 without drawing. From here the state and the picture
    // disagree on purpose, which lets the test tell a copied picture from a newly drawn one.
    Child<QLineEdit>("Text2")->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(state.Plot.DistortionX, 0.0f);
    // Emptying the clipboard first ensures that an image found later came from the button and not
    // from an earlier test.
    QApplication::clipboard()->clear();

    Click("Command3");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The copy is the drawing as it stood, caption included, without the new factor.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              drawn.convertToFormat(QImage::Format_RGB32));
    // The canvas keeps showing the picture that was copied.
    EXPECT_EQ(Canvas().convertToFormat(QImage::Format_RGB32),
              copied.convertToFormat(QImage::Format_RGB32));
    // Grabbing the widget runs its paint code, so this checks what appears on screen, whereas
    // Canvas() reads the stored image.
    EXPECT_GT(CountPixels(window->Canvas()->grab().toImage(), kGreen), 1000);

    Click("Command5");
    EXPECT_GT(CountPixels(Canvas(), kGreen), 1000);
    EXPECT_NE(Canvas(), drawn);  // now with the new projection
}

TEST_F(PlotWindowTest, HintergrundAlternatesStartingWithTheWindowColourAtEveryOpening) {
    Open();
    const QColor windowColour = window->palette().color(QPalette::Base);
    const QColor buttonFace = window->palette().color(QPalette::Button);
    // If the palette gave both roles the same colour, the alternation could not be observed, so
    // the test stops here.
    ASSERT_NE(windowColour, buttonFace);
    EXPECT_EQ(Canvas().pixelColor(0, 0), buttonFace);
    const std::vector<std::pair<int, QColor>> clicks = {
        {1, windowColour}, {0, buttonFace}, {1, windowColour}};
    for (const auto& [flag, colour] : clicks) {
        Click("Command4");
        EXPECT_EQ(window->WindowColourBackground(), flag);
        const QImage canvas = Canvas();
        // Every pixel must have the background colour, which leaves no room for remains of lines
        // or text.
        EXPECT_EQ(CountPixels(canvas, colour), canvas.width() * canvas.height());  // erased
    }
    window.reset();
    Open();
    // The state survived the reopening but the flag is 0 again, so the choice of background
    // belongs to the window and not to the shared state.
    EXPECT_EQ(window->WindowColourBackground(), 0);
    Click("Command4");
    EXPECT_EQ(Canvas().pixelColor(0, 0), windowColour);
}

TEST_F(PlotWindowTest, ButtonsKeepToTheLowerRightCornerOnResize) {
    Open();
    // Open() maximizes the window, and that has to be undone before an explicit size can be relied
    // on.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1500, 1000);
    QApplication::processEvents();
    auto* inner = window->centralWidget();
    ASSERT_EQ(inner->size(), QSize(1500, 1000));
    const double dpi = LogicalDpi(window.get());
    // Distances run from the bottom of the central widget to each button's top edge. With a height
    // of 600 twips, Command1 leaves 780 - 600 = 180 below it, Command2 stands 1440 - 780 - 600 =
    // 60 above that, and Command4 at 2700 - 2100 = 600 touches Command3. To the right, 1925 - 1750
    // = 175 twips remain.
    const std::vector<std::pair<const char*, double>> aboveBottom = {
        {"Command1", 780}, {"Command2", 1440}, {"Command3", 2100}, {"Command4", 2700}};
    for (const auto& [name, twips] : aboveBottom) {
        auto* button = Child<QPushButton>(name);
        EXPECT_NEAR(inner->width() - button->x(), TwipsToPixels(1925, dpi), 1) << name;
        EXPECT_NEAR(inner->height() - button->y(), TwipsToPixels(twips, dpi), 1) << name;
    }
    // "Hintergrund" sits directly on "Zw.ablage".
    EXPECT_NEAR(Child<QPushButton>("Command4")->geometry().bottom() + 1,
                Child<QPushButton>("Command3")->y(), 1);
    // Canvas and frame keep their design place whatever the size.
    EXPECT_EQ(window->Canvas()->pos(), QPoint(0, 0));
    EXPECT_EQ(window->Canvas()->size(),
              QSize(TwipsToPixels(12975, dpi), TwipsToPixels(10095, dpi)));
    // Smaller than the buttons (below the window's least size, as when minimized): placed off
    // the edge, no failure.
    window->setMinimumSize(0, 0);
    window->resize(50, 40);
    QApplication::processEvents();
    // The buttons hang from the right edge, so a narrow window pushes them past the left one. At
    // 96 dpi, 1925 twips are about 128 pixels, which puts x near 50 - 128 = -78.
    EXPECT_LT(Child<QPushButton>("Command1")->x(), 0);
}

TEST_F(PlotWindowTest, CanvasRepaintsWhatWasLastDrawn) {
    Open();
    Click("Command2");
    // A repaint, as after the window was uncovered, shows the drawing again.
    const QImage shown = window->Canvas()->grab().toImage();
    EXPECT_GT(CountPixels(shown, kGreen), 1000);
    Click("Command4");  // a new background erases the drawing until the next one
    EXPECT_EQ(CountPixels(window->Canvas()->grab().toImage(), kGreen), 0);
}

TEST_F(PlotWindowTest, ZeichnenLeavesThePauseStateForQuantityOne) {
    Open();
    // Zero names no plot, so "Zeichnen" has nothing to redraw and must fall back to quantity 1.
    state.CurrentQuantity = 0;
    Click("Command5");
    EXPECT_EQ(state.CurrentQuantity, 1);
    EXPECT_GT(CountPixels(Canvas(), kGreen), 1000);
}

TEST_F(PlotWindowTest, ZurueckAsksToGoBack) {
    Open();
    int requests = 0;
    QObject::connect(window.get(), &PlotWindow::backRequested, [&] { ++requests; });
    Click("Command1");
    EXPECT_EQ(requests, 1);
}

TEST_F(PlotWindowTest, TabOrderFollowsTheDesign) {
    Open();
    const std::vector<const char*> order = {"Command1", "Command2", "Text1",    "Text2",
                                            "Command4", "Command3", "Command5", "Check1"};
    QWidget* widget = Child<QWidget>(order[0]);
    // Each step moves on at least once and skips widgets that take no focus, such as labels, so an
    // extra focusable control between two expected ones fails the test. The chain is circular, and
    // the loop ends at the latest on the starting button.
    for (std::size_t k = 1; k < order.size(); ++k) {
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(widget->objectName(), order[k]);
    }
}

TEST_F(PlotWindowTest, TheAccessibilityToggleSwitchesTheOutlineAsAClickDoes) {
    // A screen reader ticks the box through its "toggle" action, which sends no click.
    Open();
    for (int k = 0; k < 3; ++k) Click("Command2");
    auto* box = Child<QCheckBox>("Check1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // The outline must therefore follow the change of the box's checked state. A handler tied to
    // mouse clicks alone would tick the box and leave the plot as it was.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(state.Plot.ShowLoad, -1);
    EXPECT_EQ(window->windowTitle(), "Grafik Momentenfläche my");
    EXPECT_TRUE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(state.Plot.ShowLoad, 0);
    EXPECT_FALSE(ColourNear(Canvas(), RightEdgeMiddle().x(), RightEdgeMiddle().y(), kBlack));
}

TEST_F(PlotWindowTest, TheDistortionFieldsAreNamedByTheirDirection) {
    Open();
    const auto name = [this](const char* field) {
        return QAccessible::queryAccessibleInterface(Child<QLineEdit>(field))
            ->text(QAccessible::Name);
    };
    // The expected name is the frame's title "Verzerrung " joined with the label beside the field,
    // so a listener hears both parts although the label shows only the direction.
    EXPECT_EQ(name("Text1"), "Verzerrung x-Richtung");
    EXPECT_EQ(name("Text2"), "Verzerrung y-Richtung");
}

/// What each command button of the plot window leaves behind once it ran.
struct PlotCommand {
    const char* button;
    Qt::Key letter;
    // Must be false before the button is used and true afterwards; the tests check both, so a
    // condition that already holds cannot pass for a command that ran.
    std::function<bool()> ran;
};

class PlotWindowKeysTest : public PlotWindowTest {
  protected:
    void SetUp() override {
        // The order matters: the base class solves the problem, Open() then creates the window,
        // and only after that can the spy attach to its signal.
        PlotWindowTest::SetUp();
        Open();
        back = std::make_unique<QSignalSpy>(window.get(), &PlotWindow::backRequested);
        QApplication::clipboard()->clear();
        // A factor typed and not yet left: "Zeichnen" must commit it before it draws.
        Type("Text1", "0");
    }

    std::vector<PlotCommand> Commands() {
        // "Zeichnen" comes first because another drawing command, such as "Weiter", could draw
        // with the newly typed factor and make its condition true too early. The commands run one
        // after another on the same window, so each condition must also hold out against those
        // before it.
        return {
            {"Command5", Qt::Key_E, [this] { return window->State().ProjX(1, 10) == 0; }},
            {"Command2", Qt::Key_W, [this] { return state.CurrentQuantity == 2; }},
            {"Command3", Qt::Key_A, [] { return !QApplication::clipboard()->image().isNull(); }},
            {"Command4", Qt::Key_H, [this] { return window->WindowColourBackground() == 1; }},
            {"Command1", Qt::Key_Z, [this] { return back->count() == 1; }},
        };
    }

    std::unique_ptr<QSignalSpy> back;
};

TEST_F(PlotWindowKeysTest, ReturnOnAFocusedButtonRunsItsCommand) {
    for (const PlotCommand& command : Commands()) {
        SCOPED_TRACE(command.button);
        ASSERT_FALSE(command.ran());
        auto* button = Child<QPushButton>(command.button);
        // For the first command this takes the focus from Text1 and so commits the typed 0 before
        // Return draws with it.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(command.ran());
    }
}

TEST_F(PlotWindowKeysTest, AltLettersRunTheCommandsAndAreUnique) {
    std::set<QString> keys;
    for (const PlotCommand& command : Commands()) {
        SCOPED_TRACE(command.button);
        ASSERT_FALSE(command.ran());
        // The key goes to whichever widget has the focus, at first the factor field, so the
        // shortcut must work from there and must not end up as typed text. The wait lets the event
        // loop run in case the command is carried out later.
        QTest::keyClick(QApplication::focusWidget(), command.letter, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return command.ran(); }));
        const auto shortcuts = Child<QPushButton>(command.button)->findChildren<QShortcut*>();
        ASSERT_EQ(shortcuts.size(), 1);
        // A set keeps equal keys once, so two buttons sharing a letter would leave fewer than five
        // entries at the end.
        keys.insert(shortcuts[0]->key().toString());
    }
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_TRUE(sink.texts.isEmpty());
}

TEST(PlotWindowSize, NotMaximizedEveryControlIsWholeAndApart) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/tmp");
    ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    RecordingMessageSink sink;
    PlotWindow window(state, sink);
    window.setWindowState(Qt::WindowNoState);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<QWidget*> controls = testing::VisibleChildren(window.centralWidget());
    EXPECT_EQ(controls.size(), 2u + 4u);  // canvas, frame, four buttons
    {
        SCOPED_TRACE("as opened");
        testing::ExpectAllInsideAndApart(&window, controls);
    }
    // The request is far below the permitted size, so the window stops at its minimum. The
    // assertion confirms this before the layout is checked again with the same controls.
    window.resize(1, 1);
    QApplication::processEvents();
    ASSERT_EQ(window.size(), window.minimumSize());
    {
        SCOPED_TRACE("at the least size");
        testing::ExpectAllInsideAndApart(&window, controls);
    }
}

TEST(PlotWindowWithoutSolution, OpensAndStepsWithoutResults) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/tmp");
    RecordingMessageSink sink;
    PlotWindow window(state, sink);
    window.show();
    // No solution was computed, so this and the steps below must cope with empty results. Starting
    // from 1, seven clicks come round to 1 again and the eighth ends on 2, so every quantity is
    // shown at least once.
    window.SetUpPlot(1);
    for (int k = 0; k < 8; ++k) {
        QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    }
    EXPECT_EQ(state.CurrentQuantity, 2);
    // Quantities 6 and 7 are the blue plots, and none of their lines may remain once quantity 2 is
    // shown.
    EXPECT_EQ(CountPixels(window.Canvas()->Image(), kBlue), 0);
}

}  // namespace
}  // namespace tavik
