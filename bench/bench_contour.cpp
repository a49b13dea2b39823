// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a colour contour picture of the largest admissible solution (181 terms each way) on
// its grid of 101 × 101 points, on one core: the series alone, and the whole picture (series,
// isolines, fills and texts) drawn on a surface that only counts.
#include <benchmark/benchmark.h>

#include "core/contour_field.h"
#include "core/navier.h"
#include "platform/surface_bookkeeping.h"
#include "views/contour/contour_picture.h"

namespace {

const tavik::PlateResults& LargestSquareSolution() {
    static const tavik::PlateResults results = [] {
        tavik::PlateProblem p;
        tavik::PlotSettings s;
        tavik::ApplyDefaults(p, s, ".");
        p.lx = p.ly = 9;  // square: 101 × 101 points
        p.nx = p.ny = 181;
        p.nzx = p.nzy = 11;
        tavik::PlateResults r;
        tavik::QuantityNames names;
        tavik::SolveNavier(p, r, names);
        return r;
    }();
    return results;
}

// Draws nothing; measures every text as a fixed share of its length.
class CountingSurface : public tavik::SurfaceBookkeeping {
  public:
    double ScaleWidth() const override { return 9600; }
    double ScaleHeight() const override { return 7200; }
    void Print(std::string_view text, bool lineEnd) override {
        ++operations;
        AdvancePast(TextWidth(text), lineEnd, 200);
    }
    double TextWidth(std::string_view text) override { return 90.0 * text.size(); }
    void Line(double, double, double, double, tavik::Colour) override { ++operations; }
    void FillPolygon(std::span<const tavik::SurfacePoint>, tavik::Colour) override { ++operations; }
    void Cls() override {}
    void SetBackColor(tavik::Colour) override {}
    void SetForeColor(tavik::Colour) override {}
    long operations = 0;
};

void ContourFieldLargest(benchmark::State& state) {
    const tavik::PlateResults& r = LargestSquareSolution();
    const auto q = static_cast<tavik::ContourQuantity>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavik::EvaluateContourGrid(r, q, tavik::ContourGridSize{}));
    }
}

void ContourPictureLargest(benchmark::State& state) {
    const tavik::PlateResults& r = LargestSquareSolution();
    tavik::ContourOptions options;
    options.quantity = static_cast<tavik::ContourQuantity>(state.range(0));
    for (auto _ : state) {
        const tavik::ContourPicture picture = tavik::MakeContourPicture(r, options);
        CountingSurface surface;
        tavik::DrawContourPicture(surface, picture, tavik::PixelFrame(640, 480), ",");
        benchmark::DoNotOptimize(surface.operations);
    }
}

}  // namespace

// w, and mx_bottom, which sums the three moment series.
BENCHMARK(ContourFieldLargest)
    ->Arg(static_cast<int>(tavik::ContourQuantity::w))
    ->Arg(static_cast<int>(tavik::ContourQuantity::mxBottom))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ContourPictureLargest)
    ->Arg(static_cast<int>(tavik::ContourQuantity::w))
    ->Arg(static_cast<int>(tavik::ContourQuantity::mxBottom))
    ->Unit(benchmark::kMillisecond);
