// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG drawing surface.
#include "platform/svg_surface.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tavik {

namespace {

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
constexpr double kTwipsPerPoint = 20;
// The font's ascent and line spacing in em, as Liberation Sans has them.
constexpr double kAscent = 0.905;
constexpr double kLineSpacing = 1.149;
constexpr const char* kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// Advance widths of Arial's metrics in thousandths of an em, for the printable ASCII characters
// from the blank on; other characters take their own entry below or the width of a digit.
constexpr std::array<int, 95> kAsciiWidths{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p..~

int Width(char32_t c) {
    if (c >= 32 && c < 127) return kAsciiWidths[c - 32];
    switch (c) {
        case U'ä':
        case U'ö':
        case U'ü':
        case U'µ':
            return 556;
        case U'Ä':
            return 667;
        case U'Ö':
            return 778;
        case U'Ü':
            return 722;
        case U'ß':
            return 611;
        case U'²':
        case U'³':
            return 333;
        case U'×':
        case U'−':
        case U'≤':
        case U'≥':
            return 584;
        case U'·':
            return 278;
        case U'°':
            return 400;
        case U'–':
            return 556;
        case U'…':
            return 1000;
        default:
            return 556;
    }
}

// The characters of UTF-8 text; a broken sequence counts as one character per byte.
template <typename Each>
void ForEachCharacter(std::string_view text, Each each) {
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 1;
        if (k + static_cast<std::size_t>(length) > text.size()) {
            each(U'?');
            ++k;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int n = 1; n < length; ++n) {
            c = (c << 6) |
                (static_cast<unsigned char>(text[k + static_cast<std::size_t>(n)]) & 0x3F);
        }
        each(c);
        k += static_cast<std::size_t>(length);
    }
}

// A coordinate with at most two decimals, no trailing zeros.
std::string Number(double value) {
    const double rounded = std::nearbyint(value * 100) / 100;
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                   rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 2);
    std::string text(buffer.data(), end.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Hex(Colour c) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {c.red, c.green, c.blue}) {
        text += kDigits[channel >> 4];
        text += kDigits[channel & 15];
    }
    return text;
}

// Text as XML character data: the five characters of markup as entities.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Control characters have no place in XML 1.0.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

int PixelCount(double twips, double twipsPerPixel) {
    const double pixels = std::nearbyint(twips / twipsPerPixel);
    return pixels < 1 ? 1 : static_cast<int>(pixels);
}

}  // namespace

SvgSurface::SvgSurface(double widthTwips, double heightTwips, double twipsPerPixel,
                       Colour background)
    : widthTwips_(widthTwips),
      heightTwips_(heightTwips),
      twipsPerPixel_(twipsPerPixel),
      pixelWidth_(PixelCount(widthTwips, twipsPerPixel)),
      pixelHeight_(PixelCount(heightTwips, twipsPerPixel)),
      background_(background) {}

double SvgSurface::PixelsPerUnit() const {
    const double twipsPerUnit = scaleMode() == ScaleMode::Millimetres ? kTwipsPerMillimetre : 1.0;
    return twipsPerUnit / twipsPerPixel_;
}

double SvgSurface::FontPixels() const { return fontSize() * kTwipsPerPoint / twipsPerPixel_; }

double SvgSurface::ScaleWidth() const {
    return scaleMode() == ScaleMode::Millimetres ? widthTwips_ / kTwipsPerMillimetre : widthTwips_;
}

double SvgSurface::ScaleHeight() const {
    return scaleMode() == ScaleMode::Millimetres ? heightTwips_ / kTwipsPerMillimetre
                                                 : heightTwips_;
}

double SvgSurface::TextWidth(std::string_view text) {
    double thousandths = 0;
    ForEachCharacter(text, [&](char32_t c) { thousandths += Width(c); });
    // Bold letters run about a twentieth wider.
    if (fontBold()) thousandths *= 1.05;
    return thousandths / 1000 * FontPixels() / PixelsPerUnit();
}

void SvgSurface::Print(std::string_view text, bool lineEnd) {
    const double width = TextWidth(text);
    if (!text.empty()) {
        Flush();
        const double scale = PixelsPerUnit();
        body_ += "<text x=\"" + Number(CurrentX() * scale) + "\" y=\"" +
                 Number(CurrentY() * scale + kAscent * FontPixels()) + "\" font-size=\"" +
                 Number(FontPixels()) + "\"" + (fontBold() ? " font-weight=\"bold\"" : "") +
                 " fill=\"" + Hex(foreground_) + "\">" + Escaped(text) + "</text>\n";
    }
    AdvancePast(width, lineEnd, kLineSpacing * FontPixels() / PixelsPerUnit());
}

void SvgSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    const double scale = PixelsPerUnit();
    const int width = penWidth();
    std::string style = "fill=\"none\" stroke=\"" + Hex(colour) + "\" stroke-width=\"" +
                        std::to_string(width) + "\"";
    if (drawStyle() == DrawStyle::Dotted) style += " stroke-dasharray=\"1 2\"";
    if (style != pathStyle_) {
        Flush();
        pathStyle_ = style;
    }
    const double ax = x1 * scale, ay = y1 * scale, bx = x2 * scale, by = y2 * scale;
    if (!lineOpen_ || Number(ax) != Number(pathEndX_) || Number(ay) != Number(pathEndY_)) {
        path_ += "M" + Number(ax) + " " + Number(ay);
    }
    path_ += "L" + Number(bx) + " " + Number(by);
    pathEndX_ = bx;
    pathEndY_ = by;
    lineOpen_ = true;
}

void SvgSurface::FillPolygon(std::span<const SurfacePoint> points, Colour colour) {
    if (points.size() < 3) return;
    const std::string style = "fill=\"" + Hex(colour) + "\"";
    if (style != pathStyle_) {
        Flush();
        pathStyle_ = style;
    }
    const double scale = PixelsPerUnit();
    for (std::size_t k = 0; k < points.size(); ++k) {
        path_ +=
            (k == 0 ? "M" : "L") + Number(points[k].x * scale) + " " + Number(points[k].y * scale);
    }
    path_ += "Z";
    lineOpen_ = false;
}

void SvgSurface::Flush() {
    if (!path_.empty()) body_ += "<path " + pathStyle_ + " d=\"" + path_ + "\"/>\n";
    path_.clear();
    pathStyle_.clear();
    lineOpen_ = false;
}

void SvgSurface::Cls() {
    Flush();
    body_.clear();
    ToOrigin();
}

void SvgSurface::SetBackColor(Colour colour) {
    background_ = colour;
    Cls();
}

std::string SvgSurface::Document() {
    Flush();
    const std::string w = std::to_string(pixelWidth_), h = std::to_string(pixelHeight_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"" +
           kFontFamily + "\" stroke-linecap=\"square\">\n<rect width=\"" + w + "\" height=\"" + h +
           "\" fill=\"" + Hex(background_) + "\"/>\n" + body_ + "</svg>\n";
}

}  // namespace tavik
