// The printed report laid out in millimetres on a drawing surface.
#include "report/print_report.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/result_table.h"
#include "platform/number_forms.h"
#include "report/load_lines.h"

namespace tavik {

namespace {

constexpr const char* kFontName = kReportFontName;
constexpr double kHeadingPoints = 15;
constexpr double kTextPoints = 12;
constexpr double kGapPoints = 4;

// The order is that of table cells 2 to 7: FillRow handles w, at index 0, on its own and puts
// index k into cell k + 2, so the headings and TableUnitRow must follow the same order.
constexpr std::array<Quantity, 6> kTableQuantities = {quantity::w,   quantity::mx, quantity::my,
                                                      quantity::mxy, quantity::qx, quantity::qy};

// A formatted input that would read as zero while it is not zero is shown in exponent form, so
// the report never states a small load or thickness as nought.
std::string FormattedInput(float value, const char* pattern, std::string_view separator) {
    std::string text = FormatPattern(value, pattern, separator);
    // A value of 0.0004 under "#0.000" gives a text without any digit from 1 to 9, so it is
    // formatted again in exponent form. A true zero keeps its plain text, and so does an infinite
    // or NaN value.
    const bool onlyZeros = text.find_first_of("123456789") == std::string::npos;
    if (onlyZeros && value != 0 && std::isfinite(value)) {
        text = FormatPattern(value, "scientific", separator);
    }
    return text;
}

}  // namespace

void SetReportLayout(ReportLayout& layout) {
    layout.ReportMargin = 20;
    // Eight stops, one per table cell, measured in the same coordinate as the margin, not from it.
    // The table uses them as right edges of its cells, the input lines as left edges of their
    // values; the first cell of a row starts at the margin instead of stop 0.
    layout.ColumnStops = {0, 40, 55, 80, 105, 130, 155, 180};
}

// The cells stand in the order of the headings: x and y in the length unit, then the six
// quantities.
std::array<std::string, 8> TableUnitRow(const PlateProblem& problem) {
    const std::string& length = problem.LengthUnit;
    return {length,
            length,
            QuantityUnit(quantity::w, problem),
            QuantityUnit(quantity::mx, problem),
            QuantityUnit(quantity::my, problem),
            QuantityUnit(quantity::mxy, problem),
            QuantityUnit(quantity::qx, problem),
            QuantityUnit(quantity::qy, problem)};
}

// Gives the number of rows and columns that can be read from all six fields. With nzx = 11 and one
// field of only 9 rows the first count is 9, so the 1-based loops of PrintResultsTable stay within
// each field. If either count falls below 1, both are returned as 0 and no table row is printed.
std::pair<int, int> ReportedPoints(const PlateResults& results) {
    if (!results.HasSolution || results.nzx < 1 || results.nzy < 1) return {0, 0};
    int alongX = results.nzx;
    int alongY = results.nzy;
    for (Quantity q : kTableQuantities) {
        alongX = std::min(alongX, results.field(q).rows());
        alongY = std::min(alongY, results.field(q).cols());
    }
    if (alongX < 1 || alongY < 1) return {0, 0};
    return {alongX, alongY};
}

ReportPrinter::ReportPrinter(DrawingSurface& surface, const PlateProblem& present,
                             const PlateResults& results, std::string_view decimalSeparator,
                             std::function<void()> onFirstFailure)
    : surface_(surface),
      problem_(InputsOfResults(results, present)),
      results_(results),
      decimalSeparator_(decimalSeparator),
      onFirstFailure_(std::move(onFirstFailure)) {}

// The flag is set before the callback runs, so the callback is invoked at most once per printer,
// however many steps fail afterwards.
void ReportPrinter::NoteFailure() {
    const bool first = !failed_;
    failed_ = true;
    if (first && onFirstFailure_) onFirstFailure_();
}

// Runs one operation and turns a standard exception into a noted failure, so that the report goes
// on with the next step. What shares a Step is given up together: after a throw the rest of that
// operation is skipped. Exceptions not derived from std::exception pass through.
template <typename Operation>
void ReportPrinter::Step(Operation&& operation) {
    try {
        operation();
    } catch (const std::exception&) {
        NoteFailure();
    }
}

void ReportPrinter::Line(std::string_view text) {
    Step([&] { surface_.SetCurrentX(layout_.ReportMargin); });
    Step([&] { surface_.Print(text, true); });
}

double ReportPrinter::ClearOfTextBefore(double wanted) {
    // Texts at their places when there is room; a text that would run into the one before it on
    // the line starts a blank after it instead, and whatever follows moves along with it.
    const double blank = surface_.TextWidth(" ");
    const double end = surface_.CurrentX();
    // A quarter of a blank is the smallest gap accepted. With a blank of 1 mm and a wanted place
    // of 80, text ending at 79.5 leaves the place at 80, while text ending at 79.9 moves it to
    // 80.9.
    return wanted >= end + blank / 4 ? wanted : end + blank;
}

// Prints a label at the margin, the first value from stop 3 and, if given, a second from
// `secondStop`. The line is ended by whichever value comes last, so a null `second` makes the
// first one end it.
void ReportPrinter::InputsLine(std::string_view label, const std::string& first,
                               const std::string* second, bool emptyLineAfter,
                               std::size_t secondStop) {
    Step([&] { surface_.SetCurrentX(layout_.ReportMargin); });
    Step([&] { surface_.Print(label, false); });
    Step([&] { surface_.SetCurrentX(ClearOfTextBefore(layout_.ColumnStops[3])); });
    Step([&] { surface_.Print(first, second == nullptr); });
    if (second != nullptr) {
        Step([&] { surface_.SetCurrentX(ClearOfTextBefore(layout_.ColumnStops[secondStop])); });
        Step([&] { surface_.Print(*second, true); });
    }
    if (emptyLineAfter) Step([&] { surface_.Print("", true); });
}

void ReportPrinter::PrintReport() {
    // The layout has to be filled before anything is placed, since all later positions are read
    // from it.
    SetReportLayout(layout_);

    // The scale comes before the first position, as the margin and the stops are meant in
    // millimetres.
    Step([&] { surface_.SetScaleMode(ScaleMode::Millimetres); });
    Step([&] { surface_.SetFontName(kFontName); });
    Step([&] { surface_.SetFontSize(kHeadingPoints); });
    Step([&] { surface_.SetFontBold(true); });
    Step([&] { surface_.SetCurrentX(layout_.ReportMargin); });
    Step([&] { surface_.SetCurrentY(layout_.ReportMargin); });

    Line(std::string("Programm ") + kProgramName + ", Version " + kProgramVersion);
    Step([&] { surface_.Print("", true); });

    Step([&] { surface_.SetFontSize(kHeadingPoints); });
    Step([&] { surface_.SetFontBold(true); });
    Line("*** Eingaben ***");
    Step([&] { surface_.Print("", true); });
    Step([&] { surface_.SetFontSize(kTextPoints); });
    Step([&] { surface_.SetFontBold(false); });

    // The units are those of the inputs shown, as in the table and the captions; with "m" and
    // "kN" the lines read kN/m² and m.
    const std::string& sep = decimalSeparator_;
    const std::string length = " " + problem_.LengthUnit;
    const std::string stress = " " + QuantityUnit(quantity::pT, problem_);  // force per area
    const PlateProblem& p = problem_;
    auto printed = [&](const char* name, float value) {
        return std::string(name) + " = " + PrintedForm(value, sep) + length;
    };
    auto count = [](const char* name, std::int16_t value) {
        return std::string(name) + " = " + PrintedForm(value);
    };

    InputsLine("E-Modul ", "E = " + FormatPattern(p.E, "scientific", sep) + stress, nullptr, false);
    InputsLine("Plattendicke ", "t = " + FormattedInput(p.t, "#0.000", sep) + length, nullptr,
               false);
    InputsLine("Querdehnzahl ", "mue = " + FormattedInput(p.mue, "#0.000", sep), nullptr, true);
    InputsLine("Belastung ", "pz = " + FormattedInput(p.pz, "#0.000", sep) + stress, nullptr, true);
    const std::string ly = printed("ly", p.ly);
    InputsLine("Plattenseitenlänge ", printed("lx", p.lx), &ly, true);
    const std::string d = printed("d", p.d);
    InputsLine("Seitenlänge Belastung", printed("c", p.c), &d, true);
    const std::string v = printed("v", p.v);
    InputsLine("Belastungsmittelpunkt", printed("u", p.u), &v, true);
    const std::string ny = count("ny", p.ny);
    InputsLine("Zahl der Reihenglieder ", count("nx", p.nx), &ny, false);
    const std::string nzy = count("nzy", p.nzy);
    InputsLine("Zahl der Ausgabestellen ", count("nzx", p.nzx), &nzy, true);

    // The further loads after the inputs, each with its values two to a line, the second at the
    // fifth stop, as their texts are longer than the inputs'; the first page
    // then holds as many fewer rows of the table as the list takes lines.
    const auto loadLines = FurtherLoadLines(p, sep);
    if (!loadLines.empty()) {
        Step([&] { surface_.SetFontBold(true); });
        Line("Weitere Lasten");
        Step([&] { surface_.SetFontBold(false); });
        for (const auto& line : loadLines) {
            InputsLine(line[0], line[1], line[2].empty() ? nullptr : &line[2], false, 5);
        }
        Step([&] { surface_.Print("", true); });
        // The two extra lines are the heading and the empty line after the list: three load lines
        // leave five rows fewer for the table.
        firstPageRows_ = kRowsOnFirstPage - static_cast<int>(loadLines.size()) - 2;
    }

    Step([&] { surface_.SetFontSize(kHeadingPoints); });
    Step([&] { surface_.SetFontBold(true); });
    Line("*** Ergebnisse ***");
    Step([&] { surface_.Print("", true); });
    Step([&] { surface_.SetFontSize(kTextPoints); });
    Step([&] { surface_.SetFontBold(false); });

    // Both counters are set before BreakPage can run, because it raises PageNumber and prints the
    // result.
    PageNumber = 1;
    RowsOnPage = 0;
    // PrintResultsTable compares the row count for equality after counting up from 0, so a limit
    // below 1 would never be met and page one would never break. Breaking here moves on to page
    // two and its own limit.
    if (firstPageRows_ < 1) {
        BreakPage();  // no room left for the table on the first page
    } else {
        Step([&] { PrintTableHeadings(); });
    }
    PrintResultsTable();

    // Reached even when earlier steps have failed, so the document is still closed.
    Step([&] { surface_.EndDoc(); });
}

// Prints RowCells from 0 to `lastCell` and then up to two line ends; with 0 the line stays open.
// It has no Step of its own: an exception leaves the row at that point and is noted by the Step
// around the call.
void ReportPrinter::PrintTableRow(std::int16_t lastCell, std::int16_t lineEnds) {
    const int last = std::clamp<int>(lastCell, 0, 7);
    surface_.SetCurrentX(layout_.ReportMargin);
    surface_.Print(RowCells[0], false);
    for (int k = 1; k <= last; ++k) {
        const std::string& cell = RowCells[static_cast<std::size_t>(k)];
        // Right-aligns the cell: a text 9 mm wide at stop 80 starts at 71. A cell too wide for its
        // column is pushed right by ClearOfTextBefore instead of overprinting its neighbour.
        surface_.SetCurrentX(ClearOfTextBefore(layout_.ColumnStops[static_cast<std::size_t>(k)] -
                                               surface_.TextWidth(cell)));
        surface_.Print(cell, false);
    }
    if (lineEnds > 0) surface_.Print("", true);
    if (lineEnds > 1) surface_.Print("", true);
}

// Overwrites RowCells, which the data rows share, so a row must be printed before a page break and
// filled anew after it.
void ReportPrinter::PrintTableHeadings() {
    RowCells = {"x", "y", "w", "mx", "my", "mxy", "qx", "qy"};
    PrintTableRow(7, 1);
    RowCells = TableUnitRow(problem_);
    PrintTableRow(7, 1);
}

void ReportPrinter::FillRow(int i, int j, float x) {
    const std::string& sep = decimalSeparator_;
    // Each cell is formed on its own; one that cannot be formed keeps its previous text.
    auto form = [&](std::size_t cell, auto&& text) { Step([&] { RowCells[cell] = text(); }); };
    form(0, [&] { return FormatPattern(x, "#0.00", sep); });
    form(1, [&] {
        // Indices count from 1, so j = 1 lies at y = 0, and with dy = 0.25 the third point is at
        // 0.50.
        const float y = static_cast<float>(static_cast<double>(j - 1) * results_.dy);
        return FormatPattern(y, "#0.00", sep);
    });
    form(2, [&] {
        // Only the deflection is converted for display; the other five quantities are printed as
        // they are stored.
        return FormatPattern(DeflectionShown(results_.field(quantity::w)(i, j), problem_), "#0.000",
                             sep);
    });
    for (std::size_t k = 1; k < kTableQuantities.size(); ++k) {
        form(k + 2, [&] {
            return FormatPattern(results_.field(kTableQuantities[k])(i, j), "#0.000", sep);
        });
    }
}

void ReportPrinter::PrintResultsTable() {
    const auto [alongX, alongY] = ReportedPoints(results_);
    for (int i = 1; i <= alongX; ++i) {
        const float x = static_cast<float>(static_cast<double>(i - 1) * results_.dx);
        // A small empty line sets off each group of rows with the same x. It is not counted in
        // RowsOnPage, so the row limits have to leave room for these gaps.
        Step([&] { surface_.SetFontSize(kGapPoints); });
        Step([&] { surface_.Print("", true); });
        Step([&] { surface_.SetFontSize(kTextPoints); });
        for (int j = 1; j <= alongY; ++j) {
            FillRow(i, j, x);
            Step([&] { PrintTableRow(7, 1); });
            ++RowsOnPage;
            // The count is tested after the row is printed, so the limit is the number of rows a
            // page holds. A break here resets the count to 0 before the next test looks at it.
            if (PageNumber == 1 && RowsOnPage == firstPageRows_) BreakPage();
            if (PageNumber > 1 && RowsOnPage == kRowsOnLaterPages) BreakPage();
        }
    }
}

// Starts a page with its title line and the table headings. The number is raised before the title
// is printed, so the first break prints page 2. The font is left as it was, which is the plain
// text size at both places that call this.
void ReportPrinter::BreakPage() {
    Step([&] { surface_.NewPage(); });
    RowsOnPage = 0;
    ++PageNumber;
    Step([&] { surface_.SetCurrentX(layout_.ReportMargin); });
    Step([&] { surface_.SetCurrentY(layout_.ReportMargin); });
    Step([&] {
        surface_.Print(std::string("Programm ") + kProgramName + ", Seite " + SignBlank(PageNumber),
                       true);
    });
    Step([&] { surface_.Print("", true); });
    Step([&] { PrintTableHeadings(); });
}

// False means that at least one step failed, not that nothing was printed: the remaining steps
// were still carried out.
bool PrintReport(DrawingSurface& surface, const PlateProblem& present, const PlateResults& results,
                 std::string_view decimalSeparator, std::function<void()> onFirstFailure) {
    ReportPrinter printer(surface, present, results, decimalSeparator, std::move(onFirstFailure));
    printer.PrintReport();
    return !printer.failed();
}

}  // namespace tavik
