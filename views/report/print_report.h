// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report laid out in millimetres on a drawing surface: title, inputs, and the results
// table over as many pages as it needs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/records.h"
#include "core/result_table.h"
#include "platform/drawing_surface.h"

namespace tavik {

/// Margin and column stops of the report, in millimetres.
struct ReportLayout {
    /// Left edge of every text line and top of every page.
    std::int16_t ReportMargin = 0;
    /// Index 1 on: right edges of the table columns; 3 and 4 are where the values of an inputs
    /// line begin. Index 0 is unused.
    std::array<std::int16_t, ResultTable::kColumns> ColumnStops{};
};

/// Sets the margin to 20 mm and the stops to 40 and 55 mm for x and y, then every 25 mm from
/// 80 mm for the quantities (80, 105, 130, 155, 180).
void SetReportLayout(ReportLayout& layout);

/// The font of the whole report.
inline constexpr const char* kReportFontName = "arial";
inline constexpr int kRowsOnFirstPage = 28;
inline constexpr int kRowsOnLaterPages = 45;

/// One print job of the report on one surface. It shows the inputs the results were solved from;
/// `present`, the inputs as they are now, only before any solution. Every step that fails is
/// caught: the job goes on with the next step and still ends the document, and `onFirstFailure` is
/// called once, at the first failure, so the user is told once per report rather than once per
/// cell.
class ReportPrinter {
  public:
    ReportPrinter(DrawingSurface& surface, const PlateProblem& present, const PlateResults& results,
                  std::string_view decimalSeparator, std::function<void()> onFirstFailure);

    /// The whole job: page set-up, title, inputs, results heading, table, end of document.
    void PrintReport();

    /// Prints cells 0..lastCell of RowCells as one row: cell 0 from the margin, the others ending
    /// at their column stops, or moved right where a cell would run into the one before; then
    /// `lineEnds` line ends (at most 2). A failing operation throws and so ends the row; the caller
    /// treats the whole call as one step.
    void PrintTableRow(std::int16_t lastCell, std::int16_t lineEnds);
    /// The name row and the unit row; a failure ends the headings, as with PrintTableRow.
    void PrintTableHeadings();
    /// All table rows with the gap line before each x group and the page breaks. Expects
    /// PageNumber 1, RowsOnPage 0 and the first page's headings printed (or, when the list of
    /// further loads left no room on the first page, a later page begun).
    void PrintResultsTable();

    /// When set, a page break of the table calls it with the new page number in place of the
    /// report's own page header ("Programm Tavik, Seite n" and an empty line); it leaves the
    /// position where the repeated headings begin and the font they are printed in. Another
    /// report that shows the table (the check report) puts its own header there.
    std::function<void(int page)> PageHeader;

    /// True once any step has failed.
    bool failed() const { return failed_; }

    std::array<std::string, ResultTable::kColumns> RowCells;
    std::int16_t PageNumber = 1;
    std::int16_t RowsOnPage = 0;

  private:
    /// Runs one step; a failure is noted and swallowed.
    template <typename Operation>
    void Step(Operation&& operation);
    void NoteFailure();
    void Line(std::string_view text);
    /// Where a text meant to start at `wanted` starts: there, unless that is closer than a quarter
    /// blank to the end of the text printed before it on the line; then one blank after that.
    double ClearOfTextBefore(double wanted);
    void InputsLine(std::string_view label, const std::string& first, const std::string* second,
                    bool emptyLineAfter, std::size_t secondStop = 4);
    /// A new page with its page line and, unless the page goes on with the list of loads, the
    /// table's headings.
    void BreakPage(bool tableHeadings = true);
    void FillRow(int i, int j, float x);

    DrawingSurface& surface_;
    const PlateProblem& problem_;  // the inputs shown: those of the results
    const PlateResults& results_;
    std::string decimalSeparator_;
    std::function<void()> onFirstFailure_;
    ReportLayout layout_;
    bool failed_ = false;
    /// Rows of the table on the first page: fewer when further loads are listed.
    int firstPageRows_ = kRowsOnFirstPage;
};

/// Where a text meant to start at `wanted` on the current line of `surface` starts: there, unless
/// that is closer than a quarter blank to the end of the text printed before it; then one blank
/// after that.
double ClearOfTextBefore(DrawingSurface& surface, double wanted);

/// Prints the report of `results` (the last solution, read with the counts it was computed with)
/// and the inputs it was solved from on `surface`. Before any solution it prints `present`, the
/// inputs as they are now, and the table shows its two heading rows and no rows. Returns false
/// when a step failed.
bool PrintReport(DrawingSurface& surface, const PlateProblem& present, const PlateResults& results,
                 std::string_view decimalSeparator, std::function<void()> onFirstFailure = {});

/// The unit row of the table for the unit texts of `problem`.
std::array<std::string, ResultTable::kColumns> TableUnitRow(const PlateProblem& problem);

/// Output points along x and y that the table prints: the counts of the solution, limited to what
/// its fields hold; 0 and 0 before any solution.
std::pair<int, int> ReportedPoints(const PlateResults& results);

}  // namespace tavik
