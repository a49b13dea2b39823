// Text in JSON documents: UTF-8 steps and strings that every reader accepts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavik {

/// One step through UTF-8 text: the length of the well-formed sequence at its start, or of the
/// maximal part of one that breaks off (at least the first byte).
struct Utf8Step {
    std::size_t length = 1;
    bool valid = false;
};

/// `text` must not be empty.
Utf8Step NextUtf8(std::string_view text);

/// True when `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

/// `text` as a JSON string, quotes included: always valid UTF-8, with the quote, the backslash and
/// every control character (U+0000 to U+001F, and DEL) escaped, the controls as \u00XX. A byte
/// sequence that is not UTF-8 (a folder name, say) becomes U+FFFD, one for each maximal ill-formed
/// part, so the document stays readable.
std::string JsonString(std::string_view text);

}  // namespace tavik
