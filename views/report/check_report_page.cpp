// SPDX-License-Identifier: GPL-3.0-or-later
// The check report's pen: each step on the surface guarded, a failure noted once.
#include "views/report/check_report_page.h"

#include "platform/number_forms.h"
#include "views/report/print_report.h"

namespace tavik {

namespace check_report {

std::string ExactLength(float value, const PlateProblem& problem, std::string_view separator) {
    return ExactPositional(value, separator) + " " + problem.LengthUnit;
}

void Pen::NoteFailure() {
    const bool first = !failed_;
    failed_ = true;
    if (first && onFirstFailure_) onFirstFailure_();
}

void Pen::Font(double points, bool bold) {
    Step([&] { surface_.SetFontSize(points); });
    Step([&] { surface_.SetFontBold(bold); });
}

void Pen::Ink(Colour colour) {
    Step([&] { surface_.SetForeColor(colour); });
}

void Pen::Row(double y, const std::vector<Cell>& cells) {
    Step([&] { surface_.SetCurrentY(y); });
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        Step([&] {
            double x = cell.x;
            if (cell.align == Align::Right) x -= surface_.TextWidth(cell.text);
            if (cell.align == Align::Centre) x -= surface_.TextWidth(cell.text) / 2;
            surface_.SetCurrentX(k == 0 ? x : ClearOfTextBefore(surface_, x));
        });
        Step([&] { surface_.Print(cell.text, k + 1 == cells.size()); });
    }
}

void Pen::Line(double x1, double y1, double x2, double y2, Colour colour, int width) {
    Step([&] { surface_.SetDrawWidth(width); });
    Step([&] { surface_.Line(x1, y1, x2, y2, colour); });
}

}  // namespace check_report

}  // namespace tavik
