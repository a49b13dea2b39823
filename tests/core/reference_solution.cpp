// SPDX-License-Identifier: GPL-3.0-or-later
// A literal, term-by-term evaluation of the plate formulas: every sine taken where it appears,
// every product formed left to right, every running sum rounded to a float after each term. The
// further loads are the series of their kind, written out once more.
#include "reference_solution.h"

#include <cmath>

namespace tavik::reference {

namespace {

// The coefficient of term (m, n) of the further loads: each load's factor times its term in x
// and its term in y, added load after load.
double FurtherLoadsTerm(const PlateProblem& pr, int m, int n, double pi) {
    const double lx = pr.lx, ly = pr.ly;
    double sum = 0;
    for (const FurtherLoad& load : pr.FurtherLoads) {
        double factor = 0, x = 0, y = 0;
        switch (load.Kind) {
            case LoadKind::Patch:
                factor = 16.0 * load.pz / (pi * pi);
                x = std::sin(m * pi * load.u / lx) * std::sin(m * pi * load.c / lx) / m;
                y = std::sin(n * pi * load.v / ly) * std::sin(n * pi * load.d / ly) / n;
                break;
            case LoadKind::Point:
                factor = 4.0 * load.P / (lx * ly);
                x = std::sin(m * pi * load.u / lx);
                y = std::sin(n * pi * load.v / ly);
                break;
            case LoadKind::Line:
                if (load.Along == LineDirection::X) {
                    factor = 8.0 * load.q / (pi * ly);
                    x = std::sin(m * pi * load.Centre / lx) *
                        std::sin(m * pi * load.HalfLength / lx) / m;
                    y = std::sin(n * pi * load.At / ly);
                } else {
                    factor = 8.0 * load.q / (pi * lx);
                    x = std::sin(m * pi * load.At / lx);
                    y = std::sin(n * pi * load.Centre / ly) *
                        std::sin(n * pi * load.HalfLength / ly) / n;
                }
                break;
        }
        sum += factor * x * y;
    }
    return sum;
}

}  // namespace

void Solve(const PlateProblem& pr, PlateResults& res) {
    const double pi = 3.14159;
    AllocateResults(pr, res);

    const double t = pr.t, E = pr.E, mue = pr.mue;
    const float D = static_cast<float>((t * t * t * E) / (1.0 - mue * mue) / 12.0);
    res.D = D;
    const double lx = pr.lx, ly = pr.ly, pz = pr.pz;
    const double pi2 = pi * pi, pi3 = pi * pi * pi, pi4 = pi * pi * pi * pi;

    for (std::int16_t m = 1; m <= pr.nx; ++m) {
        for (std::int16_t n = 1; n <= pr.ny; ++n) {
            const float sm1 = static_cast<float>(std::sin(m * pi * pr.u / lx));
            const float sm2 = static_cast<float>(std::sin(m * pi * pr.c / lx));
            const double sn1 = std::sin(n * pi * pr.v / ly);
            const double sn2 = std::sin(n * pi * pr.d / ly);
            double load = 16 * pz / pi2 / m / n * sm1 * sm2 * sn1 * sn2;
            // Further loads add in double, before the sum is rounded.
            if (!pr.FurtherLoads.empty()) load += FurtherLoadsTerm(pr, m, n, pi);
            const float p = static_cast<float>(load);
            res.LoadCoefficients(m, n) = p;
            const std::int16_t m2 = static_cast<std::int16_t>(m * m);
            const std::int16_t n2 = static_cast<std::int16_t>(n * n);
            const double b = m2 / (lx * lx) + n2 / (ly * ly);
            res.DeflectionCoefficients(m, n) =
                static_cast<float>(p / static_cast<double>(D) / pi4 / (b * b));
        }
    }

    res.dx = static_cast<float>(pr.lx / static_cast<float>(pr.nzx - 1));
    res.dy = static_cast<float>(pr.ly / static_cast<float>(pr.nzy - 1));
    for (auto& maximum : res.Maxima) maximum.Value = 0;

    for (std::int16_t i = 1; i <= pr.nzx; ++i) {
        const float x = static_cast<float>((i - 1) * static_cast<double>(res.dx));
        for (std::int16_t j = 1; j <= pr.nzy; ++j) {
            const float y = static_cast<float>((j - 1) * static_cast<double>(res.dy));
            float sums[8] = {0, 0, 0, 0, 0, 0, 0, 0};
            for (std::int16_t k = 1; k <= pr.nx; ++k) {
                const float sx = static_cast<float>(std::sin(k * pi * x / lx));
                const float cx = static_cast<float>(std::cos(k * pi * x / lx));
                for (std::int16_t l = 1; l <= pr.ny; ++l) {
                    const float sy = static_cast<float>(std::sin(l * pi * y / ly));
                    const float cy = static_cast<float>(std::cos(l * pi * y / ly));
                    const double p = res.LoadCoefficients(k, l);
                    const double W = res.DeflectionCoefficients(k, l);
                    const double k2 = static_cast<double>(k) * k;
                    const double l2 = static_cast<double>(l) * l;
                    sums[1] = static_cast<float>(sums[1] + sx * p * sy);
                    sums[2] = static_cast<float>(sums[2] + sx * W * sy);
                    sums[3] = static_cast<float>(
                        sums[3] + pi2 * D * W * (k2 / (lx * lx) + mue * l2 / (ly * ly)) * sx * sy);
                    sums[4] = static_cast<float>(
                        sums[4] + pi2 * D * W * (l2 / (ly * ly) + mue * k2 / (lx * lx)) * sx * sy);
                    sums[5] = static_cast<float>(sums[5] - pi2 * D * W * (1 - mue) * k * l / lx /
                                                               ly * cx * cy);
                    sums[6] = static_cast<float>(sums[6] + pi3 * D * W *
                                                               (k2 / (lx * lx) + l2 / (ly * ly)) *
                                                               k / lx * cx * sy);
                    sums[7] = static_cast<float>(sums[7] + pi3 * D * W *
                                                               (k2 / (lx * lx) + l2 / (ly * ly)) *
                                                               l / ly * sx * cy);
                }
            }
            for (int q = 1; q <= 7; ++q) {
                res.Fields[static_cast<std::size_t>(q)](i, j) = sums[q];
                const float a = std::fabs(sums[q]);
                if (a > res.Maxima[static_cast<std::size_t>(q)].Value) {
                    res.Maxima[static_cast<std::size_t>(q)] = {a, i, j};
                }
            }
        }
    }
    res.HasSolution = true;
}

}  // namespace tavik::reference
