// The batch program's JSON: strings that every reader accepts, and the document of one solution.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tavik {

/// `text` as a JSON string, quotes included: always valid UTF-8, with the quote, the backslash and
/// every control character (U+0000 to U+001F, and DEL) escaped, the controls as \u00XX. A byte
/// sequence that is not UTF-8 (a folder name, say) becomes U+FFFD, one for each maximal ill-formed
/// part, so the document stays readable.
std::string JsonString(std::string_view text);

/// The JSON document of `state`'s solution on one line: the inputs it was solved from, D, dx, dy,
/// the maxima and, with `fields`, every field. Numbers are the shortest texts that read back to
/// the same float (10, 0.16667, 2.1e+07). `members` (each led by a comma) are written last.
void WriteJson(const ProgramState& state, bool fields, std::ostream& out,
               std::string_view members = {});

}  // namespace tavik
