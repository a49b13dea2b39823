// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the batch program in the tests: its exit status and what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "batch/cli_core.h"

namespace tavik::testing {

struct CliRun {
    int status;
    std::string out, err;
};

/// Runs the batch program with a decimal comma and the start folder /opt/tavik.
inline CliRun Cli(const std::vector<std::string>& arguments, const CliExports& exports = {}) {
    std::ostringstream out, err;
    const int status = RunCli(arguments, out, err, ",", "/opt/tavik", exports);
    return {status, out.str(), err.str()};
}

}  // namespace tavik::testing
