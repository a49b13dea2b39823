// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 steps, printable texts, texts for messages and JSON strings.
#include "platform/utf8_text.h"

namespace tavik {

Utf8Step NextUtf8(std::string_view text) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, true};
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= text.size()) return {k, false};
        const unsigned char b = byte(k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return {k, false};
    }
    return {length, true};
}

namespace {

// Length of the UTF-8 sequence at the start of `text` when it is valid and no control character;
// 0 otherwise.
std::size_t PrintableLength(std::string_view text) {
    const Utf8Step step = NextUtf8(text);
    if (!step.valid) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (step.length == 1) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    if (lead == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F) return 0;  // U+0080..U+009F
    return step.length;
}

}  // namespace

bool IsPrintableText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = PrintableLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string ShownText(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string shown;
    while (!text.empty()) {
        std::size_t length = PrintableLength(text);
        if (length > 0) {
            shown.append(text.substr(0, length));
        } else {
            const auto ch = static_cast<unsigned char>(text[0]);
            shown += "\\x";
            shown += hex[ch >> 4];
            shown += hex[ch & 15];
            length = 1;
        }
        text.remove_prefix(length);
    }
    return shown;
}

std::string JsonString(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    out.reserve(text.size() + 2);
    while (!text.empty()) {
        const Utf8Step step = NextUtf8(text);
        const auto ch = static_cast<unsigned char>(text[0]);
        if (!step.valid) {
            out += "\xEF\xBF\xBD";  // U+FFFD
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch == 0x7F) {
            out += "\\u00";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out.append(text.substr(0, step.length));
        }
        text.remove_prefix(step.length);
    }
    return out + "\"";
}

}  // namespace tavik
