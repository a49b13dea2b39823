// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of the records and sizing of the result tables.
#include <gtest/gtest.h>

#include "core/records.h"

namespace tavik {
namespace {

TEST(ApplyDefaults, SetsEveryFieldToItsDefault) {
    PlateProblem p;
    PlotSettings s;
    ApplyDefaults(p, s, "/opt/tavik");
    EXPECT_EQ(p.LengthUnit, "m");
    EXPECT_EQ(p.ForceUnit, "kN");
    EXPECT_EQ(p.Project, "Test");
    EXPECT_EQ(p.Position, "1");
    EXPECT_EQ(p.FilePath, "/opt/tavik\\...");
    EXPECT_EQ(p.nx, 20);
    EXPECT_EQ(p.ny, 20);
    EXPECT_EQ(p.nzx, 10);
    EXPECT_EQ(p.nzy, 10);
    EXPECT_EQ(p.E, 21000000.0f);
    EXPECT_EQ(p.t, 0.2f);
    EXPECT_EQ(p.mue, 0.16667f);
    EXPECT_NE(p.mue, static_cast<float>(1.0 / 6.0));
    EXPECT_EQ(p.pz, 1.0f);
    EXPECT_EQ(p.lx, 10.0f);
    EXPECT_EQ(p.ly, 9.0f);
    EXPECT_EQ(p.c, 1.5f);
    EXPECT_EQ(p.d, 1.25f);
    EXPECT_EQ(p.u, 4.5f);
    EXPECT_EQ(p.v, 5.25f);
    EXPECT_EQ(s.ShowLoad, 0);
    EXPECT_EQ(s.DistortionX, 0.4f);
    EXPECT_EQ(s.DistortionY, 0.6f);
}

TEST(AllocateResults, SizesEveryTableForThePresentCounts) {
    PlateProblem p;
    PlotSettings s;
    ApplyDefaults(p, s, ".");
    p.nx = 3;
    p.ny = 4;
    p.nzx = 12;
    p.nzy = 7;
    PlateResults r;
    AllocateResults(p, r);
    EXPECT_EQ(r.LoadCoefficients.rows(), 3);
    EXPECT_EQ(r.DeflectionCoefficients.cols(), 4);
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        EXPECT_EQ(r.field(q).rows(), 12);
        EXPECT_EQ(r.field(q).cols(), 7);
    }
    EXPECT_EQ(r.ChartData.rows, 7);
    EXPECT_EQ(r.ChartData.cols, 12);
    EXPECT_EQ(r.ChartData.values.size(), 84u);
}

}  // namespace
}  // namespace tavik
