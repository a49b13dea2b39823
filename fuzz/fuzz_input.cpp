// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the number readings and the batch program's argument handling over arbitrary bytes.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/cli_core.h"
#include "core/input_rule.h"

namespace {

// Keeps each solution small so that one input stays fast: count assignments beyond a few
// points or terms are dropped (the solver's own size checks are tested elsewhere), and so are
// the options that read files.
bool CheapEnough(const std::string& argument) {
    // Files named by the bytes are out of bounds: a batch could be endless (/dev/zero), and it
    // rightly writes results beside its refusals. fuzz_files reads their contents instead.
    if (argument.rfind("--input", 0) == 0 || argument.rfind("--batch", 0) == 0) return false;
    for (const char* name : {"nx=", "ny=", "nzx=", "nzy="}) {
        if (argument.rfind(name, 0) == 0) {
            const auto count =
                tavik::ReadCount(std::string_view(argument).substr(std::string_view(name).size()));
            return !count || (*count >= -40 && *count <= 12);
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    float member = 1.5f;
    if (tavik::ParseInputNumber(text, member) && member != member) __builtin_trap();  // no NaN
    // The batch program's whole-number reading agrees with the window's wherever it reads.
    if (const auto whole = tavik::ReadWholeInputNumber(text)) {
        const auto window = tavik::ReadInputNumber(text);
        if (!window || *window != *whole) __builtin_trap();
    }
    (void)tavik::ReadWholeCount(text);
    (void)tavik::ReadCount(text);
    (void)tavik::ReadLeadingNumber(text);

    // The same bytes as a command line, one argument per line.
    std::vector<std::string> arguments;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            if (CheapEnough(current)) arguments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (CheapEnough(current)) arguments.push_back(current);
    arguments.push_back("nzx=3");
    arguments.push_back("nzy=3");
    std::ostringstream out, err;
    const int status = tavik::RunCli(arguments, out, err, ",", "/fuzz");
    if (status == tavik::kCliBadInput && !out.str().empty()) __builtin_trap();
    // Messages never hand the terminal a control byte of the input.
    for (const char c : err.str()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) __builtin_trap();
    }
    return 0;
}
