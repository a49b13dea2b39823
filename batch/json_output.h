// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's JSON: strings that every reader accepts, and the document of one solution.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/records.h"
#include "platform/utf8_text.h"

namespace tavik {

/// The JSON document of `state`'s solution on one line: the inputs it was solved from, D, dx, dy,
/// the maxima and, with `fields`, every field. Numbers are the shortest texts that read back to
/// the same float (10, 0.16667, 2.1e+07). `members` (each led by a comma) are written last.
void WriteJson(const ProgramState& state, bool fields, std::ostream& out,
               std::string_view members = {});

}  // namespace tavik
