// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard (Return and Enter on a focused button, Alt+letter), and its
// size when it is not maximized: every control whole and apart.
#include <QGroupBox>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStatusBar>
#include <set>

#include "main_window_fixture.h"
#include "tests/qt/common/layout_check.h"

namespace tavik::testing {
namespace {

/// What each command leaves behind, so a test sees that it ran.
class MainWindowCommandTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        print = std::make_unique<QSignalSpy>(window.get(), &MainWindow::printRequested);
        graphics = std::make_unique<QSignalSpy>(window.get(), &MainWindow::graphicsRequested);
        chart = std::make_unique<QSignalSpy>(window.get(), &MainWindow::chartRequested);
    }

    /// True once command `button` (1..5) has run exactly once.
    bool Ran(int button) {
        switch (button) {
            case 1:
                return state.Results.HasSolution && LabelText("Label20") == "max w = 0,4542 mm";
            case 2:
                return clock.reads > 0 && Grid()->selectionModel()->hasSelection();
            case 3:
                return print->count() == 1;
            case 4:
                return graphics->count() == 1;
            case 5:
                return chart->count() == 1;
        }
        return false;
    }

    std::unique_ptr<QSignalSpy> print, graphics, chart;
};

TEST_F(MainWindowCommandTest, ReturnAndEnterOnAFocusedButtonRunItsCommand) {
    const struct {
        int button;
        Qt::Key key;
    } presses[] = {{1, Qt::Key_Return},
                   {2, Qt::Key_Enter},
                   {3, Qt::Key_Return},
                   {4, Qt::Key_Enter},
                   {5, Qt::Key_Return}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        ASSERT_FALSE(Ran(press.button));
        Button(press.button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button(press.button), press.key);
        EXPECT_TRUE(Ran(press.button));
    }
}

TEST_F(MainWindowCommandTest, AltLettersPressTheButtonsFromAnywhereInTheWindow) {
    const auto press = [](Qt::Key letter) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    };
    // Typed into a field and not yet left: the field commits before "Berechnen" reads it.
    Type("Text7", "12");
    press(Qt::Key_B);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.Results.HasSolution; }));
    EXPECT_EQ(state.Results.SolvedInput.lx, 12.0f);
    const struct {
        int button;
        Qt::Key letter;
    } mnemonics[] = {{2, Qt::Key_M}, {3, Qt::Key_R}, {4, Qt::Key_G}, {5, Qt::Key_C}};
    for (const auto& mnemonic : mnemonics) {
        SCOPED_TRACE(mnemonic.button);
        ASSERT_FALSE(Ran(mnemonic.button));
        press(mnemonic.letter);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ran(mnemonic.button); }));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MainWindowTest, MnemonicsAreUniqueAndLeaveTheCaptionsAlone) {
    std::set<QString> keys;
    for (int k = 1; k <= 5; ++k) {
        const QList<QShortcut*> shortcuts = Button(k)->findChildren<QShortcut*>();
        ASSERT_EQ(shortcuts.size(), 1) << k;
        const QString key = shortcuts[0]->key().toString();
        ASSERT_TRUE(key.startsWith("Alt+")) << key.toStdString();
        // The letter is one of the caption's, and the caption is shown as it is, nothing
        // underlined.
        EXPECT_TRUE(Button(k)->text().contains(key.back(), Qt::CaseInsensitive)) << k;
        EXPECT_FALSE(Button(k)->text().contains('&')) << k;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 5u);
    // The menus of the menu bar open with Alt and their letter: none may take a button's.
    for (QAction* menu : window->menuBar()->actions()) {
        const QString key = QKeySequence::mnemonic(menu->text()).toString();
        ASSERT_TRUE(key.startsWith("Alt+")) << menu->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second) << key.toStdString();
    }
}

// The units frame ends 15 twips below the top of the results frame, in the title strip of the
// latter, right of its title: one row of pixels that shows nothing of either.
const std::vector<DesignOverlap> kDesignOverlaps = {{"Frame1", "Frame3"}};

/// The controls of the main window: the frames, the title and the buttons, and the status bar.
std::vector<QWidget*> Controls(MainWindow& window) {
    std::vector<QWidget*> controls =
        VisibleChildren(window.findChild<QWidget*>(QStringLiteral("centralArea")));
    for (int k = 1; k <= 5; ++k)
        controls.push_back(window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(k)));
    controls.push_back(window.statusBar());
    return controls;
}

TEST_F(MainWindowTest, NotMaximizedEveryControlIsWholeAndApart) {
    // A new window, shown without a window manager to maximize it.
    auto fresh = std::make_unique<MainWindow>(state, messages, Environment());
    fresh->setWindowState(Qt::WindowNoState);
    fresh->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh.get()));
    EXPECT_EQ(Controls(*fresh).size(), 6u + 5u + 1u);
    {
        SCOPED_TRACE("as opened");
        ExpectAllInsideAndApart(fresh.get(), Controls(*fresh), kDesignOverlaps);
    }
    fresh->resize(1, 1);
    QApplication::processEvents();
    ASSERT_EQ(fresh->size(), fresh->minimumSize());
    {
        // Smaller than its controls need, the window scrolls them above its buttons.
        SCOPED_TRACE("at the least size");
        std::vector<QWidget*> shown{fresh->findChild<QWidget*>(QStringLiteral("CentralScroll")),
                                    fresh->statusBar()};
        for (int k = 1; k <= 5; ++k)
            shown.push_back(fresh->findChild<QPushButton*>(QStringLiteral("Command%1").arg(k)));
        ExpectAllInsideAndApart(fresh.get(), shown);
        ExpectAllInsideAndApart(
            fresh->findChild<QWidget*>(QStringLiteral("centralArea")),
            VisibleChildren(fresh->findChild<QWidget*>(QStringLiteral("centralArea"))),
            kDesignOverlaps);
    }
}

TEST_F(MainWindowTest, AFrameThatGrowsMakesTheWindowGrow) {
    window->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    const int opened = window->width();
    auto* area = Control<QWidget>("centralArea");
    const int least = area->minimumWidth();
    auto* maxima = Control<QGroupBox>("Frame4");
    maxima->resize(maxima->width() + 200, maxima->height());
    // The controls need the room; the window, on a screen that has it, grows to show them.
    EXPECT_EQ(area->minimumWidth(), least + 200);
    EXPECT_GE(window->width(), opened + 200);
}

}  // namespace
}  // namespace tavik::testing
