// Check values from a reference series with more terms, evaluated on the solution's grid and on a
// finer one.
//
// The reference is summed in double as matrix products: for each quantity the coefficients C
// (terms in x by terms in y) times the y table (sine or cosine at every y point of both grids),
// then the x table times that. Every output value adds its terms in a fixed order, so the result
// does not depend on how the rows are shared out among threads.
#include "core/check_values.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <span>
#include <thread>
#include <vector>

#include "core/loads.h"
#include "core/navier.h"
#include "core/supports.h"

namespace tavik {

namespace {

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__)
#define TAVIK_CHECK_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TAVIK_CHECK_CLONES
#endif

// y[j] += a·x[j] for j < n; no fused multiply-add, as everywhere in the program.
TAVIK_CHECK_CLONES
void AddScaled(int n, double a, const double* __restrict x, double* __restrict y) {
    for (int j = 0; j < n; ++j) y[j] += a * x[j];
}

enum Trig { kSin, kCos };

Trig TrigOf(SeriesTrig trig) { return trig == SeriesTrig::Cosine ? kCos : kSin; }

// Rows of a matrix product handled together, so that each row of the other factor is read once
// per block.
constexpr int kBlock = 8;

// A table of sin and cos of n·π·s/side for n = 1..terms (rows) at the given points (columns).
struct TrigTable {
    int terms = 0, points = 0;
    std::array<std::vector<double>, 2> values;  // by Trig, [(n − 1)·points + p]
    const double* row(Trig t, int n) const {
        return values[t].data() + static_cast<std::size_t>(n - 1) * points;
    }
};

TrigTable MakeTrigTable(int terms, const std::vector<float>& points, double side) {
    TrigTable table;
    table.terms = terms;
    table.points = static_cast<int>(points.size());
    for (auto& v : table.values) v.assign(static_cast<std::size_t>(terms) * points.size(), 0.0);
    for (int n = 1; n <= terms; ++n) {
        for (std::size_t p = 0; p < points.size(); ++p) {
            const double arg = n * kSeriesPi * points[p] / side;
            const std::size_t at = static_cast<std::size_t>(n - 1) * points.size() + p;
            table.values[kSin][at] = std::sin(arg);
            table.values[kCos][at] = std::cos(arg);
        }
    }
    return table;
}

std::vector<float> GridPoints(float side, int count) {
    const float step = static_cast<float>(side / static_cast<float>(count - 1));
    std::vector<float> points(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        points[static_cast<std::size_t>(i - 1)] = OutputCoordinate(step, i);
    return points;
}

// Runs body(row) for every row 0..rows−1 on `threads` threads.
template <typename Body>
void ForEachRow(int rows, int threads, const Body& body) {
    threads = std::clamp(threads, 1, std::max(rows, 1));
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int r = next++; r < rows; r = next++) body(r);
    };
    if (threads == 1) {
        worker();
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& th : pool) th.join();
}

// Under a point load the moments and shear forces are infinite at the load, under a line load
// the shear forces jump across it: there the series converges to no maximum.
const char* NoConvergence(const PlateProblem& p, Quantity q) {
    // A load on a supported edge goes straight into the support and has no series.
    const bool point = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        return load.Kind == LoadKind::Point && load.P != 0 && !SupportedEdgeOf(load, p);
    });
    const bool line = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        return load.Kind == LoadKind::Line && load.q != 0 && load.HalfLength > 0 &&
               !SupportedEdgeOf(load, p);
    });
    if (point && q != quantity::w) return "unter einer Einzellast konvergiert die Reihe nicht";
    if (line && (q == quantity::qx || q == quantity::qy)) {
        return "unter einer Linienlast konvergiert die Reihe der Querkräfte nicht";
    }
    return "";
}

constexpr double kPi2 = kSeriesPi * kSeriesPi, kPi3 = kPi2 * kSeriesPi, kPi4 = kPi3 * kSeriesPi;

// Everything the reference series of one solution needs, in double: its sizes, the trig tables of
// both grids, the load coefficients and the solution's stiffness and plate.
struct ReferenceSeries {
    int termsX = 0, termsY = 0;  // K and L
    int coarseX = 0;             // the solution's points along x; the finer grid's follow
    int coarseY = 0, fineY = 0;  // the points of each grid along y
    TrigTable x, y;              // columns: the solution's grid, then the finer one
    // The load coefficients of every load (K by L), and which rows and columns of them hold one
    // that is not zero: the others add nothing.
    std::vector<double> load;
    std::vector<char> rowUsed, columnUsed;
    double D = 0, mue = 0, lx = 0, ly = 0;

    bool rowIsUsed(int k) const { return rowUsed[static_cast<std::size_t>(k - 1)] != 0; }
    bool columnIsUsed(int l) const { return columnUsed[static_cast<std::size_t>(l - 1)] != 0; }
};

// The points of the solution's grid along one side followed by those of the finer grid.
std::vector<float> BothGrids(float step, int points, float side, int finePoints) {
    std::vector<float> all;
    for (int i = 1; i <= points; ++i) all.push_back(OutputCoordinate(step, i));
    const std::vector<float> fine = GridPoints(side, finePoints);
    all.insert(all.end(), fine.begin(), fine.end());
    return all;
}

ReferenceSeries MakeReferenceSeries(const PlateResults& res, const CheckValues& sizes) {
    const PlateProblem& pr = res.SolvedInput;
    ReferenceSeries s;
    s.termsX = sizes.ReferenceTermsX;
    s.termsY = sizes.ReferenceTermsY;
    s.coarseX = res.nzx;
    s.coarseY = res.nzy;
    s.fineY = sizes.FineNzy;
    s.x = MakeTrigTable(s.termsX, BothGrids(res.dx, res.nzx, pr.lx, sizes.FineNzx), pr.lx);
    s.y = MakeTrigTable(s.termsY, BothGrids(res.dy, res.nzy, pr.ly, sizes.FineNzy), pr.ly);
    s.D = res.D;
    s.mue = pr.mue;
    s.lx = pr.lx;
    s.ly = pr.ly;

    const int K = s.termsX, L = s.termsY;
    const std::vector<SeparableLoad> loads = SeparateLoads(pr, K, L, true);
    s.load.resize(static_cast<std::size_t>(K) * L);
    s.rowUsed.assign(static_cast<std::size_t>(K), 0);
    s.columnUsed.assign(static_cast<std::size_t>(L), 0);
    for (int k = 1; k <= K; ++k) {
        for (int l = 1; l <= L; ++l) {
            const double p = LoadCoefficient(loads, k, l);
            s.load[static_cast<std::size_t>(k - 1) * L + (l - 1)] = p;
            if (p != 0) {
                s.rowUsed[static_cast<std::size_t>(k - 1)] = 1;
                s.columnUsed[static_cast<std::size_t>(l - 1)] = 1;
            }
        }
    }
    return s;
}

// The coefficient of term (k, l) of quantity q: everything but its sine or cosine in x and y.
double Front(const ReferenceSeries& s, Quantity q, int k, int l) {
    const double lx = s.lx, ly = s.ly, D = s.D, mue = s.mue;
    const double k2 = static_cast<double>(k) * k / (lx * lx);
    const double l2 = static_cast<double>(l) * l / (ly * ly);
    const double p = s.load[static_cast<std::size_t>(k - 1) * s.termsY + (l - 1)];
    const double W = p / D / kPi4 / ((k2 + l2) * (k2 + l2));
    switch (q) {
        case quantity::w:
            return W;
        case quantity::mx:
            return kPi2 * D * W * (k2 + mue * l2);
        case quantity::my:
            return kPi2 * D * W * (l2 + mue * k2);
        case quantity::mxy:
            return -kPi2 * D * W * (1.0 - mue) * k * l / lx / ly;
        case quantity::qx:
            return kPi3 * D * W * (k2 + l2) * k / lx;
        default:
            return kPi3 * D * W * (k2 + l2) * l / ly;
    }
}

// T = C·Y for quantity q (K rows of all y points): row k sums the y rows weighted by the
// coefficients of k. A block of k rows takes each y row in turn, so that it is read from the
// cache once for the whole block.
void SumOverY(const ReferenceSeries& s, Quantity q, int threads, std::vector<double>& T) {
    const Trig trig = TrigOf(Describe(q).seriesY);
    const int K = s.termsX, L = s.termsY, ny = s.y.points;
    ForEachRow((K + kBlock - 1) / kBlock, threads, [&](int block) {
        const int first = block * kBlock + 1, last = std::min(K, first + kBlock - 1);
        for (int k = first; k <= last; ++k) {
            double* t = T.data() + static_cast<std::size_t>(k - 1) * ny;
            std::fill(t, t + ny, 0.0);
        }
        for (int l = 1; l <= L; ++l) {
            if (!s.columnIsUsed(l)) continue;
            const double* y = s.y.row(trig, l);
            for (int k = first; k <= last; ++k) {
                if (!s.rowIsUsed(k)) continue;
                AddScaled(ny, Front(s, q, k, l), y,
                          T.data() + static_cast<std::size_t>(k - 1) * ny);
            }
        }
    });
}

// The largest magnitude of `values`.
double LargestMagnitude(std::span<const double> values) {
    const auto magnitude = [](double v) { return std::fabs(v); };
    return magnitude(*std::ranges::max_element(values, {}, magnitude));
}

// F = Xᵀ·T for quantity q, a block of x points at a time, keeping for each x point the largest
// magnitude over the y points of its own grid.
void RowMaxima(const ReferenceSeries& s, Quantity q, const std::vector<double>& T, int threads,
               std::vector<double>& rowMax) {
    const Trig trig = TrigOf(Describe(q).seriesX);
    const int K = s.termsX, ny = s.y.points, xCount = s.x.points;
    ForEachRow((xCount + kBlock - 1) / kBlock, threads, [&](int block) {
        const int first = block * kBlock, last = std::min(xCount, first + kBlock) - 1;
        std::vector<double> f(static_cast<std::size_t>(kBlock) * ny, 0.0);
        for (int k = 1; k <= K; ++k) {
            if (!s.rowIsUsed(k)) continue;
            const double* x = s.x.row(trig, k);
            const double* t = T.data() + static_cast<std::size_t>(k - 1) * ny;
            for (int i = first; i <= last; ++i) {
                const bool fine = i >= s.coarseX;
                const int from = fine ? s.coarseY : 0;
                const int count = fine ? s.fineY : s.coarseY;
                AddScaled(count, x[i], t + from,
                          f.data() + static_cast<std::size_t>(i - first) * ny);
            }
        }
        for (int i = first; i <= last; ++i) {
            const int count = i >= s.coarseX ? s.fineY : s.coarseY;
            const double* row = f.data() + static_cast<std::size_t>(i - first) * ny;
            rowMax[static_cast<std::size_t>(i)] =
                LargestMagnitude({row, static_cast<std::size_t>(count)});
        }
    });
}

// The changes between the solved maximum, the reference's on the same grid and on the finer one,
// and whether they leave it untrusted. The loads only explain a flag: a maximum away from the
// load (mxy at a corner under a point load) converges whatever the series does at the load.
void Judge(CheckValue& v, const char* noConvergence) {
    v.TermsChange = v.MoreTerms != 0 ? std::fabs(v.MoreTerms - v.Solved) / v.MoreTerms : 0.0;
    v.GridChange = v.FinerGrid != 0 ? std::fabs(v.FinerGrid - v.MoreTerms) / v.FinerGrid : 0.0;
    v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance;
    v.NoConvergence = v.Flag ? noConvergence : "";
}

}  // namespace

const CheckValue& CheckValues::of(Quantity q) const {
    const auto at = std::ranges::find(kCheckedQuantities, q);
    return at != kCheckedQuantities.end()
               ? Values[static_cast<std::size_t>(at - kCheckedQuantities.begin())]
               : Values[0];
}

bool CheckValues::anyFlag() const {
    return std::ranges::any_of(Values, [](const CheckValue& v) { return v.Flag; });
}

int ReferenceTerms(int terms) { return std::max(4 * terms, 200); }
int FinePoints(int points) { return std::min(4 * (points - 1) + 1, 401); }

CheckValues ComputeCheckValues(const PlateResults& res, int threads) {
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CheckValues out;
    out.ReferenceTermsX = ReferenceTerms(res.nx);
    out.ReferenceTermsY = ReferenceTerms(res.ny);
    out.FineNzx = FinePoints(res.nzx);
    out.FineNzy = FinePoints(res.nzy);
    const ReferenceSeries series = MakeReferenceSeries(res, out);

    std::vector<double> T(static_cast<std::size_t>(series.termsX) * series.y.points);
    std::vector<double> rowMax(static_cast<std::size_t>(series.x.points));
    const auto fineRows = rowMax.begin() + series.coarseX;
    for (std::size_t which = 0; which < kCheckedQuantities.size(); ++which) {
        const Quantity q = kCheckedQuantities[which];
        SumOverY(series, q, threads, T);
        RowMaxima(series, q, T, threads, rowMax);
        CheckValue& v = out.Values[which];
        v.Solved = std::fabs(res.maximum(q).Value);
        v.MoreTerms = *std::max_element(rowMax.begin(), fineRows);
        v.FinerGrid = *std::max_element(fineRows, rowMax.end());
        Judge(v, NoConvergence(res.SolvedInput, q));
    }
    return out;
}

}  // namespace tavik
