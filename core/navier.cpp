// Navier double sine series solution of the simply supported rectangular plate.
//
// Every stored value and every running sum is rounded to a float exactly where the formulas say;
// the evaluation only hoists factors that do not depend on the output point and runs many points
// of one x-line side by side. Each point still adds its terms one by one in the order k outer,
// l inner, so the sums are the same as a term-by-term evaluation, bit for bit.
#include "core/navier.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <thread>
#include <vector>

namespace tavik {

namespace {

constexpr double kPi = 3.14159;  // the decimal constant, deliberately not the full value
constexpr double kPi2 = kPi * kPi;
constexpr double kPi3 = kPi2 * kPi;
constexpr double kPi4 = kPi3 * kPi;

constexpr int kSums = 7;  // pT, w, mx, my, mxy, qx, qy

// Which of sin and cos of x each quantity's term takes (mxy and qx take cos).
enum Trig { kSin = 0, kCos = 1 };
constexpr Trig kXTrig[kSums] = {kSin, kSin, kSin, kSin, kCos, kCos, kSin};

// The point-independent front part of each term, per (k, l), in double.
struct TermFactors {
    int nx = 0, ny = 0;
    std::vector<double> values;  // [(k-1)*ny + (l-1)][quantity]
    const double* at(int k, int l) const {
        return values.data() + (static_cast<std::size_t>(k - 1) * ny + (l - 1)) * kSums;
    }
};

TermFactors MakeTermFactors(const PlateProblem& pr, const PlateResults& res) {
    TermFactors f;
    f.nx = res.nx;
    f.ny = res.ny;
    f.values.resize(static_cast<std::size_t>(f.nx) * f.ny * kSums);
    const double D = res.D;
    const double mue = pr.mue;
    const double lx = pr.lx, ly = pr.ly;
    const double lx2 = lx * lx, ly2 = ly * ly;
    for (int k = 1; k <= f.nx; ++k) {
        const double k2 = static_cast<double>(k) * k;
        for (int l = 1; l <= f.ny; ++l) {
            const double l2 = static_cast<double>(l) * l;
            const double p = res.LoadCoefficients(k, l);
            const double W = res.DeflectionCoefficients(k, l);
            double* out =
                f.values.data() + (static_cast<std::size_t>(k - 1) * f.ny + (l - 1)) * kSums;
            const double bendX = k2 / lx2 + mue * l2 / ly2;
            const double bendY = l2 / ly2 + mue * k2 / lx2;
            const double sum = k2 / lx2 + l2 / ly2;
            out[0] = p;
            out[1] = W;
            out[2] = kPi2 * D * W * bendX;
            out[3] = kPi2 * D * W * bendY;
            out[4] = kPi2 * D * W * (1.0 - mue) * k * l / lx / ly;
            out[5] = kPi3 * D * W * sum * k / lx;
            out[6] = kPi3 * D * W * sum * l / ly;
        }
    }
    return f;
}

// sin and cos of l*pi*y/ly for every l and output point j, as floats widened to double.
struct YTables {
    int stride = 0;  // nzy rounded up to whole spans of blocks; the extra points have y terms 0
    std::vector<double> sinY, cosY;  // [(l-1)*stride + (j-1)]
};

// Points of one x-line evaluated together: a multiple of every block width, so that only the
// last span of a line has a partly filled block.
constexpr int kSpanPoints = 48;

YTables MakeYTables(const PlateProblem& pr, const PlateResults& res) {
    YTables t;
    t.stride = (res.nzy + kSpanPoints - 1) / kSpanPoints * kSpanPoints;
    t.sinY.assign(static_cast<std::size_t>(res.ny) * t.stride, 0.0);
    t.cosY.assign(t.sinY.size(), 0.0);
    for (int j = 1; j <= res.nzy; ++j) {
        const float y = static_cast<float>((j - 1) * static_cast<double>(res.dy));
        for (int l = 1; l <= res.ny; ++l) {
            const double arg = l * kPi * y / pr.ly;
            const std::size_t at = static_cast<std::size_t>(l - 1) * t.stride + (j - 1);
            t.sinY[at] = static_cast<float>(std::sin(arg));
            t.cosY[at] = static_cast<float>(std::cos(arg));
        }
    }
    return t;
}

// What one worker needs besides the shared tables: the fronts of one k for all l, and the
// running sums of one span, both as doubles.
struct Scratch {
    std::vector<double> fronts;  // [(l-1)*8 + q]
    std::vector<double> sums;    // [q*kSpanPoints + j]
};

// Where one call of a kernel works: the fronts of one k for all l, the y tables from the span's
// first point, and the span's running sums ([q*kSpanPoints + j], as doubles).
struct KernelArgs {
    int ny = 0;
    int count = 0;  // points, a multiple of the kernel's block
    std::size_t stride = 0;
    const double* fronts = nullptr;
    const double* sinY = nullptr;
    const double* cosY = nullptr;
    double* sums = nullptr;
};

// The kernels add all l-terms of one k to a span, a block of points at a time, the block's seven
// sums held in registers over all l. A sum is rounded to a float after every addition and kept
// as the double that float widens to. Each kernel runs the same IEEE double operations in the
// same order (no fused multiply-add), so every one gives the bits of the term-by-term loop.
using SpanKernel = void (*)(const KernelArgs& args);

#if defined(__x86_64__)
[[gnu::always_inline]] inline __m128d RoundToFloat2(__m128d t) {
    return _mm_cvtps_pd(_mm_cvtpd_ps(t));
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256d RoundToFloat4(__m256d t) {
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(t));
}

void AddTermsSse2(const KernelArgs& a) {
    for (int b = 0; b < a.count; b += 2) {
        double* sums = a.sums + b;
        __m128d s0 = _mm_loadu_pd(sums + 0 * kSpanPoints), s1 = _mm_loadu_pd(sums + 1 * kSpanPoints),
                s2 = _mm_loadu_pd(sums + 2 * kSpanPoints), s3 = _mm_loadu_pd(sums + 3 * kSpanPoints),
                s4 = _mm_loadu_pd(sums + 4 * kSpanPoints), s5 = _mm_loadu_pd(sums + 5 * kSpanPoints),
                s6 = _mm_loadu_pd(sums + 6 * kSpanPoints);
        const double* f = a.fronts;
        const double* sinY = a.sinY + b;
        const double* cosY = a.cosY + b;
        for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.stride, cosY += a.stride) {
            const __m128d sy = _mm_loadu_pd(sinY);
            const __m128d cy = _mm_loadu_pd(cosY);
            s0 = RoundToFloat2(_mm_add_pd(s0, _mm_mul_pd(_mm_set1_pd(f[0]), sy)));
            s1 = RoundToFloat2(_mm_add_pd(s1, _mm_mul_pd(_mm_set1_pd(f[1]), sy)));
            s2 = RoundToFloat2(_mm_add_pd(s2, _mm_mul_pd(_mm_set1_pd(f[2]), sy)));
            s3 = RoundToFloat2(_mm_add_pd(s3, _mm_mul_pd(_mm_set1_pd(f[3]), sy)));
            s4 = RoundToFloat2(_mm_sub_pd(s4, _mm_mul_pd(_mm_set1_pd(f[4]), cy)));
            s5 = RoundToFloat2(_mm_add_pd(s5, _mm_mul_pd(_mm_set1_pd(f[5]), sy)));
            s6 = RoundToFloat2(_mm_add_pd(s6, _mm_mul_pd(_mm_set1_pd(f[6]), cy)));
        }
        _mm_storeu_pd(sums + 0 * kSpanPoints, s0);
        _mm_storeu_pd(sums + 1 * kSpanPoints, s1);
        _mm_storeu_pd(sums + 2 * kSpanPoints, s2);
        _mm_storeu_pd(sums + 3 * kSpanPoints, s3);
        _mm_storeu_pd(sums + 4 * kSpanPoints, s4);
        _mm_storeu_pd(sums + 5 * kSpanPoints, s5);
        _mm_storeu_pd(sums + 6 * kSpanPoints, s6);
    }
}

[[gnu::target("avx2")]] void AddTermsAvx2(const KernelArgs& a) {
    for (int b = 0; b < a.count; b += 4) {
        double* sums = a.sums + b;
        __m256d s0 = _mm256_loadu_pd(sums + 0 * kSpanPoints),
                s1 = _mm256_loadu_pd(sums + 1 * kSpanPoints),
                s2 = _mm256_loadu_pd(sums + 2 * kSpanPoints),
                s3 = _mm256_loadu_pd(sums + 3 * kSpanPoints),
                s4 = _mm256_loadu_pd(sums + 4 * kSpanPoints),
                s5 = _mm256_loadu_pd(sums + 5 * kSpanPoints),
                s6 = _mm256_loadu_pd(sums + 6 * kSpanPoints);
        const double* f = a.fronts;
        const double* sinY = a.sinY + b;
        const double* cosY = a.cosY + b;
        for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.stride, cosY += a.stride) {
            const __m256d sy = _mm256_loadu_pd(sinY);
            const __m256d cy = _mm256_loadu_pd(cosY);
            s0 = RoundToFloat4(_mm256_add_pd(s0, _mm256_mul_pd(_mm256_broadcast_sd(f + 0), sy)));
            s1 = RoundToFloat4(_mm256_add_pd(s1, _mm256_mul_pd(_mm256_broadcast_sd(f + 1), sy)));
            s2 = RoundToFloat4(_mm256_add_pd(s2, _mm256_mul_pd(_mm256_broadcast_sd(f + 2), sy)));
            s3 = RoundToFloat4(_mm256_add_pd(s3, _mm256_mul_pd(_mm256_broadcast_sd(f + 3), sy)));
            s4 = RoundToFloat4(_mm256_sub_pd(s4, _mm256_mul_pd(_mm256_broadcast_sd(f + 4), cy)));
            s5 = RoundToFloat4(_mm256_add_pd(s5, _mm256_mul_pd(_mm256_broadcast_sd(f + 5), sy)));
            s6 = RoundToFloat4(_mm256_add_pd(s6, _mm256_mul_pd(_mm256_broadcast_sd(f + 6), cy)));
        }
        _mm256_storeu_pd(sums + 0 * kSpanPoints, s0);
        _mm256_storeu_pd(sums + 1 * kSpanPoints, s1);
        _mm256_storeu_pd(sums + 2 * kSpanPoints, s2);
        _mm256_storeu_pd(sums + 3 * kSpanPoints, s3);
        _mm256_storeu_pd(sums + 4 * kSpanPoints, s4);
        _mm256_storeu_pd(sums + 5 * kSpanPoints, s5);
        _mm256_storeu_pd(sums + 6 * kSpanPoints, s6);
    }
}
#endif

struct KernelChoice {
    VectorUnit unit;
    int block;  // points per call of the innermost loop
    SpanKernel kernel;
};

const KernelChoice* FindKernel(VectorUnit unit) {
    static const KernelChoice kernels[] = {
#if defined(__x86_64__)
        {VectorUnit::Avx2, 4, AddTermsAvx2},
        {VectorUnit::Baseline, 2, AddTermsSse2},
#endif
    };
    for (const KernelChoice& k : kernels) {
        if (unit == k.unit) return &k;
    }
    return nullptr;
}

// Evaluates the seven fields on the x-line i at the points first..first+count-1 (from 0).
void EvaluateSpan(int i, int first, int count, const PlateProblem& pr, PlateResults& res,
                  const TermFactors& factors, const YTables& y, const KernelChoice& kernel,
                  Scratch& scratch) {
    const int padded = (count + kernel.block - 1) / kernel.block * kernel.block;
    scratch.fronts.resize(static_cast<std::size_t>(res.ny) * 8);
    scratch.sums.assign(static_cast<std::size_t>(kSums) * kSpanPoints, 0.0);
    double* sums = scratch.sums.data();

    const float x = static_cast<float>((i - 1) * static_cast<double>(res.dx));
    for (int k = 1; k <= res.nx; ++k) {
        const double arg = k * kPi * x / pr.lx;
        const double trigX[2] = {static_cast<float>(std::sin(arg)),
                                 static_cast<float>(std::cos(arg))};
        for (int l = 1; l <= res.ny; ++l) {
            const double* c = factors.at(k, l);
            double* front = scratch.fronts.data() + static_cast<std::size_t>(l - 1) * 8;
            // pT and w: sx * p * sy; the rest: factor * sx (or cx) * sy (or cy).
            front[0] = trigX[kSin] * c[0];
            front[1] = trigX[kSin] * c[1];
            for (int q = 2; q < kSums; ++q) front[q] = c[q] * trigX[kXTrig[q]];
        }
        KernelArgs args;
        args.ny = res.ny;
        args.count = padded;
        args.stride = static_cast<std::size_t>(y.stride);
        args.fronts = scratch.fronts.data();
        args.sinY = y.sinY.data() + first;
        args.cosY = y.cosY.data() + first;
        args.sums = sums;
        kernel.kernel(args);
    }
    for (int q = 0; q < kSums; ++q) {
        float* out = res.Fields[static_cast<std::size_t>(q + 1)].row(i) + first;
        for (int j = 0; j < count; ++j) out[j] = static_cast<float>(sums[q * kSpanPoints + j]);
    }
}

void FindMaxima(PlateResults& res) {
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        res.Maxima[static_cast<std::size_t>(q)].Value = 0;
    }
    for (int i = 1; i <= res.nzx; ++i) {
        for (int j = 1; j <= res.nzy; ++j) {
            for (Quantity q = quantity::first; q <= quantity::last; ++q) {
                const float a = std::fabs(res.Fields[static_cast<std::size_t>(q)](i, j));
                QuantityMaximum& m = res.Maxima[static_cast<std::size_t>(q)];
                if (a > m.Value) {
                    m.Value = a;
                    m.XIndex = static_cast<std::int16_t>(i);
                    m.YIndex = static_cast<std::int16_t>(j);
                }
            }
        }
    }
}

bool AllFinite(const PlateResults& res) {
    const auto finite = [](const FloatTable& t) {
        return std::all_of(t.values().begin(), t.values().end(),
                           [](float v) { return std::isfinite(v); });
    };
    if (!std::isfinite(res.D) || !std::isfinite(res.dx) || !std::isfinite(res.dy)) return false;
    if (!finite(res.LoadCoefficients) || !finite(res.DeflectionCoefficients)) return false;
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        if (!finite(res.field(q))) return false;
    }
    return true;
}

bool IsAvailable(VectorUnit unit) {
#if defined(__x86_64__)
    if (unit == VectorUnit::Avx512) return __builtin_cpu_supports("avx512f");
    if (unit == VectorUnit::Avx2) return __builtin_cpu_supports("avx2");
#endif
    return unit == VectorUnit::Baseline;
}

}  // namespace

std::vector<VectorUnit> AvailableVectorUnits() {
    std::vector<VectorUnit> units;
    for (VectorUnit unit : {VectorUnit::Baseline, VectorUnit::Avx2, VectorUnit::Avx512}) {
        if (IsAvailable(unit)) units.push_back(unit);
    }
    return units;
}

const QuantityNames& SolvedQuantityNames() {
    static const QuantityNames names = {"",
                                        "Belastung pT",
                                        "Biegelinie w",
                                        "Biegemomente Mx",
                                        "Biegemomente My",
                                        "Torsionsmomente Mxy",
                                        "Querkräfte qx",
                                        "Querkräfte qy"};
    return names;
}

std::optional<Refusal> CheckSolvable(const PlateProblem& p) {
    if (p.lx == 0) return Refusal{"lx", "Die Seitenlänge lx darf nicht 0 sein."};
    if (p.ly == 0) return Refusal{"ly", "Die Seitenlänge ly darf nicht 0 sein."};
    if (p.E == 0) return Refusal{"E", "Der Elastizitätsmodul E darf nicht 0 sein."};
    if (p.t == 0) return Refusal{"t", "Die Plattendicke t darf nicht 0 sein."};
    const double t = p.t;
    if (t * t * t * static_cast<double>(p.E) == 0) {
        return Refusal{"t", "Die Plattendicke t ist zu klein: E·t³ ergibt 0."};
    }
    if (p.mue == 1.0f || p.mue == -1.0f) {
        return Refusal{"mue", "Die Querdehnzahl mue darf nicht 1 oder -1 sein."};
    }
    if (p.nx < 0 || p.nx > kMaxSeriesTerms) {
        return Refusal{"nx", "Die Zahl der Reihenglieder nx muss zwischen 0 und 181 liegen."};
    }
    if (p.ny < 0 || p.ny > kMaxSeriesTerms) {
        return Refusal{"ny", "Die Zahl der Reihenglieder ny muss zwischen 0 und 181 liegen."};
    }
    if (p.nzx < 2) {
        return Refusal{"nzx", "Es sind mindestens 2 Ausgabestellen zu wählen! (nzx)"};
    }
    if (p.nzy < 2) {
        return Refusal{"nzy", "Es sind mindestens 2 Ausgabestellen zu wählen! (nzy)"};
    }
    if (static_cast<int>(p.nzx) * static_cast<int>(p.nzy) > kMaxOutputPoints) {
        return Refusal{"nzx", "Zu viele Ausgabestellen: nzx · nzy darf höchstens 32765 betragen."};
    }
    return std::nullopt;
}

std::optional<Refusal> SolveNavier(const PlateProblem& pr, PlateResults& results,
                                   QuantityNames& names, const SolveOptions& options) {
    if (auto refusal = CheckSolvable(pr)) return refusal;

    PlateResults res;
    AllocateResults(pr, res);
    // Positions survive an all-zero field, so they start from the previous solution's.
    for (std::size_t q = 0; q < res.Maxima.size(); ++q) res.Maxima[q] = results.Maxima[q];

    const double t = pr.t;
    const double mue = pr.mue;
    res.D = static_cast<float>((t * t * t * static_cast<double>(pr.E)) / (1.0 - mue * mue) / 12.0);

    const double lx = pr.lx, ly = pr.ly;
    const double lx2 = lx * lx, ly2 = ly * ly;
    for (int m = 1; m <= res.nx; ++m) {
        const float sinMu = static_cast<float>(std::sin(m * kPi * pr.u / lx));
        const float sinMc = static_cast<float>(std::sin(m * kPi * pr.c / lx));
        const std::int16_t m2 = static_cast<std::int16_t>(m * m);
        for (int n = 1; n <= res.ny; ++n) {
            const double sinNv = std::sin(n * kPi * pr.v / ly);
            const double sinNd = std::sin(n * kPi * pr.d / ly);
            const std::int16_t n2 = static_cast<std::int16_t>(n * n);
            const float p =
                static_cast<float>(16.0 * pr.pz / kPi2 / m / n * sinMu * sinMc * sinNv * sinNd);
            res.LoadCoefficients(m, n) = p;
            const double bracket = m2 / lx2 + n2 / ly2;
            res.DeflectionCoefficients(m, n) =
                static_cast<float>(p / static_cast<double>(res.D) / kPi4 / (bracket * bracket));
        }
    }

    res.dx = static_cast<float>(pr.lx / static_cast<float>(pr.nzx - 1));
    res.dy = static_cast<float>(pr.ly / static_cast<float>(pr.nzy - 1));

    const TermFactors factors = MakeTermFactors(pr, res);
    const YTables yTables = MakeYTables(pr, res);

    int threads = options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    const double work = static_cast<double>(res.nx) * res.ny * res.nzx * res.nzy;
    if (work < options.threadWorkThreshold) threads = 1;
    const int spansPerLine = (res.nzy + kSpanPoints - 1) / kSpanPoints;
    const int units = spansPerLine * res.nzx;
    threads = std::clamp(threads, 1, units);

    const KernelChoice* kernel = FindKernel(
        options.vectorUnit == VectorUnit::Best ? AvailableVectorUnits().back() : options.vectorUnit);
    if (!kernel || !IsAvailable(kernel->unit)) kernel = FindKernel(VectorUnit::Baseline);

    // Work is handed out a span at a time, in line order.
    std::atomic<int> nextUnit{0};
    std::atomic<int> unitsDone{0};
    const auto worker = [&] {
        Scratch scratch;
        for (int u = nextUnit++; u < units; u = nextUnit++) {
            const int first = u % spansPerLine * kSpanPoints;
            EvaluateSpan(u / spansPerLine + 1, first, std::min(kSpanPoints, res.nzy - first), pr,
                         res, factors, yTables, *kernel, scratch);
            const int done = ++unitsDone;
            if (options.progress) options.progress(static_cast<double>(done) / units);
        }
    };
    if (threads == 1) {
        worker();
    } else {
        std::vector<std::thread> pool;
        for (int w = 0; w < threads; ++w) pool.emplace_back(worker);
        for (auto& th : pool) th.join();
    }

    FindMaxima(res);
    if (!AllFinite(res)) {
        return Refusal{"", "Die Eingaben ergeben keine endliche Lösung (Zahlenüberlauf)."};
    }
    res.HasSolution = true;
    res.SolvedInput = pr;
    results = std::move(res);
    names = SolvedQuantityNames();
    return std::nullopt;
}

}  // namespace tavik
