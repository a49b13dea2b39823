// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Weitere Lasten": adding, removing and editing loads, the input rule, refusals on
// their rows, the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "qt/common/refusal_texts.h"
#include "qt/loads/loads_sketch.h"
#include "qt/loads/loads_window.h"
#include "views/loads/loads_view.h"

// Readable QStrings in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace tavik {
namespace {

using W = LoadsWindow;

PlateProblem Plate() {
    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, "/start");
    problem.LengthUnit = "cm";
    problem.ForceUnit = "N";
    problem.lx = 10;
    problem.ly = 9;
    return problem;
}

TEST(LoadRefusal, IsTheRefusalOfThatLoadAloneNumberedAsInTheList) {
    PlateProblem problem = Plate();
    FurtherLoad offPlate;
    offPlate.Kind = LoadKind::Point;
    offPlate.u = 11;
    offPlate.v = 1;
    FurtherLoad fine;
    fine.Kind = LoadKind::Point;
    fine.Name = "Stütze";
    fine.u = 10;  // on the edge
    fine.v = 9;
    FurtherLoad negative;
    negative.c = -1;
    negative.Name = "Nutzlast";
    problem.FurtherLoads = {offPlate, fine, negative};
    const auto text = [&](std::size_t index) {
        const std::optional<Refusal> refusal = LoadRefusal(problem, index);
        return refusal ? RefusalTexts::Text(*refusal) : QString();
    };
    EXPECT_EQ(text(0), "Last 2: Die Einzellast liegt nicht auf der Platte.");
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(text(2),
              "Last 4 (\"Nutzlast\"): Die Seitenlängen c und d dürfen nicht negativ sein.");
    EXPECT_EQ(text(3), "");
}

class LoadsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QString Text(int row, int column) const { return window.table()->item(row, column)->text(); }
    std::vector<QString> Values(int row) const {
        std::vector<QString> texts;
        for (int k = 0; k < W::kValueColumns; ++k)
            texts.push_back(Text(row, W::FirstValueColumn + k));
        return texts;
    }
    bool Editable(int row, int column) const {
        return window.table()->item(row, column)->flags().testFlag(Qt::ItemIsEditable);
    }
    bool Warned(int row) const {
        return !window.table()->item(row, W::RefusalColumn)->icon().isNull();
    }
    QString Described(int row, int column) const {
        return window.table()->item(row, column)->data(Qt::AccessibleDescriptionRole).toString();
    }

    PlateProblem plate = Plate();
    LoadsWindow window{plate};
};

TEST_F(LoadsWindowTest, AddsALoadOfEachKindWithItsValuesInTheUnitsOfTheInputs) {
    window.AddLoad(LoadKind::Patch);
    window.AddLoad(LoadKind::Point);
    window.AddLoad(LoadKind::Line);
    ASSERT_EQ(window.table()->rowCount(), 3);
    EXPECT_EQ(Text(0, W::KindColumn), "Teilfläche");
    EXPECT_EQ(Text(1, W::KindColumn), "Einzellast");
    EXPECT_EQ(Text(2, W::KindColumn), "Linienlast");
    EXPECT_EQ(Values(0), (std::vector<QString>{"pz = 1 N/cm²", "c = 1 cm", "d = 0,9 cm", "u = 5 cm",
                                               "v = 4,5 cm"}));
    EXPECT_EQ(Values(1), (std::vector<QString>{"P = 10 N", "u = 5 cm", "v = 4,5 cm", "", ""}));
    EXPECT_EQ(Values(2), (std::vector<QString>{"q = 1 N/cm", "Mitte = 5 cm", "halbe Länge = 2,5 cm",
                                               "quer = 4,5 cm", ""}));
    EXPECT_EQ(Text(2, W::AlongColumn), "entlang x");
    EXPECT_EQ(Text(0, W::AlongColumn), "");
    EXPECT_FALSE(Editable(0, W::AlongColumn));
    EXPECT_TRUE(Editable(2, W::AlongColumn));
    EXPECT_FALSE(Editable(1, W::FirstValueColumn + 3));
    EXPECT_TRUE(Editable(1, W::FirstValueColumn + 2));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Text(row, W::RefusalColumn), "in Ordnung");
        EXPECT_FALSE(Warned(row));
    }
    // Each value names what it is, with the unit, for the tooltip and the screen reader.
    EXPECT_EQ(window.table()->item(2, W::FirstValueColumn + 2)->toolTip(),
              "Last 4 Linienlast: halbe Länge [cm]");
    ASSERT_EQ(window.loads().size(), 3u);
    EXPECT_EQ(window.loads()[1].Kind, LoadKind::Point);
    EXPECT_EQ(window.loads()[1].P, 10.0f);
    EXPECT_EQ(window.loads()[2].HalfLength, 2.5f);
}

TEST_F(LoadsWindowTest, ValuesAreReadAsOneNumberWithACommaOrAPoint) {
    window.AddLoad(LoadKind::Patch);
    struct Case {
        const char* typed;
        float read;
        const char* shown;
    };
    const Case cases[] = {
        {"2,5", 2.5f, "pz = 2,5 N/cm²"},  // decimal comma
        {"3.25", 3.25f, "pz = 3,25 N/cm²"},
        {" 4 ", 4.0f, "pz = 4 N/cm²"},  // blanks around it
        {"-1,5e1", -15.0f, "pz = -15 N/cm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window.Commit(0, W::FirstValueColumn, QString::fromUtf8(c.typed));
        EXPECT_EQ(window.loads()[0].pz, c.read);
        EXPECT_EQ(Text(0, W::FirstValueColumn), QString::fromUtf8(c.shown));
        EXPECT_EQ(Text(0, W::RefusalColumn), "in Ordnung");
    }
    window.Commit(0, W::NameColumn, QStringLiteral("  Nutzlast "));
    EXPECT_EQ(window.loads()[0].Name, "Nutzlast");
    EXPECT_EQ(Text(0, W::NameColumn), "Nutzlast");
}

TEST_F(LoadsWindowTest, ATextThatIsNotOneNumberIsRefusedNotReadByItsLeadingNumber) {
    window.AddLoad(LoadKind::Point);
    window.Commit(0, W::FirstValueColumn, QStringLiteral("7"));
    for (const char* typed : {"abc", "x5", "2o", " 4 kN", "1,2,3", ""}) {
        SCOPED_TRACE(typed);
        window.Commit(0, W::FirstValueColumn, QString::fromUtf8(typed));
        EXPECT_EQ(window.loads()[0].P, 7.0f);
        EXPECT_EQ(Text(0, W::FirstValueColumn), QStringLiteral("P = ") + QString::fromUtf8(typed));
        EXPECT_EQ(Text(0, W::RefusalColumn), "fehlerhafte Eingabe: P");
        EXPECT_TRUE(Warned(0));
    }
}

TEST_F(LoadsWindowTest, AnUnreadableValueIsRefusedOnItsRowAndKeepsTheNumberItHad) {
    window.AddLoad(LoadKind::Patch);
    window.AddLoad(LoadKind::Point);
    window.Commit(1, W::FirstValueColumn, QStringLiteral("2,5"));
    window.Commit(1, W::FirstValueColumn, QStringLiteral("1e999"));
    EXPECT_EQ(window.loads()[1].P, 2.5f);
    EXPECT_EQ(Text(1, W::FirstValueColumn), "P = 1e999");  // as typed, to be mended
    EXPECT_EQ(Text(1, W::RefusalColumn), "fehlerhafte Eingabe: P");
    EXPECT_TRUE(Warned(1));
    for (int column = 0; column <= W::RefusalColumn; ++column) {
        EXPECT_EQ(Described(1, column), "fehlerhafte Eingabe: P") << column;
        EXPECT_EQ(Described(0, column), "") << column;
    }
    EXPECT_FALSE(Warned(0));
    window.Commit(1, W::FirstValueColumn, QStringLiteral("12"));
    EXPECT_EQ(window.loads()[1].P, 12.0f);
    EXPECT_EQ(Text(1, W::RefusalColumn), "in Ordnung");
    EXPECT_FALSE(Warned(1));
}

TEST_F(LoadsWindowTest, ALoadOffThePlateIsRefusedOnItsRowAsTheSolutionWouldRefuseIt) {
    window.AddLoad(LoadKind::Patch);
    window.AddLoad(LoadKind::Line);
    window.Commit(1, W::NameColumn, QStringLiteral("Wand"));
    window.Commit(1, W::AlongColumn, QStringLiteral("1"));  // along y: 5 ± 2,5 on ly = 9 fits
    EXPECT_EQ(window.loads()[1].Along, LineDirection::Y);
    EXPECT_EQ(Text(1, W::AlongColumn), "entlang y");
    EXPECT_EQ(Text(1, W::RefusalColumn), "in Ordnung");
    window.Commit(1, W::FirstValueColumn + 1, QStringLiteral("7"));  // 7 + 2,5 > 9
    const QString refusal =
        QString::fromUtf8("Last 3 (\"Wand\"): Die Linienlast liegt nicht ganz auf der Platte.");
    EXPECT_EQ(Text(1, W::RefusalColumn), refusal);
    EXPECT_TRUE(Warned(1));
    EXPECT_EQ(Described(1, W::NameColumn), refusal);
    EXPECT_EQ(Text(0, W::RefusalColumn), "in Ordnung");

    // Removing the load before it numbers it anew.
    window.table()->setCurrentCell(0, W::KindColumn);
    window.RemoveCurrentLoad();
    ASSERT_EQ(window.table()->rowCount(), 1);
    EXPECT_EQ(Text(0, W::RefusalColumn),
              QString::fromUtf8("Last 2 (\"Wand\"): Die Linienlast liegt nicht ganz auf der "
                                "Platte."));
    ASSERT_EQ(window.loads().size(), 1u);
    EXPECT_EQ(window.loads()[0].Kind, LoadKind::Line);
}

TEST_F(LoadsWindowTest, AnotherKindShowsItsOwnValues) {
    window.AddLoad(LoadKind::Patch);
    window.Commit(0, W::FirstValueColumn, QStringLiteral("1e999"));  // unreadable pz
    window.Commit(0, W::KindColumn, QStringLiteral("1"));            // now a point load
    EXPECT_EQ(window.loads()[0].Kind, LoadKind::Point);
    EXPECT_EQ(Values(0), (std::vector<QString>{"P = 0 N", "u = 5 cm", "v = 4,5 cm", "", ""}));
    EXPECT_EQ(Text(0, W::RefusalColumn), "in Ordnung");
}

TEST_F(LoadsWindowTest, WorksFromTheKeyboard) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Alt+T adds a patch and puts the focus on its name.
    window.table()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    // A mnemonic clicks its button the way a mouse would, after a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.table()->rowCount() == 1; }));
    EXPECT_EQ(QApplication::focusWidget(), window.table());
    EXPECT_EQ(window.table()->currentColumn(), W::NameColumn);

    // F2 edits the cell, Return commits it by the input rule.
    window.table()->setCurrentCell(0, W::FirstValueColumn);
    QTest::keyClick(window.table(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "1");
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7,5"));
    QTest::keyClick(editor, Qt::Key_Return);  // commits once the event loop runs
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.loads()[0].pz == 7.5f; }));
    EXPECT_EQ(Text(0, W::FirstValueColumn), QString::fromUtf8("pz = 7,5 N/cm²"));
    EXPECT_TRUE(window.isVisible());  // Return ended the edit, not the window

    // Tab runs from the table through the commands to the two closing buttons.
    window.table()->setFocus();
    QStringList order;
    for (int k = 0; k < 6; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"AddPatch", "AddPoint", "AddLine", "RemoveLoad", "AcceptLoads",
                                  "CancelLoads"}));

    // Return on the table is the default button: Übernehmen.
    window.table()->setFocus();
    QTest::keyClick(window.table(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(LoadsWindowTest, ReturnAndEnterPressTheFocusedButtonAndOnlyElseUebernehmen) {
    const struct {
        const char* button;
        int rowsAfter;  // of two before
        bool stays;
        QDialog::DialogCode result;
    } cases[] = {
        {"AddPatch", 3, true, QDialog::Rejected},     {"AddPoint", 3, true, QDialog::Rejected},
        {"AddLine", 3, true, QDialog::Rejected},      {"RemoveLoad", 1, true, QDialog::Rejected},
        {"AcceptLoads", 2, false, QDialog::Accepted}, {"CancelLoads", 2, false, QDialog::Rejected},
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (key == Qt::Key_Return ? " Return" : " Enter"));
            LoadsWindow editor(plate);
            editor.AddLoad(LoadKind::Point);
            editor.AddLoad(LoadKind::Point);
            editor.show();
            QApplication::setActiveWindow(&editor);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            auto* button = editor.findChild<QPushButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key);
            EXPECT_EQ(editor.table()->rowCount(), c.rowsAfter);
            EXPECT_EQ(editor.isVisible(), c.stays);
            if (!c.stays) {
                EXPECT_EQ(editor.result(), c.result);
            }
        }
    }
}

TEST_F(LoadsWindowTest, ANewRowsTextsAreShownWholeAndTheNoteTakesTheRest) {
    window.resize(1100, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.AddLoad(LoadKind::Point);
    window.AddLoad(LoadKind::Line);  // "halbe Länge = 2,5 cm", wider than the point's values
    window.Commit(1, W::NameColumn, QStringLiteral("Wand Obergeschoss Achse 3"));
    QTableWidget* table = window.table();
    for (int column = 0; column < W::RefusalColumn; ++column) {
        EXPECT_GE(table->columnWidth(column),
                  static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column))
            << column;
    }
    const int used =
        table->columnViewportPosition(W::RefusalColumn) + table->columnWidth(W::RefusalColumn);
    EXPECT_EQ(used, table->viewport()->width());
}

TEST_F(LoadsWindowTest, TheSketchDrawsALoadOffThePlateInRed) {
    window.resize(1100, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* sketch = window.findChild<LoadsSketch*>();
    ASSERT_NE(sketch, nullptr);
    const auto reds = [&] {
        const QImage image = sketch->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++count;
            }
        return count;
    };
    window.AddLoad(LoadKind::Point);
    EXPECT_EQ(reds(), 0);
    window.Commit(0, W::FirstValueColumn + 1, QStringLiteral("25"));  // u beyond lx = 10
    EXPECT_GT(reds(), 30);
}

TEST_F(LoadsWindowTest, EscapeCancels) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.AddLoad(LoadKind::Point);
    QTest::keyClick(window.table(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(LoadsWindowTest, EveryControlIsNamedAndTheSketchDescribesTheLoads) {
    window.AddLoad(LoadKind::Point);
    window.Commit(0, W::NameColumn, QStringLiteral("Stütze"));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->text().remove('&').isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(window.table()->accessibleName(), "Weitere Lasten");
    auto* sketch = window.findChild<LoadsSketch*>();
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->accessibleName(), "Skizze der Platte mit allen Lasten");
    EXPECT_EQ(sketch->accessibleDescription(),
              QString::fromUtf8("Platte lx = 10 cm, ly = 9 cm; Last 1 Teilfläche der "
                                "Eingabefelder; Last 2 Einzellast \"Stütze\", P = 10 N, u = 5 cm, "
                                "v = 4,5 cm"));
    EXPECT_EQ(window.windowTitle(), "Weitere Lasten");
    EXPECT_TRUE(window.isModal());
}

}  // namespace
}  // namespace tavik
