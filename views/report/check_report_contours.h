// SPDX-License-Identifier: GPL-3.0-or-later
// The check report's page of colour contour pictures.
#pragma once

#include <string_view>
#include <vector>

#include "views/contour/contour_picture.h"
#include "views/report/check_report_page.h"

namespace tavik::check_report {

/// The quantities of the page, in its order: w, mx, my and the design moments.
std::vector<ContourQuantity> ContourPageQuantities();

/// The pictures of the page for a solution, in grey for a printer that prints grey.
std::vector<ContourPicture> MakeContourPage(const PlateResults& results, bool grey);

/// Draws the pictures, two side by side in five rows below `top`, with a note on what they show
/// in the last place; each picture is one step of the pen.
void DrawContourPage(Pen& pen, const std::vector<ContourPicture>& pictures, double top,
                     std::string_view separator);

}  // namespace tavik::check_report
