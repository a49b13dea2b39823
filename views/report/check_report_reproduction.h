// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a check report reproducible: the stamp over its inputs and fields, and the command
// line that writes the same report again. Both are built from the input table, so every input
// the batch program reads is in them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "views/report/report_date.h"

namespace tavik {

/// Characters of a line of the command as the report states it.
inline constexpr std::size_t kCommandWidth = 92;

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
///  3. the fields of the quantity table (pT, w, mx, my, mxy, qx, qy) in its order, each with its
///     points (i, j) for i = 1..nzx and within that j = 1..nzy, 4 bytes little-endian each.
/// The inputs are those of the results (InputsOfResults), whatever has been typed or reset since.
std::string StampBytes(const PlateProblem& present, const PlateResults& results);

/// The keys of the stamped fields as the report names them: "pT, w, mx, my, mxy, qx, qy".
std::string StampedFieldKeys();

/// The command line that writes this check report again: SOURCE_DATE_EPOCH, a locale with the
/// report's decimal separator (LC_ALL=de_DE.UTF-8 for a comma, else LC_ALL=C), tavik-cli
/// --check-report, NAME=VALUE for every input of the problem that differs from its default (the
/// texts, then the reals, then the counts; the plot settings do not change the report) and one
/// --load 'KIND [name=NAME] [along=x|y] KEY=VALUE ...' for every further load, its numbers as
/// exactly as the inputs', each word quoted for a POSIX shell where it needs it. A name holding
/// a blank cannot be stated in --load; the program refuses that command rather than read another
/// name.
std::string ReproducingCommand(const PlateProblem& inputs, const ReportDate& date,
                               std::string_view decimalSeparator,
                               std::string_view fileName = "pruefbericht.pdf");

/// The same command in lines of at most kCommandWidth characters, broken between words with a
/// backslash, so that it can be copied into a shell as it stands.
std::vector<std::string> ReproducingCommandLines(const PlateProblem& inputs, const ReportDate& date,
                                                 std::string_view decimalSeparator,
                                                 std::string_view fileName = "pruefbericht.pdf");

/// `word` as one word for a POSIX shell: unchanged when it holds only characters no shell treats
/// specially, else in single quotes (a quote inside as '\'').
std::string ShellQuoted(std::string_view word);

}  // namespace tavik
