// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the program turns numbers into text: patterns, the sign-blank form, the printed form,
// and the exact forms that read back to the same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavik {

/// Formats `value` with a digit pattern such as "0.00 ", "#0.000 m" or "##0.00 mm", or the named
/// pattern "scientific". "." in the pattern stands for `decimalSeparator`; text after the digit
/// part is copied. Rounds to the decimals shown; a value that rounds to zero shows as zero.
std::string FormatPattern(double value, std::string_view pattern,
                          std::string_view decimalSeparator);

/// Sign-blank form of a real: a blank (or "-"), "." as decimal point, no zero before the point,
/// at most seven significant digits, exponent form from 10 000 000 up (" 2.1E+07").
std::string SignBlank(float value);
/// Sign-blank form of a count: a blank (or "-") and its digits.
std::string SignBlank(std::int16_t value);

/// Printed form of a real: blank or "-", the shortest general form with at most seven significant
/// digits and the locale's decimal separator, then one blank.
std::string PrintedForm(float value, std::string_view decimalSeparator);
/// Printed form of a count: blank or "-", the digits, one blank.
std::string PrintedForm(std::int16_t value);

/// The shortest text that reads back to the same float; always a point as decimal separator.
std::string ShortestFloat(float value);
/// ShortestFloat for a JSON document: a negative zero as "-0.0", since JSON readers take "-0" for
/// the integer 0 and lose its sign.
std::string JsonFloat(float value);
/// The shortest text that reads back to the same double; always a point as decimal separator.
std::string ShortestDouble(double value);
/// The shortest digits that read back to the same float, in positional form (never an exponent),
/// with `decimalSeparator`: what a checker can type in again, "0.001" rather than "1e-03".
std::string ExactPositional(float value, std::string_view decimalSeparator);

/// `text`, a number written with a decimal point, with that point replaced by `decimalSeparator`.
std::string WithDecimalSeparator(std::string text, std::string_view decimalSeparator);

}  // namespace tavik
