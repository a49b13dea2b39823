// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report from the window, and writing it to a PDF file.
#pragma once

#include <QString>
#include <string>

#include "core/records.h"
#include "qt/common/message_sink.h"

class QPrinter;
class QWidget;

namespace tavik {

/// "Drucken": asks for a printer and prints the report of the results and the inputs they were
/// solved from (before any solution, of the present inputs).
void PrintReportWithDialog(QWidget* parent, const ProgramState& state, MessageSink& messages);

/// Prints the report on a printer already chosen; a failing step is told once through `messages`.
/// A file output naming a folder (or nothing) gets a file "Tavik-Bericht.pdf" in it; the file is
/// written in full or not at all, and a failure's message names it.
void PrintReportOnPrinter(QPrinter& printer, const ProgramState& state, MessageSink& messages,
                          QWidget* parent);

/// The file to print into for the file name a print dialog handed back.
QString UsableOutputFile(const QString& fileName);

/// Writes the report to a PDF file on A4, `path` being the bytes of its name. Returns false with a
/// German reason in `error` when the file cannot be written; an old file then stays as it was.
bool WriteReportPdf(const std::string& path, const ProgramState& state,
                    const std::string& decimalSeparator, std::string* error);

}  // namespace tavik
