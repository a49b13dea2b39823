// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a colour contour picture as a PNG or an SVG file, without any window.
#pragma once

#include <QImage>
#include <string>

#include "views/contour/contour_picture.h"

namespace tavik {

/// The picture drawn on the plot's canvas, `width` by `height` pixels, on white.
QImage RenderContourImage(const ContourPicture& picture, int width, int height,
                          const std::string& decimalSeparator);
/// The picture as an SVG document of `width` by `height` pixels: the same layout as the image.
std::string RenderContourSvg(const ContourPicture& picture, int width, int height,
                             const std::string& decimalSeparator);

/// Writes the picture to `path` (the bytes of the file's name), in full or not at all, as PNG or
/// as SVG. PNG needs a QGuiApplication (the offscreen platform will do). On failure returns false
/// and, when `error` is given, says why in German, naming the file.
bool WriteContourPng(const std::string& path, const ContourPicture& picture, int width, int height,
                     const std::string& decimalSeparator, std::string* error);
bool WriteContourSvg(const std::string& path, const ContourPicture& picture, int width, int height,
                     const std::string& decimalSeparator, std::string* error);

}  // namespace tavik
