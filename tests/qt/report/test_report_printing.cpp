// SPDX-License-Identifier: GPL-3.0-or-later
// The report on a real printer surface: PDF pages and positions, failures, the print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "core/messages.h"
#include "core/navier.h"
#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/report/printer_surface.h"
#include "qt/report/report_printing.h"

namespace tavik {
namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

ProgramState SolvedDefaults() {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/start");
    EXPECT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    return state;
}

bool HasTool(const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return Run("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
}

// Words of a page with their boxes in points, as pdftotext -bbox gives them.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> PageWords(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html = Run("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const Word* Find(const std::vector<Word>& words, const QString& text, int occurrence = 0) {
    for (const auto& w : words) {
        if (w.text == text && occurrence-- == 0) return &w;
    }
    return nullptr;
}

class ReportPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (!HasTool("pdfinfo") || !HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    }
    QString Write(const ProgramState& state, const std::string& separator = ",") {
        const QString path = dir.filePath("report.pdf");
        std::string error;
        EXPECT_TRUE(WriteReportPdf(path.toStdString(), state, separator, &error)) << error;
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ReportPdfTest, DefaultsGiveThreePagesSplitAfterRows28And73) {
    const QString pdf = Write(SolvedDefaults());
    ASSERT_EQ(PageCount(pdf), 3);

    const QString first = PageText(pdf, 1);
    EXPECT_TRUE(first.contains("Programm Tavik, Version 5.0"));
    EXPECT_TRUE(first.contains("*** Eingaben ***"));
    EXPECT_TRUE(first.contains("E = 2,10E+07 kN/m²"));
    EXPECT_TRUE(first.contains("t = 0,200 m"));
    EXPECT_TRUE(first.contains("mue = 0,167"));
    EXPECT_TRUE(first.contains("pz = 1,000 kN/m²"));
    EXPECT_TRUE(first.contains("*** Ergebnisse ***"));

    // Rows by their x, y cells: page 1 ends with (3, 8), page 2 with (8, 3), page 3 with (10, 10).
    const QRegularExpression row(R"(^\s*(\d+,\d\d)\s+(\d+,\d\d)\s+-?\d+,\d\d\d)",
                                 QRegularExpression::MultilineOption);
    const int expectedRows[] = {28, 45, 27};
    const char* lastRow[] = {"2,22 7,00", "7,78 2,00", "10,00 9,00"};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QString text = PageText(pdf, page);
        int rows = 0;
        QString last;
        QString firstRow;
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            last = m.captured(1) + " " + m.captured(2);
            if (rows++ == 0) firstRow = last;
        }
        EXPECT_EQ(rows, expectedRows[page - 1]);
        EXPECT_EQ(last.toStdString(), lastRow[page - 1]);
        if (page > 1) {
            const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
            ASSERT_GE(lines.size(), 4);
            // pdftotext shows the two blanks before the number as one; their width is checked
            // on the page itself.
            EXPECT_EQ(lines[0].simplified(), QStringLiteral("Programm Tavik, Seite %1").arg(page));
            EXPECT_EQ(lines[1].simplified(), "x y w mx my mxy qx qy");
            EXPECT_EQ(lines[2].simplified(), "m m mm kNm/m kNm/m kNm/m kN/m kN/m");
            EXPECT_EQ(firstRow.toStdString(), page == 2 ? "2,22 8,00" : "7,78 3,00");
        }
    }
}

TEST_F(ReportPdfTest, TextStandsWhereTheLayoutPutsIt) {
    const QString pdf = Write(SolvedDefaults());
    const auto words = PageWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    auto mm = [](double points) { return points / kPointsPerMillimetre; };

    const Word* title = Find(words, "Programm");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(mm(title->xMin), 20, 0.3);
    const Word* label = Find(words, "Querdehnzahl");
    const Word* value = Find(words, "mue");
    const Word* second = Find(words, "ly");
    ASSERT_TRUE(label && value && second);
    EXPECT_NEAR(mm(label->xMin), 20, 0.3);
    EXPECT_NEAR(mm(value->xMin), 80, 0.3);
    EXPECT_NEAR(mm(second->xMin), 105, 0.3);

    // Right-aligned cells end at their stops.
    const QStringList headings = {"y", "w", "mx", "my", "mxy", "qx", "qy"};
    const double stops[] = {40, 55, 80, 105, 130, 155, 180};
    for (int k = 0; k < headings.size(); ++k) {
        const Word* heading = Find(words, headings[k]);
        ASSERT_NE(heading, nullptr) << headings[k].toStdString();
        EXPECT_NEAR(mm(heading->xMax), stops[k], 0.3) << headings[k].toStdString();
    }
    // "lx = ", the number with a blank on each side, " m": two blanks each side, 12 points.
    const double blank = 569.0 / 2048 * 12 / kPointsPerMillimetre;
    const Word* lx = Find(words, "lx");
    const Word* ten = Find(words, "10");
    const Word* equals = Find(words, "=", 4);
    ASSERT_TRUE(lx && ten && equals);
    EXPECT_NEAR(mm(ten->xMin - equals->xMax), 2 * blank, 0.1);

    const auto pageTwo = PageWords(pdf, 2);
    const Word* seite = Find(pageTwo, "Seite");
    const Word* number = Find(pageTwo, "2");
    ASSERT_TRUE(seite && number);
    EXPECT_NEAR(mm(number->xMin - seite->xMax), 2 * blank, 0.1);
    EXPECT_NEAR(mm(seite->yMin), 20, 1.5);

    // The last row of page 1 stays on the sheet.
    double bottom = 0;
    for (const auto& w : words) bottom = std::max(bottom, w.yMax);
    EXPECT_LT(mm(bottom), 297 - 5);
}

TEST_F(ReportPdfTest, FullFirstPageEndsWithAPageOfHeadingsOnly) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/start");
    state.Problem.nzx = 4;
    state.Problem.nzy = 7;
    ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
    const QString pdf = Write(state);
    ASSERT_EQ(PageCount(pdf), 2);
    const QStringList lines = PageText(pdf, 2).split('\n', Qt::SkipEmptyParts);
    QStringList printed;
    for (const auto& line : lines) {
        if (!line.trimmed().isEmpty() && !line.startsWith('\f')) printed << line.simplified();
    }
    EXPECT_EQ(printed, (QStringList{"Programm Tavik, Seite 2", "x y w mx my mxy qx qy",
                                    "m m mm kNm/m kNm/m kNm/m kN/m kN/m"}));
}

TEST_F(ReportPdfTest, EnglishSeparatorAndOtherUnits) {
    ProgramState state = SolvedDefaults();
    state.Results.SolvedInput.LengthUnit = "cm";  // the same numbers, solved in cm
    const QString text = PageText(Write(state, "."), 1);
    EXPECT_TRUE(text.contains("E = 2.10E+07 kN/cm²"));
    EXPECT_TRUE(text.simplified().contains("c = 1.5 cm d = 1.25 cm")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(R"(cm\s+cm\s+cm\s+kNcm/cm)")));
}

TEST(ReportPdf, RefusesFoldersAndMissingFolders) {
    QTemporaryDir dir;
    const ProgramState state = SolvedDefaults();
    std::string error;
    EXPECT_FALSE(WriteReportPdf(dir.path().toStdString(), state, ",", &error));
    EXPECT_NE(error.find("Ordner"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(
        WriteReportPdf(dir.filePath("missing/report.pdf").toStdString(), state, ",", &error));
    EXPECT_NE(error.find("gibt es nicht"), std::string::npos) << error;
    EXPECT_FALSE(WriteReportPdf("", state, ",", &error));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PrinterSurface, MeasuresArialInMillimetresOfThePage) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("measure.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    PrinterSurface surface(printer);
    surface.SetScaleMode(ScaleMode::Millimetres);
    EXPECT_NEAR(surface.ScaleWidth(), 210, 0.1);
    EXPECT_NEAR(surface.ScaleHeight(), 297, 0.1);
    surface.SetFontName("arial");
    surface.SetFontSize(12);

    QFont arial("arial");
    arial.setPointSizeF(12);
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
    // Liberation Sans has Arial's advance widths: "0" is 556/2048 em.
    EXPECT_NEAR(surface.TextWidth("0000000000"), 10 * 1139.0 / 2048 * 12 * 25.4 / 72, 0.02);

    surface.SetCurrentX(20);
    surface.SetCurrentY(20);
    surface.Print("x", false);
    EXPECT_NEAR(surface.CurrentX(), 20 + surface.TextWidth("x"), 1e-9);
    surface.Print("", true);
    EXPECT_EQ(surface.CurrentX(), 0);
    const double line12 = surface.CurrentY() - 20;
    EXPECT_GT(line12, 12 * 25.4 / 72);  // at least the font size
    EXPECT_LT(line12, 1.3 * 12 * 25.4 / 72);
    surface.SetFontSize(4);
    surface.Print("", true);
    EXPECT_NEAR(surface.CurrentY() - 20 - line12, line12 / 3, 0.05);
    surface.EndDoc();
}

TEST(PrinterSurface, UnusablePrinterShowsOneMessage) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("no/such/folder/report.pdf"));
    const ProgramState state = SolvedDefaults();
    RecordingMessageSink messages;
    PrintReportOnPrinter(printer, state, messages, nullptr);
    ASSERT_EQ(messages.texts.size(), 1);
    // A file to print into is named in the message.
    EXPECT_EQ(
        messages.texts[0],
        QString::fromUtf8(kMessagePrintFailed) +
            QStringLiteral("\n\nDie Datei „%1“ kann nicht geschrieben werden: den Ordner "
                           "„%2“ gibt es nicht.")
                .arg(dir.filePath("no/such/folder/report.pdf"), dir.filePath("no/such/folder")));
    EXPECT_EQ(messages.titles[0], QString::fromUtf8(kMessagePrintFailedTitle));
}

TEST(PrinterSurface, FolderAsOutputFileGetsAFileInIt) {
    QTemporaryDir dir;
    EXPECT_EQ(UsableOutputFile(dir.path()), QDir(dir.path()).filePath("Tavik-Bericht.pdf"));
    EXPECT_EQ(UsableOutputFile(dir.filePath("a.pdf")), dir.filePath("a.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path());
    RecordingMessageSink messages;
    PrintReportOnPrinter(printer, SolvedDefaults(), messages, nullptr);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath("Tavik-Bericht.pdf")));
}

// Answers the print dialog once it is up: with Cancel, or with OK after pointing it at a file.
void AnswerPrintDialog(bool accept, const QString& file) {
    QTimer::singleShot(50, [accept, file] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            AnswerPrintDialog(accept, file);  // not up yet
            return;
        }
        if (!accept) {
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(file);
            dialog->reject();
            return;
        }
        for (auto* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->objectName() == "filename") edit->setText(file);
        }
        dialog->accept();
    });
}

TEST(PrintDialog, CancelPrintsNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("cancelled.pdf");
    RecordingMessageSink messages;
    AnswerPrintDialog(false, file);
    PrintReportWithDialog(nullptr, SolvedDefaults(), messages);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PrintDialog, OkPrintsTheWholeReport) {
    QTemporaryDir dir;
    const QString file = dir.filePath("chosen.pdf");
    RecordingMessageSink messages;
    AnswerPrintDialog(true, file);
    PrintReportWithDialog(nullptr, SolvedDefaults(), messages);
    EXPECT_TRUE(messages.texts.isEmpty());
    ASSERT_TRUE(QFile::exists(file));
    if (HasTool("pdfinfo")) {
        EXPECT_EQ(PageCount(file), 3);
    }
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
