// Printing the report on the printer the user picks, and writing it to a PDF file.
#include "report/report_printing.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "core/messages.h"
#include "report/print_report.h"
#include "report/printer_surface.h"
#include "ui/common/twips.h"

namespace tavik {

namespace {

constexpr const char* kDocumentName = "Tavik-Bericht";

void NameDocument(QPrinter& printer) {
    printer.setDocName(kDocumentName);
    printer.setCreator(QStringLiteral("%1 %2").arg(kProgramName, kProgramVersion));
}

}  // namespace

QString UsableOutputFile(const QString& fileName) {
    // Printing to a file may hand back the folder it offered rather than a file in it.
    if (fileName.isEmpty()) return QDir::current().filePath(QString(kDocumentName) + ".pdf");
    if (QFileInfo(fileName).isDir())
        return QDir(fileName).filePath(QString(kDocumentName) + ".pdf");
    return fileName;
}

void PrintReportOnPrinter(QPrinter& printer, const ProgramState& state, MessageSink& messages,
                          QWidget* parent) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(UsableOutputFile(printer.outputFileName()));
    }
    PrinterSurface surface(printer);
    PrintReport(surface, state.Problem, state.Results, LocaleDecimalSeparator(), [&] {
        messages.ShowMessage(parent, QString::fromUtf8(kMessagePrintFailed),
                             QString::fromUtf8(kMessagePrintFailedTitle));
    });
}

void PrintReportWithDialog(QWidget* parent, const ProgramState& state, MessageSink& messages) {
    QPrinter printer(QPrinter::HighResolution);
    NameDocument(printer);
    QPrintDialog dialog(&printer, parent);
    // Cancel is an explicit "do not print".
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReportOnPrinter(printer, state, messages, parent);
}

bool WriteReportPdf(const std::string& path, const ProgramState& state,
                    const std::string& decimalSeparator, std::string* error) {
    auto fail = [&](const QString& reason) {
        if (error) *error = reason.toStdString();
        return false;
    };
    const QString fileName = QString::fromStdString(path);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return fail(QStringLiteral("Der Bericht braucht eine laufende Anwendung mit Grafik."));
    }
    if (fileName.isEmpty()) return fail(QStringLiteral("Für den Bericht fehlt der Dateiname."));
    const QFileInfo info(fileName);
    if (info.isDir()) {
        return fail(QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(fileName));
    }
    if (!info.absoluteDir().exists()) {
        return fail(QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(info.absolutePath()));
    }

    QPrinter printer(QPrinter::HighResolution);
    NameDocument(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // The report keeps its own 20 mm margin, measured from the edge of the sheet.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    bool written = false;
    {
        PrinterSurface surface(printer);
        written = PrintReport(surface, state.Problem, state.Results, decimalSeparator);
    }
    if (!written) {
        return fail(
            QStringLiteral("Der Bericht konnte nicht nach „%1“ geschrieben werden.").arg(fileName));
    }
    return true;
}

}  // namespace tavik
