// SPDX-License-Identifier: GPL-3.0-or-later
// The "Datei" menu: a position saved from the window gives the batch program the same fields bit
// for bit, bad files change nothing, unsaved changes are marked and asked about, and the last
// four files are kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "batch/cli_core.h"
#include "core/position_file.h"
#include "main_window_fixture.h"
#include "platform/number_forms.h"
#include "qt/common/twips.h"
#include "qt/main/position_menu.h"
#include "tests/common/small_filesystem.h"

namespace tavik::testing {
namespace {

using Answer = PositionDialogs::Answer;
using namespace std::chrono_literals;
using nlohmann::json;

// Title of a window without a file. With a file the tests expect " – name[*]" after it.
// windowTitle() returns Qt's placeholder [*] as written, whether or not there are changes, so the
// mark itself has to be checked through isWindowModified().
const QString kCaption = QStringLiteral("Programm Tavik, Version 5.0");

// The fields Text1 .. Text16 and a value for each that differs from its default and the others.
const struct {
    const char* field;
    // As a user types it, with a decimal comma: "0,035".
    const char* text;
} kTyped[] = {
    {"Text1", "cm"},  {"Text2", "N"},     {"Text3", "3100000"}, {"Text4", "18"},
    {"Text5", "0,2"}, {"Text6", "0,035"}, {"Text7", "600"},     {"Text8", "450"},
    {"Text9", "120"}, {"Text10", "90"},   {"Text11", "230"},    {"Text12", "170"},
    {"Text13", "15"}, {"Text14", "17"},   {"Text15", "6"},      {"Text16", "5"},
};

// The dialogs are scripted. A test puts answers, openNames and saveNames in place before the step
// that asks, and questions, saveSuggestions and openFolders record what was asked. With no name in
// saveNames the save dialog counts as cancelled.
class PositionMenuTest : public MainWindowTest {
  protected:
    // Looks the action up in the present window on every call, because some tests replace the
    // window by one made from another environment.
    QAction* Action(const char* name) const {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    PositionMenu* Menu() const { return window->positionMenu(); }
    QString File(const char* name) const { return files.filePath(QString::fromLatin1(name)); }
    // Opening with WriteOnly empties an existing file, and the QFile closes on return, so the
    // contents are there for the next reader. ASSERT_TRUE needs a void function and leaves only
    // this one, not the test that called it.
    void WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // Returns a value, so it can use EXPECT but not ASSERT.
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    /// Everything the window shows of its inputs, and the records behind them.
    QStringList Shown() const {
        // 32 texts in all: the title, the document of both records, 16 fields and Label4 to
        // Label17. The document catches a changed record that no field shows. The modified mark is
        // not among them, so tests check it separately.
        QStringList shown{window->windowTitle(), Q(PositionDocument(state.Problem, state.Plot))};
        for (const auto& typed : kTyped) shown << Field(typed.field)->text();
        for (int k = 4; k <= 17; ++k) shown << LabelText(("Label" + std::to_string(k)).c_str());
        return shown;
    }
    /// A position of its own: every input away from its default, the plot settings too.
    std::string OtherPosition() const {
        // The defaults go in first and the assignments below override them. Each call builds the
        // same document, so tests can write it to a file and later compare the opened records with
        // a fresh one.
        PlateProblem problem;
        PlotSettings plot;
        ApplyDefaults(problem, plot, "/opt/tavik");
        problem.LengthUnit = "cm";
        problem.Project = "Halle 7";
        problem.Position = "P3";
        problem.lx = 750;
        problem.ly = 600;
        problem.nzx = 4;
        problem.E = 3.3e6f;
        plot.DistortionX = 2.5f;
        return PositionDocument(problem, plot);
    }

    // Deleted with its contents when the fixture goes. Each test has its own, so the same name,
    // such as p.json, can be used in several tests.
    QTemporaryDir files;
};

TEST_F(PositionMenuTest, SavedFromTheWindowTheBatchProgramGivesTheSameFieldsBitForBit) {
    for (const auto& typed : kTyped) Enter(typed.field, QString::fromUtf8(typed.text));
    Click(1);
    // The solution may come after Click returns, so the event loop runs until it is there. ASSERT,
    // since everything below compares with these results.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.Results.HasSolution; }));
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();

    const QString file = File("halle.json");
    dialogs.saveNames = {file};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // One recorded suggestion shows that Ctrl+S asked for a name, as the window had no file yet.
    ASSERT_EQ(dialogs.saveSuggestions.size(), 1);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(window->windowTitle(), kCaption + QStringLiteral(" – halle.json[*]"));
    EXPECT_FALSE(window->isWindowModified());

    std::ostringstream out, err;
    // Runs the batch program's core in this process with string streams for its output and errors.
    // The typed inputs reach it only through the saved file.
    const int status =
        RunCli({"--json", "--fields", "--input", S(file)}, out, err, ",", "/opt/tavik");
    ASSERT_EQ(status, kCliOk) << err.str();
    EXPECT_EQ(err.str(), "");
    const json document = json::parse(out.str());
    const PlateResults& r = state.Results;
    // Both sizes must agree before the loops below index the arrays with them. Typed here are 6
    // and 5, so each quantity has 30 values to compare.
    ASSERT_EQ(document["input"]["nzx"], r.nzx);
    ASSERT_EQ(document["input"]["nzy"], r.nzy);
    // The JSON number is narrowed to float and compared exactly, with no tolerance. The text must
    // therefore carry enough digits to give back the same float.
    EXPECT_EQ(document["D"].get<float>(), r.D);
    EXPECT_EQ(document["dx"].get<float>(), r.dx);
    EXPECT_EQ(document["dy"].get<float>(), r.dy);
    // Indexed directly by the quantity; the empty text fills index 0, so that "pT" stands at 1.
    const char* const keys[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        for (int i = 1; i <= r.nzx; ++i) {
            for (int j = 1; j <= r.nzy; ++j) {
                // The results count from 1 and the JSON arrays from 0: point (6,5) is read from
                // [5][4].
                const float value = document["fields"][keys[q]][i - 1][j - 1].get<float>();
                ASSERT_EQ(value, r.field(q)(i, j)) << keys[q] << " at " << i << "," << j;
            }
        }
        EXPECT_EQ(document["maxima"][keys[q]]["value"].get<float>(), r.maximum(q).Value);
    }
}

TEST_F(PositionMenuTest, OpeningFillsTheFieldsAndTheRecordsAsIfTyped) {
    const QString file = File("p3.json");
    WriteFile(file, QByteArray::fromStdString(OtherPosition()));
    dialogs.openNames = {file};
    Action("OpenAction")->trigger();

    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(PositionDocument(state.Problem, state.Plot), OtherPosition());
    EXPECT_EQ(Field("Text1")->text(), "cm");
    // Numbers from a file appear with a blank in the sign's place, hence " 750" and " 4" below,
    // while a text such as "cm" stays as it is.
    EXPECT_EQ(Field("Text3")->text(), Q(SignBlank(3.3e6f)));
    EXPECT_EQ(Field("Text7")->text(), " 750");
    EXPECT_EQ(Field("Text8")->text(), " 600");
    EXPECT_EQ(Field("Text15")->text(), " 4");
    EXPECT_TRUE(LabelText("Label10").contains("[cm]")) << LabelText("Label10").toStdString();
    EXPECT_TRUE(window->statusBar()->findChildren<QLabel*>().size() > 0);
    bool projectShown = false;
    // Looks through all labels of the status bar, so the panel's place does not matter. The two
    // blanks at the end belong to the text.
    for (QLabel* panel : window->statusBar()->findChildren<QLabel*>()) {
        projectShown = projectShown || panel->text() == "Projekt: Halle 7  ";
    }
    EXPECT_TRUE(projectShown);
    EXPECT_EQ(window->windowTitle(), kCaption + QStringLiteral(" – p3.json[*]"));
    EXPECT_FALSE(window->isWindowModified());

    // Solved as typed: the same as the batch program on the same file.
    Click(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.Results.HasSolution; }));
    // SolvedInput holds what the solution was computed from, so this shows that the opened values,
    // and not only the fields, reached the solver.
    EXPECT_EQ(state.Results.SolvedInput.lx, 750.0f);
    EXPECT_EQ(state.Results.nzx, 4);

    // Keys it does not know are told, and the rest is opened.
    const QString withExtra = File("extra.json");
    WriteFile(withExtra, R"({"input":{"lx":8},"Bemerkung":"x"})");
    ASSERT_TRUE(Menu()->Open(withExtra));
    EXPECT_EQ(state.Problem.lx, 8.0f);
    EXPECT_EQ(state.Problem.LengthUnit, "m");  // missing keys at their defaults
    // A message although Open returned true: unknown keys are a notice, not a refusal.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("\"Bemerkung\"")) << messages.texts[0].toStdString();
}

TEST_F(PositionMenuTest, ABadFileIsRefusedNamingFileAndKeyAndChangesNothing) {
    const QString good = File("good.json");
    WriteFile(good, QByteArray::fromStdString(OtherPosition()));
    ASSERT_TRUE(Menu()->Open(good));
    Enter("Text7", "640");  // typed and not saved: kept through the refusals

    // The cases are a value of the wrong type, a number out of range, text that is no JSON, JSON
    // that is no object, and an unknown version. points.json has neither format nor version and is
    // still refused for nzy, so those two keys may be absent.
    const struct {
        const char* name;
        QByteArray contents;
        const char* expected;  // in the message besides the file's name
    } cases[] = {
        {"value.json", R"({"format":"tavik-position","version":1,"input":{"ly":"sechs"}})",
         "\"ly\""},
        {"points.json", R"({"input":{"nzy":1}})", "nzy"},
        {"text.json", "lx = 10\n", "keine Positionsdatei"},
        {"array.json", "[1,2]", "keine Positionsdatei"},
        {"version.json", R"({"format":"tavik-position","version":9,"input":{}})", "Version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = Shown();
        const QString path = File(c.name);
        WriteFile(path, c.contents);
        messages.texts.clear();
        // The typed 640 is unsaved, so every round asks again. Even after Discard it must survive:
        // changes may be given up only once the new file has been read without error.
        dialogs.answers = {Answer::Discard};
        dialogs.openNames = {path};
        Action("OpenAction")->trigger();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(path)))
            << messages.texts[0].toStdString();
        EXPECT_TRUE(messages.texts[0].contains(c.expected)) << messages.texts[0].toStdString();
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(window->isWindowModified());
        // A refused file must not become the current one either, or the next save would overwrite
        // it.
        EXPECT_EQ(Menu()->fileName(), QFileInfo(good).absoluteFilePath());
    }
    messages.texts.clear();
    const QStringList before = Shown();
    EXPECT_FALSE(Menu()->Open(File("missing.json")));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("missing.json"));
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(Menu()->Open(files.path()));  // a folder
    // The messages were not cleared since the missing file, so the folder adds the second.
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(Shown(), before);
}

TEST_F(PositionMenuTest, UnsavedChangesAreMarkedAndAskedAboutBeforeOpeningOrClosing) {
    // Without a file the caption stays as it is; typing then closing still asks.
    Enter("Text7", "11");
    EXPECT_EQ(window->windowTitle(), kCaption);
    dialogs.answers = {Answer::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.questions.size(), 1);

    // Speichern with no file asks for one; cancelling that keeps the window open.
    dialogs.answers = {Answer::Save};
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.saveSuggestions.size(), 1);
    EXPECT_TRUE(dialogs.saveSuggestions[0].endsWith("/Position 1.tavik.json"))
        << dialogs.saveSuggestions[0].toStdString();

    const QString file = File("p.json");
    dialogs.saveNames = {file};
    Action("SaveAction")->trigger();
    EXPECT_EQ(window->windowTitle(), kCaption + QStringLiteral(" – p.json[*]"));
    EXPECT_FALSE(window->isWindowModified());
    // 9 is the default that was saved. The mark comes from comparing the inputs with the file, not
    // from a flag set by typing: 7 sets it, and 9 clears it again.
    Enter("Text8", "7");
    EXPECT_TRUE(window->isWindowModified());
    Enter("Text8", "9");  // back to what the file holds
    EXPECT_FALSE(window->isWindowModified());

    // Opening another file: cancelled before any dialog, then saved first.
    Type("Text8", "7");  // still in the field: counts as typed
    const QString other = File("other.json");
    WriteFile(other, QByteArray::fromStdString(OtherPosition()));
    dialogs.questions.clear();
    dialogs.answers = {Answer::Cancel};
    dialogs.openNames = {other};
    Action("OpenAction")->trigger();
    EXPECT_EQ(dialogs.questions.size(), 1);
    // No folder recorded means that the file dialog was never reached.
    EXPECT_TRUE(dialogs.openFolders.isEmpty());
    // The text still in the field was taken into the record before the question, and Cancel does
    // not take it back.
    EXPECT_EQ(state.Problem.ly, 7.0f);
    EXPECT_TRUE(dialogs.questions[0].contains("p.json"));

    dialogs.answers = {Answer::Save};
    Action("OpenAction")->trigger();
    EXPECT_EQ(state.Problem.lx, 750.0f);
    // The window now holds other.json with lx = 750, so the saved values must come from disk: lx =
    // 11 and ly = 7 show that p.json was written before the other file replaced them.
    const PositionResult saved = ReadPosition(ReadFile(file).toStdString(), "/opt/tavik");
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.read->problem.ly, 7.0f);
    EXPECT_EQ(saved.read->problem.lx, 11.0f);

    // Verwerfen closes; the file keeps what was saved.
    Enter("Text7", "12");
    dialogs.answers = {Answer::Discard};
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The current file is other.json by now. It still has 750, so the discarded 12 was not
    // written.
    EXPECT_EQ(ReadPosition(ReadFile(other).toStdString(), "/opt/tavik").read->problem.lx, 750.0f);
}

TEST_F(PositionMenuTest, AFailedSaveIsToldAndLeavesTitleAndChangesAsTheyWere) {
    Enter("Text7", "11");
    // The folder "none" does not exist, so the file cannot be created.
    const QString folderless = File("none/p.json");
    dialogs.saveNames = {folderless};
    EXPECT_FALSE(Menu()->SaveAs());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("p.json")) << messages.texts[0].toStdString();
    // Title, mark and list of last files may change only after the file is written. Otherwise
    // unsaved inputs would pass as saved.
    EXPECT_EQ(window->windowTitle(), kCaption);
    EXPECT_TRUE(Menu()->modified());
    EXPECT_TRUE(Menu()->recentFiles().isEmpty());
}

TEST_F(PositionMenuTest, TheLastFourFilesAreKeptNewestFirstAndOpenFromTheMenu) {
    QStringList saved;
    for (int k = 1; k <= 5; ++k) {
        // File k gets lx = k + 5, from 6 in p1.json to 10 in p5.json, so the value tells later
        // which file was opened.
        Enter("Text7", QString::number(k + 5));
        const QString path = File(("p" + std::to_string(k) + ".json").c_str());
        ASSERT_TRUE(Menu()->SaveTo(path));
        saved.prepend(QFileInfo(path).absoluteFilePath());
    }
    // p5, p4, p3 and p2; p1, the oldest, drops out.
    const QStringList expected = saved.mid(0, 4);
    EXPECT_EQ(Menu()->recentFiles(), expected);
    // Kept where the window was told to keep them.
    QSettings settings(settingsFolder.filePath(QStringLiteral("tavik.conf")), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("positions/recent")).toStringList(), expected);

    Menu()->menu()->popup(QPoint(0, 0));  // the entries are filled as the menu opens
    for (int k = 1; k <= 4; ++k) {
        QAction* action = Action(("RecentAction" + std::to_string(k)).c_str());
        EXPECT_TRUE(action->isVisible());
        // The ampersand makes the digit the entry's key in the menu.
        EXPECT_EQ(action->text(), QStringLiteral("&%1 %2").arg(k).arg(expected[k - 1]));
    }
    Menu()->menu()->hide();
    Action("RecentAction3")->trigger();  // p3.json, lx = 8
    EXPECT_EQ(state.Problem.lx, 8.0f);
    // Opening a file from the list moves it to the front.
    EXPECT_EQ(Menu()->recentFiles().first(), expected[2]);
    EXPECT_EQ(Field("Text7")->text(), " 8");
}

TEST_F(PositionMenuTest, ALastFilesListThatCannotBeKeptIsToldAndTheFileStillSaved) {
    MainWindowEnvironment environment = Environment();
    environment.settingsFile = QStringLiteral("/dev/null/tavik.conf");  // no folder can be there
    window = MakeWindow(environment);
    const QString path = File("p.json");
    // The save counts as done although the list cannot be kept; that failure only adds a message.
    ASSERT_TRUE(Menu()->SaveTo(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0],
              "Die Liste der zuletzt geöffneten Dateien konnte nicht "
              "gespeichert werden (/dev/null/tavik.conf).");
}

TEST_F(PositionMenuTest, WhatIsNoRegularFileIsRefusedWithoutWaitingForIt) {
    const QString fifo = File("pipe.json");
    // Opening a pipe for reading normally blocks until a writer opens it, which would freeze the
    // window.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the window wait on the pipe after all, a writer comes at last and ends the wait, so
    // that the test fails rather than hangs.
    std::atomic<bool> opened{false};
    std::thread rescue([&] {
        // Waits at most 3000 times 10 ms, about 30 seconds, and stops early once Open has
        // returned.
        for (int k = 0; k < 3000 && !opened; ++k) std::this_thread::sleep_for(10ms);
        // O_NONBLOCK lets this open fail at once when nobody reads, so the thread itself cannot
        // hang. With a reader waiting it succeeds, and closing it ends the read.
        if (!opened) ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    });
    const QStringList before = Shown();
    const bool read = Menu()->Open(fifo);
    opened = true;
    // Joined before the checks: destroying a thread that is still joinable would end the whole
    // test program.
    rescue.join();
    EXPECT_FALSE(read);
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("„%1“ ist keine gewöhnliche Datei (ein Ordner, eine Pipe "
                                         "oder ein Gerät); sie wird nicht geöffnet.")
                              .arg(fifo)});
    EXPECT_EQ(Shown(), before);
    messages.texts.clear();
    // A device that yields zeros without end; reading it to its end would never finish.
    EXPECT_FALSE(Menu()->Open(QStringLiteral("/dev/zero")));
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(Shown(), before);
}

TEST_F(PositionMenuTest, ASaveOfTheLastFilesListSaysOnlyWhatFailed) {
    struct Case {
        const char* name;
        QByteArray settings;  // the file as it was
        bool fullDisk;
        const char* told;  // "": nothing
    };
    const Case cases[] = {
        {"a sound list", "[positions]\nrecent=/a.json\n", false, ""},
        // Qt reads a section only when it is asked for, or written back.
        {"a damaged file", "[positions]\nrecent=/a.json\n[Fenster]\nkaputt\n", false,
         "Die Einstellungsdatei %1 war beschädigt; sie wurde mit der Liste der zuletzt "
         "geöffneten Dateien neu geschrieben."},
        {"a damaged file on a full disk", "[positions]\nrecent=/a.json\n[Fenster]\nkaputt\n", true,
         "Die Liste der zuletzt geöffneten Dateien konnte nicht gespeichert werden (%1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem disk(16);
        // Skips only this case; the others need no mounted disk.
        if (c.fullDisk && !disk.mounted()) continue;  // mounting a tmpfs needs root
        QTemporaryDir folder;
        const QString settings = c.fullDisk ? QString::fromStdString(disk.File("tavik.conf"))
                                            : folder.filePath(QStringLiteral("tavik.conf"));
        WriteFile(settings, c.settings);
        // Filled only after the settings file is in place, so that writing it back fails while the
        // damaged contents can still be read.
        if (c.fullDisk) disk.Fill("filler");
        MainWindowEnvironment environment = Environment();
        environment.settingsFile = settings;
        window = MakeWindow(environment);
        messages.texts.clear();
        const QString path = File("p.json");
        ASSERT_TRUE(Menu()->SaveTo(path));
        EXPECT_TRUE(QFileInfo::exists(path));
        // An empty text expects no message at all, not an empty one; otherwise %1 becomes the path
        // of the settings file.
        EXPECT_EQ(messages.texts,
                  *c.told ? QStringList{QString::fromUtf8(c.told).arg(settings)} : QStringList{});
        if (!c.fullDisk) {
            QSettings written(settings, QSettings::IniFormat);
            EXPECT_EQ(written.value(QStringLiteral("positions/recent")).toStringList().value(0),
                      QFileInfo(path).absoluteFilePath());
        }
        // The window goes before the folder and the disk, which are removed at the end of each
        // round and hold its settings file.
        window.reset();
    }
}

TEST_F(PositionMenuTest, TheMenuComesFirstWithItsKeys) {
    // value(0) gives a null pointer for an empty menu bar, which the next line catches.
    QAction* first = window->menuBar()->actions().value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "&Datei");
    EXPECT_EQ(Action("OpenAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Action("SaveAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Action("QuitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Nothing was typed, so the window closes without a question.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tavik::testing
