// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch program checks about what it writes: the names of its files, and that its
// output arrived.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavik {

/// One export the command line asks for: its option ("--plot") and its file name.
struct ExportName {
    const char* option;
    std::string file;
};

/// The German refusal of the export file names given, or "" when they can be used: a name given
/// must not be empty, and no two exports may name one file (the later would overwrite the
/// earlier).
std::string RefuseExportNames(const std::vector<ExportName>& exports);

/// Writes `text` to `out` and checks that all of it arrived (a full disk, /dev/full); returns
/// `status`, or 1 with a German message on `err` when it did not.
int FinishOutput(std::ostream& out, std::ostream& err, const std::string& text, int status);

}  // namespace tavik
