// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the surface plot of one quantity as a PNG picture, without any window.
#pragma once

#include <string>

#include "core/records.h"

namespace tavik {

/// Accepted range of the export scale, in twips per pixel.
inline constexpr double kMinTwipsPerPixel = 2;
inline constexpr double kMaxTwipsPerPixel = 1440;

/// Draws quantity q of `state` as the plot window does, on the window's canvas of
/// kPlotCanvasWidthTwips x kPlotCanvasHeightTwips twips at `twipsPerPixel`, black on white with its
/// caption, and writes it to `path` as PNG. Needs a QGuiApplication (the offscreen platform will
/// do). `path` is the bytes of the file's name; the file is written in full or not at all. On
/// failure returns false and, when `error` is given, says why in German, as the command line shows
/// it.
bool WritePlotPng(const std::string& path, const ProgramState& state, Quantity q,
                  double twipsPerPixel = 15, const std::string& decimalSeparator = ",",
                  std::string* error = nullptr);

}  // namespace tavik
