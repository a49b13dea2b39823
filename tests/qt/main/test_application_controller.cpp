// SPDX-License-Identifier: GPL-3.0-or-later
// The window switching: "Grafik" and "Chart" replace the main window, "Zurück" brings a freshly
// loaded one back, and the program is never left without a visible window on the way.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/tavik/application_controller.h"
#include "core/position_file.h"
#include "qt/main/position_menu.h"
#include "tests/qt/main/controller_fixture.h"

namespace tavik {
namespace {

using ApplicationControllerTest = testing::ControllerTest;

TEST_F(ApplicationControllerTest, StartsWithTheMainWindowMaximized) {
    MainWindow* main = controller->mainWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(state.Problem.lx, 10.0f);
}

TEST_F(ApplicationControllerTest, GrafikReplacesTheMainWindowWithThePlot) {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    ClickMain(1);
    ClickMain(4);
    SettleDeletions();
    EXPECT_EQ(controller->mainWindow(), nullptr);
    ASSERT_NE(controller->plotWindow(), nullptr);
    EXPECT_TRUE(controller->plotWindow()->isVisible());
    EXPECT_TRUE(controller->plotWindow()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(state.GraphicsTarget, GraphicsWindow::Plot);
    EXPECT_EQ(lastClosed.count(), 0);
}

TEST_F(ApplicationControllerTest, ChartReplacesTheMainWindowWithTheChart) {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    ClickMain(1);
    ClickMain(5);
    SettleDeletions();
    EXPECT_EQ(controller->mainWindow(), nullptr);
    ASSERT_NE(controller->chartWindow(), nullptr);
    EXPECT_TRUE(controller->chartWindow()->isVisible());
    EXPECT_EQ(state.GraphicsTarget, GraphicsWindow::Chart);
    EXPECT_EQ(state.CurrentQuantity, 1);
    EXPECT_EQ(lastClosed.count(), 0);
}

TEST_F(ApplicationControllerTest, BackLoadsTheMainWindowAgainWithDefaultsAndKeepsTheResults) {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    EnterInMain("Text7", QStringLiteral("6"));
    ASSERT_EQ(state.Problem.lx, 6.0f);
    ClickMain(1);
    ClickMain(5);
    SettleDeletions();
    ASSERT_NE(controller->chartWindow(), nullptr);
    dialogs.answers = {PositionDialogs::Answer::Discard};  // lx = 6 is saved nowhere
    emit controller->chartWindow()->backRequested();
    SettleDeletions();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(controller->chartWindow(), nullptr);
    MainWindow* main = controller->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(state.Problem.lx, 10.0f);
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("Text7"))->text(), " 10");
    EXPECT_TRUE(state.Results.HasSolution);
    EXPECT_EQ(state.Results.dx, 6.0f / 9.0f);  // still the solution of lx = 6
    EXPECT_TRUE(main->findChild<QPushButton*>(QStringLiteral("Command4"))->isEnabled());
    EXPECT_EQ(lastClosed.count(), 0);

    // And once more through the plot window.
    ClickMain(4);
    SettleDeletions();
    ASSERT_NE(controller->plotWindow(), nullptr);
    emit controller->plotWindow()->backRequested();
    SettleDeletions();
    EXPECT_EQ(controller->plotWindow(), nullptr);
    ASSERT_NE(controller->mainWindow(), nullptr);
    EXPECT_TRUE(controller->mainWindow()->isVisible());
    EXPECT_EQ(lastClosed.count(), 0);
}

TEST_F(ApplicationControllerTest,
       AuflagerUndKontrolleGoesWithItsMainWindowAndComesBackWithResults) {
    ClickMain(1);
    auto supportsAction = [this] {
        return controller->mainWindow()->findChild<QAction*>(QStringLiteral("ActionSupports"));
    };
    supportsAction()->trigger();
    QPointer<SupportsWindow> supports = controller->mainWindow()->supportsWindow();
    ASSERT_NE(supports, nullptr);
    EXPECT_TRUE(supports->isVisible());

    ClickMain(4);
    SettleDeletions();
    EXPECT_EQ(supports, nullptr);  // closed with the main window it belongs to
    emit controller->plotWindow()->backRequested();
    SettleDeletions();

    // The new main window has the results but not their check values: the window computes them.
    ASSERT_TRUE(supportsAction()->isEnabled());
    supportsAction()->trigger();
    SupportsWindow* again = controller->mainWindow()->supportsWindow();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->view().checks.rows.size(), 22u);  // six quantities, 16 support forces
    EXPECT_EQ(again->view().checks.rows[4][7], "!");   // qx of the defaults
    EXPECT_EQ(again->view().checks.rows[0][7], "");    // w
}

TEST_F(ApplicationControllerTest, PositionsNamedOnTheCommandLineOpenTheFirstAndTellTheOthers) {
    QTemporaryDir folder;
    const auto write = [&](const char* name, const char* document) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        QFile position(file);
        EXPECT_TRUE(position.open(QIODevice::WriteOnly));
        position.write(document);
        return file;
    };
    const QString first = write("halle.tavik.json", R"({"input":{"lx":6,"Position":"7a"}})");
    const QString second = write("dach.json", R"({"input":{"lx":5}})");

    controller->OpenPositions({first, second});
    MainWindow* main = controller->mainWindow();
    EXPECT_EQ(state.Problem.lx, 6.0f);
    EXPECT_EQ(state.Problem.Position, "7a");
    EXPECT_EQ(main->positionMenu()->fileName(), first);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("„%1“").arg(second)))
        << messages.texts[0].toStdString();

    // A file that is refused is told as "Öffnen" tells it, and the window stays at its inputs.
    messages.texts.clear();
    const QString broken = write("kaputt.json", "{\"input\":");
    controller->OpenPositions({broken});
    EXPECT_EQ(state.Problem.lx, 6.0f);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("kaputt.json")));
    EXPECT_EQ(main->positionMenu()->fileName(), first);

    controller->OpenPositions({});
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(ApplicationControllerTest, TheMainWindowAfterAGraphicsWindowHasNoFile) {
    // It starts from the defaults, so the name of the file opened before would not be true of it.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("p.json"));
    QFile position(file);
    ASSERT_TRUE(position.open(QIODevice::WriteOnly));
    position.write(R"({"input":{"lx":6}})");
    position.close();
    ASSERT_TRUE(controller->mainWindow()->positionMenu()->Open(file));
    EXPECT_TRUE(controller->mainWindow()->windowTitle().contains(QStringLiteral("p.json")));
    ClickMain(1);
    ClickMain(5);
    SettleDeletions();
    ASSERT_NE(controller->chartWindow(), nullptr);
    emit controller->chartWindow()->backRequested();
    SettleDeletions();
    MainWindow* main = controller->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(dialogs.questions.isEmpty());  // nothing was changed, so nothing is asked
    EXPECT_EQ(main->windowTitle(), "Programm Tavik, Version 5.0");
    EXPECT_TRUE(main->positionMenu()->fileName().isEmpty());
    EXPECT_FALSE(main->positionMenu()->modified());
    EXPECT_EQ(state.Results.dx, 6.0f / 9.0f);  // the results of the file's inputs stay
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

/// Presses Alt+`letter` in `window` as the user does: the window is the active one. The button
/// is pressed a moment later, as the user sees it go down.
void PressAlt(QWidget* window, Qt::Key letter) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, letter, Qt::AltModifier);
}

TEST_F(ApplicationControllerTest, ZurueckAsksBeforeUnsavedWorkIsLostAndAbbrechenStays) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("p.json"));
    QFile position(file);
    ASSERT_TRUE(position.open(QIODevice::WriteOnly));
    position.write(R"({"input":{"lx":6}})");
    position.close();
    const QByteArray saved = ReadAll(file);
    MainWindow* main = controller->mainWindow();
    ASSERT_TRUE(main->positionMenu()->Open(file));

    // Only the further loads change, through "Übernehmen": that marks the title too.
    main->findChild<QAction*>(QStringLiteral("ActionLoads"))->trigger();
    ASSERT_NE(main->loadsWindow(), nullptr);
    main->loadsWindow()->AddLoad(LoadKind::Point);
    main->loadsWindow()->accept();
    SettleDeletions();
    EXPECT_TRUE(main->isWindowModified());
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral("p.json[*]")));
    ClickMain(1);
    PressAlt(main, Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->chartWindow() != nullptr; }));
    SettleDeletions();
    ChartWindow* chart = controller->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(dialogs.questions.isEmpty());  // leaving for the chart asks nothing

    dialogs.answers = {PositionDialogs::Answer::Cancel};
    PressAlt(chart, Qt::Key_Z);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.questions.isEmpty(); }));
    SettleDeletions();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("p.json")))
        << dialogs.questions[0].toStdString();
    EXPECT_EQ(controller->chartWindow(), chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(controller->mainWindow(), nullptr);
    EXPECT_EQ(state.Problem.FurtherLoads.size(), 1u);
    EXPECT_EQ(ReadAll(file), saved);

    // Speichern writes the file, loads and all, then the main window comes back at the defaults.
    dialogs.answers = {PositionDialogs::Answer::Save};
    PressAlt(chart, Qt::Key_Z);
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->mainWindow() != nullptr; }));
    SettleDeletions();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(controller->chartWindow(), nullptr);
    ASSERT_NE(controller->mainWindow(), nullptr);
    EXPECT_TRUE(state.Problem.FurtherLoads.empty());
    EXPECT_EQ(state.Problem.lx, 10.0f);
    const PositionResult written = ReadPosition(ReadAll(file).toStdString(), "/opt/tavik");
    ASSERT_TRUE(written.read);
    EXPECT_EQ(written.read->problem.lx, 6.0f);
    ASSERT_EQ(written.read->problem.FurtherLoads.size(), 1u);
    EXPECT_EQ(written.read->problem.FurtherLoads[0].Kind, LoadKind::Point);
}

TEST_F(ApplicationControllerTest, VerwerfenOnZurueckReturnsToTheDefaultsAndLeavesTheFile) {
    EnterInMain("Text7", "6");
    ClickMain(1);
    ClickMain(4);
    SettleDeletions();
    ASSERT_NE(controller->plotWindow(), nullptr);
    dialogs.answers = {PositionDialogs::Answer::Discard};
    emit controller->plotWindow()->backRequested();
    SettleDeletions();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.saveSuggestions.isEmpty());
    ASSERT_NE(controller->mainWindow(), nullptr);
    EXPECT_EQ(state.Problem.lx, 10.0f);
}

TEST_F(ApplicationControllerTest, TheCloseBoxOfAGraphicsWindowAsksAboutUnsavedWorkToo) {
    // It ends the program, so the inputs the hidden main window holds would be lost.
    EnterInMain("Text7", "6");
    ClickMain(1);
    ClickMain(4);
    SettleDeletions();
    PlotWindow* plot = controller->plotWindow();
    ASSERT_NE(plot, nullptr);

    dialogs.answers = {PositionDialogs::Answer::Cancel};
    EXPECT_FALSE(plot->close());
    EXPECT_TRUE(plot->isVisible());
    EXPECT_EQ(state.Problem.lx, 6.0f);

    // Speichern without a file asks for one; cancelling that stays too.
    dialogs.answers = {PositionDialogs::Answer::Save};
    EXPECT_FALSE(plot->close());
    EXPECT_EQ(dialogs.saveSuggestions.size(), 1);
    EXPECT_TRUE(plot->isVisible());

    dialogs.answers = {PositionDialogs::Answer::Discard};
    EXPECT_TRUE(plot->close());
    EXPECT_FALSE(plot->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 3);
}

}  // namespace
}  // namespace tavik
