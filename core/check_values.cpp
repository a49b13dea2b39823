// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/edge_case.h"
#include "core/loads.h"
#include "core/navier.h"
#include "core/series_terms.h"
#include "core/single_series_reactions.h"
#include "core/solve.h"
#include "core/supports.h"
#include "platform/cpu_count.h"
#include "platform/large_buffer.h"
#include "platform/translate.h"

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

// Rows of a sum of scaled rows computed together, and columns of them held in registers.
constexpr int kRows = 4;
constexpr int kLanes = 4;
constexpr int kWidth = 2 * kLanes;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));

// out[r][j] = Σ_u a[u][r]·source_u[j] for r < rows (≤ kRows) and j < n, the terms u added in
// order from nought, each product rounded before it is added (no fused multiply-add), as a plain
// loop over u of y[j] += a·x[j] would; with `resume` the sums go on from the values in `out`, so
// that the terms may come in consecutive parts. `a` holds kRows factors per term, those of rows
// beyond `rows` nought. A block of kRows by kWidth sums stays in registers while every term's
// source is read once.
TAVIK_CHECK_CLONES
void SumScaledRows(int rows, int n, int terms, const double* __restrict a,
                   const double* const* sources, double* __restrict out, std::size_t outStride,
                   bool resume) {
    int j = 0;
    for (; j + kWidth <= n; j += kWidth) {
        Lanes sum[kRows][2] = {};
        for (int r = 0; resume && r < rows; ++r) {
            const double* from = out + static_cast<std::size_t>(r) * outStride + j;
            std::memcpy(&sum[r][0], from, sizeof sum[r][0]);
            std::memcpy(&sum[r][1], from + kLanes, sizeof sum[r][1]);
        }
        for (int u = 0; u < terms; ++u) {
            Lanes x0, x1;
            std::memcpy(&x0, sources[u] + j, sizeof x0);
            std::memcpy(&x1, sources[u] + j + kLanes, sizeof x1);
            for (int r = 0; r < kRows; ++r) {
                const double f = a[static_cast<std::size_t>(u) * kRows + r];
                const Lanes factor = {f, f, f, f};
                sum[r][0] += factor * x0;
                sum[r][1] += factor * x1;
            }
        }
        for (int r = 0; r < rows; ++r) {
            double* to = out + static_cast<std::size_t>(r) * outStride + j;
            std::memcpy(to, &sum[r][0], sizeof sum[r][0]);
            std::memcpy(to + kLanes, &sum[r][1], sizeof sum[r][1]);
        }
    }
    if (j == n) return;
    const int width = n - j;
    double sum[kRows][kWidth] = {};
    for (int r = 0; resume && r < rows; ++r) {
        std::memcpy(sum[r], out + static_cast<std::size_t>(r) * outStride + j,
                    static_cast<std::size_t>(width) * sizeof(double));
    }
    for (int u = 0; u < terms; ++u) {
        const double* x = sources[u] + j;
        for (int r = 0; r < kRows; ++r) {
            const double f = a[static_cast<std::size_t>(u) * kRows + r];
            for (int c = 0; c < width; ++c) sum[r][c] += f * x[c];
        }
    }
    for (int r = 0; r < rows; ++r) {
        std::memcpy(out + static_cast<std::size_t>(r) * outStride + j, sum[r],
                    static_cast<std::size_t>(width) * sizeof(double));
    }
}

enum Trig { kSin, kCos };

Trig TrigOf(SeriesTrig trig) { return trig == SeriesTrig::Cosine ? kCos : kSin; }

// Threads started once for all the steps of one computation, the calling thread among them:
// Run hands out the tasks 0..count−1 of a step one at a time and returns when all are done.
// Starting threads for every step would cost more than a small step. A thread joins a step when
// it is ready and the step ends with its last task, so no step waits for a thread still starting
// or for one that found nothing left to take.
class Workers {
  public:
    explicit Workers(int threads) : threads_(std::max(threads, 1)) {
        try {
            if (threads_ > 1) first_ = std::thread([this] { StartOthers(); });
        } catch (const std::system_error&) {
            // The caller takes every task.
        }
    }
    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (first_.joinable()) first_.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    int threads() const { return threads_; }

    template <typename Body>
    void Run(int count, const Body& body) {
        if (threads_ == 1 || count <= 1) {
            for (int task = 0; task < count; ++task) body(task);
            return;
        }
        Step step;
        step.body = [&body](int task) { body(task); };
        step.count = count;
        {
            const std::lock_guard lock(mutex_);
            current_ = &step;
            ++generation_;
        }
        wake_.notify_all();
        Work(step);
        std::unique_lock lock(mutex_);
        // Every task is taken; those taken by others are done when they have left.
        done_.wait(lock, [&step] { return step.inside == 0; });
        current_ = nullptr;
        if (step.failure) std::rethrow_exception(step.failure);
    }

  private:
    struct Step {
        std::function<void(int)> body;
        int count = 0;
        std::atomic<int> next{0};
        int inside = 0;              // threads of the pool in the step, under the mutex
        std::exception_ptr failure;  // the first failure, under the mutex
    };

    // Takes tasks until none is left; after a failure the others take no more.
    void Work(Step& step) {
        try {
            for (int task = step.next++; task < step.count; task = step.next++) step.body(task);
        } catch (...) {
            step.next = step.count;
            const std::lock_guard lock(mutex_);
            if (!step.failure) step.failure = std::current_exception();
        }
    }
    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (current_ != nullptr && generation_ != seen); });
            if (stop_) return;
            seen = generation_;
            Step& step = *current_;
            ++step.inside;
            lock.unlock();
            Work(step);
            lock.lock();
            if (--step.inside == 0) done_.notify_one();
        }
    }

    // The first thread of the pool starts the others, so that the caller goes on at once; where
    // the system starts fewer, the tasks go to those there are.
    void StartOthers() {
        std::vector<std::thread> others;
        try {
            for (int t = 2; t < threads_; ++t) others.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // Fewer threads take the tasks.
        }
        Serve();
        for (auto& thread : others) thread.join();
    }

    int threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Step* current_ = nullptr;  // the step under way, under the mutex
    std::uint64_t generation_ = 0;
    bool stop_ = false;
    std::thread first_;  // last, so that everything it reads is there before it starts
};

// Tasks of different kinds handed out as one step, in the order they were added: the long ones
// first, the small ones last to fill the others' ends.
class Tasks {
  public:
    template <typename Body>
    void Add(int count, Body body) {
        if (count > 0) parts_.push_back({count, std::function<void(int)>(std::move(body))});
    }
    void Run(Workers& workers) const {
        std::vector<int> firsts;
        int total = 0;
        for (const Part& part : parts_) {
            firsts.push_back(total);
            total += part.count;
        }
        workers.Run(total, [&](int task) {
            const auto at = std::upper_bound(firsts.begin(), firsts.end(), task) - 1;
            const auto part = static_cast<std::size_t>(at - firsts.begin());
            parts_[part].body(task - *at);
        });
    }

  private:
    struct Part {
        int count;
        std::function<void(int)> body;
    };
    std::vector<Part> parts_;
};

// Room for `size` doubles, left unset: the tables here are filled whole by rows on many
// threads, and zeroing them first would touch every page on one.
class Table {
  public:
    explicit Table(std::size_t size = 0) : values_(size) {}
    double& operator[](std::size_t at) { return values_.data()[at]; }
    double operator[](std::size_t at) const { return values_.data()[at]; }
    double* data() { return values_.data(); }
    const double* data() const { return values_.data(); }
    LargeBuffer& room() { return values_; }

  private:
    LargeBuffer values_;
};

// A task for each page of `tables`: a page is cleared by the thread that writes to it first, and
// the threads filling a table row by row would all wait for the one that is clearing the page
// their rows lie in. `touches` keeps the pages while the tasks run. One thread alone fills the
// pages as it comes to them, while they are in its cache.
void AddTouches(const Workers& workers, Tasks& tasks,
                std::vector<std::pair<LargeBuffer*, std::size_t>>& touches,
                const std::vector<Table*>& tables) {
    touches.clear();
    if (workers.threads() == 1) return;
    for (Table* table : tables) {
        for (std::size_t page = 0; page < table->room().pages(); ++page) {
            touches.emplace_back(&table->room(), page);
        }
    }
    tasks.Add(static_cast<int>(touches.size()), [&touches](int task) {
        const auto& [room, page] = touches[static_cast<std::size_t>(task)];
        room->touch(page);
    });
}

// The factors of a product of `rows` result rows over `terms` terms, kRows rows at a time:
// [block][u][r].
struct PackedFactors {
    int rows = 0, terms = 0;
    Table values;  // each block set whole by its filler, rows beyond the last to nought
    PackedFactors(int rowCount, int termCount)
        : rows(rowCount),
          terms(termCount),
          values(static_cast<std::size_t>(blocks()) * kRows * termCount) {}
    int blocks() const { return (rows + kRows - 1) / kRows; }
    // The factors of block b, kRows per term: rows beyond the last are nought.
    double* block(int b) { return values.data() + static_cast<std::size_t>(b) * terms * kRows; }
    const double* block(int b) const {
        return values.data() + static_cast<std::size_t>(b) * terms * kRows;
    }
};

// Result rows of one task of a product, and columns of one task where a product is cut into
// panels: the sources of a strip of columns are read from the cache by every block of rows.
constexpr int kGroupRows = 8 * kRows;
constexpr int kPanelColumns = 8 * kWidth;

// Terms of a product summed in one pass over the columns: a strip of kWidth columns of so many
// source rows stays in the first-level cache while every block of rows reads it.
constexpr int kPassTerms = 256;

// out[r·outStride + j − first] = Σ_u factors(r, u)·sources[u][j] for the rows r < rows, packed
// kRows to a block of `terms` factors each, and the columns first ≤ j < last, kPassTerms terms at a
// time. Each value is summed alone, in the order of the terms, so neither the tasks nor the
// threads nor the passes change a bit.
void MultiplyPanel(const double* factors, int rows, int terms,
                   const std::vector<const double*>& sources, int first, int last, double* out,
                   std::size_t outStride) {
    std::vector<const double*> strip(static_cast<std::size_t>(std::min(terms, kPassTerms)));
    // One pass at least: without terms every value is nought.
    for (int from = 0; from == 0 || from < terms; from += kPassTerms) {
        const int count = std::min(terms - from, kPassTerms);
        for (int column = first; column < last; column += kWidth) {
            const int width = std::min(last - column, kWidth);
            for (int u = 0; u < count; ++u) {
                const int term = from + u;
                strip[static_cast<std::size_t>(u)] =
                    sources[static_cast<std::size_t>(term)] + column;
            }
            for (int row = 0; row < rows; row += kRows) {
                SumScaledRows(std::min(rows - row, kRows), width, count,
                              factors + static_cast<std::size_t>(row) * terms +
                                  static_cast<std::size_t>(from) * kRows,
                              strip.data(),
                              out + static_cast<std::size_t>(row) * outStride + (column - first),
                              outStride, from > 0);
            }
        }
    }
}

// A table of sin and cos of n·π·s/side for n = 1..terms (rows) at the given points (columns),
// filled a row at a time.
struct TrigTable {
    int terms = 0, points = 0;
    std::array<Table, 2> values;  // by Trig, [(n − 1)·points + p]
    std::vector<float> at;        // the points

    TrigTable() = default;
    TrigTable(int termCount, std::vector<float> pointsAt)
        : terms(termCount), points(static_cast<int>(pointsAt.size())), at(std::move(pointsAt)) {
        for (auto& v : values) v = Table(static_cast<std::size_t>(terms) * at.size());
    }
    void fill(int row, double side) {
        const int n = row + 1;
        for (std::size_t p = 0; p < at.size(); ++p) {
            const double arg = n * kSeriesPi * at[p] / side;
            const std::size_t to = static_cast<std::size_t>(n - 1) * at.size() + p;
            values[kSin][to] = std::sin(arg);
            values[kCos][to] = std::cos(arg);
        }
    }
    const double* row(Trig t, int n) const {
        return values[t].data() + static_cast<std::size_t>(n - 1) * points;
    }
};

std::vector<float> GridPoints(float side, int count) {
    const float step = static_cast<float>(side / static_cast<float>(count - 1));
    std::vector<float> points(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        points[static_cast<std::size_t>(i - 1)] = OutputCoordinate(step, i);
    return points;
}

// Under a point load the moments and shear forces are infinite at the load, under a line load
// the shear forces jump across it: there the series converges to no maximum, nor does the
// general method's basis as it is refined (`series` false).
const char* NoConvergence(const PlateProblem& p, Quantity q, bool series = true) {
    // A load on a supported edge goes straight into the support and has no series.
    const bool point = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        return load.Kind == LoadKind::Point && load.P != 0 && !SupportedEdgeOf(load, p);
    });
    const bool line = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        return load.Kind == LoadKind::Line && load.q != 0 && load.HalfLength > 0 &&
               !SupportedEdgeOf(load, p);
    });
    if (point && q != quantity::w) {
        return series ? Translate("core", "unter einer Einzellast konvergiert die Reihe nicht")
                      : Translate("core", "unter einer Einzellast konvergiert das Verfahren nicht");
    }
    if (line && (q == quantity::qx || q == quantity::qy)) {
        return series
                   ? Translate("core",
                               "unter einer Linienlast konvergiert die Reihe der Querkräfte nicht")
                   : Translate("core",
                               "unter einer Linienlast konvergiert das Verfahren für die "
                               "Querkräfte nicht");
    }
    return "";
}

// The reactions opposite a point load have no limit: along an edge the series of the load's
// sines across it does not decay, and the terms next to the truncation add up to a sum that
// changes with every count. At the end of a line load on an edge the reaction grows without
// bound, as the logarithm of the count.
// The single series converges opposite a point load (`singleSeries`), not at such an end.
const char* SupportNoConvergence(const PlateProblem& p, const SupportCheck& check,
                                 bool singleSeries = false, bool series = true) {
    if (!AtOutputPoints(check)) return "";
    const auto carried = [&](const FurtherLoad& load) { return !SupportedEdgeOf(load, p); };
    const bool point = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        return load.Kind == LoadKind::Point && load.P != 0 && carried(load);
    });
    if (point && !singleSeries) {
        return series ? Translate("core",
                                  "gegenüber einer Einzellast konvergiert die Reihe der "
                                  "Auflagerkraft nicht")
                      : Translate("core",
                                  "gegenüber einer Einzellast konvergiert das Verfahren für die "
                                  "Auflagerkraft nicht");
    }
    const bool lineEndsHere = std::ranges::any_of(p.FurtherLoads, [&](const FurtherLoad& load) {
        if (load.Kind != LoadKind::Line || load.q == 0 || !(load.HalfLength > 0) ||
            !carried(load)) {
            return false;
        }
        // A line along x ends on the edges x = 0 and x = lx, one along y on y = 0 and y = ly.
        const bool alongX = load.Along == LineDirection::X;
        if (alongX != RunsAlongY(check.OnEdge)) return false;
        const double side = alongX ? p.lx : p.ly;
        const bool far = check.OnEdge == Edge::x1 || check.OnEdge == Edge::y1;
        const double end = far ? static_cast<double>(load.Centre) + load.HalfLength
                               : static_cast<double>(load.Centre) - load.HalfLength;
        return std::fabs(end - (far ? side : 0.0)) <= kEdgeSlack * side;
    });
    if (lineEndsHere) {
        return series ? Translate("core",
                                  "am Ende einer Linienlast auf dem Rand konvergiert die Reihe "
                                  "der Auflagerkraft nicht")
                      : Translate("core",
                                  "am Ende einer Linienlast auf dem Rand konvergiert das "
                                  "Verfahren für die Auflagerkraft nicht");
    }
    return "";
}

constexpr double kPi2 = kSeriesPi * kSeriesPi, kPi3 = kPi2 * kSeriesPi, kPi4 = kPi3 * kSeriesPi;

// The support forces are summed with up to this many terms more than the reference, to see
// whether they settle; the trig tables hold them.
constexpr int kSupportExtraTerms = 2;

// Everything the reference series of one solution needs, in double: its sizes, the trig tables of
// both grids, the load coefficients and the solution's stiffness and plate.
struct ReferenceSeries {
    int termsX = 0, termsY = 0;  // K and L
    int coarseX = 0;             // the solution's points along x; the finer grid's follow
    int coarseY = 0, fineY = 0;  // the points of each grid along y
    TrigTable x, y;  // columns: the solution's grid, then the finer one; rows to K or L + 2
    // The load coefficients of every load, K + 2 by L + 2 (`stride` a row): the reference's K by L
    // and the terms more each way that the support forces are summed with. The load coefficient of
    // a term is the same whatever the count.
    int stride = 0;
    std::vector<SeparableLoad> loads;
    Table load;
    Table W;  // the deflection coefficient of each term of the reference, K rows of `stride`
    // Of every term (k, l) with a load: the parts of the reactions along x and along y and D·W·α·β
    // of the corner forces (unset where there is no load).
    Table a, b, twist;
    // By k from 1: k²/lx², α = kπ/lx and the span factor (1 − (−1)^k)/α of the edge totals;
    // likewise by l in y.
    std::vector<double> k2, alpha, spanX, l2, beta, spanY;
    // Which rows and columns of the reference's load coefficients hold one that is not zero (the
    // others add nothing), and the k and the l of them, ascending.
    std::vector<char> rowUsed;
    std::unique_ptr<std::atomic<char>[]> columnUsed;
    std::vector<int> usedRows, usedColumns;
    double D = 0, mue = 0, lx = 0, ly = 0;

    bool rowIsUsed(int k) const { return rowUsed[static_cast<std::size_t>(k - 1)] != 0; }
    bool columnIsUsed(int l) const {
        return columnUsed[static_cast<std::size_t>(l - 1)].load(std::memory_order_relaxed) != 0;
    }
    std::size_t at(int k, int l) const {
        return static_cast<std::size_t>(k - 1) * stride + static_cast<std::size_t>(l - 1);
    }
};

// The points of the solution's grid along one side followed by those of the finer grid.
std::vector<float> BothGrids(float step, int points, float side, int finePoints) {
    std::vector<float> all;
    for (int i = 1; i <= points; ++i) all.push_back(OutputCoordinate(step, i));
    const std::vector<float> fine = GridPoints(side, finePoints);
    all.insert(all.end(), fine.begin(), fine.end());
    return all;
}

double Alternating(int n) { return n % 2 == 0 ? 1.0 : -1.0; }

// The sizes, the room for the tables and what goes by k or by l alone; the tables are filled by
// rows on the workers (FillLoadRow, TrigTable::fill).
ReferenceSeries PrepareReference(const PlateResults& res, const CheckValues& sizes) {
    const PlateProblem& pr = res.SolvedInput;
    ReferenceSeries s;
    s.termsX = sizes.ReferenceTermsX;
    s.termsY = sizes.ReferenceTermsY;
    s.coarseX = res.nzx;
    s.coarseY = res.nzy;
    s.fineY = sizes.FineNzy;
    const int rows = s.termsX + kSupportExtraTerms;
    s.stride = s.termsY + kSupportExtraTerms;
    s.x = TrigTable(rows, BothGrids(res.dx, res.nzx, pr.lx, sizes.FineNzx));
    s.y = TrigTable(s.stride, BothGrids(res.dy, res.nzy, pr.ly, sizes.FineNzy));
    s.D = res.D;
    s.mue = pr.mue;
    s.lx = pr.lx;
    s.ly = pr.ly;
    s.loads = SeparateLoads(pr, rows, s.stride, true);
    const std::size_t size = static_cast<std::size_t>(rows) * s.stride;
    s.load = Table(size);
    s.W = Table(static_cast<std::size_t>(s.termsX) * s.stride);
    s.a = Table(size);
    s.b = Table(size);
    s.twist = Table(size);
    const auto byTerm = [](int terms, double side, std::vector<double>& squares,
                           std::vector<double>& factors, std::vector<double>& spans) {
        for (int n = 1; n <= terms; ++n) {
            const double factor = n * kSeriesPi / side;
            squares.push_back(static_cast<double>(n) * n / (side * side));
            factors.push_back(factor);
            spans.push_back((1.0 - Alternating(n)) / factor);
        }
    };
    byTerm(rows, s.lx, s.k2, s.alpha, s.spanX);
    byTerm(s.stride, s.ly, s.l2, s.beta, s.spanY);
    s.rowUsed.assign(static_cast<std::size_t>(s.termsX), 0);
    s.columnUsed = std::make_unique<std::atomic<char>[]>(static_cast<std::size_t>(s.termsY));
    return s;
}

// Row k − 1 of the load coefficients, of the reference's deflection coefficients and of the
// support forces' parts; whether row k and the columns of the reference have a load.
void FillLoadRow(ReferenceSeries& s, int row) {
    const int k = row + 1;
    const bool inReference = k <= s.termsX;
    const double k2 = s.k2[static_cast<std::size_t>(row)];
    const double alpha = s.alpha[static_cast<std::size_t>(row)], mue = s.mue;
    bool used = false;
    for (int l = 1; l <= s.stride; ++l) {
        const std::size_t at = s.at(k, l);
        const double p = LoadCoefficient(s.loads, k, l);
        s.load[at] = p;
        const double l2 = s.l2[static_cast<std::size_t>(l - 1)];
        if (inReference && l <= s.termsY) {
            s.W[at] = p / s.D / kPi4 / ((k2 + l2) * (k2 + l2));
            if (p != 0) {
                used = true;
                // Read first: once set, a column's flag is only read by the other rows.
                std::atomic<char>& column = s.columnUsed[static_cast<std::size_t>(l - 1)];
                if (column.load(std::memory_order_relaxed) == 0) {
                    column.store(1, std::memory_order_relaxed);
                }
            }
        }
        if (p == 0) continue;
        const double beta = s.beta[static_cast<std::size_t>(l - 1)];
        const double DW = p / kPi4 / ((k2 + l2) * (k2 + l2));  // D·W
        s.a[at] = DW * alpha * (alpha * alpha + (2.0 - mue) * beta * beta);
        s.b[at] = DW * beta * (beta * beta + (2.0 - mue) * alpha * alpha);
        s.twist[at] = DW * alpha * beta;
    }
    if (inReference) s.rowUsed[static_cast<std::size_t>(row)] = used ? 1 : 0;
}

// The k and the l with a load, once every row is filled.
void ListUsed(ReferenceSeries& s) {
    for (int k = 1; k <= s.termsX; ++k) {
        if (s.rowIsUsed(k)) s.usedRows.push_back(k);
    }
    for (int l = 1; l <= s.termsY; ++l) {
        if (s.columnIsUsed(l)) s.usedColumns.push_back(l);
    }
}

// The largest magnitude of `values`.
double LargestMagnitude(std::span<const double> values) {
    const auto magnitude = [](double v) { return std::fabs(v); };
    return magnitude(*std::ranges::max_element(values, {}, magnitude));
}

// The two products of one quantity: T = C·Y (the used rows of the coefficients C by all y points)
// and F = Xᵀ·T on each grid, of which only the largest magnitude of each x point's row over the
// y points of its grid is kept. F is summed in tasks of a group of x points by a panel of y
// points, each keeping its rows' largest magnitudes that are numbers and, in the first panel, the
// magnitude of the row's first value: together they give what LargestMagnitude of the whole row
// gives, which keeps a NaN it starts with and passes over any other.
struct QuantityProducts {
    Quantity q{};
    Table T;                                  // the used rows by all y points
    std::vector<const double*> ySources;      // the y rows of the used columns
    std::vector<const double*> tSources;      // the rows of T
    std::vector<double> panelLargest, first;  // by x point: [panel], and the first's magnitude
};

// The y points of a grid: the solution's or the finer one.
int FirstY(const ReferenceSeries& s, bool fine) { return fine ? s.coarseY : 0; }
int PointsY(const ReferenceSeries& s, bool fine) { return fine ? s.fineY : s.coarseY; }
int PanelsOf(int points) { return (points + kPanelColumns - 1) / kPanelColumns; }
int GroupsOf(int rows) { return (rows + kGroupRows - 1) / kGroupRows; }
int MostPanels(const ReferenceSeries& s) {
    return std::max(PanelsOf(PointsY(s, false)), PanelsOf(PointsY(s, true)));
}

// Rows [first, first + rows) of T for quantity q: the coefficients of the used columns (their
// factor of the series term), packed, times the y rows.
void SumOverY(const ReferenceSeries& s, QuantityProducts& p, int first, int rows) {
    const int terms = static_cast<int>(s.usedColumns.size());
    std::vector<double> factors(
        static_cast<std::size_t>((rows + kRows - 1) / kRows) * kRows * terms, 0.0);
    for (int r = 0; r < rows; ++r) {
        const int row = first + r;
        const int k = s.usedRows[static_cast<std::size_t>(row)];
        const double k2 = s.k2[static_cast<std::size_t>(k - 1)];
        const double* W = s.W.data() + s.at(k, 1);
        double* to =
            factors.data() + static_cast<std::size_t>(r / kRows) * terms * kRows + r % kRows;
        for (int u = 0; u < terms; ++u) {
            const int l = s.usedColumns[static_cast<std::size_t>(u)];
            to[static_cast<std::size_t>(u) * kRows] =
                SeriesTermFactor(p.q, k, l, k2, s.l2[static_cast<std::size_t>(l - 1)], s.lx, s.ly,
                                 s.D, s.mue, W[l - 1]);
        }
    }
    const int ny = s.y.points;
    MultiplyPanel(factors.data(), rows, terms, p.ySources, 0, ny,
                  p.T.data() + static_cast<std::size_t>(first) * ny, static_cast<std::size_t>(ny));
}

// Block `block` of the x rows of one grid for Xᵀ·T: the sines or cosines of the used k at kRows
// x points, nought beyond the last.
void PackX(const ReferenceSeries& s, Trig trig, bool fine, PackedFactors& factors, int block) {
    double* f = factors.block(block);
    const int rows = std::min(factors.rows - block * kRows, kRows);
    const int firstRow = (fine ? s.coarseX : 0) + block * kRows;
    for (int u = 0; u < factors.terms; ++u) {
        const double* x = s.x.row(trig, s.usedRows[static_cast<std::size_t>(u)]) + firstRow;
        for (int r = 0; r < kRows; ++r) {
            f[static_cast<std::size_t>(u) * kRows + r] = r < rows ? x[r] : 0.0;
        }
    }
}

// One task of F = Xᵀ·T on a grid: a group of its x points by a panel of its y points.
void RowMaxima(const ReferenceSeries& s, const PackedFactors& xFactors, bool fine,
               QuantityProducts& p, int group, int panel) {
    const int rows = std::min(xFactors.rows - group * kGroupRows, kGroupRows);
    const int firstColumn = FirstY(s, fine) + panel * kPanelColumns;
    const int columns = std::min(PointsY(s, fine) - panel * kPanelColumns, kPanelColumns);
    std::array<double, static_cast<std::size_t>(kGroupRows) * kPanelColumns> values;
    MultiplyPanel(xFactors.block(group * kGroupRows / kRows), rows, xFactors.terms, p.tSources,
                  firstColumn, firstColumn + columns, values.data(), kPanelColumns);
    const int panels = MostPanels(s);
    for (int r = 0; r < rows; ++r) {
        const std::span<const double> row(
            values.data() + static_cast<std::size_t>(r) * kPanelColumns,
            static_cast<std::size_t>(columns));
        double largest = -1;  // none yet
        for (const double v : row) largest = std::max(largest, std::fabs(v));
        const int point = (fine ? s.coarseX : 0) + group * kGroupRows + r;
        const auto i = static_cast<std::size_t>(point);
        p.panelLargest[i * panels + panel] = largest;
        if (panel == 0) p.first[i] = std::fabs(row.front());
    }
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

// The support forces of the reference series summed with K + c by L + c terms: the reactions
// along every edge at the points of both grids, the edge totals and the corner forces, in the
// formulas of ComputeSupportForces.
struct SupportReference {
    std::array<std::vector<double>, 4> reactions;  // by Edge: the solution's points, then the finer
    std::array<double, 4> totals{};
    std::array<double, 4> corners{};
};

// The reference's support forces at the counts K + c by L + c for c = 0 .. kSupportExtraTerms.
// Along x = 0 and x = lx the reaction is Σ_l sin(βy)·(Σ_k a_kl), along y = 0 and y = ly
// Σ_k sin(αx)·(Σ_l b_kl); the far edges with (−1)^(k+1) and (−1)^(l+1). The inner sums of a
// count are the running sums of the largest count where it reaches its own last term, so one
// pass sums all counts, cut by l for the sums over k and by k for the sums over l.
struct SupportSums {
    static constexpr std::size_t kCounts = kSupportExtraTerms + 1;
    std::array<std::array<std::vector<double>, 4>, kCounts> weights;  // [count][Edge], from 1
    std::array<SupportReference, kCounts> refs;
};

constexpr int kSupportChunk = 64;  // the l or the k of one task of the inner sums

void PrepareSupportSums(const ReferenceSeries& s, SupportSums& sums) {
    for (std::size_t c = 0; c < SupportSums::kCounts; ++c) {
        const auto termsX = static_cast<std::size_t>(s.termsX) + c;
        const auto termsY = static_cast<std::size_t>(s.termsY) + c;
        sums.weights[c][static_cast<std::size_t>(Edge::x0)].resize(termsY);
        sums.weights[c][static_cast<std::size_t>(Edge::x1)].resize(termsY);
        sums.weights[c][static_cast<std::size_t>(Edge::y0)].resize(termsX);
        sums.weights[c][static_cast<std::size_t>(Edge::y1)].resize(termsX);
    }
}

// Σ_k a_kl and Σ_k −(−1)^k·a_kl, in the order of k, for the l of chunk `chunk`.
void SumOverK(const ReferenceSeries& s, SupportSums& sums, int chunk) {
    const int firstL = 1 + chunk * kSupportChunk;
    const int lastL = std::min(firstL + kSupportChunk, s.stride + 1);
    std::array<double, kSupportChunk> nearY{}, farY{};
    for (int k = 1; k <= s.termsX + kSupportExtraTerms; ++k) {
        const double signK = Alternating(k);
        for (int l = firstL; l < lastL; ++l) {
            const std::size_t at = s.at(k, l);
            if (s.load[at] == 0) continue;
            const double a = s.a[at];
            nearY[static_cast<std::size_t>(l - firstL)] += a;
            farY[static_cast<std::size_t>(l - firstL)] -= signK * a;
        }
        const int count = k - s.termsX;  // the count whose sums over k end at this k
        if (count < 0) continue;
        auto& weights = sums.weights[static_cast<std::size_t>(count)];
        for (int l = firstL; l < lastL && l <= s.termsY + count; ++l) {
            weights[static_cast<std::size_t>(Edge::x0)][static_cast<std::size_t>(l - 1)] =
                nearY[static_cast<std::size_t>(l - firstL)];
            weights[static_cast<std::size_t>(Edge::x1)][static_cast<std::size_t>(l - 1)] =
                farY[static_cast<std::size_t>(l - firstL)];
        }
    }
}

// Σ_l b_kl and Σ_l −(−1)^l·b_kl, in the order of l, for the k of chunk `chunk`.
void SumOverL(const ReferenceSeries& s, SupportSums& sums, int chunk) {
    const int firstK = 1 + chunk * kSupportChunk;
    const int lastK = std::min(firstK + kSupportChunk, s.termsX + kSupportExtraTerms + 1);
    for (int k = firstK; k < lastK; ++k) {
        double nearX = 0, farX = 0;
        for (int l = 1; l <= s.stride; ++l) {
            const std::size_t at = s.at(k, l);
            if (s.load[at] != 0) {
                const double b = s.b[at];
                nearX += b;
                farX -= Alternating(l) * b;
            }
            const int count = l - s.termsY;  // the count whose sums over l end at this l
            if (count < 0 || k > s.termsX + count) continue;
            auto& weights = sums.weights[static_cast<std::size_t>(count)];
            weights[static_cast<std::size_t>(Edge::y0)][static_cast<std::size_t>(k - 1)] = nearX;
            weights[static_cast<std::size_t>(Edge::y1)][static_cast<std::size_t>(k - 1)] = farX;
        }
    }
}

// The edge totals and the corner forces of count c: running totals over every term in the order
// of k, then l, each a chain of its own (cheap beside the products, so one task a count).
void SumTotals(const ReferenceSeries& s, SupportSums& sums, int count) {
    const int termsX = s.termsX + count, termsY = s.termsY + count;
    SupportReference& out = sums.refs[static_cast<std::size_t>(count)];
    double twist[4] = {0, 0, 0, 0};
    for (int k = 1; k <= termsX; ++k) {
        const double signK = Alternating(k);
        const double spanX = s.spanX[static_cast<std::size_t>(k - 1)];
        for (int l = 1; l <= termsY; ++l) {
            const std::size_t at = s.at(k, l);
            if (s.load[at] == 0) continue;
            const double signL = Alternating(l);
            const double spanY = s.spanY[static_cast<std::size_t>(l - 1)];
            const double a = s.a[at], b = s.b[at];
            out.totals[static_cast<std::size_t>(Edge::x0)] += a * spanY;
            out.totals[static_cast<std::size_t>(Edge::x1)] -= signK * a * spanY;
            out.totals[static_cast<std::size_t>(Edge::y0)] += b * spanX;
            out.totals[static_cast<std::size_t>(Edge::y1)] -= signL * b * spanX;
            const double wab = s.twist[at];
            twist[static_cast<std::size_t>(Corner::x0y0)] += wab;
            twist[static_cast<std::size_t>(Corner::x1y0)] -= wab * signK;
            twist[static_cast<std::size_t>(Corner::x0y1)] -= wab * signL;
            twist[static_cast<std::size_t>(Corner::x1y1)] += wab * signK * signL;
        }
    }
    for (Corner c : kCorners) {
        out.corners[static_cast<std::size_t>(c)] =
            2.0 * (1.0 - s.mue) * twist[static_cast<std::size_t>(c)];
    }
}

// The reaction along `edge` at count c: its weights times the sines at the points of both grids.
void SumReaction(const ReferenceSeries& s, SupportSums& sums, int count, Edge edge) {
    const bool alongY = edge == Edge::x0 || edge == Edge::x1;
    const TrigTable& table = alongY ? s.y : s.x;
    const int terms = (alongY ? s.termsY : s.termsX) + count;
    const std::vector<double>& weights =
        sums.weights[static_cast<std::size_t>(count)][static_cast<std::size_t>(edge)];
    std::vector<double> values(static_cast<std::size_t>(table.points), 0.0);
    for (int n = 1; n <= terms; ++n) {
        AddScaled(table.points, weights[static_cast<std::size_t>(n - 1)], table.row(kSin, n),
                  values.data());
    }
    sums.refs[static_cast<std::size_t>(count)].reactions[static_cast<std::size_t>(edge)] =
        std::move(values);
}

// One support check's values in a reference: on the solution's grid and on the finer one, and
// the magnitudes its changes are relative to there.
struct SupportFigures {
    double coarse = 0, fine = 0;
    double coarseScale = 0, fineScale = 0;
};

double LargestMagnitudeOf(std::span<const double> values) {
    return values.empty() ? 0.0 : LargestMagnitude(values);
}

SupportFigures FiguresOf(const SupportReference& ref, const SupportCheck& check, int coarsePoints) {
    SupportFigures f;
    switch (check.Kind) {
        case SupportCheckKind::Largest:
        case SupportCheckKind::Smallest: {
            const std::vector<double>& r = ref.reactions[static_cast<std::size_t>(check.OnEdge)];
            const std::span<const double> coarse(r.data(), static_cast<std::size_t>(coarsePoints));
            const std::span<const double> fine(r.data() + coarsePoints, r.size() - coarsePoints);
            const bool largest = check.Kind == SupportCheckKind::Largest;
            const auto extreme = [&](std::span<const double> v) {
                return largest ? *std::ranges::max_element(v) : *std::ranges::min_element(v);
            };
            f = {extreme(coarse), extreme(fine), LargestMagnitudeOf(coarse),
                 LargestMagnitudeOf(fine)};
            break;
        }
        case SupportCheckKind::Total: {
            const double total = ref.totals[static_cast<std::size_t>(check.OnEdge)];
            const double scale = LargestMagnitudeOf(ref.totals);
            f = {total, total, scale, scale};
            break;
        }
        case SupportCheckKind::Corner: {
            const double corner = ref.corners[static_cast<std::size_t>(check.AtCorner)];
            const double scale = LargestMagnitudeOf(ref.corners);
            f = {corner, corner, scale, scale};
            break;
        }
    }
    return f;
}

// The support forces against the reference summed with its own count and with one and two terms
// more: where the reference itself moves with a term, the series has no limit there. Under point
// and line loads the solved support forces are the single series': its own reference
// (`singleReference`) has twice its terms, on both grids, and the double series' stands beside it.
void JudgeSupports(const PlateResults& res, const SupportSums& sums, const SupportForces& solved,
                   const SupportReference* singleReference, CheckValues& out) {
    const auto& refs = sums.refs;
    for (std::size_t k = 0; k < kSupportChecks.size(); ++k) {
        const SupportCheck& check = kSupportChecks[k];
        const int coarsePoints = RunsAlongY(check.OnEdge) ? res.nzy : res.nzx;
        const SupportFigures ref = FiguresOf(refs[0], check, coarsePoints);
        CheckValue& v = out.Supports[k];
        v.Solved = SolvedSupport(solved, check);
        v.MoreTerms = ref.coarse;
        v.FinerGrid = ref.fine;
        v.TermsChange = RelativeSupportChange(v.MoreTerms - v.Solved, v.MoreTerms, ref.coarseScale);
        v.GridChange = RelativeSupportChange(v.FinerGrid - v.MoreTerms, v.FinerGrid, ref.fineScale);
        for (std::size_t extra = 1; extra < refs.size(); ++extra) {
            const SupportFigures more = FiguresOf(refs[extra], check, coarsePoints);
            v.ReferenceSpread = std::max(
                {v.ReferenceSpread,
                 RelativeSupportChange(more.coarse - ref.coarse, ref.coarse, ref.coarseScale),
                 RelativeSupportChange(more.fine - ref.fine, ref.fine, ref.fineScale)});
        }
        v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance ||
                 v.ReferenceSpread > kCheckTolerance;
        v.NoConvergence = v.Flag ? SupportNoConvergence(res.SolvedInput, check) : "";
        if (singleReference != nullptr) {
            const SupportFigures own = FiguresOf(*singleReference, check, coarsePoints);
            v.SingleSeries = true;
            v.DoubleSeries = ref.coarse;
            v.MoreTerms = own.coarse;
            v.FinerGrid = own.fine;
            v.TermsChange =
                RelativeSupportChange(v.MoreTerms - v.Solved, v.MoreTerms, own.coarseScale);
            v.GridChange =
                RelativeSupportChange(v.FinerGrid - v.MoreTerms, v.FinerGrid, own.fineScale);
            v.SeriesChange =
                RelativeSupportChange(v.DoubleSeries - v.MoreTerms, v.MoreTerms, own.coarseScale);
            v.DoubleSeriesNoConvergence = v.SeriesChange > kCheckTolerance || v.Flag
                                              ? SupportNoConvergence(res.SolvedInput, check)
                                              : "";
            v.ReferenceSpread = 0;
            v.Flag = v.TermsChange > kCheckTolerance || v.GridChange > kCheckTolerance;
            v.NoConvergence = v.Flag ? SupportNoConvergence(res.SolvedInput, check, true) : "";
        }
    }
}

// The single series' own reference of the support forces: its reactions on the solution's grid
// (`coarse`) and on the finer one, its totals and corner forces on the solution's.
SupportReference SingleSeriesReference(const SupportForces& coarse, const SupportForces& fine) {
    SupportReference reference;
    for (Edge e : kEdges) {
        std::vector<double>& r = reference.reactions[static_cast<std::size_t>(e)];
        r = coarse.reaction(e);
        r.insert(r.end(), fine.reaction(e).begin(), fine.reaction(e).end());
        reference.totals[static_cast<std::size_t>(e)] = coarse.total(e);
    }
    for (Corner c : kCorners) reference.corners[static_cast<std::size_t>(c)] = coarse.corner(c);
    return reference;
}

}  // namespace

double SolvedSupport(const SupportForces& forces, const SupportCheck& check) {
    switch (check.Kind) {
        case SupportCheckKind::Largest:
            return forces.extremes(check.OnEdge).Largest.Value;
        case SupportCheckKind::Smallest:
            return forces.extremes(check.OnEdge).Smallest.Value;
        case SupportCheckKind::Total:
            return forces.total(check.OnEdge);
        case SupportCheckKind::Corner:
            return forces.corner(check.AtCorner);
    }
    return 0;
}

double RelativeSupportChange(double change, double value, double scale) {
    constexpr double kSmallestShare = 0.1;
    const double base = std::max(std::fabs(value), kSmallestShare * scale);
    return base != 0 ? std::fabs(change) / base : 0;
}

std::string SupportCheckKey(const SupportCheck& check) {
    switch (check.Kind) {
        case SupportCheckKind::Largest:
            return std::string("r_max_") + EdgeKey(check.OnEdge);
        case SupportCheckKind::Smallest:
            return std::string("r_min_") + EdgeKey(check.OnEdge);
        case SupportCheckKind::Total:
            return std::string("total_") + EdgeKey(check.OnEdge);
        case SupportCheckKind::Corner:
            return std::string("corner_") + CornerKey(check.AtCorner);
    }
    return "";
}

std::string SupportCheckName(const SupportCheck& check) {
    // "Rand x = 0" without "Rand ", "Ecke x = 0, y = 0" as it is.
    const std::string edge = std::string(EdgeName(check.OnEdge)).substr(5);
    switch (check.Kind) {
        case SupportCheckKind::Largest:
            return Translate("core", "max r ") + edge;
        case SupportCheckKind::Smallest:
            return Translate("core", "min r ") + edge;
        case SupportCheckKind::Total:
            return Translate("core", "Summe ") + edge;
        case SupportCheckKind::Corner:
            return CornerName(check.AtCorner);
    }
    return "";
}

const CheckValue& CheckValues::of(SupportCheckKind kind, Edge edge) const {
    const auto at = std::ranges::find_if(
        kSupportChecks, [&](const SupportCheck& c) { return c.Kind == kind && c.OnEdge == edge; });
    return Supports[static_cast<std::size_t>(at - kSupportChecks.begin()) % Supports.size()];
}

const CheckValue& CheckValues::of(Corner corner) const {
    const auto at = std::ranges::find_if(kSupportChecks, [&](const SupportCheck& c) {
        return c.Kind == SupportCheckKind::Corner && c.AtCorner == corner;
    });
    return Supports[static_cast<std::size_t>(at - kSupportChecks.begin()) % Supports.size()];
}

std::vector<std::pair<std::string, std::vector<std::string>>> NonConvergingGroups(
    const CheckValues& checks) {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    const auto add = [&](const CheckValue& v, std::string name) {
        const std::string reason = v.NoConvergence;
        if (reason.empty()) return;
        auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first == reason; });
        if (group == groups.end()) group = groups.insert(groups.end(), {reason, {}});
        group->second.push_back(std::move(name));
    };
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        add(checks.Values[k], Describe(kCheckedQuantities[k]).key);
    }
    for (std::size_t k = 0; k < kSupportChecks.size(); ++k) {
        add(checks.Supports[k], SupportCheckName(kSupportChecks[k]));
    }
    return groups;
}

bool CheckValues::anySupportFlag() const {
    return std::ranges::any_of(Supports, [](const CheckValue& v) { return v.Flag; });
}

const CheckValue& CheckValues::of(Quantity q) const {
    const auto at = std::ranges::find(kCheckedQuantities, q);
    return at != kCheckedQuantities.end()
               ? Values[static_cast<std::size_t>(at - kCheckedQuantities.begin())]
               : Values[0];
}

bool CheckValues::anyFlag() const {
    return std::ranges::any_of(Values, [](const CheckValue& v) { return v.Flag; }) ||
           anySupportFlag();
}

int ReferenceTerms(int terms) { return std::max(4 * terms, 200); }
int FinePoints(int points) { return std::min(4 * (points - 1) + 1, 401); }

CheckValues ComputeCheckValues(const PlateResults& res, int threads) {
    if (threads <= 0) threads = UsableCpus();
    if (res.EdgeSolution) {
        // The edge path judges by the same rule; the loads' reasons are added here.
        CheckValues out = EdgeCaseCheckValues(res, threads);
        // The single series' reasons name the series; the general method has none.
        const bool series = MethodFor(res.SolvedInput.Edges) != PlateMethod::General;
        for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
            CheckValue& v = out.Values[k];
            if (v.Flag && *v.NoConvergence == '\0') {
                v.NoConvergence = NoConvergence(res.SolvedInput, kCheckedQuantities[k], series);
            }
        }
        for (std::size_t k = 0; k < kSupportChecks.size(); ++k) {
            CheckValue& v = out.Supports[k];
            if (v.Flag && *v.NoConvergence == '\0') {
                v.NoConvergence =
                    SupportNoConvergence(res.SolvedInput, kSupportChecks[k], false, series);
            }
        }
        return out;
    }
    Workers workers(threads);
    CheckValues out;
    out.ReferenceTermsX = ReferenceTerms(res.nx);
    out.ReferenceTermsY = ReferenceTerms(res.ny);
    out.FineNzx = FinePoints(res.nzx);
    out.FineNzy = FinePoints(res.nzy);
    const PlateProblem& pr = res.SolvedInput;

    // Three steps of work: the tables by rows; the products over y with the solution's support
    // forces and the reference's sums of them; the products over x with the reactions. Each
    // step's tasks are handed out together, so that no step waits on a short one's last task.
    // Before them the pages of the first tables are touched, after them the rest given back.
    ReferenceSeries s = PrepareReference(res, out);
    std::vector<std::pair<LargeBuffer*, std::size_t>> touches;
    Tasks touch;
    AddTouches(workers, touch, touches,
               {&s.load, &s.W, &s.a, &s.b, &s.twist, &s.x.values[kSin], &s.x.values[kCos],
                &s.y.values[kSin], &s.y.values[kCos]});
    touch.Run(workers);
    Tasks tables;
    tables.Add(s.termsX + kSupportExtraTerms, [&](int row) { FillLoadRow(s, row); });
    tables.Add(s.x.terms, [&](int row) { s.x.fill(row, s.lx); });
    tables.Add(s.y.terms, [&](int row) { s.y.fill(row, s.ly); });
    tables.Run(workers);
    ListUsed(s);

    const int usedRows = static_cast<int>(s.usedRows.size());
    const int ny = s.y.points, xCount = s.x.points;
    std::array<QuantityProducts, kCheckedQuantities.size()> products;
    for (std::size_t which = 0; which < products.size(); ++which) {
        QuantityProducts& p = products[which];
        p.q = kCheckedQuantities[which];
        p.T = Table(static_cast<std::size_t>(usedRows) * ny);
        const Trig trig = TrigOf(Describe(p.q).seriesY);
        for (const int l : s.usedColumns) p.ySources.push_back(s.y.row(trig, l));
        for (int u = 0; u < usedRows; ++u) {
            p.tSources.push_back(p.T.data() + static_cast<std::size_t>(u) * ny);
        }
        p.panelLargest.resize(static_cast<std::size_t>(xCount) * MostPanels(s));
        p.first.resize(static_cast<std::size_t>(xCount));
    }
    // The x rows of both grids, packed once for every quantity that takes their sine or cosine:
    // [trig][grid].
    std::array<std::array<std::optional<PackedFactors>, 2>, 2> xFactors;
    for (const Quantity q : kCheckedQuantities) {
        for (const bool fine : {false, true}) {
            auto& factors = xFactors[TrigOf(Describe(q).seriesX)][fine ? 1 : 0];
            if (!factors) factors.emplace(fine ? xCount - s.coarseX : s.coarseX, usedRows);
        }
    }

    SupportForces solved;
    SupportSums sums;
    PrepareSupportSums(s, sums);
    Tasks overY;
    overY.Add(1, [&](int) { solved = ComputeSupportForces(res); });
    overY.Add(static_cast<int>(SupportSums::kCounts),
              [&](int count) { SumTotals(s, sums, count); });
    std::vector<Table*> written;
    written.reserve(products.size() + 4);
    for (QuantityProducts& p : products) written.push_back(&p.T);
    for (auto& byGrid : xFactors) {
        for (auto& factors : byGrid) {
            if (factors) written.push_back(&factors->values);
        }
    }
    AddTouches(workers, overY, touches, written);
    // By group first, so that the last groups, the smaller ones, come last.
    const int groups = GroupsOf(usedRows);
    const auto quantities = static_cast<int>(products.size());
    overY.Add(groups * quantities, [&](int task) {
        const int group = task / quantities, first = group * kGroupRows;
        SumOverY(s, products[static_cast<std::size_t>(task % quantities)], first,
                 std::min(kGroupRows, usedRows - first));
    });
    for (const Trig trig : {kSin, kCos}) {
        for (const bool fine : {false, true}) {
            if (auto& factors = xFactors[trig][fine ? 1 : 0]) {
                overY.Add(factors->blocks(),
                          [&, trig, fine](int block) { PackX(s, trig, fine, *factors, block); });
            }
        }
    }
    const int chunksY = (s.stride + kSupportChunk - 1) / kSupportChunk;
    const int chunksX = (s.termsX + kSupportExtraTerms + kSupportChunk - 1) / kSupportChunk;
    overY.Add(chunksY, [&](int chunk) { SumOverK(s, sums, chunk); });
    overY.Add(chunksX, [&](int chunk) { SumOverL(s, sums, chunk); });
    overY.Run(workers);

    Tasks overX;
    // The tables of the steps before are given back beside the work of this one.
    for (Table* table : {&s.load, &s.W, &s.a, &s.b, &s.twist}) {
        overX.Add(1, [table](int) { *table = Table(); });
    }
    // Under point and line loads the solved support forces are the single series', and so are
    // the shear forces' values beside those the double series cannot sum; they are summed here
    // for every such quantity and kept where its check value is flagged.
    const bool single = SupportsFromSingleSeries(res);
    SupportForces singleCoarse = solved, singleFine = solved;
    if (single) {
        overX.Add(1, [&](int) {
            SingleSeriesSupports(pr, res.dx, res.dy, res.nzx, res.nzy, singleCoarse, 2);
        });
        overX.Add(1, [&](int) {
            const float fineDx = static_cast<float>(pr.lx / static_cast<float>(out.FineNzx - 1));
            const float fineDy = static_cast<float>(pr.ly / static_cast<float>(out.FineNzy - 1));
            SingleSeriesSupports(pr, fineDx, fineDy, out.FineNzx, out.FineNzy, singleFine, 2);
        });
    }
    std::array<double, kCheckedQuantities.size()> singleShear{};
    for (std::size_t which = 0; which < products.size(); ++which) {
        const Quantity q = kCheckedQuantities[which];
        const bool shear = q == quantity::qx || q == quantity::qy;
        if (!single || !shear || *NoConvergence(pr, q) == '\0') continue;
        overX.Add(1, [&, q, which](int) {
            const QuantityMaximum& m = res.maximum(q);
            singleShear[which] = std::fabs(SingleSeriesShear(
                pr, q, OutputCoordinate(res.dx, m.XIndex), OutputCoordinate(res.dy, m.YIndex)));
        });
    }
    struct Panel {
        std::size_t which;
        bool fine;
        int group, panel;
    };
    std::vector<Panel> panels;
    for (std::size_t which = 0; which < products.size(); ++which) {
        for (const bool fine : {false, true}) {
            const int xPoints = fine ? xCount - s.coarseX : s.coarseX;
            for (int group = 0; group < GroupsOf(xPoints); ++group) {
                for (int panel = 0; panel < PanelsOf(PointsY(s, fine)); ++panel) {
                    panels.push_back({which, fine, group, panel});
                }
            }
        }
    }
    overX.Add(static_cast<int>(panels.size()), [&](int task) {
        const Panel& at = panels[static_cast<std::size_t>(task)];
        QuantityProducts& p = products[at.which];
        const PackedFactors& factors = *xFactors[TrigOf(Describe(p.q).seriesX)][at.fine ? 1 : 0];
        RowMaxima(s, factors, at.fine, p, at.group, at.panel);
    });
    overX.Add(static_cast<int>(SupportSums::kCounts * kEdges.size()), [&](int task) {
        SumReaction(s, sums, task / static_cast<int>(kEdges.size()),
                    kEdges[static_cast<std::size_t>(task) % kEdges.size()]);
    });
    overX.Run(workers);
    // And the rest of them likewise, rather than one after another on the way out.
    Tasks release;
    for (QuantityProducts& p : products) release.Add(1, [&p](int) { p.T = Table(); });
    for (auto& byGrid : xFactors) {
        for (auto& factors : byGrid) release.Add(1, [&factors](int) { factors.reset(); });
    }
    for (TrigTable* table : {&s.x, &s.y}) {
        for (Table& values : table->values) release.Add(1, [&values](int) { values = Table(); });
    }
    release.Run(workers);

    const int mostPanels = MostPanels(s);
    std::vector<double> rowMax(static_cast<std::size_t>(xCount));
    const auto fineRows = rowMax.begin() + s.coarseX;
    for (std::size_t which = 0; which < kCheckedQuantities.size(); ++which) {
        const Quantity q = kCheckedQuantities[which];
        const QuantityProducts& p = products[which];
        for (int i = 0; i < xCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const double* largest = p.panelLargest.data() + at * mostPanels;
            const int count = PanelsOf(PointsY(s, i >= s.coarseX));
            rowMax[at] =
                std::isnan(p.first[at]) ? p.first[at] : *std::max_element(largest, largest + count);
        }
        CheckValue& v = out.Values[which];
        v.Solved = std::fabs(res.maximum(q).Value);
        v.MoreTerms = *std::max_element(rowMax.begin(), fineRows);
        v.FinerGrid = *std::max_element(fineRows, rowMax.end());
        Judge(v, NoConvergence(pr, q));
        const bool shear = q == quantity::qx || q == quantity::qy;
        if (shear && *v.NoConvergence != '\0' && single) {
            v.HasSingleSeriesValue = true;
            v.SingleSeriesValue = singleShear[which];
        }
    }
    const SupportReference singleReference =
        single ? SingleSeriesReference(singleCoarse, singleFine) : SupportReference{};
    JudgeSupports(res, sums, solved, single ? &singleReference : nullptr, out);
    return out;
}

}  // namespace tavik
