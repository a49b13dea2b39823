// SPDX-License-Identifier: GPL-3.0-or-later
// The check report's page of contour pictures on a recording surface: the quantities it shows,
// everything on its page, in colour or in grey as printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navier.h"
#include "platform/recording_surface.h"
#include "views/report/check_report.h"

namespace tavik {
namespace {

// The operations of each page.
std::vector<std::vector<SurfaceOperation>> Pages(const std::vector<SurfaceOperation>& ops) {
    std::vector<std::vector<SurfaceOperation>> pages(1);
    for (const auto& op : ops) {
        if (op.name == "NewPage") {
            pages.emplace_back();
        } else {
            pages.back().push_back(op);
        }
    }
    return pages;
}

bool Printed(const std::vector<SurfaceOperation>& page, const std::string& text) {
    return std::ranges::any_of(
        page, [&](const SurfaceOperation& op) { return op.name == "Print" && op.text == text; });
}

std::vector<SurfaceOperation> ContourPage(bool grey) {
    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, "/start");
    PlateResults results;
    QuantityNames names;
    EXPECT_FALSE(SolveNavier(problem, results, names));
    const CheckReportContent content = ComputeCheckReportContent(results, 1, grey);
    RecordingSurface surface(11906, 16838);  // A4 in twips
    EXPECT_TRUE(PrintCheckReport(surface, problem, results, content, DateOfDay(2026, 12, 22), ","));
    const auto pages = Pages(surface.operations);
    for (const auto& page : pages) {
        if (Printed(page, "9 Farbbilder aus der Reihe")) return page;
    }
    ADD_FAILURE() << "no page of pictures";
    return {};
}

TEST(CheckReportContours, APageOfWMxMyAndTheDesignMomentsEachWithItsColourBar) {
    const auto page = ContourPage(false);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(Printed(page, "Seite 4 von 7"));
    for (const char* heading :
         {"Durchbiegung w [mm]", "Biegemoment mx [kNm/m]", "Biegemoment my [kNm/m]",
          "Bemessungsmoment mx unten (Wood–Armer) [kNm/m]",
          "Bemessungsmoment my unten (Wood–Armer) [kNm/m]",
          "Bemessungsmoment mx oben (Wood–Armer) [kNm/m]",
          "Bemessungsmoment my oben (Wood–Armer) [kNm/m]", "Hauptmoment m1 [kNm/m]",
          "Hauptmoment m2 [kNm/m]"}) {
        EXPECT_TRUE(Printed(page, heading)) << heading;
    }
    for (const char* bar : {"w [mm]", "mx [kNm/m]", "mx,u [kNm/m]", "my,o [kNm/m]", "m2 [kNm/m]"}) {
        EXPECT_TRUE(Printed(page, bar)) << bar;
    }
    // Everything within the page's margins, below its header.
    for (const SurfaceOperation& op : page) {
        if (op.name == "Line") {
            for (const double x : {op.x1, op.x2}) EXPECT_TRUE(x >= 20 - 1e-9 && x <= 180) << x;
            for (const double y : {op.y1, op.y2}) EXPECT_TRUE(y >= 21 && y <= 277) << y;
        } else if (op.name == "FillPolygon") {
            for (const SurfacePoint& p : op.points) {
                EXPECT_TRUE(p.x >= 20 && p.x <= 180 && p.y >= 25 && p.y <= 277)
                    << p.x << ", " << p.y;
            }
        } else if (op.name == "Print") {
            EXPECT_TRUE(op.x1 >= 20 && op.x2 <= 180 && op.y1 <= 277 - 3) << op.text;
        }
    }
}

TEST(CheckReportContours, AGreyPrinterGetsGreyPictures) {
    const auto isGrey = [](const Colour& c) { return c.red == c.green && c.green == c.blue; };
    int colourFills = 0;
    for (const SurfaceOperation& op : ContourPage(false)) {
        if (op.name == "FillPolygon" && !isGrey(op.colour)) ++colourFills;
    }
    EXPECT_GT(colourFills, 100);
    for (const SurfaceOperation& op : ContourPage(true)) {
        if (op.name == "FillPolygon") {
            ASSERT_TRUE(isGrey(op.colour)) << int(op.colour.red) << " " << int(op.colour.green);
        }
    }
}

}  // namespace
}  // namespace tavik
