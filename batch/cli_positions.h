// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's positions: inputs read from a position file (--input), many positions in
// one run (--batch), and the CSV for German spreadsheets (--csv-de).
#pragma once

#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

#include "batch/cli_additions.h"
#include "core/records.h"

namespace tavik {

/// Opens `path` for reading into `file`, or takes `standardInput` for "-": the stream to read, or
/// nullptr with a German message naming the file when it cannot be opened.
std::istream* OpenInput(const std::string& path, std::istream* standardInput, std::ifstream& file,
                        std::string* error);

/// Reads the position in `path` ("-": standard input) into `state`'s problem and plot settings.
/// False with a German message naming the file (and the key) when it is refused; `state` is then
/// unchanged. Warnings about keys passed over go to `err`.
bool ReadInputPosition(const std::string& path, std::istream* standardInput,
                       const std::string& startFolder, ProgramState& state, std::ostream& err,
                       std::string* error);

/// What every line of a batch run adds to its result object.
struct BatchOptions {
    bool fields = false;
    bool supports = false;
    bool check = false;
    /// Worker threads across the positions; 0 takes one per CPU the process may run on.
    int threads = 0;
    /// Shows how far the run has come on `err` (for a terminal).
    bool progress = false;
};

/// Solves every line read from `in` (one position each, as --input reads it; a CR before the LF
/// is dropped, and there is no line after a final line end) and writes one JSON object per line
/// to `out`, in the order of the lines: the object --json writes, or {"line":N,"error":"..."} for a
/// line that is refused, one longer than kLargestPosition too. The lines are read as they come
/// and each answer is written as soon as it and those before it are ready, so a line is answered
/// before the input ends; only a few lines are in flight at a time, so the memory does not grow
/// with the number of lines, however slowly `out` is read. Each position is solved on one thread;
/// the positions are spread over `options.threads`. Returns kCliOk when every line succeeded,
/// kCliBadInput when one did not or `in` could not be read to its end (told on `err`, naming
/// the file `path`, "-" for standard input), kCliExportFailed when the output could not be
/// written.
int RunBatch(std::istream& in, const std::string& path, const BatchOptions& options,
             const std::string& startFolder, std::ostream& out, std::ostream& err);

/// The rows of --csv for a German spreadsheet: semicolons, decimal commas, w as the results table
/// shows it, and a German header with units; led by a UTF-8 byte-order mark.
void PrintCsvGerman(const PlateResults& results, const CliAdditions& additions, std::ostream& out);

}  // namespace tavik
