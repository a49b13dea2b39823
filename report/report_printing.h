// Printing the report from the window, and writing it to a PDF file.
#pragma once

#include <string>

#include "core/records.h"
#include "ui/common/message_sink.h"

class QWidget;

namespace tavik {

/// "Drucken": asks for a printer and prints the report of the present inputs and results.
void PrintReportWithDialog(QWidget* parent, const ProgramState& state, MessageSink& messages);

/// Writes the report to a PDF file on A4. Returns false with a German reason in `error` when the
/// file cannot be written.
bool WriteReportPdf(const std::string& path, const ProgramState& state,
                    const std::string& decimalSeparator, std::string* error);

}  // namespace tavik
