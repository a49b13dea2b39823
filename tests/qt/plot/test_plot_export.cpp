// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG export of the plot: same drawing as the window, its size by the scale, and its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "core/navier.h"
#include "qt/common/twips.h"
#include "qt/plot/canvas_surface.h"
#include "qt/plot/plot_canvas.h"
#include "qt/plot/plot_export.h"
#include "qt/plot/plot_window.h"

namespace tavik {
namespace {

// Each test starts from a fresh default problem, solved in SetUp, and a temporary folder that is
// removed together with the fixture. The tests write a PNG there through WritePlotPng, load it
// back with QImage and judge the stored picture, either by its size or by comparing its line
// pixels with a CanvasSurface drawn by SetUpPlot. Refused calls are judged by their error text and
// by the absence of a file.
class PlotExport : public ::testing::Test {
  protected:
    ProgramState state;
    QTemporaryDir folder;

    void SetUp() override {
        ApplyDefaults(state.Problem, state.Plot, "/tmp");
        ASSERT_FALSE(SolveNavier(state.Problem, state.Results, state.Names).has_value());
        ASSERT_TRUE(folder.isValid());
    }
    std::string File(const char* name) { return folder.filePath(name).toStdString(); }
};

/// Positions of the pixels that are neither of the two backgrounds nor text grey: the lines.
std::vector<QPoint> LinePixels(const QImage& image) {
    // Pixels are gathered row by row from the top, so equal lists mean the same lines at the same
    // places. Black counts as a line colour here, since only white is excluded.
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool pure = (c.red() == 0 || c.red() == 255) &&
                              (c.green() == 0 || c.green() == 255) &&
                              (c.blue() == 0 || c.blue() == 255);
            if (pure && c != QColor(Qt::white)) pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

TEST_F(PlotExport, WritesTheWindowsDrawingAtFifteenTwipsPerPixel) {
    state.Plot.ShowLoad = -1;
    // The preset text shows that a successful export clears the message instead of leaving it
    // alone.
    std::string error = "unchanged";
    ASSERT_TRUE(WritePlotPng(File("w.png"), state, quantity::w, 15, ",", &error)) << error;
    EXPECT_EQ(error, "");
    const QImage picture(QString::fromStdString(File("w.png")));
    ASSERT_EQ(picture.size(), QSize(865, 673));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));

    // The window's canvas at the same scale, on white, carries the very same lines.
    CanvasSurface canvas(12975, 10095, 15, QColor(Qt::white), QColor(Qt::black));
    PlotState plot;
    SetUpPlot(plot, canvas, state, quantity::w, ",");
    const std::vector<QPoint> lines = LinePixels(picture);
    EXPECT_GT(lines.size(), 1000u);
    EXPECT_EQ(lines, LinePixels(canvas.Image().convertToFormat(picture.format())));
}

TEST_F(PlotExport, ScaleSetsThePictureSize) {
    // The design canvas is 12975 x 10095 twips. At 30 twips per pixel that gives 432.5 x 336.5,
    // expected as 432 x 336.
    const std::vector<std::pair<double, QSize>> cases = {
        {15, {865, 673}}, {30, {432, 336}}, {7.5, {1730, 1346}}, {1440, {9, 7}}};
    for (const auto& [scale, size] : cases) {
        ASSERT_TRUE(WritePlotPng(File("s.png"), state, quantity::mx, scale, ",", nullptr));
        EXPECT_EQ(QImage(QString::fromStdString(File("s.png"))).size(), size) << scale;
    }
}

TEST_F(PlotExport, RefusesWhatItCannotDraw) {
    struct Case {
        std::string path;
        Quantity q;
        double scale;
    };
    // Quantities 0 and 8 lie just outside the range 1 to 7.
    const std::vector<Case> cases = {
        {File("a.png"), 0, 15},   {File("a.png"), 8, 15},           {File("a.png"), 1, 1},
        {File("a.png"), 1, 2000}, {File("a.png"), 1, std::nan("")}, {File("missing/a.png"), 1, 15}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WritePlotPng(c.path, state, c.q, c.scale, ",", &error))
            << c.q << " " << c.scale;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(QDir(folder.path()).exists("a.png"));
}

}  // namespace
}  // namespace tavik
