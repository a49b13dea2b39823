// SPDX-License-Identifier: GPL-3.0-or-later
// Colour maps interpolated in CIELAB between a few anchor colours, so that equal steps of the
// value look like equal steps of colour: the diverging map runs from a blue through a light
// neutral grey to a red (safe for red–green colour blindness, the two arms tell apart by hue),
// the sequential one from a light yellow through green and blue to a dark violet, and the grey
// map is the lightness alone. The anchors are our own choice; sRGB and CIELAB follow their
// published formulas (D65 white).
#include "views/contour/colour_maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace tavik {

namespace {

struct Lab {
    double L = 0, a = 0, b = 0;
};

constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

double ToLinear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double FromLinear(double c) {
    const double s = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return std::clamp(s * 255.0, 0.0, 255.0);
}

double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double LabFInverse(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d ? t * t * t : 3 * d * d * (t - 4.0 / 29.0);
}

Lab ToLab(Colour c) {
    const double r = ToLinear(c.red), g = ToLinear(c.green), b = ToLinear(c.blue);
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = LabF(x / kWhiteX), fy = LabF(y / kWhiteY), fz = LabF(z / kWhiteZ);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Colour FromLab(const Lab& lab) {
    const double fy = (lab.L + 16) / 116, fx = fy + lab.a / 500, fz = fy - lab.b / 200;
    const double x = kWhiteX * LabFInverse(fx), y = kWhiteY * LabFInverse(fy),
                 z = kWhiteZ * LabFInverse(fz);
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    const auto channel = [](double linear) {
        return static_cast<std::uint8_t>(std::lround(FromLinear(linear)));
    };
    return {channel(r), channel(g), channel(b)};
}

// Anchors at equal distances along the map, from its light (or negative) end.
constexpr std::array<Colour, 3> kDivergingAnchors{Colour{40, 80, 170}, Colour{245, 245, 245},
                                                  Colour{180, 30, 40}};
constexpr std::array<Colour, 5> kSequentialAnchors{Colour{250, 232, 60}, Colour{100, 200, 100},
                                                   Colour{35, 145, 140}, Colour{60, 85, 140},
                                                   Colour{70, 10, 85}};

// The colour at s (0 .. 1) of the path through `anchors`, straight in CIELAB between them.
Colour Along(std::span<const Colour> anchors, double s) {
    const double at = std::clamp(s, 0.0, 1.0) * static_cast<double>(anchors.size() - 1);
    const std::size_t from = std::min(static_cast<std::size_t>(at), anchors.size() - 2);
    const double u = at - static_cast<double>(from);
    const Lab a = ToLab(anchors[from]), b = ToLab(anchors[from + 1]);
    return FromLab({a.L + u * (b.L - a.L), a.a + u * (b.a - a.a), a.b + u * (b.b - a.b)});
}

}  // namespace

Colour MapColour(ColourMapKind kind, double t) {
    if (!std::isfinite(t)) t = 0;
    switch (kind) {
        case ColourMapKind::Diverging:
            return Along(kDivergingAnchors, (std::clamp(t, -1.0, 1.0) + 1) / 2);
        case ColourMapKind::Sequential:
            return Along(kSequentialAnchors, t);
        case ColourMapKind::Grey:
            break;
    }
    // From a near white to a dark grey that black text and lines still stand out against.
    return FromLab({97 - 62 * std::clamp(t, 0.0, 1.0), 0, 0});
}

double Lightness(Colour colour) { return ToLab(colour).L; }

}  // namespace tavik
