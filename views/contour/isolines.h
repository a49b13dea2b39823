// SPDX-License-Identifier: GPL-3.0-or-later
// Isolines and the regions above a value of a field on a grid, by marching squares.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/contour_field.h"

namespace tavik {

/// A point of the plate, in its coordinates (x to the right, y up).
struct PlanePoint {
    double x = 0;
    double y = 0;
};

/// One isoline: open (from edge to edge of the grid) or closed (its last point is its first).
struct Isoline {
    std::vector<PlanePoint> points;
    bool closed = false;
};

/// The isolines of `level` through the grid: in each cell, where the value crosses `level`
/// along an edge, linearly between the edge's ends; a cell whose opposite corners lie on
/// opposite sides is decided by the mean of its corners. Pieces are joined into whole lines.
std::vector<Isoline> TraceIsolines(const ContourGrid& grid, double level);

/// The region where the field is at or above `level`, as polygons handed to `polygon` in turn:
/// rectangles for runs of whole cells along x, and the part of each cut cell, bounded by the
/// same pieces as TraceIsolines draws.
void RegionAbove(const ContourGrid& grid, double level,
                 const std::function<void(std::span<const PlanePoint>)>& polygon);

}  // namespace tavik
