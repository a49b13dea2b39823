// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the program turns numbers into text. Conversions go through std::to_chars, which
// rounds the exact binary value correctly and ignores the C locale.
#include "platform/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tavik {

namespace {

std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

bool IsDigitPatternChar(char c) { return c == '#' || c == '0' || c == '.'; }

// At most seven significant digits of a non-negative finite value: the digits without trailing
// zeros and the decimal exponent of the first one.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits SevenDigits(double magnitude) {
    const std::string text = ToChars(magnitude, std::chars_format::scientific, 6);  // d.dddddde±x
    SignificantDigits result;
    const auto e = text.find('e');
    for (std::size_t k = 0; k < e; ++k) {
        if (text[k] != '.') result.digits += text[k];
    }
    result.exponent = std::atoi(text.c_str() + e + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// The general form shared by the sign-blank and the printed form, without the sign.
std::string GeneralForm(double magnitude, bool zeroBeforePoint, std::string_view separator) {
    if (magnitude == 0) return "0";
    if (!std::isfinite(magnitude)) return std::isnan(magnitude) ? "NaN" : "Inf";
    const SignificantDigits sig = SevenDigits(magnitude);
    const std::string& d = sig.digits;
    if (sig.exponent >= 7 || sig.exponent <= -5) {
        std::string text = d.substr(0, 1);
        if (d.size() > 1) text += std::string(separator) + d.substr(1);
        const int exponent = std::abs(sig.exponent);
        text += sig.exponent < 0 ? "E-" : "E+";
        if (exponent < 10) text += '0';
        text += std::to_string(exponent);
        return text;
    }
    if (sig.exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(sig.exponent) + 1;
        if (d.size() <= integerDigits) return d + std::string(integerDigits - d.size(), '0');
        return d.substr(0, integerDigits) + std::string(separator) + d.substr(integerDigits);
    }
    std::string text = zeroBeforePoint ? "0" : "";
    text += std::string(separator);
    text += std::string(static_cast<std::size_t>(-sig.exponent - 1), '0');
    return text + d;
}

// The sign position: "-" or a blank.
std::string WithSign(bool negative, std::string digits) {
    digits.insert(digits.begin(), negative ? '-' : ' ');
    return digits;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern,
                          std::string_view decimalSeparator) {
    if (pattern == "scientific") {
        std::string text = ToChars(value, std::chars_format::scientific, 2);
        const auto e = text.find('e');
        if (e != std::string::npos) text[e] = 'E';
        return WithDecimalSeparator(std::move(text), decimalSeparator);
    }

    const auto start = pattern.find_first_of("#0");
    if (start == std::string_view::npos) return std::string(pattern);
    std::size_t end = start;
    std::size_t lastDigit = start;
    while (end < pattern.size() && IsDigitPatternChar(pattern[end])) {
        if (pattern[end] != '.') lastDigit = end;
        ++end;
    }
    const std::string_view digitPart = pattern.substr(start, lastDigit + 1 - start);
    const auto point = digitPart.find('.');
    int decimals = 0;
    int integerZeros = 0;
    for (std::size_t k = 0; k < digitPart.size(); ++k) {
        if (digitPart[k] != '0') continue;
        if (point != std::string_view::npos && k > point) {
            ++decimals;
        } else {
            ++integerZeros;
        }
    }

    std::string number = ToChars(std::fabs(value), std::chars_format::fixed, decimals);
    if (integerZeros == 0 && number.rfind("0.", 0) == 0) number.erase(0, 1);
    const bool roundsToZero = number.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !roundsToZero && !std::isnan(value))
        number.insert(number.begin(), '-');

    return std::string(pattern.substr(0, start)) +
           WithDecimalSeparator(std::move(number), decimalSeparator) +
           std::string(pattern.substr(lastDigit + 1));
}

std::string SignBlank(float value) {
    const double v = value;
    return WithSign(std::signbit(v) && v != 0, GeneralForm(std::fabs(v), false, "."));
}

std::string SignBlank(std::int16_t value) {
    return WithSign(value < 0, std::to_string(std::abs(static_cast<int>(value))));
}

std::string PrintedForm(float value, std::string_view decimalSeparator) {
    const double v = value;
    std::string text =
        WithSign(std::signbit(v) && v != 0, GeneralForm(std::fabs(v), true, decimalSeparator));
    text.push_back(' ');
    return text;
}

std::string PrintedForm(std::int16_t value) { return SignBlank(value) + " "; }

std::string ShortestFloat(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string JsonFloat(float value) {
    return value == 0 && std::signbit(value) ? std::string("-0.0") : ShortestFloat(value);
}

std::string ShortestDouble(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ExactPositional(float value, std::string_view decimalSeparator) {
    char buffer[80];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return WithDecimalSeparator(ShortestFloat(value), decimalSeparator);
    return WithDecimalSeparator(std::string(buffer, result.ptr), decimalSeparator);
}

std::string WithDecimalSeparator(std::string text, std::string_view decimalSeparator) {
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace tavik
