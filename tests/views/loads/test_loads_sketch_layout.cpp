// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the plate with its loads: every load drawn, one off the plate too and marked, and
// every name next to its load, clear of the other names and markers, inside the plate where it
// has room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/loads/loads_sketch_layout.h"

namespace tavik {
namespace {

// Labels 7 units a character high 14: the widths a sans-serif font of that size gives about.
double Width(const std::string& text) {
    double characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // UTF-8: one per character
    return 7 * characters;
}
constexpr double kLine = 14, kMarker = 6;

PlateProblem Plate() {
    PlateProblem p;
    PlotSettings plot;
    ApplyDefaults(p, plot, ".");  // 10 x 9, the field patch at (4,5 | 5,25), 1,5 x 1,25
    return p;
}

FurtherLoad Patch(float u, float v, float c, float d, const char* name) {
    FurtherLoad load;
    load.Kind = LoadKind::Patch;
    load.pz = 3, load.u = u, load.v = v, load.c = c, load.d = d, load.Name = name;
    return load;
}
FurtherLoad Point(float u, float v, const char* name) {
    FurtherLoad load;
    load.Kind = LoadKind::Point;
    load.P = 20, load.u = u, load.v = v, load.Name = name;
    return load;
}
FurtherLoad Line(LineDirection along, float centre, float half, float at, const char* name) {
    FurtherLoad load;
    load.Kind = LoadKind::Line;
    load.Along = along, load.q = 2, load.Centre = centre, load.HalfLength = half, load.At = at;
    load.Name = name;
    return load;
}

// The window's sketch: an area of 480 x 300 with room for the side captions around the plate.
LoadsSketchLayout Sketch(const PlateProblem& p) {
    const SketchRect area{0, 0, 480, 300};
    const SketchRect plate = FitPlateInSketch(p, area, 2.5 * kLine);
    return LayOutLoadsSketch(p, plate, kLine, kMarker, Width);
}

void ExpectNamesClear(const LoadsSketchLayout& sketch) {
    for (std::size_t a = 0; a < sketch.loads.size(); ++a) {
        const SketchLoad& load = sketch.loads[a];
        EXPECT_EQ(load.labelBox.width, Width(load.label)) << load.label;
        for (std::size_t b = 0; b < sketch.loads.size(); ++b) {
            const SketchLoad& other = sketch.loads[b];
            if (b > a) {
                EXPECT_EQ(load.labelBox.OverlapArea(other.labelBox), 0.0)
                    << load.label << " over " << other.label;
            }
            if (other.kind == LoadKind::Point) {
                const SketchRect mark{other.from.x - kMarker, other.from.y - kMarker, 2 * kMarker,
                                      2 * kMarker};
                EXPECT_EQ(load.labelBox.OverlapArea(mark), 0.0)
                    << load.label << " over the marker of " << other.label;
            }
        }
    }
}

TEST(LoadsSketchLayout, NamesStandClearOfEachOtherAndInsideThePlate) {
    // Crowded towards the upper right, where the names used to run into each other and past the
    // plate's edge.
    PlateProblem p = Plate();
    p.FurtherLoads = {Patch(7, 6, 1.5f, 1, "Nutzlast"), Point(8.5f, 7.5f, "Stütze"),
                      Line(LineDirection::Y, 6, 3, 9.5f, "Wand OG"),
                      Line(LineDirection::X, 8, 2, 8.6f, "Unterzug"),
                      Point(9.6f, 0.6f, "Stütze Ecke")};
    const LoadsSketchLayout sketch = Sketch(p);
    ASSERT_EQ(sketch.loads.size(), 6u);
    const std::vector<std::string> labels = {"Last 1",          "Last 2 Nutzlast",
                                             "Last 3 Stütze",   "Last 4 Wand OG",
                                             "Last 5 Unterzug", "Last 6 Stütze Ecke"};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        EXPECT_EQ(sketch.loads[k].label, labels[k]);
        EXPECT_FALSE(sketch.loads[k].refused) << labels[k];
        EXPECT_TRUE(sketch.plate.Contains(sketch.loads[k].labelBox)) << labels[k];
    }
    EXPECT_TRUE(sketch.loads[0].field);
    ExpectNamesClear(sketch);
}

TEST(LoadsSketchLayout, ALoadOffThePlateIsDrawnInTheSketchAndMarked) {
    PlateProblem p = Plate();
    p.FurtherLoads = {Point(12, 2, "Maschine"), Point(3, 3, "Stütze"),
                      Point(1e6f, -1e6f, "weit weg")};
    const SketchRect area{0, 0, 480, 300};
    const LoadsSketchLayout sketch = Sketch(p);
    ASSERT_EQ(sketch.loads.size(), 4u);
    const SketchLoad& off = sketch.loads[1];
    EXPECT_TRUE(off.refused);
    EXPECT_EQ(off.label, "Last 2 Maschine (!)");
    EXPECT_FALSE(sketch.loads[2].refused);
    EXPECT_EQ(sketch.loads[2].label, "Last 3 Stütze");
    // Right of the plate by a fifth of its width, as it lies, and within the sketch.
    EXPECT_NEAR(off.from.x, sketch.plate.right() + 0.2 * sketch.plate.width, 1e-9);
    EXPECT_LT(off.from.x, area.right());
    // One far off stands a plate's side beyond it, still in the sketch, and the plate is not
    // shrunk to a dot for it.
    const SketchLoad& far = sketch.loads[3];
    EXPECT_TRUE(far.refused);
    EXPECT_NEAR(far.from.x, sketch.plate.right() + sketch.plate.width, 1e-9);
    EXPECT_NEAR(far.from.y, sketch.plate.bottom() + sketch.plate.height, 1e-9);
    EXPECT_GE(far.from.x, area.left);
    EXPECT_LE(far.from.y, area.bottom());
    EXPECT_GT(sketch.plate.width, 480 / 4.0);
    ExpectNamesClear(sketch);
}

TEST(LoadsSketchLayout, ANameAtTheEdgeTurnsInwards) {
    PlateProblem p = Plate();
    p.FurtherLoads = {Point(9.9f, 4.5f, "Stütze am Rand"),
                      Line(LineDirection::X, 8, 2, 8.95f, "Wand am oberen Rand")};
    const LoadsSketchLayout sketch = Sketch(p);
    ASSERT_EQ(sketch.loads.size(), 3u);
    for (const SketchLoad& load : sketch.loads)
        EXPECT_TRUE(sketch.plate.Contains(load.labelBox)) << load.label;
    EXPECT_LT(sketch.loads[1].labelBox.right(), sketch.loads[1].from.x);  // left of the point
    EXPECT_GT(sketch.loads[2].labelBox.top, sketch.loads[2].from.y);      // under the line
    ExpectNamesClear(sketch);
}

TEST(LoadsSketchLayout, APlateWithoutSidesHasNothingToDraw) {
    PlateProblem p = Plate();
    p.FurtherLoads = {Point(1, 1, "P")};
    for (float side : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        p.lx = side;
        const LoadsSketchLayout sketch = Sketch(p);
        EXPECT_EQ(sketch.plate.width, 0.0) << side;
        EXPECT_TRUE(sketch.loads.empty()) << side;
    }
}

}  // namespace
}  // namespace tavik
