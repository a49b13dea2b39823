// SPDX-License-Identifier: GPL-3.0-or-later
// The check report through the print dialog and as a PDF file on the printer surface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "core/navier.h"
#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/report/check_report_printing.h"

namespace tavik {
namespace {

ProgramState Solved() {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/start");
    EXPECT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    return state;
}

QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// Answers the print dialog once it is up, with OK after pointing it at `file` or with Cancel.
void AnswerDialog(bool accept, const QString& file, bool* shown) {
    QTimer::singleShot(50, [=] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            AnswerDialog(accept, file, shown);
            return;
        }
        *shown = true;
        if (!accept) {
            dialog->reject();
            return;
        }
        for (auto* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->objectName() == "filename") edit->setText(file);
        }
        dialog->accept();
    });
}

TEST(CheckReportDialog, OkWritesTheWholeReportAndNothingElse) {
    qputenv("SOURCE_DATE_EPOCH", "1766361600");
    QTemporaryDir dir;
    const QString file = dir.filePath("pruef.pdf");
    RecordingMessageSink messages;
    bool shown = false;
    AnswerDialog(true, file, &shown);
    PrintCheckReportWithDialog(nullptr, Solved(), messages);
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("; ").toStdString();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pruef.pdf"});
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing";
    EXPECT_TRUE(Tool("pdfinfo", {file}).contains(QRegularExpression(R"(Pages:\s+7\b)")));
    const QString first = Tool("pdftotext", {"-layout", "-f", "1", "-l", "1", file, "-"});
    EXPECT_TRUE(first.contains("Seite 1 von 7"));
    EXPECT_TRUE(first.contains("Datum: 22.12.2025"));
    EXPECT_TRUE(first.contains("lx = 10 m"));     // the sketch's dimension
    EXPECT_TRUE(first.contains("R > 0 (Ecke)"));  // the drawing of the signs
    const QString second = Tool("pdftotext", {"-layout", "-f", "2", "-l", "2", file, "-"});
    EXPECT_TRUE(second.contains("E = 21000000 kN/m²"));
    const QString last = Tool("pdftotext", {"-layout", "-f", "7", "-l", "7", file, "-"});
    EXPECT_TRUE(last.contains("11 Reproduzierbarkeit"));
}

TEST(CheckReportDialog, CancelWritesNothing) {
    QTemporaryDir dir;
    RecordingMessageSink messages;
    bool shown = false;
    AnswerDialog(false, dir.filePath("x.pdf"), &shown);
    PrintCheckReportWithDialog(nullptr, Solved(), messages);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(CheckReportDialog, WithoutASolutionItSaysSoAndAsksForNoPrinter) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/start");
    RecordingMessageSink messages;
    PrintCheckReportWithDialog(nullptr, state, messages);
    EXPECT_EQ(messages.texts, QStringList{"Für den Prüfbericht zuerst „Berechnen“ wählen."});
    EXPECT_EQ(messages.titles, QStringList{"Hinweis"});
}

TEST(CheckReportPdf, AFolderThatIsNotThereIsToldAndNothingIsWritten) {
    std::string error;
    EXPECT_FALSE(WriteCheckReportPdf("/nonexistent-tavik/x.pdf", Solved(), ",",
                                     DateOfDay(2026, 1, 2), 1, &error));
    EXPECT_EQ(error,
              "Die Datei „/nonexistent-tavik/x.pdf“ kann nicht geschrieben werden: den Ordner "
              "„/nonexistent-tavik“ gibt es nicht.");
}

}  // namespace
}  // namespace tavik
