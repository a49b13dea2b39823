// Check values from a reference series with more terms, evaluated on the solution's grid and on a
// finer one.
//
// The reference is summed in double as matrix products: for each quantity the coefficients C
// (terms in x by terms in y) times the y table (sine or cosine at every y point of both grids),
// then the x table times that. Every output value adds its terms in a fixed order, so the result
// does not depend on how the rows are shared out among threads.
#include "core/check_values.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "core/loads.h"
#include "core/navier.h"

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
    std::vector<double> values[2];  // by Trig, [(n − 1)·points + p]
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
    bool point = false, line = false;
    for (const FurtherLoad& load : p.FurtherLoads) {
        point = point || (load.Kind == LoadKind::Point && load.P != 0);
        line = line || (load.Kind == LoadKind::Line && load.q != 0 && load.HalfLength > 0);
    }
    if (point && q != quantity::w) return "unter einer Einzellast konvergiert die Reihe nicht";
    if (line && (q == quantity::qx || q == quantity::qy)) {
        return "unter einer Linienlast konvergiert die Reihe der Querkräfte nicht";
    }
    return "";
}

}  // namespace

const CheckValue& CheckValues::of(Quantity q) const {
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        if (kCheckedQuantities[k] == q) return Values[k];
    }
    return Values[0];
}

bool CheckValues::anyFlag() const {
    return std::any_of(Values.begin(), Values.end(), [](const CheckValue& v) { return v.Flag; });
}

int ReferenceTerms(int terms) { return std::max(4 * terms, 200); }
int FinePoints(int points) { return std::min(4 * (points - 1) + 1, 401); }

CheckValues ComputeCheckValues(const PlateResults& res, int threads) {
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const PlateProblem& pr = res.SolvedInput;
    CheckValues out;
    out.ReferenceTermsX = ReferenceTerms(res.nx);
    out.ReferenceTermsY = ReferenceTerms(res.ny);
    out.FineNzx = FinePoints(res.nzx);
    out.FineNzy = FinePoints(res.nzy);
    const int K = out.ReferenceTermsX, L = out.ReferenceTermsY;

    // The points of the solution's grid followed by those of the finer grid.
    std::vector<float> xs, ys;
    for (int i = 1; i <= res.nzx; ++i) xs.push_back(OutputCoordinate(res.dx, i));
    for (int j = 1; j <= res.nzy; ++j) ys.push_back(OutputCoordinate(res.dy, j));
    const std::vector<float> fineX = GridPoints(pr.lx, out.FineNzx);
    const std::vector<float> fineY = GridPoints(pr.ly, out.FineNzy);
    xs.insert(xs.end(), fineX.begin(), fineX.end());
    ys.insert(ys.end(), fineY.begin(), fineY.end());
    const TrigTable xTable = MakeTrigTable(K, xs, pr.lx);
    const TrigTable yTable = MakeTrigTable(L, ys, pr.ly);
    const int ny = yTable.points;

    // The deflection coefficients of the reference series, in double.
    const double D = res.D;
    const double mue = pr.mue;
    const double lx = pr.lx, ly = pr.ly;
    const double pi2 = kSeriesPi * kSeriesPi, pi3 = pi2 * kSeriesPi, pi4 = pi3 * kSeriesPi;
    // The load coefficients of every load, and which rows and columns of them are all zero.
    const std::vector<SeparableLoad> loads = SeparateLoads(pr, K, L, true);
    std::vector<double> load(static_cast<std::size_t>(K) * L);
    std::vector<char> rowUsed(static_cast<std::size_t>(K), 0),
        columnUsed(static_cast<std::size_t>(L), 0);
    for (int k = 1; k <= K; ++k) {
        for (int l = 1; l <= L; ++l) {
            const double p = LoadCoefficient(loads, k, l);
            load[static_cast<std::size_t>(k - 1) * L + (l - 1)] = p;
            if (p != 0) {
                rowUsed[static_cast<std::size_t>(k - 1)] = 1;
                columnUsed[static_cast<std::size_t>(l - 1)] = 1;
            }
        }
    }
    const auto front = [&](std::size_t which, int k, int l) {
        const double k2 = static_cast<double>(k) * k / (lx * lx);
        const double l2 = static_cast<double>(l) * l / (ly * ly);
        const double p = load[static_cast<std::size_t>(k - 1) * L + (l - 1)];
        const double W = p / D / pi4 / ((k2 + l2) * (k2 + l2));
        switch (kCheckedQuantities[which]) {
            case quantity::w:
                return W;
            case quantity::mx:
                return pi2 * D * W * (k2 + mue * l2);
            case quantity::my:
                return pi2 * D * W * (l2 + mue * k2);
            case quantity::mxy:
                return -pi2 * D * W * (1.0 - mue) * k * l / lx / ly;
            case quantity::qx:
                return pi3 * D * W * (k2 + l2) * k / lx;
            default:
                return pi3 * D * W * (k2 + l2) * l / ly;
        }
    };

    std::vector<double> T(static_cast<std::size_t>(K) * ny);
    std::vector<double> rowMax(xs.size());
    for (std::size_t which = 0; which < kCheckedQuantities.size(); ++which) {
        const QuantityDescription& checked = Describe(kCheckedQuantities[which]);
        // Which of sine and cosine the quantity's term takes in x and in y.
        const Trig trigX = TrigOf(checked.seriesX), trigY = TrigOf(checked.seriesY);
        // T = C·Y: row k sums the y rows weighted by the coefficients of k. A block of k rows
        // takes each y row in turn, so that it is read from the cache once for the whole block.
        ForEachRow((K + kBlock - 1) / kBlock, threads, [&](int block) {
            const int first = block * kBlock + 1, last = std::min(K, first + kBlock - 1);
            for (int k = first; k <= last; ++k) {
                double* t = T.data() + static_cast<std::size_t>(k - 1) * ny;
                std::fill(t, t + ny, 0.0);
            }
            for (int l = 1; l <= L; ++l) {
                if (!columnUsed[static_cast<std::size_t>(l - 1)]) continue;
                const double* y = yTable.row(trigY, l);
                for (int k = first; k <= last; ++k) {
                    if (!rowUsed[static_cast<std::size_t>(k - 1)]) continue;
                    AddScaled(ny, front(which, k, l), y,
                              T.data() + static_cast<std::size_t>(k - 1) * ny);
                }
            }
        });
        // F = Xᵀ·T for a block of x points at a time; only the columns of each point's own grid
        // are kept.
        const int coarse = res.nzx;
        const int xCount = static_cast<int>(xs.size());
        ForEachRow((xCount + kBlock - 1) / kBlock, threads, [&](int block) {
            const int first = block * kBlock, last = std::min(xCount, first + kBlock) - 1;
            std::vector<double> f(static_cast<std::size_t>(kBlock) * ny, 0.0);
            for (int k = 1; k <= K; ++k) {
                if (!rowUsed[static_cast<std::size_t>(k - 1)]) continue;
                const double* x = xTable.row(trigX, k);
                const double* t = T.data() + static_cast<std::size_t>(k - 1) * ny;
                for (int i = first; i <= last; ++i) {
                    const bool fine = i >= coarse;
                    const int from = fine ? res.nzy : 0;
                    const int count = fine ? out.FineNzy : res.nzy;
                    AddScaled(count, x[i], t + from,
                              f.data() + static_cast<std::size_t>(i - first) * ny);
                }
            }
            for (int i = first; i <= last; ++i) {
                const int count = i >= coarse ? out.FineNzy : res.nzy;
                const double* row = f.data() + static_cast<std::size_t>(i - first) * ny;
                double m = 0;
                for (int j = 0; j < count; ++j) m = std::max(m, std::fabs(row[j]));
                rowMax[static_cast<std::size_t>(i)] = m;
            }
        });
        CheckValue& v = out.Values[which];
        v.Solved = std::fabs(res.maximum(checked.id).Value);
        v.MoreTerms = *std::max_element(rowMax.begin(), rowMax.begin() + coarse);
        v.FinerGrid = *std::max_element(rowMax.begin() + coarse, rowMax.end());
        v.TermsChange = v.MoreTerms != 0 ? std::fabs(v.MoreTerms - v.Solved) / v.MoreTerms : 0.0;
        v.GridChange = v.FinerGrid != 0 ? std::fabs(v.FinerGrid - v.MoreTerms) / v.FinerGrid : 0.0;
        v.NoConvergence = NoConvergence(pr, checked.id);
        v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance ||
                 *v.NoConvergence != '\0';
    }
    return out;
}

}  // namespace tavik
