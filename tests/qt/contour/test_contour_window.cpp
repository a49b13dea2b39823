// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Farbbild" on the offscreen platform: its keyboard and names, the value at a point
// against the series, the choices, the clipboard and the files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/navier.h"
#include "platform/number_forms.h"
#include "qt/contour/contour_view.h"
#include "qt/contour/contour_window.h"

namespace tavik {
namespace {

// Solves the default plate with nx and ny both cut to 15 and hands back its results, which serve
// twice: the window draws them, and the tests evaluate them again for the values they expect. A
// false return from SolveNavier means success. The check is EXPECT because ASSERT cannot be used
// in a function that returns a value.
PlateResults Solved() {
    PlateProblem p;
    PlotSettings plot;
    ApplyDefaults(p, plot, ".");
    p.nx = p.ny = 15;
    PlateResults results;
    QuantityNames names;
    EXPECT_FALSE(SolveNavier(p, results, names));
    return results;
}

// Gives each test a freshly solved plate in a shown window. Members are destroyed in reverse
// order, so the window goes first and the results and message sink it was given outlive it. Keep
// `window` declared last.
class ContourWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The default locale belongs to the whole process, so TearDown sets it back to C for the
        // tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        results = Solved();
        window = std::make_unique<ContourWindow>(messages);
        window->ShowResults(results);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    template <typename T>
    T* Child(const char* name) const {
        // Searches all descendants; type and object name must both match, otherwise the result is
        // null.
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    RecordingMessageSink messages;
    PlateResults results;
    std::unique_ptr<ContourWindow> window;
};

TEST_F(ContourWindowTest, TabVisitsEveryControlInOrderAndEachIsNamed) {
    const char* const order[] = {"Quantity", "Step",           "Isolines",    "OutputPoints",
                                 "Grey",     "ContourPicture", "CopyPicture", "SavePng",
                                 "SaveSvg",  "Close"};
    Child<QComboBox>("Quantity")->setFocus();
    // The focus is checked before each Tab, so the first round sees Quantity itself. The tenth Tab
    // leaves Close and must wrap round to Quantity, which the check after the loop confirms.
    for (std::size_t k = 0; k < std::size(order); ++k) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName().toStdString(), order[k]);
        EXPECT_FALSE(focused->accessibleName().isEmpty()) << order[k];
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Quantity"));
}

TEST_F(ContourWindowTest, MnemonicsReachTheirControls) {
    // The keys go to the window, not to a control. Moving the focus takes effect at once, so it is
    // checked without waiting.
    QTest::keyClick(window.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("Step"));
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>("Quantity"));
    auto* grey = Child<QCheckBox>("Grey");
    QTest::keyClick(window.get(), Qt::Key_U, Qt::AltModifier);
    // A mnemonic clicks its button a moment later, once the button has been shown pressed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grey->isChecked(); }));
    EXPECT_EQ(window->picture()->scale.kind, ColourMapKind::Grey);
}

TEST_F(ContourWindowTest, ChoosingAQuantityByKeyShowsItsPicture) {
    auto* quantity = Child<QComboBox>("Quantity");
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(window->picture()->options.quantity, ContourQuantity::mx);
    // Each Down changes the picture immediately, without Return. One step reached mx, and five
    // more make six entries below the start.
    for (int k = 0; k < 5; ++k) QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(window->picture()->options.quantity, ContourQuantity::mxBottom);
    EXPECT_EQ(window->view()->accessibleDescription().toStdString(),
              "Bemessungsmoment mx unten (Wood–Armer) [kNm/m]");
}

TEST_F(ContourWindowTest, TheArrowKeysMoveACursorThatTellsTheSeriesValueThere) {
    ContourView* view = window->view();
    view->setFocus();
    // The expected point implies a start in the middle of the plate, (5, 4.5). Left alone gives x
    // = 4.8; Up with Shift takes the larger step and gives y = 5.4, since y grows upwards.
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_TRUE(view->cursor());
    const PlanePoint at = *view->cursor();
    EXPECT_NEAR(at.x, 5 - 0.2, 1e-9);    // a fiftieth of lx = 10 to the left
    EXPECT_NEAR(at.y, 4.5 + 0.9, 1e-9);  // a tenth of ly = 9 up
    // The factor 1000 turns metres into the millimetres shown.
    const double w = 1000 * EvaluateContourPoint(results, ContourQuantity::w, at.x, at.y);
    const QString expect = QStringLiteral("w = %1 mm bei x = 4,80 m, y = 5,40 m")
                               .arg(QString::fromStdString(FormatPattern(w, "0.0000", ",")));
    EXPECT_EQ(view->valueText(), expect);
    EXPECT_EQ(Child<QLabel>("Value")->text(), QStringLiteral("Wert: ") + expect);
    EXPECT_EQ(view->accessibleDescription(), expect);
}

TEST_F(ContourWindowTest, HoveringTellsTheValueUnderTheMouse) {
    ContourView* view = window->view();
    const ContourGeometry& g = view->geometry();
    // A mouse position is in whole pixels, so the geometry's coordinates are divided by 15 and
    // rounded.
    const QPoint centre(static_cast<int>(std::lround(g.X(5) / 15)),
                        static_cast<int>(std::lround(g.Y(4.5) / 15)));
    QTest::mouseMove(view, centre);
    PlanePoint at;
    // Rounding may have moved the point off (5, 4.5), so the pixel is converted back and the
    // series evaluated exactly there.
    ASSERT_TRUE(g.ToPlate(centre.x() * 15.0, centre.y() * 15.0, at));
    const double w = 1000 * EvaluateContourPoint(results, ContourQuantity::w, at.x, at.y);
    // Only the value is compared, because the coordinates that follow depend on the rounding.
    EXPECT_TRUE(view->valueText().startsWith(
        QStringLiteral("w = %1 mm").arg(QString::fromStdString(FormatPattern(w, "0.0000", ",")))))
        << view->valueText().toStdString();
}

TEST_F(ContourWindowTest, ATypedStepIsReadInTheUsersFormAndAWrongOneIsSaidSo) {
    auto* step = Child<QLineEdit>("Step");
    step->setFocus();
    QTest::keyClicks(step, "0,02");
    QTest::keyClick(step, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(window->picture()->levels.step, 0.02);
    EXPECT_TRUE(Child<QLabel>("Note")->text().isEmpty());
    step->clear();
    QTest::keyClicks(step, "0,00001");
    // Leaving the field by Tab commits the entry just as Return does. The refused step does not
    // leave the earlier 0.02 in force: the picture goes to 0.05 and the note gives the reason.
    QTest::keyClick(step, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(window->picture()->levels.step, 0.05);
    EXPECT_TRUE(Child<QLabel>("Note")->text().contains(QStringLiteral("mehr als 50 Isolinien")));
    step->setFocus();
    step->clear();
    QTest::keyClicks(step, "fein");
    QTest::keyClick(step, Qt::Key_Return);
    EXPECT_TRUE(Child<QLabel>("Note")->text().contains(QStringLiteral("„fein“")));
}

TEST_F(ContourWindowTest, ReturnOnASaveButtonWritesThePictureAsShown) {
    QTemporaryDir folder;
    QStringList asked;
    // Stands in for the file dialog and accepts the suggested name inside the temporary folder. It
    // holds `folder` and `asked` by reference, so it may run only during this test.
    window->askFileName = [&](const QString& title, const QString&, const QString& name) {
        asked << title;
        return folder.filePath(name);
    };
    auto* png = Child<QPushButton>("SavePng");
    png->setFocus();
    QTest::keyClick(png, Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1);
    QImage written(folder.filePath(QStringLiteral("Farbbild-w.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), window->view()->size());
    // Both images are brought to one format first, since QImage's comparison also depends on the
    // format.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
              window->view()->Shown().convertToFormat(QImage::Format_RGB32));

    auto* svg = Child<QPushButton>("SaveSvg");
    svg->setFocus();
    QTest::keyClick(svg, Qt::Key_Return);
    QFile file(folder.filePath(QStringLiteral("Farbbild-w.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml"));
    EXPECT_TRUE(text.contains(QStringLiteral("aus der Reihe auf 113 × 101 Punkten").toUtf8()));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(ContourWindowTest, AFileThatCannotBeWrittenIsSaidNamingIt) {
    // The folder does not exist and opening a file does not create it, so writing fails. The
    // failure must show both in the return value and as exactly one message.
    EXPECT_FALSE(window->WriteFile(QStringLiteral("/kein/Ordner/w.svg"), true));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("/kein/Ordner/w.svg")))
        << messages.texts[0].toStdString();
}

TEST_F(ContourWindowTest, CopiesThePictureAsShownAndFitsASmallScreen) {
    // Emptied first, so that an image found later can only come from this copy. The wait is needed
    // because a mnemonic clicks its button with a delay.
    QApplication::clipboard()->clear();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->image().isNull(); }));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window->view()->Shown().convertToFormat(QImage::Format_RGB32));
    EXPECT_LE(window->width(), 1366);
    // Leaves 60 of the 768 pixels of height free, so the window may be at most 708 high.
    EXPECT_LE(window->height(), 768 - 60);
    EXPECT_LE(window->minimumSizeHint().width(), 1366);
}

}  // namespace
}  // namespace tavik
