// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text as the program checks, shows and writes it: steps through the bytes, printable
// texts, texts for messages and JSON strings.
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

/// True when `text` is well-formed UTF-8 without control characters (C0, DEL, C1).
bool IsPrintableText(std::string_view text);

/// `text` for a message: every byte of a control character or of invalid UTF-8 as \xNN, so
/// nothing reaches a terminal that it would act on.
std::string ShownText(std::string_view text);

/// `text` as a JSON string, quotes included: always valid UTF-8, with the quote, the backslash and
/// every control character (U+0000 to U+001F, and DEL) escaped, the controls as \u00XX. A byte
/// sequence that is not UTF-8 (a folder name, say) becomes U+FFFD, one for each maximal ill-formed
/// part, so the document stays readable.
std::string JsonString(std::string_view text);

}  // namespace tavik
