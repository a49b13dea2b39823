// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed text into numbers: the leading-number reading, the real-number rule with the
// decimal comma, and the count rule.
#include "core/input_rule.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tavik {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the leading significant digit, as far as it can be told from the text;
// saturates instead of overflowing. Used only to tell an overflow from an underflow.
long long DecimalMagnitude(const std::string& number) {
    long long position = 0;  // digits before the point, counting from the first non-zero digit
    bool seenNonZero = false, afterPoint = false;
    long long leadingFractionZeros = 0;
    std::size_t k = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    for (; k < number.size() && number[k] != 'e'; ++k) {
        const char c = number[k];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c == '0') {
            if (afterPoint) ++leadingFractionZeros;
        } else {
            seenNonZero = true;
            if (!afterPoint) ++position;
        }
    }
    long long magnitude = position > 0 ? position : -leadingFractionZeros;
    if (k < number.size()) {
        long long exponent = 0;
        bool negative = false;
        ++k;
        if (k < number.size() && (number[k] == '-' || number[k] == '+')) {
            negative = number[k] == '-';
            ++k;
        }
        for (; k < number.size(); ++k) {
            if (exponent < 1000000000) exponent = exponent * 10 + (number[k] - '0');
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// The number of a text that is one number as a whole, blanks and tabs around it removed and a
// decimal comma made a point; nullopt when the text is anything else.
std::optional<std::string> WholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string number(text);
    std::size_t k = 0;
    const auto digitsFrom = [&] {
        const std::size_t first = k;
        while (k < number.size() && IsDigit(number[k])) ++k;
        return k - first;
    };
    if (k < number.size() && (number[k] == '+' || number[k] == '-')) ++k;
    std::size_t digits = digitsFrom();
    if (k < number.size() && (number[k] == '.' || number[k] == ',')) {
        number[k++] = '.';
        digits += digitsFrom();
    }
    if (digits == 0) return std::nullopt;
    if (k < number.size() && (number[k] == 'e' || number[k] == 'E')) {
        ++k;
        if (k < number.size() && (number[k] == '+' || number[k] == '-')) ++k;
        if (digitsFrom() == 0) return std::nullopt;
    }
    if (k != number.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    // Collect the number with the skipped characters left out, stopping at the first character
    // that cannot continue it.
    std::string number;
    std::size_t k = 0;
    const auto next = [&]() -> char {
        while (k < text.size() && IsSkipped(text[k])) ++k;
        return k < text.size() ? text[k] : '\0';
    };

    char c = next();
    if (c == '+' || c == '-') {
        if (c == '-') number += '-';
        ++k;
        c = next();
    }
    bool digits = false, point = false;
    while (true) {
        c = next();
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        ++k;
    }
    if (!digits) return 0.0;

    if (c == 'E' || c == 'e') {
        // An exponent counts only when at least one digit follows it.
        std::string exponent = "e";
        ++k;
        char s = next();
        if (s == '+' || s == '-') {
            exponent += s;
            ++k;
        }
        bool exponentDigits = false;
        while (IsDigit(s = next())) {
            exponent += s;
            exponentDigits = true;
            ++k;
        }
        if (exponentDigits) number += exponent;
    }

    double value = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (*first == '-') ++first;  // from_chars takes no sign of its own beyond '-', keep it simple
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(number) > 0) return std::nullopt;  // beyond the double range
        value = 0;                                              // too small: reads 0
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return number[0] == '-' ? -value : value;
}

std::optional<float> ReadInputNumber(std::string_view text) {
    std::string copy(text);
    const auto comma = copy.find(',');
    if (comma != std::string::npos) {
        // The position was held as a 16-bit count of characters: every byte that does not
        // continue a UTF-8 sequence begins one.
        const auto characters =
            1 +
            std::count_if(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(comma),
                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        if (characters > 32767) return std::nullopt;
        copy[comma] = '.';
    }
    if (copy.empty()) copy.push_back('0');
    const std::optional<double> value = ReadLeadingNumber(copy);
    if (!value) return std::nullopt;
    // Beyond the float range once rounded: the float above FLT_MAX would be infinite.
    constexpr double kFloatLimit = static_cast<double>(FLT_MAX) + 0x1p103;
    if (std::fabs(*value) >= kFloatLimit) return std::nullopt;
    if (std::fabs(*value) > FLT_MAX)
        return std::copysign(FLT_MAX, static_cast<float>(*value > 0 ? 1 : -1));
    return static_cast<float>(*value);
}

bool ParseInputNumber(std::string_view text, float& member) {
    const std::optional<float> value = ReadInputNumber(text);
    if (!value) return false;
    member = *value;
    return true;
}

std::optional<std::int16_t> ReadCount(std::string_view text) {
    const std::optional<double> value = ReadLeadingNumber(text);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

// The whole-number readings check the form first and then read by the window's rules, so they
// give the window's values; only a count's decimal comma is read here as the point it stands for.
bool IsWholeNumber(std::string_view text) { return WholeNumber(text).has_value(); }

std::optional<double> ReadWholeNumber(std::string_view text) {
    const std::optional<std::string> number = WholeNumber(text);
    if (!number) return std::nullopt;
    return ReadLeadingNumber(*number);
}

std::optional<float> ReadWholeInputNumber(std::string_view text) {
    const std::optional<std::string> number = WholeNumber(text);
    if (!number) return std::nullopt;
    return ReadInputNumber(*number);
}

std::optional<std::int16_t> ReadWholeCount(std::string_view text) {
    const std::optional<std::string> number = WholeNumber(text);
    if (!number) return std::nullopt;
    return ReadCount(*number);
}

}  // namespace tavik
