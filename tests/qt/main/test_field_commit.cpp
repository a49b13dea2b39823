// SPDX-License-Identifier: GPL-3.0-or-later
// The input fields commit on the loss of the focus, by their rules, with the program's messages.
#include "main_window_fixture.h"

namespace tavik::testing {
namespace {

struct RealCase {
    const char* field;
    const char* text;
    float PlateProblem::*member;
    float expected;
    // A text that is not one number as a whole: the field shows what was read, and the status
    // bar says so. nullptr: the text stays as typed and nothing is said.
    const char* shown = nullptr;
    const char* note = nullptr;
};

class RealFieldCommit : public MainWindowTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealFieldCommit, StoresTheNumberAndShowsWhatWasReadFromAnyOtherText) {
    const RealCase& c = GetParam();
    Enter(c.field, QString::fromUtf8(c.text));
    EXPECT_EQ(state.Problem.*c.member, c.expected);
    EXPECT_EQ(Field(c.field)->text(), QString::fromUtf8(c.shown ? c.shown : c.text));
    auto* note = Control<QLabel>("ReadingNote");
    EXPECT_EQ(note->text(), QString::fromUtf8(c.note ? c.note : ""));
    EXPECT_EQ(note->isVisible(), c.note != nullptr);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RealFieldCommit,
    ::testing::Values(
        RealCase{"Text4", "1,5", &PlateProblem::t, 1.5f},
        RealCase{"Text3", "2,1E+07", &PlateProblem::E, 21000000.0f},
        RealCase{"Text3", "2.1E+07", &PlateProblem::E, 21000000.0f},
        RealCase{"Text5", "1,234,5", &PlateProblem::mue, 1.234f, " 1.234",
                 "mue: „1,234,5“ gelesen als 1,234"},
        RealCase{"Text6", "", &PlateProblem::pz, 0.0f, " 0", "pz: „“ gelesen als 0"},
        RealCase{"Text6", "1o", &PlateProblem::pz, 1.0f, " 1", "pz: „1o“ gelesen als 1"},
        RealCase{"Text8", "abc", &PlateProblem::ly, 0.0f, " 0", "ly: „abc“ gelesen als 0"},
        RealCase{"Text9", "-", &PlateProblem::c, 0.0f, " 0", "c: „-“ gelesen als 0"},
        RealCase{"Text10", "12kN", &PlateProblem::d, 12.0f, " 12", "d: „12kN“ gelesen als 12"},
        RealCase{"Text11", "1 2", &PlateProblem::u, 12.0f, " 12", "u: „1 2“ gelesen als 12"},
        RealCase{"Text7", "-3", &PlateProblem::lx, -3.0f},
        RealCase{"Text12", " 0,75 ", &PlateProblem::v, 0.75f},
        RealCase{"Text4", "0,25 m mehr als gedacht", &PlateProblem::t, 0.25f, " .25",
                 "t: „0,25 m mehr als geda…“ gelesen als 0,25"}));

TEST_F(MainWindowTest, WhatWasReadIsSaidUntilTheNextCommit) {
    Enter("Text6", "1o");
    auto* note = Control<QLabel>("ReadingNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->accessibleName(), "pz: „1o“ gelesen als 1");
    // Computed from what the field shows.
    Click(1);
    EXPECT_EQ(state.Results.SolvedInput.pz, 1.0f);
    // Tab went on to lx, and the click committed it, unchanged: the note stays for the user.
    EXPECT_TRUE(note->isVisible());
    Enter("Text7", "9");
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(note->text(), "");
}

TEST_F(MainWindowTest, DecimalCommaIsReadWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window = MakeWindow();
    Enter("Text4", "1,5");
    Enter("Text5", "0.25");
    EXPECT_EQ(state.Problem.t, 1.5f);
    EXPECT_EQ(state.Problem.mue, 0.25f);
    EXPECT_TRUE(messages.texts.isEmpty());
    // What was read is said with the separator of the locale.
    Enter("Text5", "0,25x");
    EXPECT_EQ(Control<QLabel>("ReadingNote")->text(), "mue: „0,25x“ gelesen als 0.25");
}

TEST_F(MainWindowTest, NumberOutOfRangeAnswersAndKeepsThePreviousValue) {
    for (const char* text : {"1E39", "1E400"}) {
        messages.texts.clear();
        messages.titles.clear();
        Enter("Text7", QString::fromLatin1(text));
        EXPECT_EQ(state.Problem.lx, 10.0f) << text;
        EXPECT_EQ(Field("Text7")->text(), text);
        ASSERT_EQ(messages.texts, QStringList{"fehlerhafte Eingabe"}) << text;
        EXPECT_EQ(messages.titles, QStringList{"Tavik"});
    }
}

struct CountCase {
    const char* field;
    const char* text;
    std::int16_t PlateProblem::*member;
    std::int16_t expected;
    const char* shownAfter;
    bool atLeastTwoMessage;
};

class CountFieldCommit : public MainWindowTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountFieldCommit, RoundsHalfToEvenAndCorrectsTooFewOutputPoints) {
    const CountCase& c = GetParam();
    Enter(c.field, QString::fromUtf8(c.text));
    EXPECT_EQ(state.Problem.*c.member, c.expected);
    EXPECT_EQ(Field(c.field)->text(), QString::fromUtf8(c.shownAfter));
    if (c.atLeastTwoMessage) {
        EXPECT_EQ(messages.texts, QStringList{"Es sind mindestens 2 Ausgabestellen zu wählen!"});
        EXPECT_EQ(messages.titles, QStringList{"Tavik"});
    } else {
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CountFieldCommit,
    ::testing::Values(CountCase{"Text13", "2,5", &PlateProblem::nx, 2, "2,5", false},
                      CountCase{"Text13", "2.5", &PlateProblem::nx, 2, "2.5", false},
                      CountCase{"Text14", "3.5", &PlateProblem::ny, 4, "3.5", false},
                      CountCase{"Text13", "0", &PlateProblem::nx, 0, "0", false},
                      CountCase{"Text14", "-4", &PlateProblem::ny, -4, "-4", false},
                      CountCase{"Text15", "1", &PlateProblem::nzx, 2, "2", true},
                      CountCase{"Text15", "0", &PlateProblem::nzx, 2, "2", true},
                      CountCase{"Text16", "-4", &PlateProblem::nzy, 2, "2", true},
                      CountCase{"Text16", "1,9", &PlateProblem::nzy, 2, "2", true},
                      CountCase{"Text15", "1.4", &PlateProblem::nzx, 2, "2", true},
                      CountCase{"Text15", "1.5", &PlateProblem::nzx, 2, "1.5", false},
                      CountCase{"Text16", "12", &PlateProblem::nzy, 12, "12", false}));

TEST_F(MainWindowTest, ACountReadFromAnotherTextSaysWhatWasRead) {
    const struct {
        const char* field;
        const char* text;
        const char* shown;
        const char* note;  // nullptr: nothing is said
    } cases[] = {
        {"Text13", "12a", " 12", "nx: „12a“ gelesen als 12"},
        {"Text14", "1,5", " 1", "ny: „1,5“ gelesen als 1"},  // no decimal comma in a count
        {"Text13", "2,5", "2,5", nullptr},                   // 2 both ways
        {"Text16", "7 ", "7 ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(c.field, QString::fromUtf8(c.text));
        EXPECT_EQ(Field(c.field)->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Control<QLabel>("ReadingNote")->text(), QString::fromUtf8(c.note ? c.note : ""));
    }
    EXPECT_EQ(state.Problem.ny, 1);
}

TEST_F(MainWindowTest, CountBeyondSixteenBitsAnswersAndKeepsThePreviousValue) {
    Enter("Text13", "40000");
    EXPECT_EQ(state.Problem.nx, 20);
    EXPECT_EQ(messages.texts, QStringList{"fehlerhafte Eingabe"});
}

TEST_F(MainWindowTest, UnitFieldsStoreTheTextAsTyped) {
    Enter("Text1", "cm ");
    Enter("Text2", "");
    EXPECT_EQ(state.Problem.LengthUnit, "cm ");
    EXPECT_EQ(state.Problem.ForceUnit, "");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MainWindowTest, InputCaptionsNameTheUnitsInForceAfterEachUnitCommit) {
    Enter("Text1", "mm");
    EXPECT_EQ(LabelText("Label5"), "Plattendicke t [mm]");
    EXPECT_EQ(LabelText("Label4"), "Elastizitätsmodul E [kN/mm²]");
    Enter("Text2", "N");
    const std::pair<const char*, const char*> captions[] = {
        {"Label4", "Elastizitätsmodul E [N/mm²]"},
        {"Label5", "Plattendicke t [mm]"},
        {"Label6", "Querdehnzahl mue "},
        {"Label7", "Belastung pz [N/mm²]"},
        {"Label8", "Seitenlänge der Platte  lx  [mm]"},
        {"Label9", "  ly  [mm]"},
        {"Label10", "Seitenlänge Belastung  c  [mm]"},
        {"Label11", "  d  [mm]"},
        {"Label12", "Belastungsmittelpunkt  u  [mm]"},
        {"Label13", "  v  [mm]"},
        {"Label14", "Zahl der Reihenglieder  nx "},
        {"Label16", "Zahl der Ausgabestellen  nzx"},
    };
    for (const auto& [label, caption] : captions) {
        EXPECT_EQ(LabelText(label), QString::fromUtf8(caption)) << label;
    }
    // A screen reader hears the field under its new caption.
    EXPECT_EQ(Field("Text4")->accessibleName(), "Plattendicke t [mm]");
}

TEST_F(MainWindowTest, EveryLossOfFocusCommitsAgain) {
    // A second loss of focus with unchanged text commits (and answers) again.
    Enter("Text15", "1");
    Enter("Text15", "1");
    EXPECT_EQ(messages.texts.size(), 2);
}

TEST_F(MainWindowTest, NothingIsCommittedWhileTyping) {
    Type("Text7", "5");
    EXPECT_EQ(state.Problem.lx, 10.0f);
}

TEST_F(MainWindowTest, ACommandCommitsTheFieldBeingEditedFirst) {
    // Typed and clicked straight away: the click takes the focus, the field commits, then the
    // solution runs on lx = 6, whose second x-line starts at 6/9.
    Type("Text7", "6");
    Click(1);
    EXPECT_EQ(state.Problem.lx, 6.0f);
    EXPECT_EQ(Cell(12, 0), "0,67 ");

    // A command started without a click commits just the same.
    Type("Text7", "9");
    Button(1)->click();
    EXPECT_EQ(state.Problem.lx, 9.0f);
    EXPECT_EQ(Cell(12, 0), "1,00 ");
}

TEST_F(MainWindowTest, SwitchingToAnotherProgramIsNoLossOfFocus) {
    Type("Text15", "1");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(Field("Text15"), &away);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(state.Problem.nzx, 10);
}

}  // namespace
}  // namespace tavik::testing
