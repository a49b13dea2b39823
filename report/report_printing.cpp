// Printing the report (first outline).
#include "report/report_printing.h"

namespace tavik {

void PrintReportWithDialog(QWidget*, const ProgramState&, MessageSink&) {}

bool WriteReportPdf(const std::string&, const ProgramState&, const std::string&,
                    std::string* error) {
    if (error) *error = "Der Bericht ist noch nicht verfügbar.";
    return false;
}

}  // namespace tavik
