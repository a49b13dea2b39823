// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas surface: lines in style and width, text at the current position, clearing, units.
#include <gtest/gtest.h>

#include "qt/plot/canvas_surface.h"

namespace tavik {
namespace {

constexpr Colour kRed{255, 0, 0};

/// Pixels of `colour` on image row y, and how many runs they form.
std::pair<int, int> RowPixels(const QImage& image, int y, const QColor& colour) {
    int count = 0, runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool hit = image.pixelColor(x, y) == colour;
        count += hit;
        runs += hit && !inside;
        inside = hit;
    }
    return {count, runs};
}

int RowsTouched(const QImage& image, int x, const QColor& colour) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) rows += image.pixelColor(x, y) == colour;
    return rows;
}

class CanvasSurfaceTest : public ::testing::Test {
  protected:
    // 200 x 100 pixels at 15 twips per pixel.
    CanvasSurface canvas{3000, 1500, 15, QColor(Qt::white), QColor(Qt::black)};
};

TEST_F(CanvasSurfaceTest, DottedLinesHaveGapsAndSolidOnesAgainAfterwards) {
    canvas.SetDrawStyle(DrawStyle::Dotted);
    canvas.Line(150, 300, 2850, 300, kRed);  // pixel row 20, columns 10..190
    canvas.SetDrawStyle(DrawStyle::Solid);
    canvas.Line(150, 900, 2850, 900, kRed);  // pixel row 60
    const QImage image = canvas.Image();
    const auto [dotted, dottedRuns] = RowPixels(image, 20, QColor(255, 0, 0));
    const auto [solid, solidRuns] = RowPixels(image, 60, QColor(255, 0, 0));
    EXPECT_GT(dottedRuns, 20);
    EXPECT_LT(dotted, solid * 2 / 3);
    EXPECT_EQ(solidRuns, 1);
    EXPECT_GE(solid, 180);
}

TEST_F(CanvasSurfaceTest, WidthIsInPixelsAndDottedLinesStayOneWide) {
    canvas.SetDrawWidth(2);
    canvas.Line(300, 150, 300, 1350, kRed);  // pixel column 20
    canvas.SetDrawStyle(DrawStyle::Dotted);
    canvas.Line(1500, 150, 1500, 1350, kRed);  // pixel column 100
    const QImage image = canvas.Image();
    int columns = 0;
    for (int x = 17; x <= 23; ++x) columns += RowsTouched(image, x, QColor(255, 0, 0)) > 40;
    EXPECT_EQ(columns, 2);
    int dottedColumns = 0;
    for (int x = 97; x <= 103; ++x) dottedColumns += RowsTouched(image, x, QColor(255, 0, 0)) > 0;
    EXPECT_EQ(dottedColumns, 1);
}

TEST_F(CanvasSurfaceTest, PrintAdvancesByTheTextWidthOrStartsANewLine) {
    canvas.SetFontName("arial");
    canvas.SetFontSize(12);
    canvas.SetCurrentX(300);
    canvas.SetCurrentY(150);
    const double width = canvas.TextWidth("Biegelinie");
    EXPECT_GT(width, 600);  // ten characters of 12 points: some 60 twips each
    EXPECT_LT(width, 1800);
    canvas.Print("Biegelinie", false);
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 300 + width);
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 150);
    canvas.Print(" w", true);
    EXPECT_EQ(canvas.CurrentX(), 0);
    EXPECT_GT(canvas.CurrentY(), 150 + 12 * 20);  // at least the font size lower
    EXPECT_LT(canvas.CurrentY(), 150 + 2 * 12 * 20);
    // The text is drawn in the foreground colour, from the current position to the right.
    const QImage image = canvas.Image();
    int dark = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 20; x < 20 + static_cast<int>(width / 15); ++x) {
            dark += image.pixelColor(x, y).lightness() < 100;
        }
    }
    EXPECT_GT(dark, 30);
    EXPECT_EQ(image.pixelColor(10, 15), QColor(Qt::white));
}

TEST_F(CanvasSurfaceTest, ClsAndNewBackgroundEraseTheDrawing) {
    canvas.Line(0, 0, 3000, 1500, kRed);
    canvas.SetCurrentX(100);
    canvas.Cls();
    EXPECT_EQ(canvas.CurrentX(), 0);
    EXPECT_EQ(RowPixels(canvas.Image(), 50, QColor(Qt::white)).first, 200);
    canvas.Line(0, 0, 3000, 1500, kRed);
    canvas.SetBackColor(Colour{0, 0, 255});
    EXPECT_EQ(RowPixels(canvas.Image(), 50, QColor(Qt::blue)).first, 200);
}

TEST_F(CanvasSurfaceTest, SizeIsGivenInTwipsOrMillimetres) {
    EXPECT_EQ(canvas.Image().size(), QSize(200, 100));
    EXPECT_EQ(canvas.ScaleWidth(), 3000);
    EXPECT_EQ(canvas.ScaleHeight(), 1500);
    canvas.SetScaleMode(ScaleMode::Millimetres);
    EXPECT_NEAR(canvas.ScaleWidth(), 3000 / 1440.0 * 25.4, 1e-9);
    // One millimetre is 1440 / 25.4 / 15 pixels.
    canvas.Line(10, 10, 10, 20, kRed);
    EXPECT_GT(RowsTouched(canvas.Image(), 38, QColor(255, 0, 0)) +
                  RowsTouched(canvas.Image(), 37, QColor(255, 0, 0)),
              30);
}

}  // namespace
}  // namespace tavik
