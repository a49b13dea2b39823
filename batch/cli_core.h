// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's work without any window: reading NAME=VALUE inputs by the window's rules,
// solving, and printing the maxima, JSON or CSV.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "batch/cli_contour.h"
#include "core/records.h"

namespace tavik {

/// What the program provides around the core: picture and report writers (they need Qt; each
/// returns false with a German reason on failure), standard input and whether stderr is a
/// terminal.
struct CliExports {
    std::function<bool(const std::string& path, const ProgramState& state, Quantity q,
                       double twipsPerPixel, std::string* error)>
        plot;
    std::function<bool(const std::string& path, const ProgramState& state, std::string* error)>
        report;
    /// The check report as a PDF; the program takes its date and the cores to use.
    std::function<bool(const std::string& path, const ProgramState& state, std::string* error)>
        checkReport;
    /// The colour contour picture of --contour, as PNG or SVG by the plan's file kind.
    std::function<bool(const ContourPlan& plan, const ProgramState& state, std::string* error)>
        contour;
    /// Read by --input - and --batch -; none: they are refused.
    std::istream* standardInput = nullptr;
    /// --batch shows its progress on stderr.
    bool progressOnErr = false;
};

inline constexpr int kCliOk = 0;
inline constexpr int kCliExportFailed = 1;
inline constexpr int kCliBadInput = 2;

/// Runs the batch program on `arguments` (without the program name). `decimalSeparator` is the
/// user's locale's, for the plain maxima output; `startFolder` forms FilePath.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           std::string_view decimalSeparator, const std::string& startFolder,
           const CliExports& exports = {});

}  // namespace tavik
