// SPDX-License-Identifier: GPL-3.0-or-later
// Check values of a plate with any edges: the solution against the same method with more terms
// (Lévy) or a finer basis (general method), on the solution's grid and on a finer one, by the
// rule of the double series' check values.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "core/edge_case.h"
#include "core/solve.h"
#include "platform/translate.h"

namespace tavik {

namespace {

// The points of a grid along a side as the check values of the double series place them: the
// solution's output points, or `count` points of the finer grid.
std::vector<double> OutputPoints(float step, int count) {
    std::vector<double> points(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        points[static_cast<std::size_t>(i - 1)] = OutputCoordinate(step, i);
    return points;
}
std::vector<double> FinerPoints(float side, int count) {
    return OutputPoints(static_cast<float>(side / static_cast<float>(count - 1)), count);
}

// The largest magnitude of each checked quantity over a grid of points of a solution.
std::array<double, kCheckedQuantities.size()> GridMaxima(const PlateSolution& s,
                                                         const std::vector<double>& x,
                                                         const std::vector<double>& y,
                                                         int threads) {
    const int rows = static_cast<int>(x.size());
    std::vector<std::array<double, kCheckedQuantities.size()>> rowMax(x.size());
    ForEachRowOn(rows, threads, [&](int i) {
        std::array<double, kCheckedQuantities.size()>& m = rowMax[static_cast<std::size_t>(i)];
        m.fill(0.0);
        for (double yj : y) {
            const PointValues v = s.At(x[static_cast<std::size_t>(i)], yj);
            for (std::size_t q = 0; q < kCheckedQuantities.size(); ++q) {
                m[q] = std::max(m[q], std::fabs(ValueOf(v, kCheckedQuantities[q])));
            }
        }
    });
    std::array<double, kCheckedQuantities.size()> out{};
    for (const auto& m : rowMax) {
        for (std::size_t q = 0; q < out.size(); ++q) out[q] = std::max(out[q], m[q]);
    }
    return out;
}

// The support figures of a reference on both grids: the reactions at the solution's points,
// then at the finer grid's.
struct BothGrids {
    EdgeSupportFigures figures;
    int coarseX = 0, coarseY = 0;
};

BothGrids SupportsOnBothGrids(const PlateSolution& s, const PlateProblem& p,
                              const std::vector<double>& coarseX,
                              const std::vector<double>& coarseY, const std::vector<double>& fineX,
                              const std::vector<double>& fineY) {
    std::vector<double> x = coarseX, y = coarseY;
    x.insert(x.end(), fineX.begin(), fineX.end());
    y.insert(y.end(), fineY.begin(), fineY.end());
    return {EdgeSupportFiguresOf(s, p, x, y), static_cast<int>(coarseX.size()),
            static_cast<int>(coarseY.size())};
}

double LargestBoundedMagnitude(std::span<const double> values) {
    double largest = 0;
    for (double v : values) {
        if (!std::isnan(v)) largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

double BoundedExtreme(std::span<const double> values, bool largest) {
    bool found = false;
    double extreme = 0;
    for (double v : values) {
        if (std::isnan(v)) continue;
        if (!found || (largest ? v > extreme : v < extreme)) extreme = v;
        found = true;
    }
    return extreme;
}

struct Figures {
    double coarse = 0, fine = 0, coarseScale = 0, fineScale = 0;
};

Figures FiguresOf(const BothGrids& ref, const SupportCheck& check) {
    const EdgeSupportFigures& f = ref.figures;
    switch (check.Kind) {
        case SupportCheckKind::Largest:
        case SupportCheckKind::Smallest: {
            const std::vector<double>& r = f.reactions[static_cast<std::size_t>(check.OnEdge)];
            const auto split =
                static_cast<std::size_t>(RunsAlongY(check.OnEdge) ? ref.coarseY : ref.coarseX);
            const std::span<const double> coarse(r.data(), split);
            const std::span<const double> fine(r.data() + split, r.size() - split);
            const bool largest = check.Kind == SupportCheckKind::Largest;
            return {BoundedExtreme(coarse, largest), BoundedExtreme(fine, largest),
                    LargestBoundedMagnitude(coarse), LargestBoundedMagnitude(fine)};
        }
        case SupportCheckKind::Total: {
            const double total = f.totals[static_cast<std::size_t>(check.OnEdge)];
            const double scale = LargestBoundedMagnitude(f.totals);
            return {total, total, scale, scale};
        }
        case SupportCheckKind::Corner: {
            const double corner = f.corners[static_cast<std::size_t>(check.AtCorner)];
            const double scale = LargestBoundedMagnitude(f.corners);
            return {corner, corner, scale, scale};
        }
    }
    return {};
}

}  // namespace

CheckValues EdgeCaseCheckValues(const PlateResults& res, int threads) {
    const PlateProblem& pr = res.SolvedInput;
    CheckValues out;
    out.FineNzx = FinePoints(res.nzx);
    out.FineNzy = FinePoints(res.nzy);
    const PlateMethod method = MethodFor(pr.Edges);
    // The references: the Lévy series with its own count and one and two terms more (where the
    // reference itself moves with a term, the series has no limit there), or the general method's
    // finer basis alone.
    std::vector<std::unique_ptr<PlateSolution>> refs;
    if (method == PlateMethod::General) {
        out.ReferenceRefinement = CheckRefinement(GeneralRefinement(pr));
        refs.push_back(SolveEdgeCase(pr, out.ReferenceRefinement));
    } else {
        const bool alongX = method == PlateMethod::LevyAlongX;
        const int terms = ReferenceTerms(alongX ? res.nx : res.ny);
        (alongX ? out.ReferenceTermsX : out.ReferenceTermsY) = terms;
        for (int extra = 0; extra < 3; ++extra) refs.push_back(SolveEdgeCase(pr, terms + extra));
    }
    if (std::ranges::any_of(refs, [](const auto& r) { return r == nullptr; })) {
        // Without a reference nothing is confirmed: every value is flagged, with the reason.
        const auto unconfirmed = [](CheckValue& v) {
            v.Flag = true;
            v.NoConvergence =
                Translate("core", "die Vergleichsrechnung ließ sich nicht durchführen");
        };
        std::ranges::for_each(out.Values, unconfirmed);
        std::ranges::for_each(out.Supports, unconfirmed);
        return out;
    }
    out.ReferenceMethod = refs.front()->MethodName();

    const std::vector<double> coarseX = OutputPoints(res.dx, res.nzx);
    const std::vector<double> coarseY = OutputPoints(res.dy, res.nzy);
    const std::vector<double> fineX = FinerPoints(pr.lx, out.FineNzx);
    const std::vector<double> fineY = FinerPoints(pr.ly, out.FineNzy);

    const PlateSolution& ref = *refs.front();
    const auto coarse = GridMaxima(ref, coarseX, coarseY, threads);
    const auto fine = GridMaxima(ref, fineX, fineY, threads);
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        CheckValue& v = out.Values[k];
        v.Solved = std::fabs(res.maximum(kCheckedQuantities[k]).Value);
        v.MoreTerms = coarse[k];
        v.FinerGrid = fine[k];
        v.TermsChange = v.MoreTerms != 0 ? std::fabs(v.MoreTerms - v.Solved) / v.MoreTerms : 0.0;
        v.GridChange = v.FinerGrid != 0 ? std::fabs(v.FinerGrid - v.MoreTerms) / v.FinerGrid : 0.0;
        v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance;
    }

    std::vector<BothGrids> supports;
    supports.reserve(refs.size());
    for (const auto& r : refs) {
        supports.push_back(SupportsOnBothGrids(*r, pr, coarseX, coarseY, fineX, fineY));
    }
    const SupportForces solved = EdgeCaseSupportForces(res);
    for (std::size_t k = 0; k < kSupportChecks.size(); ++k) {
        const SupportCheck& check = kSupportChecks[k];
        const Figures f = FiguresOf(supports.front(), check);
        CheckValue& v = out.Supports[k];
        v.Solved = SolvedSupport(solved, check);
        v.MoreTerms = f.coarse;
        v.FinerGrid = f.fine;
        v.TermsChange = RelativeSupportChange(v.MoreTerms - v.Solved, v.MoreTerms, f.coarseScale);
        v.GridChange = RelativeSupportChange(v.FinerGrid - v.MoreTerms, v.FinerGrid, f.fineScale);
        for (std::size_t extra = 1; extra < supports.size(); ++extra) {
            const Figures more = FiguresOf(supports[extra], check);
            v.ReferenceSpread =
                std::max({v.ReferenceSpread,
                          RelativeSupportChange(more.coarse - f.coarse, f.coarse, f.coarseScale),
                          RelativeSupportChange(more.fine - f.fine, f.fine, f.fineScale)});
        }
        v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance ||
                 v.ReferenceSpread > kCheckTolerance;
        if (v.Flag && AtOutputPoints(check) && ReactionUnbounded(pr.Edges, check.OnEdge)) {
            v.NoConvergence = Translate("core",
                                        "an der Ecke eines eingespannten und eines freien Randes "
                                        "ist die Auflagerkraft unbeschränkt");
        }
    }
    return out;
}

}  // namespace tavik
