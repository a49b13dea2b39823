// SPDX-License-Identifier: GPL-3.0-or-later
// Isoline values, their labels and the colour of a band.
#include "views/contour/contour_levels.h"

#include <algorithm>
#include <cmath>

#include "platform/number_forms.h"

namespace tavik {

namespace {
constexpr double kEndShare = 1e-3;
}

double RoundStep(double range, int parts) {
    if (!(range > 0) || !std::isfinite(range)) return 1;
    const double raw = range / std::max(parts, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
        if (mantissa * power >= raw * (1 - 1e-12)) return mantissa * power;
    }
    return 10 * power;
}

ContourLevels MakeLevels(double low, double high, double step) {
    ContourLevels levels;
    const double range = high - low;
    if (!(range > 0) || !std::isfinite(range)) return levels;
    const double margin = kEndShare * range;
    const auto count = [&](double s) {
        return std::floor((high - margin) / s) - std::ceil((low + margin) / s) + 1;
    };
    if (!(step > 0) || !std::isfinite(step)) {
        step = RoundStep(range);
    } else if (count(step) > kMostIsolines) {
        levels.stepRefused = true;
        step = RoundStep(range);
    }
    levels.step = step;
    const double first = std::ceil((low + margin) / step),
                 last = std::floor((high - margin) / step);
    for (double k = first; k <= last; ++k) levels.values.push_back(k == 0 ? 0.0 : k * step);
    // As many decimals as show the step, and so every multiple of it, exactly.
    for (levels.decimals = 0; levels.decimals < 9; ++levels.decimals) {
        const double scaled = step * std::pow(10.0, levels.decimals);
        if (std::fabs(scaled - std::nearbyint(scaled)) <= 1e-6 * scaled) break;
    }
    return levels;
}

std::string LevelLabel(double value, int decimals, std::string_view decimalSeparator) {
    if (value == 0) return "0";
    std::string pattern = "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return FormatPattern(value, pattern, decimalSeparator);
}

Colour ColourScale::of(double value) const {
    const double t = magnitude > 0 ? value / magnitude : 0.0;
    return kind == ColourMapKind::Diverging ? MapColour(kind, t) : MapColour(kind, std::fabs(t));
}

ColourScale MakeColourScale(double low, double high, bool grey) {
    ColourScale scale;
    scale.magnitude = std::max(std::fabs(low), std::fabs(high));
    const double noise = kEndShare * scale.magnitude;
    const bool changesSign = low < -noise && high > noise;
    scale.kind = grey          ? ColourMapKind::Grey
                 : changesSign ? ColourMapKind::Diverging
                               : ColourMapKind::Sequential;
    if (!(scale.magnitude > 0)) scale.magnitude = 1;
    return scale;
}

int BandOf(const ContourLevels& levels, double value) {
    return static_cast<int>(std::upper_bound(levels.values.begin(), levels.values.end(), value) -
                            levels.values.begin());
}

double BandValue(const ContourLevels& levels, int band) {
    const auto& v = levels.values;
    if (v.empty()) return 0;
    const int n = static_cast<int>(v.size());
    if (band <= 0) return v.front() - levels.step / 2;
    if (band >= n) return v.back() + levels.step / 2;
    return (v[static_cast<std::size_t>(band - 1)] + v[static_cast<std::size_t>(band)]) / 2;
}

}  // namespace tavik
