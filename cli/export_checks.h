// What the batch program checks about what it writes: the names of its files, and that its
// output arrived.
#pragma once

#include <iosfwd>
#include <string>

namespace tavik {

/// The German refusal of the export file names given, or "" when they can be used: a name given
/// must not be empty, and the picture and the report must not be one file (the report would
/// overwrite the picture).
std::string RefuseExportNames(bool plotting, const std::string& plotFile, bool reporting,
                              const std::string& reportFile);

/// Writes `text` to `out` and checks that all of it arrived (a full disk, /dev/full); returns
/// `status`, or 1 with a German message on `err` when it did not.
int FinishOutput(std::ostream& out, std::ostream& err, const std::string& text, int status);

}  // namespace tavik
