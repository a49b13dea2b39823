// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the bytes of a file as a position document and as a batch of positions, one a line.
// A position that reads writes a document that reads back to the same document; a batch gives one
// answer per line, in order, each the one --json --input gives for that line alone.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/cli_core.h"
#include "batch/cli_positions.h"
#include "batch/refusal_texts.h"
#include "core/position_file.h"
#include "platform/utf8_text.h"

namespace {

constexpr const char* kStart = "/fuzz";

/// Text for a terminal: no control byte but the line end.
bool FitForTerminal(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) return false;
    }
    return true;
}

void CheckPosition(std::string_view text) {
    const tavik::PositionResult first = tavik::ReadPosition(text, kStart);
    if (first.read.has_value() == first.refusal.has_value()) __builtin_trap();
    if (first.refusal) {
        if (!tavik::IsPrintableText(tavik::RefusalText(*first.refusal))) __builtin_trap();
        return;
    }
    for (const std::string& warning : first.read->warnings) {
        if (!tavik::IsPrintableText(warning)) __builtin_trap();
    }
    // What was read, written and read again, is the same document.
    const std::string document = tavik::PositionDocument(first.read->problem, first.read->plot);
    const tavik::PositionResult again = tavik::ReadPosition(document, kStart);
    if (!again.read || !again.read->warnings.empty()) __builtin_trap();
    if (tavik::PositionDocument(again.read->problem, again.read->plot) != document) {
        __builtin_trap();
    }
}

/// Whether a line's position is solved quickly enough to be solved twice for each input; a
/// refused one always is.
bool Cheap(const std::string& line) {
    const tavik::PositionResult read = tavik::ReadPosition(line, kStart);
    if (!read.read) return true;
    const tavik::PlateProblem& p = read.read->problem;
    return p.nx <= 12 && p.ny <= 12 && p.nzx <= 12 && p.nzy <= 12 && p.FurtherLoads.size() <= 4;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void CheckBatch(std::string_view text) {
    // The lines as the batch reads them (a CR before the LF dropped), the costly ones left out.
    std::vector<std::string> lines;
    for (std::string line : Lines(std::string(text))) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lines.size() < 16 && Cheap(line)) lines.push_back(line);
    }
    std::string batch;
    for (const std::string& line : lines) batch += line + "\r\n";

    std::istringstream in(batch);
    std::ostringstream out, err;
    tavik::BatchOptions options;
    options.threads = 2;
    const int status = tavik::RunBatch(in, "-", options, kStart, out, err);
    if (!FitForTerminal(err.str())) __builtin_trap();
    const std::vector<std::string> answers = Lines(out.str());
    if (answers.size() != lines.size()) __builtin_trap();
    if (!out.str().empty() && out.str().back() != '\n') __builtin_trap();

    bool allOk = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::istringstream alone(lines[k]);
        tavik::CliExports exports;
        exports.standardInput = &alone;
        std::ostringstream aloneOut, aloneErr;
        const int aloneStatus =
            tavik::RunCli({"--json", "--input", "-"}, aloneOut, aloneErr, ",", kStart, exports);
        const bool blank = lines[k].find_first_not_of(" \t") == std::string::npos;
        if (aloneStatus == tavik::kCliOk && !blank) {
            // The same numbers, to the last digit.
            if (answers[k] + "\n" != aloneOut.str()) __builtin_trap();
            continue;
        }
        allOk = false;
        const nlohmann::json answer = nlohmann::json::parse(answers[k], nullptr, false);
        if (!answer.is_object() || answer.size() != 2 || answer["line"] != k + 1 ||
            !answer["error"].is_string()) {
            __builtin_trap();
        }
        // The refusal is the one the line gives alone (an empty line is no position at all).
        if (!blank &&
            aloneErr.str().find(answer["error"].get<std::string>()) == std::string::npos) {
            __builtin_trap();
        }
    }
    if (status != (allOk ? tavik::kCliOk : tavik::kCliBadInput)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckPosition(text);
    CheckBatch(text);
    return 0;
}
