// SPDX-License-Identifier: GPL-3.0-or-later
// The colour contour picture of one quantity: the plate in plan filled by value, isolines at
// round values with their labels, a colour bar, the extremes, the loads and the supports, drawn
// on any drawing surface, so that screen, PNG, SVG and the printed page show the same picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/contour_field.h"
#include "platform/drawing_surface.h"
#include "views/contour/contour_levels.h"
#include "views/contour/isolines.h"

namespace tavik {

/// What the user chooses about a picture.
struct ContourOptions {
    ContourQuantity quantity = ContourQuantity::w;
    bool isolines = true;
    double step = 0;      // between isolines, in the unit shown; 0: a round step
    bool points = false;  // the output points of the solution as dots
    bool grey = false;    // the grey map, for printing
};

/// An extreme of the field and where it lies.
struct ContourExtreme {
    double value = 0;
    PlanePoint at;
    /// Shown: the extreme of the larger magnitude, and both where the field changes sign.
    bool marked = false;
};

/// Everything a picture shows, computed once; drawing it again (another size, another surface)
/// computes nothing.
struct ContourPicture {
    ContourOptions options;
    ContourGrid grid;  // the values in the unit shown (a deflection in metres in millimetres)
    ContourExtreme low, high;
    ContourLevels levels;
    ColourScale scale;
    std::vector<std::vector<Isoline>> isolines;  // by level
    PlateProblem problem;                        // the inputs the results were solved from
    int termsX = 0, termsY = 0;
    std::vector<double> outputX, outputY;  // the output points of the solution
    std::string unit;                      // of the values shown
    double shownScale = 1;                 // shown value = scale · value of the series

    const ContourQuantityDescription& quantity() const { return DescribeContour(options.quantity); }
    /// The colour of the band `value` falls in.
    Colour colourOf(double value) const;
};

/// The picture of `options.quantity` for `results`, which must hold a solution, on a grid of its
/// own (ContourGridFor the plate).
ContourPicture MakeContourPicture(const PlateResults& results, const ContourOptions& options);

/// "Durchbiegung w [mm]": the heading.
std::string ContourHeading(const ContourPicture& picture);
/// "aus der Reihe auf 101 × 101 Punkten (20 × 20 Glieder); Isolinien alle 0,5 mm": how it was
/// computed and what the lines mean.
std::string ContourCaption(const ContourPicture& picture, std::string_view decimalSeparator);
/// "Isolinien alle 0,5 mm": the caption without the source, where the page says it once.
std::string ContourLinesCaption(const ContourPicture& picture, std::string_view decimalSeparator);
/// "max w = 4,063 mm bei x = 5,00 m, y = 4,50 m", for each marked extreme.
std::vector<std::string> ContourExtremeTexts(const ContourPicture& picture,
                                             std::string_view decimalSeparator);
/// A value as the picture writes it: two decimals more than the isolines' step.
std::string ContourValueText(const ContourPicture& picture, double value,
                             std::string_view decimalSeparator);

/// Where a picture is drawn on a surface, in the surface's present unit, and how large its texts
/// and lines are there.
struct ContourFrame {
    double left = 0, top = 0, width = 0, height = 0;
    double unitsPerPoint = 20;  // the surface's unit per typographic point (twips: 20)
    double pixelsPerPoint = 1;  // the surface's line pixels per point
    double textScale = 1;       // texts and lines grow with this
    bool caption = true;        // the caption and the extremes' lines below the plate
    bool source = true;         // the caption names the grid and the terms
};

/// The frame of a whole picture of `width` by `height` pixels on a surface in twips at
/// `twipsPerPixel`: the texts and lines grow with the picture beyond 800 by 600 pixels, so that
/// a larger file shows the same picture in finer detail.
ContourFrame PixelFrame(int width, int height, double twipsPerPixel = 15);

/// The places of the picture's parts in a frame.
struct ContourGeometry {
    double plateLeft = 0, plateBottom = 0, scale = 0;  // surface units per plate unit
    double plateWidth = 0, plateHeight = 0;
    double barLeft = 0, barTop = 0, barWidth = 0, barHeight = 0;
    double headingTop = 0, captionTop = 0;
    double fontSize = 9, smallFontSize = 8;  // in points, as set on the surface
    double lineHeight = 0;                   // of the small font, in surface units

    double X(double x) const { return plateLeft + x * scale; }
    double Y(double y) const { return plateBottom - y * scale; }
    /// The plate point under the surface point (sx, sy); false outside the plate.
    bool ToPlate(double sx, double sy, PlanePoint& point) const;
};

/// The layout of `picture` in `frame` on `surface` (which measures its texts).
ContourGeometry LayoutContour(DrawingSurface& surface, const ContourPicture& picture,
                              const ContourFrame& frame);

/// Draws the picture in `frame`; returns the layout it drew with.
ContourGeometry DrawContourPicture(DrawingSurface& surface, const ContourPicture& picture,
                                   const ContourFrame& frame, std::string_view decimalSeparator);

}  // namespace tavik
