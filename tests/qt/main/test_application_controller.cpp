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
    emit controller->chartWindow()->backRequested();
    SettleDeletions();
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
    EXPECT_EQ(main->windowTitle(), "Programm Tavik, Version 5.0");
    EXPECT_TRUE(main->positionMenu()->fileName().isEmpty());
    EXPECT_FALSE(main->positionMenu()->modified());
    EXPECT_EQ(state.Results.dx, 6.0f / 9.0f);  // the results of the file's inputs stay
}

}  // namespace
}  // namespace tavik
