// SPDX-License-Identifier: GPL-3.0-or-later
// The contour picture of the fully loaded square plate, whose deflection is known, drawn on the
// recording surface: its levels and texts, the colour at a point, the isolines' places, the
// extremes' marks and the layout.
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/full_load_plate.h"
#include "platform/recording_surface.h"
#include "views/contour/contour_picture.h"

namespace tavik {
namespace {

using testing::SolveFullLoadSquarePlate;

constexpr double kWidth = 9600, kHeight = 7200;  // twips: 640 by 480 pixels at 15 twips each

ContourFrame WholeSurface() { return {0, 0, kWidth, kHeight, 20, 20.0 / 15, 1, true}; }

const PlateResults& SquarePlate() {
    static const PlateResults results = SolveFullLoadSquarePlate();
    return results;
}

TEST(ContourPicture, FullyLoadedSquarePlateHasRoundLevelsAndItsKnownMaximum) {
    const ContourPicture p = MakeContourPicture(SquarePlate(), {});
    // 0.00406 m shown in millimetres.
    EXPECT_NEAR(p.high.value, 1000 * testing::kSquarePlateAlpha, 0.005);
    EXPECT_DOUBLE_EQ(p.high.at.x, 0.5);
    EXPECT_DOUBLE_EQ(p.high.at.y, 0.5);
    EXPECT_TRUE(p.high.marked);
    EXPECT_FALSE(p.low.marked);  // zero along the edges
    EXPECT_DOUBLE_EQ(p.levels.step, 0.5);
    std::vector<std::string> labels;
    for (const double v : p.levels.values) {
        labels.push_back(LevelLabel(v, p.levels.decimals, ","));
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4,0"}));
    EXPECT_EQ(ContourHeading(p), "Durchbiegung w [mm]");
    EXPECT_EQ(ContourCaption(p, ","),
              "aus der Reihe auf 101 × 101 Punkten (41 × 41 Glieder); Isolinien alle 0,5 mm");
    EXPECT_EQ(ContourExtremeTexts(p, ","),
              std::vector<std::string>{"max w = 4,062 mm bei x = 0,50 m, y = 0,50 m"});
    EXPECT_EQ(p.scale.kind, ColourMapKind::Sequential);

    RecordingSurface surface(kWidth, kHeight);
    DrawContourPicture(surface, p, WholeSurface(), ",");
    std::vector<std::string> printed;
    for (const SurfaceOperation& op : surface.named("Print")) printed.push_back(op.text);
    for (const std::string& label : labels) {
        // On the lines and beside the colour bar.
        EXPECT_GE(std::ranges::count(printed, label), 2) << label;
    }
    EXPECT_EQ(std::ranges::count(printed, "w [mm]"), 1);
}

// Where in the surface's polygons a point lies: the last one drawn over it decides its colour.
bool Inside(const std::vector<SurfacePoint>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t a = 0, b = polygon.size() - 1; a < polygon.size(); b = a++) {
        const SurfacePoint& p = polygon[a];
        const SurfacePoint& q = polygon[b];
        if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) {
            inside = !inside;
        }
    }
    return inside;
}

Colour DrawnColour(const RecordingSurface& surface, double x, double y) {
    Colour colour{1, 2, 3};
    for (const SurfaceOperation& op : surface.operations) {
        if (op.name == "FillPolygon" && Inside(op.points, x, y)) colour = op.colour;
    }
    return colour;
}

TEST(ContourPicture, ThePointsColourIsTheColourOfItsValuesBand) {
    struct Case {
        ContourQuantity q;
        bool grey;
    };
    for (const Case c : {Case{ContourQuantity::w, false}, Case{ContourQuantity::mxy, false},
                         Case{ContourQuantity::mx, true}}) {
        ContourOptions options;
        options.quantity = c.q;
        options.grey = c.grey;
        options.isolines = false;  // no labels over the colours
        const ContourPicture p = MakeContourPicture(SquarePlate(), options);
        RecordingSurface surface(kWidth, kHeight);
        const ContourGeometry g = DrawContourPicture(surface, p, WholeSurface(), ",");
        int checked = 0;
        for (const double x : {0.05, 0.13, 0.31, 0.42, 0.5, 0.77, 0.93}) {
            for (const double y : {0.07, 0.2, 0.36, 0.5, 0.64, 0.88}) {
                const double value = p.shownScale * EvaluateContourPoint(SquarePlate(), c.q, x, y);
                // The band by hand: the step's multiples below the value.
                const double step = p.levels.step;
                const double nearest = std::round(value / step) * step;
                if (std::fabs(value - nearest) < 0.03 * step) continue;  // on an isoline
                const double band = (std::floor(value / step) + 0.5) * step;
                const double t = band / p.scale.magnitude;
                const Colour expect = c.grey ? MapColour(ColourMapKind::Grey, std::fabs(t))
                                      : p.scale.kind == ColourMapKind::Diverging
                                          ? MapColour(ColourMapKind::Diverging, t)
                                          : MapColour(ColourMapKind::Sequential, std::fabs(t));
                EXPECT_EQ(DrawnColour(surface, g.X(x), g.Y(y)), expect)
                    << DescribeContour(c.q).key << " at " << x << ", " << y << ": " << value;
                ++checked;
            }
        }
        EXPECT_GT(checked, 20);
    }
}

TEST(ContourPicture, IsolinesLieWhereTheSeriesTakesTheirValue) {
    const ContourPicture p = MakeContourPicture(SquarePlate(), {});
    const PlateResults& r = SquarePlate();
    const auto w = [&](double x, double y) {
        return p.shownScale * EvaluateContourPoint(r, ContourQuantity::w, x, y);
    };
    const double h = 1.0 / 100;  // the grid's spacing
    ASSERT_EQ(p.isolines.size(), p.levels.values.size());
    for (std::size_t k = 0; k < p.levels.values.size(); ++k) {
        const double level = p.levels.values[k];
        ASSERT_FALSE(p.isolines[k].empty()) << level;
        for (const Isoline& line : p.isolines[k]) {
            EXPECT_TRUE(line.closed);  // rings around the centre
            for (const PlanePoint& q : line.points) {
                ASSERT_NEAR(w(q.x, q.y), level, 1e-3 * p.high.value) << q.x << ", " << q.y;
            }
        }
        // Where the line crosses the middle y = 0.5 left of the centre: the root of the series
        // there, by bisection, to within a tenth of the grid's spacing.
        double a = 0, b = 0.5;
        for (int n = 0; n < 60; ++n) ((w((a + b) / 2, 0.5) < level) ? a : b) = (a + b) / 2;
        bool found = false;
        for (const Isoline& line : p.isolines[k]) {
            for (std::size_t n = 1; n < line.points.size(); ++n) {
                const PlanePoint &s = line.points[n - 1], &e = line.points[n];
                if ((s.y - 0.5) * (e.y - 0.5) > 0 || s.x > 0.5 || s.y == e.y) continue;
                const double x = s.x + (0.5 - s.y) * (e.x - s.x) / (e.y - s.y);
                EXPECT_NEAR(x, a, h / 10) << level;
                found = true;
            }
        }
        EXPECT_TRUE(found) << level;
    }
}

// The ring of a mark: lines all at one distance from its centre.
int RingLinesAround(const RecordingSurface& surface, double x, double y) {
    int count = 0;
    for (const SurfaceOperation& op : surface.named("Line")) {
        const double r1 = std::hypot(op.x1 - x, op.y1 - y), r2 = std::hypot(op.x2 - x, op.y2 - y);
        if (op.colour == Colour{0, 0, 0} && r1 > 10 && r1 < 100 && std::fabs(r1 - r2) < 1e-6) {
            ++count;
        }
    }
    return count;
}

TEST(ContourPicture, ExtremesAreMarkedWithTheirValuesAtTheirPlaces) {
    const auto marked = [](ContourQuantity q, const ContourExtreme& e, const char* mark) {
        ContourOptions options;
        options.quantity = q;
        const ContourPicture p = MakeContourPicture(SquarePlate(), options);
        RecordingSurface surface(kWidth, kHeight);
        const ContourGeometry g = DrawContourPicture(surface, p, WholeSurface(), ",");
        const double x = g.X(e.at.x), y = g.Y(e.at.y);
        EXPECT_GE(RingLinesAround(surface, x, y), 16) << mark;
        bool labelled = false;
        for (const SurfaceOperation& op : surface.named("Print")) {
            if (op.text == mark) {
                labelled = true;
                EXPECT_LT(std::hypot((op.x1 + op.x2) / 2 - x, op.y1 - y), 1200) << mark;
            }
        }
        EXPECT_TRUE(labelled) << mark;
    };
    const ContourPicture w = MakeContourPicture(SquarePlate(), {});
    marked(ContourQuantity::w, w.high, "max 4,062 mm");
    // mxy of the square plate has its extremes in the corners, one of each sign.
    ContourOptions twist;
    twist.quantity = ContourQuantity::mxy;
    const ContourPicture mxy = MakeContourPicture(SquarePlate(), twist);
    ASSERT_TRUE(mxy.high.marked && mxy.low.marked);
    EXPECT_NEAR(mxy.high.value, -mxy.low.value, 1e-9);
    for (const ContourExtreme* e : {&mxy.high, &mxy.low}) {
        EXPECT_TRUE(e->at.x == 0 || e->at.x == 1) << e->at.x;
        EXPECT_TRUE(e->at.y == 0 || e->at.y == 1) << e->at.y;
    }
    marked(ContourQuantity::mxy, mxy.high, "max 0,0464 kNm/m");
    marked(ContourQuantity::mxy, mxy.low, "min -0,0464 kNm/m");
    // w has no minimum to mark: it is zero along every edge.
    RecordingSurface surface(kWidth, kHeight);
    DrawContourPicture(surface, w, WholeSurface(), ",");
    for (const SurfaceOperation& op : surface.named("Print")) {
        EXPECT_NE(op.text.rfind("min ", 0), 0u) << op.text;
    }
}

TEST(ContourPicture, PlateKeepsItsAspectWithYUpAndEverythingStaysInTheFrame) {
    struct Case {
        const char* name;
        float lx, ly;
    };
    for (const Case c : {Case{"square", 1, 1}, Case{"wide", 8, 2}, Case{"tall", 2, 8}}) {
        PlateResults r = SolveFullLoadSquarePlate(21, 5);
        // The same coefficients on another plate: only the picture's shape is looked at.
        r.SolvedInput.lx = c.lx;
        r.SolvedInput.ly = c.ly;
        ContourOptions options;
        options.points = true;
        const ContourPicture p = MakeContourPicture(r, options);
        RecordingSurface surface(kWidth, kHeight);
        const ContourGeometry g = DrawContourPicture(surface, p, WholeSurface(), ",");
        EXPECT_LT(g.Y(c.ly), g.Y(0)) << c.name;
        EXPECT_NEAR((g.X(c.lx) - g.X(0)) / (g.Y(0) - g.Y(c.ly)), c.lx / c.ly, 1e-9) << c.name;
        EXPECT_GT(std::max(g.plateWidth / kWidth, g.plateHeight / kHeight), 0.6) << c.name;
        const auto inFrame = [&](double x, double y) {
            return x >= 0 && x <= kWidth && y >= 0 && y <= kHeight;
        };
        int dots = 0;
        for (const SurfaceOperation& op : surface.operations) {
            if (op.name == "Line") {
                EXPECT_TRUE(inFrame(op.x1, op.y1) && inFrame(op.x2, op.y2)) << c.name;
            } else if (op.name == "FillPolygon") {
                for (const SurfacePoint& q : op.points) EXPECT_TRUE(inFrame(q.x, q.y)) << c.name;
                if (op.points.size() == 4 && op.colour == Colour{0, 0, 0}) ++dots;
            } else if (op.name == "Print") {
                EXPECT_TRUE(inFrame(op.x1, op.y1) && inFrame(op.x2, op.y1 + 200))
                    << c.name << ": " << op.text;
            }
        }
        EXPECT_EQ(dots, 5 * 5) << c.name;  // the output points, on request
        PlanePoint centre;
        ASSERT_TRUE(g.ToPlate(g.X(c.lx / 2), g.Y(c.ly / 2), centre));
        EXPECT_NEAR(centre.x, c.lx / 2, 1e-9);
        EXPECT_FALSE(g.ToPlate(g.X(0) - 10, g.Y(0), centre));
    }
}

}  // namespace
}  // namespace tavik
