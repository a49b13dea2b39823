// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Extras" → "Auflager und Kontrolle …", the window it opens, the note under the maxima
// and the places of the controls under the menu bar.
#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <functional>

#include "core/check_values.h"
#include "main_window_fixture.h"
#include "qt/common/twips.h"
#include "qt/supports/supports_window.h"

namespace tavik::testing {
namespace {

bool SolutionEnds(MainWindow& window) {
    QElapsedTimer timer;
    timer.start();
    while (window.solving()) {
        if (timer.elapsed() > 60000) return false;
        QTest::qWait(10);
    }
    return true;
}

class SupportsMenuTest : public MainWindowTest {
  protected:
    QAction* SupportsAction() const {
        auto* action = window->findChild<QAction*>(QStringLiteral("ActionSupports"));
        EXPECT_NE(action, nullptr);
        return action;
    }
    void Compute() {
        Click(1);
        ASSERT_TRUE(SolutionEnds(*window));
    }
    QLabel* Note() const { return Control<QLabel>("CheckNote"); }
};

TEST_F(SupportsMenuTest, ExtrasMenuOnTheMenuBarEnabledOnceASolutionExists) {
    QAction* action = SupportsAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "&Auflager und Kontrolle …");
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Datei");
    EXPECT_EQ(menus[1]->text(), "E&xtras");
    ASSERT_NE(menus[1]->menu(), nullptr);
    EXPECT_TRUE(menus[1]->menu()->actions().contains(action));

    EXPECT_FALSE(action->isEnabled());
    action->trigger();  // nothing to show yet
    EXPECT_EQ(window->supportsWindow(), nullptr);

    Compute();
    EXPECT_TRUE(action->isEnabled());
    // A refused solution keeps the results there were, and so the entry.
    Enter("Text7", "0");
    Compute();
    EXPECT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(action->isEnabled());
}

TEST_F(SupportsMenuTest, CheckReportIsPrintedFromTheFileMenuOnceASolutionExists) {
    auto* action = window->findChild<QAction*>(QStringLiteral("CheckReportAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "&Prüfbericht drucken …");
    const QList<QAction*> file = window->menuBar()->actions()[0]->menu()->actions();
    const auto at = file.indexOf(action);
    ASSERT_GE(at, 0);
    EXPECT_EQ(file.back()->text(), "&Beenden");  // last, as KDE's programs keep it
    EXPECT_LT(at, file.size() - 1);
    int requests = 0;
    QObject::connect(window.get(), &MainWindow::checkReportRequested, [&] { ++requests; });
    EXPECT_FALSE(action->isEnabled());
    Compute();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(requests, 1);
}

TEST_F(SupportsMenuTest, OpensOneWindowThatFollowsThePresentResults) {
    Compute();
    SupportsAction()->trigger();
    SupportsWindow* supports = window->supportsWindow();
    ASSERT_NE(supports, nullptr);
    EXPECT_TRUE(supports->isVisible());
    EXPECT_FALSE(supports->isModal());
    EXPECT_EQ(supports->windowTitle(), "Auflager und Kontrolle");
    const CheckValues checks = ComputeCheckValues(state.Results, 1);
    auto* table = supports->findChild<QTableWidget*>(QStringLiteral("CheckValues"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(4, 7)->text(), "!");  // qx
    EXPECT_EQ(table->item(0, 7)->text(), "");   // w
    EXPECT_EQ(table->item(4, 6)->text(),
              QLocale().toString(checks.of(quantity::qx).GridChange * 100, 'f', 2));

    // Opened again: the same window, shown again after it was closed.
    SupportsAction()->trigger();
    EXPECT_EQ(window->supportsWindow(), supports);
    supports->close();
    SupportsAction()->trigger();
    EXPECT_EQ(window->supportsWindow(), supports);
    EXPECT_TRUE(supports->isVisible());

    // A new solution shows there at once, in the inputs it was solved from.
    Enter("Text7", "12");
    EXPECT_TRUE(supports->view().inputs.find("lx = 10,00 m") != std::string::npos);
    Compute();
    EXPECT_TRUE(supports->view().inputs.find("lx = 12,00 m") != std::string::npos)
        << supports->view().inputs;
    Enter("Text7", "7");  // typed, not solved
    EXPECT_TRUE(supports->view().inputs.find("lx = 12,00 m") != std::string::npos);
}

TEST_F(SupportsMenuTest, NoteUnderTheMaximaNamesTheFlaggedQuantities) {
    EXPECT_FALSE(Note()->isVisible());
    Compute();
    EXPECT_TRUE(Note()->isVisible());
    EXPECT_EQ(Note()->text(),
              "Kontrolle: Die Maxima von qx und qy weichen um mehr als 1 % ab – siehe Extras › "
              "Auflager und Kontrolle.");
    const QWidget* frame4 = Control<QGroupBox>("Frame4");
    EXPECT_EQ(Note()->parentWidget(), frame4->parentWidget());
    EXPECT_GT(Note()->y(), frame4->geometry().bottom());
    EXPECT_EQ(Note()->x(), frame4->x());

    // The whole plate loaded, many terms and few points: nothing flagged, no note.
    const std::pair<const char*, const char*> fine[] = {
        {"Text9", "5"},   {"Text10", "4.5"}, {"Text11", "5"}, {"Text12", "4.5"},
        {"Text13", "60"}, {"Text14", "60"},  {"Text15", "3"}, {"Text16", "3"}};
    for (const auto& [field, text] : fine) Enter(field, text);
    Compute();
    ASSERT_TRUE(state.Results.HasSolution);
    EXPECT_FALSE(ComputeCheckValues(state.Results, 1).anyFlag());
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_EQ(Note()->text(), "");
}

TEST_F(SupportsMenuTest, ControlsKeepTheirPlacesInTheClientAreaUnderTheMenuBar) {
    const double dpi = LogicalDpi(window.get());
    window->setWindowState(Qt::WindowNoState);
    const QSize size(TwipsToPixels(16000, dpi), TwipsToPixels(12000, dpi));
    window->resize(size);
    QApplication::processEvents();
    QWidget* central = window->centralWidget();
    ASSERT_TRUE(window->menuBar()->isVisible());
    ASSERT_GT(central->y(), 0);

    // Every control's place in the central area, the buttons' from the area's lower right corner
    // (they move with the size of the client area).
    const auto places = [&] {
        std::map<QString, QPoint> found;
        for (QWidget* control : central->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty()) continue;
            const QPoint at = control->mapTo(central, QPoint(0, 0));
            const bool button = control->objectName().startsWith("Command");
            found[control->objectName()] =
                button ? at - QPoint(central->width(), central->height()) : at;
        }
        return found;
    };
    const std::map<QString, QPoint> withMenu = places();
    EXPECT_GT(withMenu.size(), 50u);

    // The same window without a menu bar, as it was before there was one.
    window->menuBar()->hide();
    window->resize(size + QSize(1, 1));
    window->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(central->y(), 0);
    EXPECT_EQ(places(), withMenu);
}

}  // namespace
}  // namespace tavik::testing
