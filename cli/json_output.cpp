// The batch program's JSON document and its strings.
#include "cli/json_output.h"

#include <ostream>
#include <utility>

#include "platform/number_forms.h"

namespace tavik {

namespace {

const char* const kKeys[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};

/// One step through UTF-8 text: the length of the well-formed sequence at its start, or of the
/// maximal part of one that breaks off (at least the first byte).
struct Utf8Step {
    std::size_t length = 1;
    bool valid = false;
};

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

std::string Number(float value) { return ShortestFloat(value); }

}  // namespace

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

void WriteJson(const ProgramState& state, bool fields, std::ostream& out,
               std::string_view members) {
    const PlateResults& r = state.Results;
    const PlateProblem& p = InputsOfResults(r, state.Problem);
    out << "{\"input\":{";
    out << "\"LengthUnit\":" << JsonString(p.LengthUnit)
        << ",\"ForceUnit\":" << JsonString(p.ForceUnit) << ",\"Project\":" << JsonString(p.Project)
        << ",\"Position\":" << JsonString(p.Position) << ",\"FilePath\":" << JsonString(p.FilePath);
    const std::pair<const char*, float> reals[] = {
        {"E", p.E},   {"t", p.t}, {"mue", p.mue}, {"pz", p.pz}, {"lx", p.lx},
        {"ly", p.ly}, {"c", p.c}, {"d", p.d},     {"u", p.u},   {"v", p.v}};
    const std::pair<const char*, int> counts[] = {
        {"nx", p.nx}, {"ny", p.ny}, {"nzx", p.nzx}, {"nzy", p.nzy}};
    for (const auto& [name, value] : counts) out << ",\"" << name << "\":" << value;
    for (const auto& [name, value] : reals) out << ",\"" << name << "\":" << Number(value);
    out << "},\"D\":" << Number(r.D) << ",\"dx\":" << Number(r.dx) << ",\"dy\":" << Number(r.dy);
    out << ",\"maxima\":{";
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        const QuantityMaximum& m = r.maximum(q);
        out << (q > 1 ? "," : "") << '"' << kKeys[q] << "\":{\"value\":" << Number(m.Value)
            << ",\"i\":" << m.XIndex << ",\"j\":" << m.YIndex << '}';
    }
    out << '}';
    if (fields) {
        out << ",\"fields\":{";
        for (Quantity q = quantity::first; q <= quantity::last; ++q) {
            out << (q > 1 ? "," : "") << '"' << kKeys[q] << "\":[";
            for (int i = 1; i <= r.nzx; ++i) {
                out << (i > 1 ? "," : "") << '[';
                for (int j = 1; j <= r.nzy; ++j) {
                    out << (j > 1 ? "," : "") << Number(r.field(q)(i, j));
                }
                out << ']';
            }
            out << ']';
        }
        out << '}';
    }
    out << members << "}\n";
}

}  // namespace tavik
