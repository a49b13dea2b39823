// SPDX-License-Identifier: GPL-3.0-or-later
// The contour pictures' own evaluation of the series: against the classical central deflection,
// against the solution's stored fields at its output points, and against a plain term-by-term
// sum anywhere on the plate.
#include <gtest/gtest.h>

#include <cmath>

#include "../common/full_load_plate.h"
#include "core/contour_field.h"
#include "core/design_moments.h"
#include "defaults.h"

namespace tavik {
namespace {

using testing::SolveFullLoadSquarePlate;

TEST(ContourField, CentralDeflectionOfTheFullyLoadedSquarePlateIsTheClassicalOne) {
    const PlateResults r = SolveFullLoadSquarePlate(41, 11, 0.3f);
    const ContourGrid grid = EvaluateContourGrid(r, ContourQuantity::w, ContourGridSize{101, 101});
    ASSERT_EQ(grid.pointsX(), 101);
    EXPECT_DOUBLE_EQ(grid.x[50], 0.5);
    const double coefficient = grid.at(50, 50) * r.D / (1.0 * 1.0);  // q = 1, a = 1
    EXPECT_NEAR(coefficient, testing::kSquarePlateAlpha, 5e-6);
    // And nowhere larger than in the middle.
    EXPECT_EQ(*std::ranges::max_element(grid.values), grid.at(50, 50));
}

// A plate whose every term counts: the default patch off the centre, a point and a line load.
PlateResults Unsymmetric() {
    testing::SolvedDefaults solved([](PlateProblem& p) {
        p.nx = 15;
        p.ny = 13;
        p.nzx = 7;
        p.nzy = 5;
        FurtherLoad line;
        line.Kind = LoadKind::Line;
        line.Along = LineDirection::Y;
        line.q = 2;
        line.Centre = 4;
        line.HalfLength = 2;
        line.At = 7;
        p.FurtherLoads.push_back(line);
    });
    return solved.results;
}

constexpr ContourQuantity kSeriesQuantities[] = {ContourQuantity::w,  ContourQuantity::mx,
                                                 ContourQuantity::my, ContourQuantity::mxy,
                                                 ContourQuantity::qx, ContourQuantity::qy};

TEST(ContourField, AtTheOutputPointsEqualsTheStoredFieldsToFloatPrecision) {
    const PlateResults r = Unsymmetric();
    std::vector<double> xs, ys;
    for (int i = 1; i <= r.nzx; ++i) xs.push_back(OutputCoordinate(r.dx, i));
    for (int j = 1; j <= r.nzy; ++j) ys.push_back(OutputCoordinate(r.dy, j));
    for (const ContourQuantity q : kSeriesQuantities) {
        const Quantity series = DescribeContour(q).series;
        const ContourGrid grid = EvaluateContourGrid(r, q, xs, ys);
        const double largest = std::fabs(r.maximum(series).Value);
        for (int i = 1; i <= r.nzx; ++i) {
            for (int j = 1; j <= r.nzy; ++j) {
                EXPECT_NEAR(grid.at(i - 1, j - 1), r.field(series)(i, j), 2e-5 * largest)
                    << DescribeContour(q).key << " at " << i << ", " << j;
            }
        }
    }
    const DesignMoments design = ComputeDesignMoments(r);
    for (const ContourQuantity q : {ContourQuantity::mxBottom, ContourQuantity::myTop,
                                    ContourQuantity::m1, ContourQuantity::m2}) {
        const DesignQuantity d = DescribeContour(q).design;
        const ContourGrid grid = EvaluateContourGrid(r, q, xs, ys);
        const double largest =
            std::fabs(r.maximum(quantity::mx).Value) + std::fabs(r.maximum(quantity::mxy).Value);
        for (int i = 1; i <= r.nzx; ++i) {
            for (int j = 1; j <= r.nzy; ++j) {
                EXPECT_NEAR(grid.at(i - 1, j - 1), design.at(d, i, j), 4e-5 * largest)
                    << DescribeContour(q).key << " at " << i << ", " << j;
            }
        }
    }
}

// The series written out term by term at one point, straight from the plate formulas.
double TermByTerm(const PlateResults& r, Quantity q, double x, double y) {
    const double pi = kSeriesPi, lx = r.SolvedInput.lx, ly = r.SolvedInput.ly;
    const double D = r.D, mue = r.SolvedInput.mue;
    double sum = 0;
    for (int k = 1; k <= r.nx; ++k) {
        for (int l = 1; l <= r.ny; ++l) {
            const double W = r.DeflectionCoefficients(k, l);
            const double a = k * pi / lx, b = l * pi / ly;
            const double sx = std::sin(a * x), cx = std::cos(a * x);
            const double sy = std::sin(b * y), cy = std::cos(b * y);
            switch (q) {
                case quantity::w:
                    sum += W * sx * sy;
                    break;
                case quantity::mx:
                    sum += D * W * (a * a + mue * b * b) * sx * sy;
                    break;
                case quantity::my:
                    sum += D * W * (b * b + mue * a * a) * sx * sy;
                    break;
                case quantity::mxy:
                    sum -= D * (1 - mue) * W * a * b * cx * cy;
                    break;
                case quantity::qx:
                    sum += D * W * a * (a * a + b * b) * cx * sy;
                    break;
                default:
                    sum += D * W * b * (a * a + b * b) * sx * cy;
                    break;
            }
        }
    }
    return sum;
}

TEST(ContourField, AnywhereOnThePlateEqualsTheTermByTermSum) {
    const PlateResults r = Unsymmetric();
    const std::vector<double> xs{0.0, 0.37, 3.3, 4.5, 9.99}, ys{0.0, 1.1, 5.25, 8.2};
    for (const ContourQuantity q : kSeriesQuantities) {
        const Quantity series = DescribeContour(q).series;
        const ContourGrid grid = EvaluateContourGrid(r, q, xs, ys);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            for (std::size_t j = 0; j < ys.size(); ++j) {
                const double expect = TermByTerm(r, series, xs[i], ys[j]);
                EXPECT_NEAR(grid.at(static_cast<int>(i), static_cast<int>(j)), expect,
                            1e-12 * (1 + std::fabs(expect)))
                    << DescribeContour(q).key << " at " << xs[i] << ", " << ys[j];
            }
        }
        EXPECT_DOUBLE_EQ(EvaluateContourPoint(r, q, xs[2], ys[1]), grid.at(2, 1));
    }
}

TEST(ContourField, KeysAndGridSizes) {
    for (const ContourQuantityDescription& d : kContourQuantities) {
        ASSERT_EQ(ContourQuantityFromKey(d.key), d.id) << d.key;
        EXPECT_EQ(&DescribeContour(d.id), &d);
    }
    EXPECT_FALSE(ContourQuantityFromKey("pT"));
    EXPECT_FALSE(ContourQuantityFromKey("W"));
    struct Case {
        double lx, ly;
        int x, y;
    };
    for (const Case c : {Case{1, 1, 101, 101}, Case{10, 9, 113, 101}, Case{2, 8, 101, 401},
                         Case{1, 10, 101, 401}, Case{3, 2, 151, 101}}) {
        const ContourGridSize size = ContourGridFor(c.lx, c.ly);
        EXPECT_EQ(size.pointsX, c.x) << c.lx << " x " << c.ly;
        EXPECT_EQ(size.pointsY, c.y) << c.lx << " x " << c.ly;
    }
}

}  // namespace
}  // namespace tavik
