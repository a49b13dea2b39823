// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed text into the input record: the real-number rule with the decimal comma, the
// count reading and the at-least-two check, and the batch program's whole-number readings. Pure
// functions; the windows show the messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavik {

/// The leading number of a text as a double. Blanks, tabs and line feeds are skipped wherever
/// they stand; reading stops at the first character that cannot continue the number; a text
/// without a leading number reads 0. nullopt when the number lies beyond the double range.
std::optional<double> ReadLeadingNumber(std::string_view text);

/// The real-number rule: the first comma becomes a point, empty text reads 0, then the leading
/// number rounded to a float. nullopt on failure (beyond the double or float range, or a first
/// comma beyond character 32767).
std::optional<float> ReadInputNumber(std::string_view text);

/// Commits `text` into `member` by the real-number rule. Returns false and leaves `member`
/// untouched on failure; the caller then shows "fehlerhafte Eingabe".
bool ParseInputNumber(std::string_view text, float& member);

/// The count rule: the leading number of the text as typed (no comma replacement), rounded half
/// to even. nullopt when the text fails to read or the count lies outside -32768..32767.
std::optional<std::int16_t> ReadCount(std::string_view text);

/// The batch program's stricter form: true when the whole text is one decimal number (sign,
/// digits with at most one decimal comma or point, exponent), blanks and tabs around it aside.
bool IsWholeNumber(std::string_view text);

/// A whole number as a double: nullopt unless IsWholeNumber, or when it lies beyond the double
/// range.
std::optional<double> ReadWholeNumber(std::string_view text);

/// A whole number by the real-number rule: nullopt unless the text is one number as a whole, then
/// the same float as ReadInputNumber gives for it (nullopt beyond the float range).
std::optional<float> ReadWholeInputNumber(std::string_view text);

/// A whole number as a count: nullopt unless the text is one number as a whole, then rounded
/// half to even as ReadCount does (nullopt outside -32768..32767).
std::optional<std::int16_t> ReadWholeCount(std::string_view text);

/// True when an output-point count must be corrected to 2.
inline bool BelowTwoOutputPoints(std::int16_t count) { return count < 2; }

}  // namespace tavik
