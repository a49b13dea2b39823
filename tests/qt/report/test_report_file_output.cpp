// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report into a file from the window: the whole PDF or the old file, never a part.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>

#include "core/messages.h"
#include "core/navier.h"
#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/report/report_printing.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

ProgramState SolvedDefaults() {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/start");
    EXPECT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    return state;
}

/// Prints the report as the print dialog's "print to file" does; returns the messages shown.
QStringList PrintToFile(const std::string& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(file)));
    RecordingMessageSink messages;
    PrintReportOnPrinter(printer, SolvedDefaults(), messages, nullptr);
    EXPECT_EQ(printer.outputFileName().toStdString(), file);
    for (const QString& title : messages.titles) {
        EXPECT_EQ(title, QString::fromUtf8(kMessagePrintFailedTitle));
    }
    return messages.texts;
}

QString Failure(const std::string& file, const char* reason) {
    return QString::fromUtf8(kMessagePrintFailed) +
           QStringLiteral("\n\nDie Datei „%1“ konnte nicht geschrieben werden: %2.")
               .arg(QString::fromStdString(file), QString::fromUtf8(reason));
}

TEST(ReportFile, AFullDiskKeepsTheOldFileAndLeavesNoTemporary) {
    testing::SmallFileSystem disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string file = disk.File("Bericht.pdf");
    std::ofstream(file, std::ios::binary) << "the old report";
    disk.Fill("filler");
    EXPECT_EQ(PrintToFile(file),
              QStringList{Failure(file, "auf dem Datenträger ist kein Platz mehr")});
    EXPECT_EQ(testing::ReadBytes(file), "the old report");
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"Bericht.pdf", "filler"}));
}

TEST(ReportFile, ADeviceThatTakesNothingIsAFailureAndStaysADevice) {
    EXPECT_EQ(PrintToFile("/dev/full"),
              QStringList{Failure("/dev/full", "auf dem Datenträger ist kein Platz mehr")});
    EXPECT_TRUE(testing::StillADevice("/dev/full", 7));
}

TEST(ReportFile, TheWholeReportReplacesTheOldFile) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string file = folder.File("Bericht.pdf");
    std::ofstream(file, std::ios::binary) << "the old report";
    EXPECT_TRUE(PrintToFile(file).isEmpty());
    const std::string pdf = testing::ReadBytes(file);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
