// The check report (Prüfbericht) laid out in millimetres on a drawing surface: a header on every
// page, the system sketch, method and assumptions, inputs, maxima, support reactions, corner
// forces and balance, design moments, check values, the results table of the printed report and
// a reproducibility stamp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/check_values.h"
#include "core/design_moments.h"
#include "core/records.h"
#include "core/supports.h"
#include "platform/drawing_surface.h"

namespace tavik {

/// The day a check report carries and the moment its document states as created.
struct ReportDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    /// Seconds since 1970-01-01 00:00 UTC: SOURCE_DATE_EPOCH when it was given, else midnight
    /// (UTC) of the day. The reproducing command line passes it on, so the same command gives
    /// the same date and the same file.
    std::int64_t Epoch = 0;
};

/// The UTC day of `seconds` since 1970.
ReportDate DateOfEpoch(std::int64_t seconds);
/// The day given, with its midnight UTC as the moment.
ReportDate DateOfDay(int year, int month, int day);
/// SOURCE_DATE_EPOCH read strictly, as date +%s writes it: decimal digits only, no sign, no blanks;
/// nullopt for any other text or a value too large for a date.
std::optional<std::int64_t> ReadSourceDateEpoch(std::string_view text);
/// "dd.MM.yyyy".
std::string FormatReportDate(const ReportDate& date);
/// "D:YYYYMMDDhhmmssZ" of the moment, as a PDF states its creation date.
std::string PdfDate(const ReportDate& date);

/// What the check report shows beside the solution, computed from it once.
struct CheckReportContent {
    SupportForces Supports;
    DesignMoments Design;
    CheckValues Checks;
};

/// The content of a solution (`results.HasSolution`); `threads` for the check values (0: one
/// per hardware thread; the values never depend on it).
CheckReportContent ComputeCheckReportContent(const PlateResults& results, int threads);

/// Prints the check report of `results` and the inputs they were solved from. Every step that
/// fails is caught, the report goes on and still ends the document; `onFirstFailure` is called
/// once, at the first failure. Without a solution the report says so on its one page. Returns
/// false when a step failed. Pages break at the same places on every surface, so the page count
/// in the header holds wherever it is printed.
bool PrintCheckReport(DrawingSurface& surface, const PlateProblem& present,
                      const PlateResults& results, const CheckReportContent& content,
                      const ReportDate& date, std::string_view decimalSeparator,
                      std::function<void()> onFirstFailure = {});

/// The bytes the reproducibility stamp hashes, in this order:
///  1. the input object as `tavik-cli --json` writes it under "input", without FilePath (the
///     program's folder, which says nothing about the problem), in UTF-8:
///     {"LengthUnit":"m","ForceUnit":"kN","Project":"Test","Position":"1","nx":20,"ny":20,
///     "nzx":10,"nzy":10,"E":2.1e+07,"t":0.2,"mue":0.16667,"pz":1,"lx":10,"ly":9,"c":1.5,
///     "d":1.25,"u":4.5,"v":5.25}
///     (strings escaped as there: \" \\ and \u00XX for control characters; reals in the shortest
///     form that reads back to the same float); with further loads, after "v" their array as
///     the input object holds it, e.g.
///     ,"loads":[{"kind":"point","name":"Stütze","P":10,"u":5,"v":4.5},
///     {"kind":"line","name":"","along":"x","q":1,"centre":5,"half_length":2,"at":3}]
///     (without further loads no "loads" member, so the bytes are those above);
///  2. D, dx and dy of the solution, each as the 4 bytes of its IEEE 754 single, little-endian;
///  3. the fields pT, w, mx, my, mxy, qx, qy in this order, each with its points (i, j) for
///     i = 1..nzx and within that j = 1..nzy, 4 bytes little-endian each.
/// The inputs are those of the results (InputsOfResults).
std::string StampBytes(const PlateProblem& present, const PlateResults& results);

/// The command line that writes this check report again: SOURCE_DATE_EPOCH, a locale with the
/// report's decimal separator (LC_ALL=de_DE.UTF-8 for a comma, else LC_ALL=C), tavik-cli
/// --check-report, NAME=VALUE for every input that differs from its default and one
/// --load 'KIND [name=NAME] [along=x|y] KEY=VALUE ...' for every further load, its numbers as
/// exactly as the inputs', each word quoted for a POSIX shell where it needs it. A name holding
/// a blank cannot be stated in --load; the program refuses that command rather than read another
/// name.
std::string ReproducingCommand(const PlateProblem& inputs, const ReportDate& date,
                               std::string_view decimalSeparator,
                               std::string_view fileName = "pruefbericht.pdf");

/// `word` as one word for a POSIX shell: unchanged when it holds only characters no shell treats
/// specially, else in single quotes (a quote inside as '\'').
std::string ShellQuoted(std::string_view word);

}  // namespace tavik
