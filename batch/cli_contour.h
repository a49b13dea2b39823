// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's colour contour picture: --contour Q DATEI.png|DATEI.svg and --size WxH.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/contour_field.h"

namespace tavik {

/// Picture sizes in pixels that --size accepts, and the size without it.
inline constexpr int kLeastContourPixels = 200;
inline constexpr int kMostContourPixels = 8000;
inline constexpr int kDefaultContourWidth = 1000;
inline constexpr int kDefaultContourHeight = 750;

/// The file kinds of the contour picture, by the name's ending.
enum class ContourFileKind { Png, Svg };

/// The contour picture asked for.
struct ContourPlan {
    ContourQuantity quantity = ContourQuantity::w;
    ContourFileKind kind = ContourFileKind::Png;
    std::string file;
    int width = kDefaultContourWidth;
    int height = kDefaultContourHeight;
};

/// "w, mx, my, ...": the keys --contour takes, for messages and --help.
std::string ContourKeys();

/// The lines of --help on --contour and --size.
std::string ContourHelp();

/// The plan of --contour's values (the key and the file) and --size's text (empty: not given),
/// or a German message naming what cannot be used.
std::optional<std::string> PlanContour(const std::vector<std::string>& values,
                                       const std::string& sizeText, ContourPlan& plan);

}  // namespace tavik
