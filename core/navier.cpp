// Navier double sine series solution of the simply supported rectangular plate.
//
// Every stored value and every running sum is rounded to a float exactly where the formulas say;
// the evaluation only hoists factors that do not depend on the output point and runs many points
// of one x-line side by side. Each point still adds its terms one by one in the order k outer,
// l inner, so the sums are the same as a term-by-term evaluation, bit for bit.
#include "core/navier.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cmath>
#include <cstring>
#include <functional>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <thread>
#include <vector>

#include "core/loads.h"

namespace tavik {

namespace {

constexpr double kPi = 3.14159;  // the decimal constant, deliberately not the full value
constexpr double kPi2 = kPi * kPi;
constexpr double kPi3 = kPi2 * kPi;
constexpr double kPi4 = kPi3 * kPi;

constexpr int kSums = kQuantityCount;  // pT, w, mx, my, mxy, qx, qy

// Which of sin and cos of x each quantity's term takes (mxy and qx take cos).
enum Trig { kSin = 0, kCos = 1 };
constexpr Trig kXTrig[kSums] = {kSin, kSin, kSin, kSin, kCos, kCos, kSin};
// And which of y (mxy and qy take cos).
constexpr Trig kYTrig[kSums] = {kSin, kSin, kSin, kSin, kCos, kSin, kCos};

// The point-independent front part of each term, per (k, l), in double.
struct TermFactors {
    int nx = 0, ny = 0;
    std::vector<double> values;      // [(k-1)*ny + (l-1)][quantity]
    std::vector<double> magnitudes;  // [(k-1)][quantity]: the sum over l of |value|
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
    f.magnitudes.assign(static_cast<std::size_t>(f.nx) * kSums, 0.0);
    for (int k = 1; k <= f.nx; ++k) {
        for (int l = 1; l <= f.ny; ++l) {
            for (int q = 0; q < kSums; ++q) {
                f.magnitudes[static_cast<std::size_t>(k - 1) * kSums + q] +=
                    std::fabs(f.at(k, l)[q]);
            }
        }
    }
    return f;
}

// Blocks of points whose sums a kernel holds in registers; spans are whole blocks.
constexpr int kBlock = 8;

int RoundUpToBlock(int n) { return (n + kBlock - 1) / kBlock * kBlock; }

// sin and cos of k*pi*x/lx for every output line i and every k, as floats widened to double.
struct XTables {
    std::vector<double> sinX, cosX;  // [(i-1)*nx + (k-1)]
};

XTables AllocateXTables(const PlateResults& res) {
    XTables t;
    t.sinX.resize(static_cast<std::size_t>(res.nzx) * res.nx);
    t.cosX.resize(t.sinX.size());
    return t;
}

void FillXTables(const PlateProblem& pr, const PlateResults& res, int i, XTables& t) {
    const float x = OutputCoordinate(res.dx, i);
    for (int k = 1; k <= res.nx; ++k) {
        const double arg = k * kPi * x / pr.lx;
        const std::size_t at = static_cast<std::size_t>(i - 1) * res.nx + (k - 1);
        t.sinX[at] = static_cast<float>(std::sin(arg));
        t.cosX[at] = static_cast<float>(std::cos(arg));
    }
}

// sin and cos of l*pi*y/ly for every l and output point j, as floats widened to double.
struct YTables {
    int stride = 0;  // nzy rounded up to whole blocks; the extra points have y terms 0
    std::vector<double> sinY, cosY;  // [(l-1)*stride + (j-1)]
};

YTables AllocateYTables(const PlateResults& res) {
    YTables t;
    t.stride = RoundUpToBlock(res.nzy);
    t.sinY.assign(static_cast<std::size_t>(res.ny) * t.stride, 0.0);
    t.cosY.assign(t.sinY.size(), 0.0);
    return t;
}

void FillYTables(const PlateProblem& pr, const PlateResults& res, int j, YTables& t) {
    const float y = OutputCoordinate(res.dy, j);
    for (int l = 1; l <= res.ny; ++l) {
        const double arg = l * kPi * y / pr.ly;
        const std::size_t at = static_cast<std::size_t>(l - 1) * t.stride + (j - 1);
        t.sinY[at] = static_cast<float>(std::sin(arg));
        t.cosY[at] = static_cast<float>(std::cos(arg));
    }
}

// How far the l-terms of one k can move each sum: the sum over l of |c| * |y| for every k,
// quantity and point; the line's |sin| or |cos| of x scales it.
struct Reach {
    std::size_t stride = 0;
    std::vector<double> values;  // [((k-1)*kSums + q)*stride + (j-1)]
    const double* at(int k) const {
        return values.data() + static_cast<std::size_t>(k - 1) * kSums * stride;
    }
};

Reach AllocateReach(const TermFactors& f, const YTables& y) {
    Reach r;
    r.stride = static_cast<std::size_t>(y.stride);
    r.values.assign(static_cast<std::size_t>(f.nx) * kSums * r.stride, 0.0);
    return r;
}

void FillReach(const TermFactors& f, const YTables& y, int k, Reach& r) {
    for (int q = 0; q < kSums; ++q) {
        double* reach = r.values.data() + (static_cast<std::size_t>(k - 1) * kSums + q) * r.stride;
        const std::vector<double>& table = kYTrig[q] == kSin ? y.sinY : y.cosY;
        for (int l = 1; l <= f.ny; ++l) {
            const double c = std::fabs(f.at(k, l)[q]);
            const double* row = table.data() + static_cast<std::size_t>(l - 1) * r.stride;
            for (std::size_t j = 0; j < r.stride; ++j) reach[j] += c * std::fabs(row[j]);
        }
    }
}

// A running sum t is rounded to a float either by converting it to float and back, or by
// splitting: with c = t * (2^29 + 1), c - (c - t) is t rounded to 24 significant bits, to nearest
// with ties to even, as the conversion rounds. Splitting takes only multiplications and
// subtractions, which a core runs on more ports than conversions, but it knows nothing of
// float's range: it gives other bits where a sum falls below 2^-126 (a subnormal float) or
// beyond float's largest. So the pass of a block of points over the l-terms of one k splits a
// quantity's sums only where neither can happen:
// - The sum of a term p to a float sum s is 0 or at least max(|s|, |p|) * 2^-54 (if it is
//   smaller than half the larger, both lie in the larger's binade or the one below, and the sum is
//   a multiple of their last digits). Adding a term of 0 changes nothing, and either rounding
//   keeps a float. So no sum falls below 2^-126 where no term of the span is below 2^-72 but
//   not 0; or else where every sum of the block stays at least 2^-72, which holds when each
//   starts the pass at least 1.01 times the magnitudes its terms can take away (its reach) plus
//   2^-71 (the roundings take at most a little more), or has only terms of 0.
// - No sum exceeds the magnitudes of all its terms added up (raised by the roundings by at most
//   1.01), checked once for the problem against 2^100.
// Each bound is formed from factors the rounded products cannot undercut (rounding is monotone).
constexpr double kSmallTerm = 0x1p-72;
constexpr double kSplitMargin = 1.01;
constexpr double kSplitFloor = 0x1p-71;
constexpr double kLargestTermSum = 0x1p100;

// Whether no sum can exceed float's range: the terms' magnitudes, |front| * |y| <= |c|, summed.
bool SumsStayInRange(const TermFactors& f) {
    return std::ranges::all_of(kQuantityTable, [&f](const QuantityDescription& d) {
        const int q = d.id - quantity::first;
        double total = 0;
        for (int k = 1; k <= f.nx; ++k) total += f.magnitudes[(k - 1) * kSums + q];
        return total < kLargestTermSum;  // false also when not finite
    });
}

// Where one call of a kernel works: the fronts of one k for all l ([(l-1)*8 + q]), the y
// tables from the span's first point, and the span's running sums ([q*sumStride + j]).
struct KernelArgs {
    int ny = 0;
    int count = 0;  // points, whole blocks
    std::size_t yStride = 0;
    std::size_t sumStride = 0;
    const double* fronts = nullptr;
    const double* sinY = nullptr;
    const double* cosY = nullptr;
    double* sums = nullptr;
    // The quantities that may be split in every block (no small terms), and for the others the
    // reach of each point's terms ([q*yStride + j], null: split none) and its scale per quantity.
    unsigned split = 0;
    const double* reach = nullptr;
    double scale[kSums] = {};
};

// The kernels add all l-terms of one k to a span, a block of points at a time, the block's seven
// sums held in registers over all l. A sum is rounded to a float after every addition and kept
// as the double that float widens to. Each kernel runs the same IEEE double operations in the
// same order as the term-by-term loop (no fused multiply-add), so every one gives its bits.
using SpanKernel = void (*)(const KernelArgs& args);

// The sets of quantities (bit q) whose sums a block may round by splitting, in the order of
// preference, the last one empty. In the largest problem 99 % of the blocks split all seven; most
// others all but pT or all but w, whose terms are the first to fall below the bounds.
constexpr int kSplitSets = 6;
constexpr unsigned kSplitSet[kSplitSets] = {0x7F, 0x7E, 0x7D, 0x7C, 0x70, 0};

// The first set within `allowed`.
int SplitSetWithin(unsigned allowed) {
    int set = 0;
    while ((kSplitSet[set] & allowed) != kSplitSet[set]) ++set;
    return set;
}

// Whether a sum s may be split through a pass whose terms can take away up to reach * scale.
inline bool FarFromZero(double s, double reach, double scale) {
    return reach == 0 || std::fabs(s) >= scale * reach + kSplitFloor;
}

// The portable kernel, for machines without the vector units below.
template <unsigned Split>
void AddTermsToBlockPortable(double (&s)[kSums][kBlock], const KernelArgs& a, int b) {
    const double* f = a.fronts;
    const double* sinY = a.sinY + b;
    const double* cosY = a.cosY + b;
    for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.yStride, cosY += a.yStride) {
        for (int j = 0; j < kBlock; ++j) {
            const double t[kSums] = {s[0][j] + f[0] * sinY[j], s[1][j] + f[1] * sinY[j],
                                     s[2][j] + f[2] * sinY[j], s[3][j] + f[3] * sinY[j],
                                     s[4][j] - f[4] * cosY[j], s[5][j] + f[5] * sinY[j],
                                     s[6][j] + f[6] * cosY[j]};
            for (int q = 0; q < kSums; ++q) {
                if ((Split >> q) & 1) {
                    const double c = t[q] * 536870913.0;  // 2^29 + 1
                    s[q][j] = c - (c - t[q]);
                } else {
                    s[q][j] = static_cast<float>(t[q]);
                }
            }
        }
    }
}

template <std::size_t... Set>
void AddTermsToBlockPortable(int set, double (&s)[kSums][kBlock], const KernelArgs& a, int b,
                             std::index_sequence<Set...>) {
    ((set == static_cast<int>(Set) ? AddTermsToBlockPortable<kSplitSet[Set]>(s, a, b) : void()),
     ...);
}

void AddTermsPortable(const KernelArgs& a) {
    for (int b = 0; b < a.count; b += kBlock) {
        double s[kSums][kBlock];
        for (int q = 0; q < kSums; ++q) {
            for (int j = 0; j < kBlock; ++j) s[q][j] = a.sums[q * a.sumStride + b + j];
        }
        unsigned allowed = a.split;
        for (int q = 0; q < kSums && a.reach; ++q) {
            if ((allowed >> q) & 1) continue;
            bool far = true;
            for (int j = 0; j < kBlock; ++j) {
                far = far && FarFromZero(s[q][j], a.reach[q * a.yStride + b + j], a.scale[q]);
            }
            if (far) allowed |= 1u << q;
        }
        AddTermsToBlockPortable(SplitSetWithin(allowed), s, a, b,
                                std::make_index_sequence<kSplitSets>());
        for (int q = 0; q < kSums; ++q) {
            for (int j = 0; j < kBlock; ++j) a.sums[q * a.sumStride + b + j] = s[q][j];
        }
    }
}

#if defined(__x86_64__)
template <bool Split>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d RoundToFloat(__m256d t) {
    if constexpr (Split) {
        const __m256d c = _mm256_mul_pd(t, _mm256_set1_pd(536870913.0));  // 2^29 + 1
        return _mm256_sub_pd(c, _mm256_sub_pd(c, t));
    } else {
        return _mm256_cvtps_pd(_mm256_cvtpd_ps(t));
    }
}

// Two registers of four points per quantity: the additions of the two halves of a block do not
// wait for each other.
constexpr int kAvx2Registers = kBlock / 4;
constexpr std::ptrdiff_t kAvx2Lanes = 4;  // doubles in one register

// One quantity's term for both registers of a block: the front broadcast once, so that only the
// sums need stay in registers.
template <int Q, unsigned Split>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermAvx2(
    __m256d (&s)[kSums][kAvx2Registers], const double* f, const double* sinY, const double* cosY) {
    const __m256d front = _mm256_broadcast_sd(f + Q);
    const double* y = kYTrig[Q] == kSin ? sinY : cosY;
    for (int r = 0; r < kAvx2Registers; ++r) {
        const __m256d term = _mm256_mul_pd(front, _mm256_loadu_pd(y + kAvx2Lanes * r));
        // mxy subtracts its terms.
        s[Q][r] = RoundToFloat<((Split >> Q) & 1) != 0>(Q == 4 ? _mm256_sub_pd(s[Q][r], term)
                                                               : _mm256_add_pd(s[Q][r], term));
    }
}

template <unsigned Split, int... Q>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermsToBlockAvx2(
    __m256d (&s)[kSums][kAvx2Registers], const KernelArgs& a, int b,
    std::integer_sequence<int, Q...>) {
    const double* f = a.fronts;
    const double* sinY = a.sinY + b;
    const double* cosY = a.cosY + b;
    for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.yStride, cosY += a.yStride) {
        (AddTermAvx2<Q, Split>(s, f, sinY, cosY), ...);
    }
}

template <unsigned Split>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermsToBlockAvx2(
    __m256d (&s)[kSums][kAvx2Registers], const KernelArgs& a, int b) {
    AddTermsToBlockAvx2<Split>(s, a, b, std::make_integer_sequence<int, kSums>());
}

[[gnu::target("avx2")]] void AddTermsAvx2(const KernelArgs& a) {
    const __m256d signless = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256d floor = _mm256_set1_pd(kSplitFloor);
    const __m256d zero = _mm256_setzero_pd();
    for (int b = 0; b < a.count; b += kBlock) {
        __m256d s[kSums][kAvx2Registers];
        for (int q = 0; q < kSums; ++q) {
            for (int r = 0; r < kAvx2Registers; ++r) {
                s[q][r] = _mm256_loadu_pd(a.sums + static_cast<std::ptrdiff_t>(q) * a.sumStride +
                                          b + kAvx2Lanes * r);
            }
        }
        unsigned allowed = a.split;
        for (int q = 0; q < kSums && a.reach; ++q) {
            if ((allowed >> q) & 1) continue;
            const __m256d scale = _mm256_set1_pd(a.scale[q]);
            int far = 0xF;
            for (int r = 0; r < kAvx2Registers; ++r) {
                const __m256d reach = _mm256_loadu_pd(
                    a.reach + static_cast<std::ptrdiff_t>(q) * a.yStride + b + kAvx2Lanes * r);
                const __m256d least = _mm256_add_pd(_mm256_mul_pd(scale, reach), floor);
                const __m256d size = _mm256_and_pd(s[q][r], signless);
                far &= _mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(reach, zero, _CMP_EQ_OQ),
                                                       _mm256_cmp_pd(size, least, _CMP_GE_OQ)));
            }
            if (far == 0xF) allowed |= 1u << q;
        }
        switch (SplitSetWithin(allowed)) {
            case 0:
                AddTermsToBlockAvx2<kSplitSet[0]>(s, a, b);
                break;
            case 1:
                AddTermsToBlockAvx2<kSplitSet[1]>(s, a, b);
                break;
            case 2:
                AddTermsToBlockAvx2<kSplitSet[2]>(s, a, b);
                break;
            case 3:
                AddTermsToBlockAvx2<kSplitSet[3]>(s, a, b);
                break;
            case 4:
                AddTermsToBlockAvx2<kSplitSet[4]>(s, a, b);
                break;
            default:
                AddTermsToBlockAvx2<kSplitSet[5]>(s, a, b);
                break;
        }
        for (int q = 0; q < kSums; ++q) {
            for (int r = 0; r < kAvx2Registers; ++r) {
                _mm256_storeu_pd(
                    a.sums + static_cast<std::ptrdiff_t>(q) * a.sumStride + b + kAvx2Lanes * r,
                    s[q][r]);
            }
        }
    }
}
#endif

struct KernelChoice {
    VectorUnit unit;
    SpanKernel kernel;
};

const KernelChoice* FindKernel(VectorUnit unit) {
    static const KernelChoice kernels[] = {
#if defined(__x86_64__)
        {VectorUnit::Avx2, AddTermsAvx2},
#endif
        {VectorUnit::Baseline, AddTermsPortable},
    };
    for (const KernelChoice& k : kernels) {
        if (unit == k.unit) return &k;
    }
    return nullptr;
}

// The shared, read-only part of an evaluation.
struct Evaluation {
    const PlateResults& res;
    const TermFactors& factors;
    const XTables& x;
    const YTables& y;
    const KernelChoice& kernel;
    const Reach* reach;  // null where a sum could exceed float's range: no splitting
    int spanPoints;      // whole blocks
};

// What one worker needs besides the shared tables, for the span at hand: the fronts of one k for
// all l ([(l-1)*8 + q]), the running sums ([q*spanPoints + j]), and per l the smallest y factor
// of the span that is not 0 ([trig][l-1], +inf when all are 0).
struct Scratch {
    std::vector<double> fronts;
    std::vector<double> sums;
    std::vector<double> smallestY[2];
};

// Work done in steps: each step's indices are handed out one at a time, in order, and a step
// starts when the one before has ended on every thread.
struct Step {
    int count = 0;
    std::function<void(int index, Scratch& scratch)> work;
};

// Runs the steps on `threads` threads, the calling one among them; starting threads once for all
// steps keeps the part that runs alone short.
void RunSteps(int threads, const std::vector<Step>& steps) {
    std::vector<std::atomic<int>> next(steps.size());
    std::barrier stepEnd(threads);
    const auto worker = [&] {
        Scratch scratch;
        for (std::size_t step = 0; step < steps.size(); ++step) {
            for (int index = next[step]++; index < steps[step].count; index = next[step]++) {
                steps[step].work(index, scratch);
            }
            if (threads > 1) stepEnd.arrive_and_wait();
        }
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < threads; ++w) pool.emplace_back(worker);
    worker();
    for (auto& th : pool) th.join();
}

// The quantities none of whose terms in the pass over the l-terms of k lies below 2^-72 but is not
// 0, so that the pass may split their sums (see above).
unsigned QuantitiesWithoutSmallTerms(const Evaluation& e, const Scratch& scratch) {
    const int ny = e.res.ny;
    unsigned split = 0;
    for (int q = 0; q < kSums; ++q) {
        const std::vector<double>& smallestY = scratch.smallestY[kYTrig[q]];
        bool small = false;
        for (int l = 0; l < ny && !small; ++l) {
            const double front = std::fabs(scratch.fronts[static_cast<std::size_t>(l) * 8 + q]);
            small = front != 0 && front * smallestY[static_cast<std::size_t>(l)] < kSmallTerm;
        }
        if (!small) split |= 1u << q;
    }
    return split;
}

// Evaluates the seven fields on the x-line i at the points first..first+count-1 (from 0).
void EvaluateSpan(const Evaluation& e, int i, int first, int count, PlateResults& out,
                  Scratch& scratch) {
    const PlateResults& res = e.res;
    scratch.fronts.resize(static_cast<std::size_t>(res.ny) * 8);
    scratch.sums.assign(static_cast<std::size_t>(kSums) * e.spanPoints, 0.0);
    for (const Trig trig : {kSin, kCos}) {
        const std::vector<double>& table = trig == kSin ? e.y.sinY : e.y.cosY;
        std::vector<double>& smallest = scratch.smallestY[trig];
        smallest.assign(static_cast<std::size_t>(res.ny), HUGE_VAL);
        for (int l = 0; l < res.ny; ++l) {
            const double* y = table.data() + static_cast<std::size_t>(l) * e.y.stride + first;
            for (int j = 0; j < count; ++j) {
                const double a = std::fabs(y[j]);
                if (a != 0 && a < smallest[static_cast<std::size_t>(l)]) {
                    smallest[static_cast<std::size_t>(l)] = a;
                }
            }
        }
    }

    KernelArgs args;
    args.ny = res.ny;
    args.count = RoundUpToBlock(count);
    args.yStride = static_cast<std::size_t>(e.y.stride);
    args.sumStride = static_cast<std::size_t>(e.spanPoints);
    args.fronts = scratch.fronts.data();
    args.sinY = e.y.sinY.data() + first;
    args.cosY = e.y.cosY.data() + first;
    args.sums = scratch.sums.data();
    for (int k = 1; k <= res.nx; ++k) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * res.nx + (k - 1);
        const double trigX[2] = {e.x.sinX[at], e.x.cosX[at]};
        for (int l = 1; l <= res.ny; ++l) {
            const double* c = e.factors.at(k, l);
            double* front = scratch.fronts.data() + static_cast<std::size_t>(l - 1) * 8;
            // pT and w: sx * p * sy; the rest: factor * sx (or cx) * sy (or cy).
            front[0] = trigX[kSin] * c[0];
            front[1] = trigX[kSin] * c[1];
            for (int q = 2; q < kSums; ++q) front[q] = c[q] * trigX[kXTrig[q]];
        }
        if (e.reach) {
            args.split = QuantitiesWithoutSmallTerms(e, scratch);
            args.reach = e.reach->at(k) + first;
            for (int q = 0; q < kSums; ++q)
                args.scale[q] = kSplitMargin * std::fabs(trigX[kXTrig[q]]);
        }
        e.kernel.kernel(args);
    }
    for (int q = 0; q < kSums; ++q) {
        float* row = out.Fields[static_cast<std::size_t>(q) + 1].row(i) + first;
        const double* sums = scratch.sums.data() + static_cast<std::size_t>(q) * e.spanPoints;
        for (int j = 0; j < count; ++j) row[j] = static_cast<float>(sums[j]);
    }
}

// The largest |value| of every field and where it lies: the first of equal ones in the order of
// the points (i, then j), which is the order of the table's values. An all-zero field keeps the
// position it had.
void FindMaxima(PlateResults& res) {
    const auto magnitude = [](float v) { return std::fabs(v); };
    for (const QuantityDescription& d : kQuantityTable) {
        const std::vector<float>& values = res.Fields[static_cast<std::size_t>(d.id)].values();
        QuantityMaximum& m = res.Maxima[static_cast<std::size_t>(d.id)];
        m.Value = 0;
        const auto largest = std::ranges::max_element(values, {}, magnitude);
        if (largest == values.end() || !(magnitude(*largest) > 0)) continue;
        const int at = static_cast<int>(largest - values.begin());
        m.Value = magnitude(*largest);
        m.XIndex = static_cast<std::int16_t>(at / res.nzy + 1);
        m.YIndex = static_cast<std::int16_t>(at % res.nzy + 1);
    }
}

bool AllFinite(const PlateResults& res) {
    const auto finite = [](const FloatTable& t) {
        return std::all_of(t.values().begin(), t.values().end(),
                           [](float v) { return std::isfinite(v); });
    };
    if (!std::isfinite(res.D) || !std::isfinite(res.dx) || !std::isfinite(res.dy)) return false;
    if (!finite(res.LoadCoefficients) || !finite(res.DeflectionCoefficients)) return false;
    return std::ranges::all_of(
        kQuantityTable, [&](const QuantityDescription& d) { return finite(res.field(d.id)); });
}

// The series mirrors a patch that reaches beyond an edge as an opposite load, so it must lie on
// the plate. A patch without area carries no load and may stand anywhere. The tolerance lets a
// full load typed as u = c = lx/2 with rounded digits pass.
std::optional<Refusal> CheckPatchOnPlate(const PlateProblem& p) {
    if (p.c == 0 || p.d == 0) return std::nullopt;
    constexpr double kTolerance = 1e-6;
    struct Axis {
        double side, centre, half;
        const char *sideName, *centreName, *halfName;
    };
    const Axis axes[] = {{p.lx, p.u, p.c, "lx", "u", "c"}, {p.ly, p.v, p.d, "ly", "v", "d"}};
    for (const Axis& a : axes) {
        const double slack = kTolerance * a.side;
        const std::string side = a.sideName, centre = a.centreName, half = a.halfName;
        if (2 * a.half > a.side + 2 * slack) {
            return Refusal{RefusalCode::PatchLargerThanPlate, half, {half, side}};
        }
        if (!(a.centre - a.half >= -slack)) {
            return Refusal{RefusalCode::PatchBeforeEdge, centre, {centre, half}};
        }
        if (!(a.centre + a.half <= a.side + slack)) {
            return Refusal{RefusalCode::PatchBeyondEdge, centre, {centre, half, side}};
        }
    }
    return std::nullopt;
}

bool IsAvailable(VectorUnit unit) {
#if defined(__x86_64__)
    if (unit == VectorUnit::Avx2) return __builtin_cpu_supports("avx2");
#endif
    return unit == VectorUnit::Baseline;
}

}  // namespace

std::vector<VectorUnit> AvailableVectorUnits() {
    std::vector<VectorUnit> units;
    for (VectorUnit unit : {VectorUnit::Baseline, VectorUnit::Avx2}) {
        if (IsAvailable(unit)) units.push_back(unit);
    }
    return units;
}

const QuantityNames& SolvedQuantityNames() {
    static const QuantityNames names = [] {
        QuantityNames titles;
        for (const QuantityDescription& d : kQuantityTable) {
            titles[static_cast<std::size_t>(d.id)] = d.title;
        }
        return titles;
    }();
    return names;
}

std::optional<Refusal> CheckSolvable(const PlateProblem& p) {
    // Written as !(x > 0) so that a value that is no number is refused as well.
    if (!(p.lx > 0)) return Refusal{RefusalCode::SideNotPositive, "lx", {"lx"}};
    if (!(p.ly > 0)) return Refusal{RefusalCode::SideNotPositive, "ly", {"ly"}};
    if (!(p.E > 0)) return Refusal{RefusalCode::ModulusNotPositive, "E", {}};
    if (!(p.t > 0)) return Refusal{RefusalCode::ThicknessNotPositive, "t", {}};
    const double t = p.t;
    if (t * t * t * static_cast<double>(p.E) == 0) {
        return Refusal{RefusalCode::ThicknessTooSmall, "t", {}};
    }
    if (!(p.mue > -1.0f && p.mue < 1.0f)) {
        return Refusal{RefusalCode::PoissonOutOfRange, "mue", {}};
    }
    if (!(p.c >= 0)) {
        return Refusal{RefusalCode::PatchSideNegative, "c", {"c"}};
    }
    if (!(p.d >= 0)) {
        return Refusal{RefusalCode::PatchSideNegative, "d", {"d"}};
    }
    if (auto refusal = CheckPatchOnPlate(p)) return refusal;
    // Without a term in a direction the series is empty and a loaded plate would show nothing.
    if (p.nx < 1 || p.nx > kMaxSeriesTerms) {
        return Refusal{
            RefusalCode::SeriesTermsOutOfRange, "nx", {"nx", std::to_string(kMaxSeriesTerms)}};
    }
    if (p.ny < 1 || p.ny > kMaxSeriesTerms) {
        return Refusal{
            RefusalCode::SeriesTermsOutOfRange, "ny", {"ny", std::to_string(kMaxSeriesTerms)}};
    }
    if (p.nzx < 2) {
        return Refusal{RefusalCode::TooFewOutputPoints, "nzx", {"nzx"}};
    }
    if (p.nzy < 2) {
        return Refusal{RefusalCode::TooFewOutputPoints, "nzy", {"nzy"}};
    }
    if (static_cast<int>(p.nzx) * static_cast<int>(p.nzy) > kMaxOutputPoints) {
        return Refusal{RefusalCode::TooManyOutputPoints, "nzx", {std::to_string(kMaxOutputPoints)}};
    }
    return CheckFurtherLoads(p);
}

namespace {

// The stiffness, the load and deflection coefficients of every term, and the spacing of the
// output points.
void SetUpCoefficients(const PlateProblem& pr, PlateResults& res) {
    const double t = pr.t;
    const double mue = pr.mue;
    res.D = static_cast<float>((t * t * t * static_cast<double>(pr.E)) / (1.0 - mue * mue) / 12.0);

    const double lx = pr.lx, ly = pr.ly;
    const double lx2 = lx * lx, ly2 = ly * ly;
    // Further loads add their coefficients in double before the sum is rounded; without them the
    // coefficient is the field patch's alone, exactly.
    const std::vector<SeparableLoad> further = SeparateLoads(pr, res.nx, res.ny, false);
    for (int m = 1; m <= res.nx; ++m) {
        const float sinMu = static_cast<float>(std::sin(m * kPi * pr.u / lx));
        const float sinMc = static_cast<float>(std::sin(m * kPi * pr.c / lx));
        const std::int16_t m2 = static_cast<std::int16_t>(m * m);
        for (int n = 1; n <= res.ny; ++n) {
            const double sinNv = std::sin(n * kPi * pr.v / ly);
            const double sinNd = std::sin(n * kPi * pr.d / ly);
            const std::int16_t n2 = static_cast<std::int16_t>(n * n);
            double load = 16.0 * pr.pz / kPi2 / m / n * sinMu * sinMc * sinNv * sinNd;
            if (!further.empty()) load += LoadCoefficient(further, m, n);
            const float p = static_cast<float>(load);
            res.LoadCoefficients(m, n) = p;
            const double bracket = m2 / lx2 + n2 / ly2;
            res.DeflectionCoefficients(m, n) =
                static_cast<float>(p / static_cast<double>(res.D) / kPi4 / (bracket * bracket));
        }
    }

    res.dx = static_cast<float>(pr.lx / static_cast<float>(pr.nzx - 1));
    res.dy = static_cast<float>(pr.ly / static_cast<float>(pr.nzy - 1));
}

// The seven fields at every output point from the coefficients, on `options.threads`.
void EvaluateFields(const PlateProblem& pr, PlateResults& res, const SolveOptions& options) {
    int threads = options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    const double work = static_cast<double>(res.nx) * res.ny * res.nzx * res.nzy;
    if (work < options.threadWorkThreshold) threads = 1;
    threads = std::max(threads, 1);

    const TermFactors factors = MakeTermFactors(pr, res);
    XTables xTables = AllocateXTables(res);
    YTables yTables = AllocateYTables(res);

    // One thread takes whole lines. Several cut the lines into spans, about 32 per thread, so
    // that all finish at nearly the same time; a span of a line shares the line's set-up.
    const int blocksPerLine = RoundUpToBlock(res.nzy) / kBlock;
    const int parts =
        threads == 1 ? 1 : std::clamp((32 * threads + res.nzx - 1) / res.nzx, 1, blocksPerLine);
    const int spanPoints = (blocksPerLine + parts - 1) / parts * kBlock;
    const int spansPerLine = (res.nzy + spanPoints - 1) / spanPoints;
    const int units = res.nx > 0 && res.ny > 0 ? spansPerLine * res.nzx : 0;  // else all 0
    threads = std::min(threads, std::max(units, 1));

    const KernelChoice* kernel =
        FindKernel(options.vectorUnit == VectorUnit::Best ? AvailableVectorUnits().back()
                                                          : options.vectorUnit);
    if (!kernel || !IsAvailable(kernel->unit)) kernel = FindKernel(VectorUnit::Baseline);
    const bool split = !options.roundByConversion && SumsStayInRange(factors);
    Reach reach = split ? AllocateReach(factors, yTables) : Reach{};
    const Evaluation evaluation{
        res, factors, xTables, yTables, *kernel, split ? &reach : nullptr, spanPoints};

    // The tables, the reach (from the y tables), then the spans in line order.
    std::atomic<int> unitsDone{0};
    RunSteps(threads,
             {{res.nzx + res.nzy,
               [&](int index, Scratch&) {
                   if (index < res.nzx) {
                       FillXTables(pr, res, index + 1, xTables);
                   } else {
                       FillYTables(pr, res, index - res.nzx + 1, yTables);
                   }
               }},
              {split ? res.nx : 0,
               [&](int index, Scratch&) { FillReach(factors, yTables, index + 1, reach); }},
              {units, [&](int unit, Scratch& scratch) {
                   const int first = unit % spansPerLine * spanPoints;
                   EvaluateSpan(evaluation, unit / spansPerLine + 1, first,
                                std::min(spanPoints, res.nzy - first), res, scratch);
                   const int done = ++unitsDone;
                   if (options.progress) options.progress(static_cast<double>(done) / units);
               }}});
}

}  // namespace

std::optional<Refusal> SolveNavier(const PlateProblem& pr, PlateResults& results,
                                   QuantityNames& names, const SolveOptions& options) {
    if (auto refusal = CheckSolvable(pr)) return refusal;

    PlateResults res;
    AllocateResults(pr, res);
    // Positions survive an all-zero field, so they start from the previous solution's.
    for (std::size_t q = 0; q < res.Maxima.size(); ++q) res.Maxima[q] = results.Maxima[q];

    SetUpCoefficients(pr, res);
    EvaluateFields(pr, res, options);

    FindMaxima(res);
    if (!AllFinite(res)) {
        return Refusal{RefusalCode::NoFiniteSolution, "", {}};
    }
    res.HasSolution = true;
    res.SolvedInput = pr;
    results = std::move(res);
    names = SolvedQuantityNames();
    return std::nullopt;
}

}  // namespace tavik
