// SPDX-License-Identifier: GPL-3.0-or-later
// The series against the classical tables for a simply supported plate under a uniform load over
// its whole area (Poisson's ratio 0.3): the coefficients at the centre, independent of size,
// stiffness and load.
#include <gtest/gtest.h>

#include "core/navier.h"
#include "defaults.h"

namespace tavik {
namespace {

struct TextbookCase {
    const char* name;
    float lx, ly;   // a along x, b along y
    float t, pz;    // thickness and load, to show the coefficients do not depend on them
    Quantity q;     // w, mx or my at the centre
    double expect;  // w·D/(q·a⁴) for w, m/(q·a²) for the moments
};

void PrintTo(const TextbookCase& c, std::ostream* os) { *os << c.name; }

class Textbook : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(Textbook, CentreCoefficientWithinHalfAPercent) {
    const TextbookCase& c = GetParam();
    PlateProblem p = tavik::testing::DefaultProblem();
    p.mue = 0.3f;
    p.nx = 61;
    p.ny = 61;
    p.lx = c.lx;
    p.ly = c.ly;
    p.t = c.t;
    p.pz = c.pz;
    // The patch is given by its centre (u, v) and its half sides (c, d): here the whole plate.
    p.u = p.c = c.lx / 2;
    p.v = p.d = c.ly / 2;
    p.nzx = 11;  // point 6 lies at the centre
    p.nzy = 11;
    PlateResults r;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(p, r, names));

    const double a = c.lx;
    const double centre = r.field(c.q)(6, 6);
    const double coefficient =
        c.q == quantity::w ? centre * r.D / (c.pz * a * a * a * a) : centre / (c.pz * a * a);
    EXPECT_NEAR(coefficient, c.expect, 0.005 * c.expect) << coefficient;
}

INSTANTIATE_TEST_SUITE_P(
    FullyLoadedPlate, Textbook,
    ::testing::Values(TextbookCase{"squareW", 1, 1, 0.01f, 1, quantity::w, 0.00406},
                      TextbookCase{"squareMx", 1, 1, 0.01f, 1, quantity::mx, 0.0479},
                      TextbookCase{"largerSquareW", 6, 6, 0.25f, 7.5f, quantity::w, 0.00406},
                      TextbookCase{"largerSquareMx", 6, 6, 0.25f, 7.5f, quantity::mx, 0.0479},
                      TextbookCase{"largerSquareMy", 6, 6, 0.25f, 7.5f, quantity::my, 0.0479},
                      TextbookCase{"twiceAsLongW", 4, 8, 0.2f, 2, quantity::w, 0.01013},
                      TextbookCase{"twiceAsLongMx", 4, 8, 0.2f, 2, quantity::mx, 0.1017},
                      TextbookCase{"twiceAsLongMy", 4, 8, 0.2f, 2, quantity::my, 0.0464}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik
