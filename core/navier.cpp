// SPDX-License-Identifier: GPL-3.0-or-later
// Navier double sine series solution of the simply supported rectangular plate.
//
// Every stored value and every running sum is rounded to a float exactly where the formulas say;
// the evaluation only hoists factors that do not depend on the output point and runs many points
// side by side (of one x-line, or of a small grid's lines one after another). Each point still
// adds its terms one by one in the order k outer, l inner, so the sums are the same as a
// term-by-term evaluation, bit for bit.
#include "core/navier.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <thread>
#include <vector>

#include "core/loads.h"
#include "platform/cpu_count.h"
#include "platform/translate.h"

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

// Per-term values are kept eight to a term, the last 0, so that the seven quantities of a term
// fill two vector registers.
constexpr int kSlots = 8;

// Two doubles or floats side by side (what every x86-64 runs): element-wise IEEE operations, the
// same as one at a time, taken two at a time where a loop divides (a division costs as much as a
// dozen products).
constexpr int kVectorLanes = 2;
using DoubleLanes = double __attribute__((vector_size(kVectorLanes * sizeof(double))));
using FloatLanes = float __attribute__((vector_size(kVectorLanes * sizeof(float))));

DoubleLanes Broadcast(double v) {
    DoubleLanes lanes = {};
    for (int lane = 0; lane < kVectorLanes; ++lane) lanes[lane] = v;
    return lanes;
}

// n, n + 1, ... as doubles.
DoubleLanes Counts(int n) {
    DoubleLanes lanes = {};
    for (int lane = 0; lane < kVectorLanes; ++lane) lanes[lane] = static_cast<double>(n + lane);
    return lanes;
}

// Each lane rounded to a float and widened back.
DoubleLanes RoundToFloats(DoubleLanes v) {
    return __builtin_convertvector(__builtin_convertvector(v, FloatLanes), DoubleLanes);
}

int RoundUpToLanes(int n) { return (n + kVectorLanes - 1) / kVectorLanes * kVectorLanes; }

// The point-independent front part of each term, per (k, l), in double.
struct TermFactors {
    int nx = 0, ny = 0;
    std::unique_ptr<double[]> values;  // [(k-1)*ny + (l-1)][quantity], kSlots to a term
    std::vector<double> magnitudes;    // [(k-1)][quantity]: the sum over l of |value|
    std::vector<double> least;         // [(k-1)][quantity]: the least |value| over l that is not 0
    const double* at(int k, int l) const {
        return values.get() + (static_cast<std::size_t>(k - 1) * ny + (l - 1)) * kSlots;
    }
};

TermFactors MakeTermFactors(const PlateProblem& pr, const PlateResults& res) {
    TermFactors f;
    f.nx = res.nx;
    f.ny = res.ny;
    // Every slot is written below; zeroing the table first would only cost.
    f.values =
        std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(f.nx) * f.ny * kSlots);
    f.magnitudes.assign(static_cast<std::size_t>(f.nx) * kSums, 0.0);
    f.least.assign(f.magnitudes.size(), HUGE_VAL);
    const double D = res.D;
    const double mue = pr.mue;
    const double lx = pr.lx, ly = pr.ly;
    const double lx2 = lx * lx, ly2 = ly * ly;
    // The quotients that depend on one of k and l, and the leading products, are taken once: the
    // same operations on the same operands.
    std::vector<double> quotientsL(static_cast<std::size_t>(f.ny)), mueQuotientsL(quotientsL);
    for (int l = 1; l <= f.ny; ++l) {
        const double l2 = static_cast<double>(l) * l;
        quotientsL[static_cast<std::size_t>(l - 1)] = l2 / ly2;
        mueQuotientsL[static_cast<std::size_t>(l - 1)] = mue * l2 / ly2;
    }
    const double pi2D = kPi2 * D, pi3D = kPi3 * D;
    // The lanes beyond ny read padding and are not stored.
    const int paddedL = RoundUpToLanes(f.ny);
    quotientsL.resize(static_cast<std::size_t>(paddedL), 0.0);
    mueQuotientsL.resize(static_cast<std::size_t>(paddedL), 0.0);
    std::vector<double> p(static_cast<std::size_t>(paddedL), 0.0), W(p);
    for (int k = 1; k <= f.nx; ++k) {
        const double k2 = static_cast<double>(k) * k;
        const double quotientK = k2 / lx2, mueQuotientK = mue * k2 / lx2;
        for (int l = 1; l <= f.ny; ++l) {
            p[static_cast<std::size_t>(l - 1)] = res.LoadCoefficients(k, l);
            W[static_cast<std::size_t>(l - 1)] = res.DeflectionCoefficients(k, l);
        }
        double* magnitude = f.magnitudes.data() + static_cast<std::size_t>(k - 1) * kSums;
        double* least = f.least.data() + static_cast<std::size_t>(k - 1) * kSums;
        for (int l0 = 1; l0 <= f.ny; l0 += kVectorLanes) {
            const std::size_t at = static_cast<std::size_t>(l0 - 1);
            DoubleLanes vp, vW, vQuotientL, vMueQuotientL;
            std::memcpy(&vp, p.data() + at, sizeof vp);
            std::memcpy(&vW, W.data() + at, sizeof vW);
            std::memcpy(&vQuotientL, quotientsL.data() + at, sizeof vQuotientL);
            std::memcpy(&vMueQuotientL, mueQuotientsL.data() + at, sizeof vMueQuotientL);
            const DoubleLanes vl = Counts(l0);
            const DoubleLanes bendX = Broadcast(quotientK) + vMueQuotientL;
            const DoubleLanes bendY = vQuotientL + Broadcast(mueQuotientK);
            const DoubleLanes sum = Broadcast(quotientK) + vQuotientL;
            const DoubleLanes bend = Broadcast(pi2D) * vW;
            const DoubleLanes shear = Broadcast(pi3D) * vW;
            const DoubleLanes terms[kSums] = {
                vp,
                vW,
                bend * bendX,
                bend * bendY,
                bend * Broadcast(1.0 - mue) * Broadcast(k) * vl / Broadcast(lx) / Broadcast(ly),
                shear * sum * Broadcast(k) / Broadcast(lx),
                shear * sum * vl / Broadcast(ly)};
            for (int lane = 0; lane < kVectorLanes && l0 + lane <= f.ny; ++lane) {
                double* out = f.values.get() +
                              (static_cast<std::size_t>(k - 1) * f.ny + (l0 + lane - 1)) * kSlots;
                for (int q = 0; q < kSums; ++q) out[q] = terms[q][lane];
                out[kSums] = 0;
            }
        }
        // The bounds of the row, slot by slot (the last, 0, has none), in loops of fixed length
        // that the compiler runs side by side.
        double rowMagnitude[kSlots] = {}, rowLeast[kSlots];
        std::fill(std::begin(rowLeast), std::end(rowLeast), HUGE_VAL);
        for (int l = 1; l <= f.ny; ++l) {
            const double* c = f.at(k, l);
            for (int q = 0; q < kSlots; ++q) {
                const double a = std::fabs(c[q]);
                rowMagnitude[q] += a;
                rowLeast[q] = std::min(rowLeast[q], a == 0 ? HUGE_VAL : a);
            }
        }
        std::copy_n(rowMagnitude, kSums, magnitude);
        std::copy_n(rowLeast, kSums, least);
    }
    return f;
}

// Tables the kernels load whole registers from start on a cache line, so that no load of a block
// straddles two (which alone made a solution a quarter slower, by where the heap put a table).
template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};
    CacheLineAllocator() = default;
    template <class U>
    CacheLineAllocator(const CacheLineAllocator<U>&) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(::operator new(n * sizeof(T), kAlignment));
    }
    void deallocate(T* p, std::size_t) { ::operator delete(p, kAlignment); }
    // resize leaves the values unset: every table is filled whole where it is made.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const CacheLineAllocator<U>&) const {
        return true;
    }
};
using AlignedDoubles = std::vector<double, CacheLineAllocator<double>>;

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
    int stride = 0;             // nzy rounded up to whole blocks; the extra points have y terms 0
    AlignedDoubles sinY, cosY;  // [(l-1)*stride + (j-1)]
    // Per point the largest |sin| and |cos| over l, and the least that is not 0 (+inf where all
    // are): [trig*stride + (j-1)].
    std::vector<double> most, least;
};

YTables AllocateYTables(const PlateResults& res) {
    YTables t;
    t.stride = RoundUpToBlock(res.nzy);
    t.sinY.assign(static_cast<std::size_t>(res.ny) * t.stride, 0.0);
    t.cosY.assign(t.sinY.size(), 0.0);
    t.most.assign(2 * static_cast<std::size_t>(t.stride), 0.0);
    t.least.assign(t.most.size(), HUGE_VAL);
    return t;
}

void FillYTables(const PlateProblem& pr, const PlateResults& res, int j, YTables& t) {
    const float y = OutputCoordinate(res.dy, j);
    for (int l = 1; l <= res.ny; ++l) {
        const double arg = l * kPi * y / pr.ly;
        const std::size_t at = static_cast<std::size_t>(l - 1) * t.stride + (j - 1);
        t.sinY[at] = static_cast<float>(std::sin(arg));
        t.cosY[at] = static_cast<float>(std::cos(arg));
        for (const Trig trig : {kSin, kCos}) {
            const double a = std::fabs(trig == kSin ? t.sinY[at] : t.cosY[at]);
            const std::size_t point = static_cast<std::size_t>(trig) * t.stride + (j - 1);
            t.most[point] = std::max(t.most[point], a);
            if (a != 0 && a < t.least[point]) t.least[point] = a;
        }
    }
}

// How far the l-terms of one k can move each sum: the sum over l of |c| * |y| for every k,
// quantity and point; the line's |sin| or |cos| of x scales it.
struct Reach {
    std::size_t stride = 0;
    AlignedDoubles values;  // [((k-1)*kSums + q)*stride + (j-1)]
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
        const AlignedDoubles& table = kYTrig[q] == kSin ? y.sinY : y.cosY;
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
//   keeps a float. So no sum falls below 2^-126 where no term of the pass is below 2^-72 but
//   not 0; or else where every sum of the block stays at least 2^-72, which holds when each
//   starts the pass at least 1.01 times the magnitudes its terms can take away (its reach) plus
//   2^-71 (the roundings take at most a little more), or has only terms of 0.
// - The first is checked for every pass: per k, block and quantity the least |c| * |y| over l
//   (|y| the block's smallest that is not 0) is formed once, so that a pass multiplies it by its
//   |x| only (1.01 covers that the products are rounded in another order). It clears most
//   passes; where it does not, the second needs the reach of every point, which is kept only
//   where the grid is evaluated line by line (SolveOptions::lineByLinePoints); flat grids
//   convert those sums.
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

// Per l, block of points and quantity, the smallest |y| of the block that is not 0 (+inf where all
// are): [((l-1)*blocks + block)*kSlots + q].
struct YFloors {
    int blocks = 0;
    std::vector<double> values;
};

YFloors AllocateYFloors(const YTables& y, int ny) {
    YFloors t;
    t.blocks = y.stride / kBlock;
    t.values.assign(static_cast<std::size_t>(ny) * t.blocks * kSlots, HUGE_VAL);
    return t;
}

void FillYFloors(const YTables& y, int l, YFloors& t) {
    for (int block = 0; block < t.blocks; ++block) {
        double least[2] = {HUGE_VAL, HUGE_VAL};
        for (const Trig trig : {kSin, kCos}) {
            const double* row = (trig == kSin ? y.sinY : y.cosY).data() +
                                static_cast<std::size_t>(l - 1) * y.stride +
                                static_cast<std::size_t>(block) * kBlock;
            for (int j = 0; j < kBlock; ++j) {  // the points beyond the line have y 0
                const double a = std::fabs(row[j]);
                if (a != 0 && a < least[trig]) least[trig] = a;
            }
        }
        double* out =
            t.values.data() + (static_cast<std::size_t>(l - 1) * t.blocks + block) * kSlots;
        for (int q = 0; q < kSums; ++q) out[q] = least[kYTrig[q]];
    }
}

// Per k, block and quantity, the least magnitude of a term of the pass per unit of |x|: the least
// |c| * (smallest |y|) over the l whose c is not 0 (+inf where there is none):
// [((k-1)*blocks + block)*kSlots + q].
struct TermFloors {
    int blocks = 0;
    std::vector<double> values;
    const double* at(int k) const {
        return values.data() + static_cast<std::size_t>(k - 1) * blocks * kSlots;
    }
};

TermFloors AllocateTermFloors(const YFloors& y, int nx) {
    TermFloors t;
    t.blocks = y.blocks;
    t.values.assign(static_cast<std::size_t>(nx) * t.blocks * kSlots, HUGE_VAL);
    return t;
}

void FillTermFloors(const TermFactors& f, const YFloors& y, int k, TermFloors& t) {
    double* least = t.values.data() + static_cast<std::size_t>(k - 1) * t.blocks * kSlots;
    const std::size_t count = static_cast<std::size_t>(t.blocks) * kSlots;
    for (int l = 1; l <= f.ny; ++l) {
        const double* c = f.at(k, l);
        double size[kSlots];  // a c of 0 gives terms of 0, which are never small
        for (int q = 0; q < kSlots; ++q) size[q] = c[q] == 0 ? HUGE_VAL : std::fabs(c[q]);
        const double* floor = y.values.data() + static_cast<std::size_t>(l - 1) * count;
        for (std::size_t at = 0; at < count; at += kSlots) {
            for (std::size_t q = 0; q < kSlots; ++q) {
                const double v = size[q] * floor[at + q];
                least[at + q] = v < least[at + q] ? v : least[at + q];
            }
        }
    }
}

// The quantities none of whose terms in a pass lies below 2^-72 but is not 0, from the pass's
// floors and the least |sin| and |cos| of x of its points that is not 0 (+inf where all are).
unsigned QuantitiesWithoutSmallTerms(const double* floors, const double (&leastX)[2]) {
    unsigned clear = 0;
    for (int q = 0; q < kSums; ++q) {
        const double x = leastX[kXTrig[q]];
        if (x == HUGE_VAL || x * floors[q] >= kSplitMargin * kSmallTerm) clear |= 1u << q;
    }
    return clear;
}

// Where one call of a kernel works: the fronts of one k for all l ([(l-1)*8 + q]), the y
// tables from the span's first point, and the span's running sums ([q*sumStride + j]).
struct KernelArgs {
    int ny = 0;
    int count = 0;  // points, whole blocks but for a last half block
    std::size_t yStride = 0;
    std::size_t sumStride = 0;
    const double* fronts = nullptr;
    const double* sinY = nullptr;
    const double* cosY = nullptr;
    double* sums = nullptr;
    // Per block, the quantities that may be split (no small terms), and for the others the reach
    // of each point's terms ([q*yStride + j], null: split none of them) and its scale per quantity.
    const unsigned* split = nullptr;
    const double* reach = nullptr;
    double scale[kSums] = {};
};

// The kernels add all l-terms of one k to a span, a block of points at a time, the block's seven
// sums held in registers over all l. A line whose last block would hold 4 points or fewer ends
// in a half block (one register per quantity), which takes a little over half the time of a
// whole one. A sum is rounded to a float after
// every addition and kept as the double that float widens to. Each kernel runs the same IEEE
// double operations in the same order as the term-by-term loop (no fused multiply-add), so every
// one gives its bits.
using SpanKernel = void (*)(const KernelArgs& args);

constexpr int kHalfBlock = kBlock / 2;

// The points a kernel works on: whole blocks, the last one a half block where that holds them.
int KernelPoints(int count) {
    return count % kBlock != 0 && count % kBlock <= kHalfBlock
               ? count / kBlock * kBlock + kHalfBlock
               : RoundUpToBlock(count);
}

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

// The portable kernel, for machines without the vector units below; Width points at a time.
template <unsigned Split, int Width>
void AddTermsToBlockPortable(double (&s)[kSums][kBlock], const KernelArgs& a, int b) {
    const double* f = a.fronts;
    const double* sinY = a.sinY + b;
    const double* cosY = a.cosY + b;
    for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.yStride, cosY += a.yStride) {
        for (int j = 0; j < Width; ++j) {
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

template <int Width, std::size_t... Set>
void AddTermsToBlockPortable(int set, double (&s)[kSums][kBlock], const KernelArgs& a, int b,
                             std::index_sequence<Set...>) {
    ((set == static_cast<int>(Set) ? AddTermsToBlockPortable<kSplitSet[Set], Width>(s, a, b)
                                   : void()),
     ...);
}

template <int Width>
void AddTermsToBlockPortable(const KernelArgs& a, int b) {
    double s[kSums][kBlock];
    for (int q = 0; q < kSums; ++q) {
        for (int j = 0; j < Width; ++j) s[q][j] = a.sums[q * a.sumStride + b + j];
    }
    unsigned allowed = a.split[b / kBlock];
    for (int q = 0; q < kSums && a.reach; ++q) {
        if ((allowed >> q) & 1) continue;
        bool far = true;
        for (int j = 0; j < Width; ++j) {
            far = far && FarFromZero(s[q][j], a.reach[q * a.yStride + b + j], a.scale[q]);
        }
        if (far) allowed |= 1u << q;
    }
    AddTermsToBlockPortable<Width>(SplitSetWithin(allowed), s, a, b,
                                   std::make_index_sequence<kSplitSets>());
    for (int q = 0; q < kSums; ++q) {
        for (int j = 0; j < Width; ++j) a.sums[q * a.sumStride + b + j] = s[q][j];
    }
}

void AddTermsPortable(const KernelArgs& a) {
    int b = 0;
    for (; b + kBlock <= a.count; b += kBlock) AddTermsToBlockPortable<kBlock>(a, b);
    if (b < a.count) AddTermsToBlockPortable<kHalfBlock>(a, b);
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

// Registers of four points per quantity: two for a block, so that the additions of its halves do
// not wait for each other, and one for a half block.
constexpr int kAvx2Registers = kBlock / 4;
constexpr std::ptrdiff_t kAvx2Lanes = 4;  // doubles in one register

// The split of a sum in the span kernel is written out in instructions: left to itself the
// compiler keeps the split's factor and the sines of y in registers and moves three of the
// fourteen sums of a block to the stack, whose store and reload then lie on their chains. Here
// the factor and every table value are memory operands, so that the fourteen sums, the front and
// one term fill the sixteen registers. The operations and their order are those of RoundToFloat.
alignas(32) constexpr double kSplitFactors[kAvx2Lanes] = {536870913.0, 536870913.0, 536870913.0,
                                                          536870913.0};  // 2^29 + 1

// s += front * y (mxy: s -= front * y), rounded to a float by splitting.
template <bool Subtract>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddSplitTermAvx2(__m256d& s, __m256d front,
                                                                         const double* y) {
    using Row = double __attribute__((vector_size(32), aligned(8), may_alias));
    const Row& row = *reinterpret_cast<const Row*>(y);
    const Row& factors = *reinterpret_cast<const Row*>(kSplitFactors);
    __m256d c;
    // AT&T order, the destination last: vsubpd b, a, d is d = a - b. The term is formed in c,
    // which then takes the split's product.
    if constexpr (Subtract) {
        asm("vmulpd %[row], %[front], %[c]\n\t"
            "vsubpd %[c], %[s], %[s]\n\t"
            "vmulpd %[factors], %[s], %[c]\n\t"
            "vsubpd %[s], %[c], %[s]\n\t"
            "vsubpd %[s], %[c], %[s]"
            : [s] "+x"(s), [c] "=x"(c)
            : [front] "x"(front), [row] "m"(row), [factors] "m"(factors));
    } else {
        asm("vmulpd %[row], %[front], %[c]\n\t"
            "vaddpd %[c], %[s], %[s]\n\t"
            "vmulpd %[factors], %[s], %[c]\n\t"
            "vsubpd %[s], %[c], %[s]\n\t"
            "vsubpd %[s], %[c], %[s]"
            : [s] "+x"(s), [c] "=x"(c)
            : [front] "x"(front), [row] "m"(row), [factors] "m"(factors));
    }
}

// One quantity's term for register R of a block.
template <int Q, unsigned Split, int R>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermToRegisterAvx2(__m256d& s,
                                                                              __m256d front,
                                                                              const double* y) {
    // mxy subtracts its terms.
    if constexpr (((Split >> Q) & 1) != 0) {
        AddSplitTermAvx2<Q == 4>(s, front, y + kAvx2Lanes * R);
    } else {
        const __m256d term = _mm256_mul_pd(front, _mm256_loadu_pd(y + kAvx2Lanes * R));
        s = RoundToFloat<false>(Q == 4 ? _mm256_sub_pd(s, term) : _mm256_add_pd(s, term));
    }
}

// One quantity's term for the registers of a block: the front broadcast once, so that only the
// sums need stay in registers.
template <int Q, unsigned Split, int Registers, int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermAvx2(
    __m256d (&s)[kSums][Registers], const double* f, const double* sinY, const double* cosY,
    std::integer_sequence<int, R...>) {
    const __m256d front = _mm256_broadcast_sd(f + Q);
    const double* y = kYTrig[Q] == kSin ? sinY : cosY;
    (AddTermToRegisterAvx2<Q, Split, R>(s[Q][R], front, y), ...);
}

template <int Registers, int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void LoadBlockSumsAvx2(
    __m256d (&s)[Registers], const double* sums, std::integer_sequence<int, R...>) {
    ((s[R] = _mm256_loadu_pd(sums + kAvx2Lanes * R)), ...);
}

template <int Registers, int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void StoreBlockSumsAvx2(
    const __m256d (&s)[Registers], double* sums, std::integer_sequence<int, R...>) {
    (_mm256_storeu_pd(sums + kAvx2Lanes * R, s[R]), ...);
}

// One pass of a block over the l-terms of one k, the sums loaded into registers and stored back.
// Every index into them is a constant (folds, not loops), so that the compiler keeps them in
// registers (with a loop, a half block's went to the stack and back for every term).
template <unsigned Split, int Registers, int... Q>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermsToBlockAvx2(
    const KernelArgs& a, int b, std::integer_sequence<int, Q...>) {
    constexpr auto registers = std::make_integer_sequence<int, Registers>();
    __m256d s[kSums][Registers];
    (LoadBlockSumsAvx2(s[Q], a.sums + static_cast<std::ptrdiff_t>(Q) * a.sumStride + b, registers),
     ...);
    const double* f = a.fronts;
    const double* sinY = a.sinY + b;
    const double* cosY = a.cosY + b;
    for (int l = 0; l < a.ny; ++l, f += 8, sinY += a.yStride, cosY += a.yStride) {
        (AddTermAvx2<Q, Split, Registers>(s, f, sinY, cosY, registers), ...);
    }
    (StoreBlockSumsAvx2(s[Q], a.sums + static_cast<std::ptrdiff_t>(Q) * a.sumStride + b, registers),
     ...);
}

template <int Registers, std::size_t... Set>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermsToBlockAvx2(
    int set, const KernelArgs& a, int b, std::index_sequence<Set...>) {
    ((set == static_cast<int>(Set) ? AddTermsToBlockAvx2<kSplitSet[Set], Registers>(
                                         a, b, std::make_integer_sequence<int, kSums>())
                                   : void()),
     ...);
}

template <int Registers>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddTermsToBlockAvx2(const KernelArgs& a,
                                                                            int b) {
    const __m256d signless = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256d floor = _mm256_set1_pd(kSplitFloor);
    const __m256d zero = _mm256_setzero_pd();
    unsigned allowed = a.split[b / kBlock];
    for (int q = 0; q < kSums && a.reach; ++q) {
        if ((allowed >> q) & 1) continue;
        const __m256d scale = _mm256_set1_pd(a.scale[q]);
        constexpr int kAllLanes = (1 << (4 * Registers)) - 1;
        int far = 0;  // a bit per lane that may be split
        for (int r = 0; r < Registers; ++r) {
            const std::ptrdiff_t at = b + kAvx2Lanes * r;
            const __m256d reach =
                _mm256_loadu_pd(a.reach + static_cast<std::ptrdiff_t>(q) * a.yStride + at);
            const __m256d least = _mm256_add_pd(_mm256_mul_pd(scale, reach), floor);
            const __m256d size = _mm256_and_pd(
                _mm256_loadu_pd(a.sums + static_cast<std::ptrdiff_t>(q) * a.sumStride + at),
                signless);
            far |= _mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(reach, zero, _CMP_EQ_OQ),
                                                   _mm256_cmp_pd(size, least, _CMP_GE_OQ)))
                   << (4 * r);
        }
        if (far == kAllLanes) allowed |= 1u << q;
    }
    AddTermsToBlockAvx2<Registers>(SplitSetWithin(allowed), a, b,
                                   std::make_index_sequence<kSplitSets>());
}

[[gnu::target("avx2")]] void AddTermsAvx2(const KernelArgs& a) {
    int b = 0;
    for (; b + kBlock <= a.count; b += kBlock) AddTermsToBlockAvx2<kAvx2Registers>(a, b);
    if (b < a.count) AddTermsToBlockAvx2<1>(a, b);
}
#endif

// Grids of fewer than SolveOptions::lineByLinePoints points are run flat: the points of all lines
// one after another, in blocks of 8 that may straddle two lines, so that short lines leave no block
// part-empty (a grid of 10 x 10 points takes 13 blocks instead of 10 blocks and 10 half blocks).
// Each point of a block has its own x, so the front c * x is formed per point in the kernel (the
// same product as above). The tables hold every point of the grid in that order, so a block reads
// its lanes side by side.
struct FlatArgs {
    int nx = 0, ny = 0;
    int count = 0;                    // points of the block, 1 to 8
    std::ptrdiff_t stride = 0;        // entries of a row of the x tables: all points, whole blocks
    std::ptrdiff_t yStride = 0;       // entries of a row of the y tables
    const double* factors = nullptr;  // TermFactors::values
    const double* x = nullptr;        // from the block's first point: [((k-1)*2 + trig)*stride]
    const double* y = nullptr;        // from the block's first point: [((l-1)*2 + trig)*yStride]
    const unsigned* split = nullptr;  // per k, the quantities whose terms are never small
    // For the others, checked before each pass: the sum over l of |c| per k and quantity
    // (TermFactors::magnitudes, null: split none of them), and per lane the largest |y|
    // ([trig*yStride], from the block's first point).
    const double* magnitudes = nullptr;
    const double* mostY = nullptr;
    double* sums = nullptr;  // [q*8 + point], 0 at the start
};

// The quantities whose sums may be split in the pass of k: those with no small term, and those
// every sum of which starts the pass far enough from 0 that the pass's terms, at most
// |x| * (largest |y|) * (sum over l of |c|) each lane, cannot bring it near.
unsigned FlatSplitSet(const FlatArgs& a, int k) {
    unsigned allowed = a.split[k - 1];
    if (!a.magnitudes || allowed == 0x7F) return allowed;
    const double* x = a.x + static_cast<std::ptrdiff_t>(k - 1) * 2 * a.stride;
    for (int q = 0; q < kSums; ++q) {
        if ((allowed >> q) & 1) continue;
        const double scale =
            kSplitMargin * a.magnitudes[static_cast<std::size_t>(k - 1) * kSums + q];
        int near = 0;  // every lane, those beyond the points with reach 0
        for (int j = 0; j < kBlock; ++j) {
            const double reach =
                std::fabs(x[kXTrig[q] * a.stride + j]) * a.mostY[kYTrig[q] * a.yStride + j];
            // Written without branches, so that the lanes are compared side by side.
            near |=
                static_cast<int>(reach != 0) &
                static_cast<int>(std::fabs(a.sums[q * kBlock + j]) < scale * reach + kSplitFloor);
        }
        if (near == 0) allowed |= 1u << q;
    }
    return allowed;
}

using FlatKernel = void (*)(const FlatArgs& args);

// The lanes of a flat block's sums, as a pointer offset.
constexpr std::ptrdiff_t kFlatLanes = kBlock;

template <unsigned Split, int Width>
void AddFlatPassPortable(double (&s)[kSums][kBlock], const double* c, const double* x,
                         const double* y, int ny, std::ptrdiff_t stride, std::ptrdiff_t yStride) {
    for (int l = 0; l < ny; ++l, c += kSlots, y += 2 * yStride) {
        for (int j = 0; j < Width; ++j) {
            for (int q = 0; q < kSums; ++q) {
                const double front = c[q] * x[kXTrig[q] * stride + j];
                const double term = front * y[kYTrig[q] * yStride + j];
                const double t = q == 4 ? s[q][j] - term : s[q][j] + term;  // mxy subtracts
                if ((Split >> q) & 1) {
                    const double split = t * 536870913.0;  // 2^29 + 1
                    s[q][j] = split - (split - t);
                } else {
                    s[q][j] = static_cast<float>(t);
                }
            }
        }
    }
}

template <int Width, std::size_t... Set>
void AddFlatPassPortable(int set, double (&s)[kSums][kBlock], const double* c, const double* x,
                         const double* y, int ny, std::ptrdiff_t stride, std::ptrdiff_t yStride,
                         std::index_sequence<Set...>) {
    ((set == static_cast<int>(Set)
          ? AddFlatPassPortable<kSplitSet[Set], Width>(s, c, x, y, ny, stride, yStride)
          : void()),
     ...);
}

template <int Width>
void AddFlatTermsPortable(const FlatArgs& a) {
    double s[kSums][kBlock] = {};
    for (int k = 1; k <= a.nx; ++k) {
        // The check reads the sums as they stand before the pass.
        for (int q = 0; q < kSums; ++q) {
            for (int j = 0; j < Width; ++j) a.sums[q * kBlock + j] = s[q][j];
        }
        AddFlatPassPortable<Width>(SplitSetWithin(FlatSplitSet(a, k)), s,
                                   a.factors + static_cast<std::size_t>(k - 1) * a.ny * kSlots,
                                   a.x + static_cast<std::ptrdiff_t>(k - 1) * 2 * a.stride, a.y,
                                   a.ny, a.stride, a.yStride,
                                   std::make_index_sequence<kSplitSets>());
    }
    for (int q = 0; q < kSums; ++q) {
        for (int j = 0; j < Width; ++j) a.sums[q * kBlock + j] = s[q][j];
    }
}

void AddFlatTermsPortable(const FlatArgs& a) {
    if (a.count <= kHalfBlock) {
        AddFlatTermsPortable<kHalfBlock>(a);
    } else {
        AddFlatTermsPortable<kBlock>(a);
    }
}

#if defined(__x86_64__)
// Every index into a block's sums is a constant (a fold, not a loop), so that the compiler keeps
// them in registers rather than in memory.
// x and y are the sin and cos rows of the block, each from its first point.
template <int Q, unsigned Split, int R>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddFlatTermAvx2(
    __m256d& sum, __m256d factor, const double* const (&x)[2], const double* const (&y)[2]) {
    const __m256d front = _mm256_mul_pd(factor, _mm256_loadu_pd(x[kXTrig[Q]] + kAvx2Lanes * R));
    const __m256d term = _mm256_mul_pd(front, _mm256_loadu_pd(y[kYTrig[Q]] + kAvx2Lanes * R));
    sum = RoundToFloat<((Split >> Q) & 1) != 0>(Q == 4 ? _mm256_sub_pd(sum, term)  // mxy
                                                       : _mm256_add_pd(sum, term));
}

template <int Q, unsigned Split, int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddFlatTermAvx2(
    __m256d (&s)[kAvx2Registers], const double* c, const double* const (&x)[2],
    const double* const (&y)[2], std::integer_sequence<int, R...>) {
    const __m256d factor = _mm256_broadcast_sd(c + Q);
    (AddFlatTermAvx2<Q, Split, R>(s[R], factor, x, y), ...);
}

template <int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void LoadSumsAvx2(
    __m256d (&s)[kAvx2Registers], const double* sums, std::integer_sequence<int, R...>) {
    ((s[R] = _mm256_loadu_pd(sums + kAvx2Lanes * R)), ...);
}

template <int... R>
[[gnu::target("avx2"), gnu::always_inline]] inline void StoreSumsAvx2(
    const __m256d (&s)[kAvx2Registers], double* sums, std::integer_sequence<int, R...>) {
    (_mm256_storeu_pd(sums + kAvx2Lanes * R, s[R]), ...);
}

// One pass over the l-terms of one k, the sums loaded into registers and stored back: kept in
// memory between the passes, they stay in registers within one.
template <unsigned Split, int Registers, int... Q>
[[gnu::target("avx2"), gnu::noinline]] void AddFlatPassAvx2(double* sums, const double* c,
                                                            const double* x, const double* y,
                                                            int ny, std::ptrdiff_t stride,
                                                            std::ptrdiff_t yStride,
                                                            std::integer_sequence<int, Q...>) {
    constexpr auto registers = std::make_integer_sequence<int, Registers>();
    __m256d s[kSums][kAvx2Registers];
    (LoadSumsAvx2(s[Q], sums + Q * kFlatLanes, registers), ...);
    const double* const xRows[2] = {x, x + stride};
    for (int l = 0; l < ny; ++l, c += kSlots, y += 2 * yStride) {
        const double* const yRows[2] = {y, y + yStride};
        (AddFlatTermAvx2<Q, Split>(s[Q], c, xRows, yRows, registers), ...);
    }
    (StoreSumsAvx2(s[Q], sums + Q * kFlatLanes, registers), ...);
}

template <int Registers, std::size_t... Set>
[[gnu::target("avx2"), gnu::always_inline]] inline void AddFlatPassAvx2(
    int set, double* sums, const double* c, const double* x, const double* y, int ny,
    std::ptrdiff_t stride, std::ptrdiff_t yStride, std::index_sequence<Set...>) {
    ((set == static_cast<int>(Set)
          ? AddFlatPassAvx2<kSplitSet[Set], Registers>(sums, c, x, y, ny, stride, yStride,
                                                       std::make_integer_sequence<int, kSums>())
          : void()),
     ...);
}

// FlatSplitSet, the lanes of a quantity compared side by side.
[[gnu::target("avx2")]] unsigned FlatSplitSetAvx2(const FlatArgs& a, int k) {
    unsigned allowed = a.split[k - 1];
    if (!a.magnitudes || allowed == 0x7F) return allowed;
    const double* x = a.x + static_cast<std::ptrdiff_t>(k - 1) * 2 * a.stride;
    const __m256d signless = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256d floor = _mm256_set1_pd(kSplitFloor);
    const __m256d zero = _mm256_setzero_pd();
    for (int q = 0; q < kSums; ++q) {
        if ((allowed >> q) & 1) continue;
        const __m256d scale = _mm256_set1_pd(
            kSplitMargin * a.magnitudes[static_cast<std::size_t>(k - 1) * kSums + q]);
        int near = 0;  // a bit for each lane whose sum the pass may bring near nought
        for (int r = 0; r < kAvx2Registers; ++r) {
            const __m256d reach = _mm256_mul_pd(
                _mm256_and_pd(_mm256_loadu_pd(x + kXTrig[q] * a.stride + kAvx2Lanes * r), signless),
                _mm256_loadu_pd(a.mostY + kYTrig[q] * a.yStride + kAvx2Lanes * r));
            const __m256d size = _mm256_and_pd(
                _mm256_loadu_pd(a.sums + static_cast<std::ptrdiff_t>(q) * kBlock + kAvx2Lanes * r),
                signless);
            const __m256d least = _mm256_add_pd(_mm256_mul_pd(scale, reach), floor);
            near |= ~_mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(reach, zero, _CMP_EQ_OQ),
                                                     _mm256_cmp_pd(size, least, _CMP_GE_OQ))) &
                    0xF;
        }
        if (near == 0) allowed |= 1u << q;
    }
    return allowed;
}

template <int Registers>
[[gnu::target("avx2")]] void AddFlatTermsAvx2(const FlatArgs& a) {
    for (int k = 1; k <= a.nx; ++k) {
        AddFlatPassAvx2<Registers>(SplitSetWithin(FlatSplitSetAvx2(a, k)), a.sums,
                                   a.factors + static_cast<std::size_t>(k - 1) * a.ny * kSlots,
                                   a.x + static_cast<std::ptrdiff_t>(k - 1) * 2 * a.stride, a.y,
                                   a.ny, a.stride, a.yStride,
                                   std::make_index_sequence<kSplitSets>());
    }
}

[[gnu::target("avx2")]] void AddFlatTermsAvx2(const FlatArgs& a) {
    if (a.count <= kHalfBlock) {
        AddFlatTermsAvx2<1>(a);
    } else {
        AddFlatTermsAvx2<kAvx2Registers>(a);
    }
}
#endif

struct KernelChoice {
    VectorUnit unit;
    SpanKernel kernel;
    FlatKernel flat;
};

const KernelChoice* FindKernel(VectorUnit unit) {
    static const KernelChoice kernels[] = {
#if defined(__x86_64__)
        {VectorUnit::Avx2, AddTermsAvx2, AddFlatTermsAvx2},
#endif
        {VectorUnit::Baseline, AddTermsPortable, AddFlatTermsPortable},
    };
    for (const KernelChoice& k : kernels) {
        if (unit == k.unit) return &k;
    }
    return nullptr;
}

// The tables of a flat grid: sin and cos of x at every point, in the order of the points (the
// lines one after another), those beyond the last up to a whole block 0 (so that their terms are
// 0); and sin and cos of y with their bounds per point of a line, continued cyclically 7 points
// past the line's last, so that a block starting anywhere on a line reads 8 side by side.
struct FlatTables {
    std::ptrdiff_t stride = 0;  // the points rounded up to whole blocks
    std::ptrdiff_t period = 0;  // entries of a row of y: a line and 7 more, whole registers
    AlignedDoubles x;           // [((k-1)*2 + trig)*stride + point]
    AlignedDoubles y;           // [((l-1)*2 + trig)*period + j]
    AlignedDoubles mostY;       // [trig*period + j]: the largest |y| over l
    AlignedDoubles leastY;      // [trig*period + j]: the least |y| over l that is not 0
};

FlatTables AllocateFlatTables(const PlateResults& res) {
    FlatTables t;
    const int points = res.nzx * res.nzy;
    t.stride = RoundUpToBlock(points);
    t.period = static_cast<std::ptrdiff_t>((res.nzy + kBlock - 1 + 3) / 4) * 4;
    t.x.resize(static_cast<std::size_t>(res.nx) * 2 * static_cast<std::size_t>(t.stride));
    for (std::size_t row = 0; row < static_cast<std::size_t>(res.nx) * 2; ++row) {
        double* x = t.x.data() + row * static_cast<std::size_t>(t.stride);
        std::fill(x + points, x + t.stride, 0.0);
    }
    t.y.resize(static_cast<std::size_t>(res.ny) * 2 * static_cast<std::size_t>(t.period));
    t.mostY.resize(2 * static_cast<std::size_t>(t.period));
    t.leastY.resize(t.mostY.size());
    return t;
}

// The points of line i in the x table.
void FillFlatLine(const PlateResults& res, const XTables& x, int i, FlatTables& t) {
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(i - 1) * res.nzy;
    for (int k = 1; k <= res.nx; ++k) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * res.nx + (k - 1);
        double* row = t.x.data() + static_cast<std::ptrdiff_t>(k - 1) * 2 * t.stride + first;
        const double sinX = x.sinX[at], cosX = x.cosX[at];
        for (int j = 0; j < res.nzy; ++j) row[j] = sinX;
        for (int j = 0; j < res.nzy; ++j) row[t.stride + j] = cosX;
    }
}

// The y tables of a line, cyclically.
void FillFlatY(const PlateResults& res, const YTables& y, FlatTables& t) {
    for (int l = 1; l <= res.ny; ++l) {
        const double* sinY = y.sinY.data() + static_cast<std::size_t>(l - 1) * y.stride;
        const double* cosY = y.cosY.data() + static_cast<std::size_t>(l - 1) * y.stride;
        double* row = t.y.data() + static_cast<std::ptrdiff_t>(l - 1) * 2 * t.period;
        for (std::ptrdiff_t p = 0, j = 0; p < t.period; ++p, j = j + 1 == res.nzy ? 0 : j + 1) {
            row[p] = sinY[j];
            row[t.period + p] = cosY[j];
        }
    }
    for (const Trig trig : {kSin, kCos}) {
        const double* most = y.most.data() + static_cast<std::size_t>(trig) * y.stride;
        const double* least = y.least.data() + static_cast<std::size_t>(trig) * y.stride;
        for (std::ptrdiff_t p = 0, j = 0; p < t.period; ++p, j = j + 1 == res.nzy ? 0 : j + 1) {
            t.mostY[static_cast<std::size_t>(trig * t.period + p)] = most[j];
            t.leastY[static_cast<std::size_t>(trig * t.period + p)] = least[j];
        }
    }
}

// The shared, read-only part of an evaluation.
struct Evaluation {
    const PlateResults& res;
    const TermFactors& factors;
    const XTables& x;
    const YTables& y;
    const KernelChoice& kernel;
    // Whether any sum may be split (none where one could exceed float's range); the floors that
    // clear passes of small terms, and the reach for checking the others (empty: no such checks,
    // their sums are converted).
    bool splits;
    const TermFloors& floors;
    const Reach& reach;
    const FlatTables& flat;
    int spanPoints;  // whole blocks
    bool checksReach() const { return !reach.values.empty(); }
};

// What one worker needs besides the shared tables, for the span at hand: the fronts of one k for
// all l ([(l-1)*8 + q]), the running sums ([q*spanPoints + j]), and per block the quantities
// whose sums the pass may split.
struct Scratch {
    std::vector<double> fronts;
    AlignedDoubles sums;
    std::vector<unsigned> split;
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

// Evaluates the seven fields on the x-line i at the points first..first+count-1 (from 0).
void EvaluateSpan(const Evaluation& e, int i, int first, int count, PlateResults& out,
                  Scratch& scratch) {
    const PlateResults& res = e.res;
    scratch.fronts.resize(static_cast<std::size_t>(res.ny) * 8);
    scratch.sums.assign(static_cast<std::size_t>(kSums) * e.spanPoints, 0.0);
    const int firstBlock = first / kBlock;
    const int blocks = RoundUpToBlock(count) / kBlock;
    scratch.split.assign(static_cast<std::size_t>(blocks), 0);

    KernelArgs args;
    args.ny = res.ny;
    args.count = KernelPoints(count);
    args.yStride = static_cast<std::size_t>(e.y.stride);
    args.sumStride = static_cast<std::size_t>(e.spanPoints);
    args.fronts = scratch.fronts.data();
    args.sinY = e.y.sinY.data() + first;
    args.cosY = e.y.cosY.data() + first;
    args.sums = scratch.sums.data();
    args.split = scratch.split.data();
    for (int k = 1; k <= res.nx; ++k) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * res.nx + (k - 1);
        const double trigX[2] = {e.x.sinX[at], e.x.cosX[at]};
        // pT and w: sx * p * sy; the rest: factor * sx (or cx) * sy (or cy). A product is the
        // same either way round, so all eight slots take one multiplication each (the last is 0).
        double x[kSlots];
        for (int q = 0; q < kSlots; ++q) x[q] = trigX[q < kSums ? kXTrig[q] : kSin];
        for (int l = 1; l <= res.ny; ++l) {
            const double* c = e.factors.at(k, l);
            double* front = scratch.fronts.data() + static_cast<std::size_t>(l - 1) * kSlots;
            for (int q = 0; q < kSlots; ++q) front[q] = c[q] * x[q];
        }
        if (e.splits) {
            const double* floors = e.floors.at(k) + static_cast<std::size_t>(firstBlock) * kSlots;
            double leastX[2];
            for (const Trig trig : {kSin, kCos}) {
                leastX[trig] = trigX[trig] == 0 ? HUGE_VAL : std::fabs(trigX[trig]);
            }
            for (int b = 0; b < blocks; ++b) {
                scratch.split[static_cast<std::size_t>(b)] = QuantitiesWithoutSmallTerms(
                    floors + static_cast<std::size_t>(b) * kSlots, leastX);
            }
        }
        args.reach = nullptr;
        if (e.checksReach()) {
            args.reach = e.reach.at(k) + first;
            for (int q = 0; q < kSums; ++q) {
                args.scale[q] = kSplitMargin * std::fabs(trigX[kXTrig[q]]);
            }
        }
        e.kernel.kernel(args);
    }
    for (int q = 0; q < kSums; ++q) {
        float* row = out.Fields[static_cast<std::size_t>(q) + 1].row(i) + first;
        const double* sums = scratch.sums.data() + static_cast<std::size_t>(q) * e.spanPoints;
        for (int j = 0; j < count; ++j) row[j] = static_cast<float>(sums[j]);
    }
}

// Evaluates the seven fields at the points first..first+count-1 of all lines taken one after
// another (from 0), count at most 8.
void EvaluateFlatBlock(const Evaluation& e, int first, int count, PlateResults& out,
                       Scratch& scratch) {
    const PlateResults& res = e.res;
    const std::size_t nx = static_cast<std::size_t>(res.nx);
    // The block's runs of points on one line: line and first point (from 0), first lane, length.
    struct Run {
        int line, point, lane, length;
    };
    Run runs[kBlock];
    int runCount = 0;
    for (int lane = 0; lane < count;) {
        const int line = (first + lane) / res.nzy, point = (first + lane) % res.nzy;
        const int length = std::min(count - lane, res.nzy - point);
        runs[runCount++] = {line, point, lane, length};
        lane += length;
    }
    const FlatTables& t = e.flat;
    scratch.sums.assign(static_cast<std::size_t>(kSums) * kBlock, 0.0);
    // Per k the quantities none of whose terms in the pass is small: the least |c| over l times
    // the least |x| and |y| of the block bounds every term that is not 0 from below (both
    // products rounded in the kernel's order, and rounding is monotone).
    scratch.split.assign(nx, 0);
    if (e.splits) {
        double leastY[2] = {HUGE_VAL, HUGE_VAL};
        for (const Trig trig : {kSin, kCos}) {
            const double* least = t.leastY.data() + trig * t.period + first % res.nzy;
            for (int lane = 0; lane < count; ++lane)
                leastY[trig] = std::min(leastY[trig], least[lane]);
        }
        for (std::size_t k = 0; k < nx; ++k) {
            double leastX[2] = {HUGE_VAL, HUGE_VAL};
            for (int r = 0; r < runCount; ++r) {
                const std::size_t at = static_cast<std::size_t>(runs[r].line) * nx + k;
                const double x[2] = {std::fabs(e.x.sinX[at]), std::fabs(e.x.cosX[at])};
                for (const Trig trig : {kSin, kCos}) {
                    if (x[trig] != 0 && x[trig] < leastX[trig]) leastX[trig] = x[trig];
                }
            }
            unsigned clear = 0;
            for (int q = 0; q < kSums; ++q) {
                const double c = e.factors.least[k * kSums + static_cast<std::size_t>(q)];
                const double floor = c * leastX[kXTrig[q]] * leastY[kYTrig[q]];
                if (floor >= kSplitMargin * kSmallTerm) clear |= 1u << q;  // also +inf: no term
            }
            scratch.split[k] = clear;
        }
    }

    FlatArgs args;
    args.nx = res.nx;
    args.ny = res.ny;
    args.count = count;
    args.factors = e.factors.values.get();
    args.stride = t.stride;
    args.yStride = t.period;
    args.x = t.x.data() + first;
    args.y = t.y.data() + first % res.nzy;
    args.split = scratch.split.data();
    args.magnitudes = e.splits ? e.factors.magnitudes.data() : nullptr;
    args.mostY = t.mostY.data() + first % res.nzy;
    args.sums = scratch.sums.data();
    e.kernel.flat(args);
    for (int r = 0; r < runCount; ++r) {
        for (int q = 0; q < kSums; ++q) {
            float* row =
                out.Fields[static_cast<std::size_t>(q) + 1].row(runs[r].line + 1) + runs[r].point;
            const double* sums = scratch.sums.data() + q * kFlatLanes + runs[r].lane;
            for (int p = 0; p < runs[r].length; ++p) row[p] = static_cast<float>(sums[p]);
        }
    }
}

}  // namespace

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

namespace {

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
    const auto names = [] {
        QuantityNames titles;
        for (const QuantityDescription& d : kQuantityTable) {
            titles[static_cast<std::size_t>(d.id)] = Translate("quantities", d.title);
        }
        return titles;
    };
    // One set of names per language, each made when first asked for.
    if (CurrentLanguage() == Language::German) {
        static const QuantityNames german = names();
        return german;
    }
    static const QuantityNames english = names();
    return english;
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
    const std::vector<SeparableLoad> further = SeparateLoads(pr, res.nx, res.ny, false);
    // The sines of y depend on n alone; taken once per n they are the same values. So are the
    // leading quotients that depend on one of m and n: the same operations on the same operands,
    // taken once. The lanes beyond ny read padding and are not stored.
    const int paddedN = RoundUpToLanes(res.ny);
    std::vector<double> sinesNv(static_cast<std::size_t>(paddedN), 0.0);
    std::vector<double> sinesNd(sinesNv.size(), 0.0), bracketsN(sinesNv.size(), 0.0);
    for (int n = 1; n <= res.ny; ++n) {
        sinesNv[static_cast<std::size_t>(n - 1)] = std::sin(n * kPi * pr.v / ly);
        sinesNd[static_cast<std::size_t>(n - 1)] = std::sin(n * kPi * pr.d / ly);
        const std::int16_t n2 = static_cast<std::int16_t>(n * n);
        bracketsN[static_cast<std::size_t>(n - 1)] = n2 / ly2;
    }
    std::vector<double> furtherM(sinesNv.size(), 0.0);
    const DoubleLanes D = Broadcast(static_cast<double>(res.D));
    for (int m = 1; m <= res.nx; ++m) {
        const float sinMu = static_cast<float>(std::sin(m * kPi * pr.u / lx));
        const float sinMc = static_cast<float>(std::sin(m * kPi * pr.c / lx));
        const std::int16_t m2 = static_cast<std::int16_t>(m * m);
        const double loadM = 16.0 * pr.pz / kPi2 / m;
        const double bracketM = m2 / lx2;
        if (!further.empty()) {
            for (int n = 1; n <= res.ny; ++n) {
                furtherM[static_cast<std::size_t>(n - 1)] = LoadCoefficient(further, m, n);
            }
        }
        float* loads = res.LoadCoefficients.row(m);
        float* deflections = res.DeflectionCoefficients.row(m);
        for (int n0 = 1; n0 <= res.ny; n0 += kVectorLanes) {
            const std::size_t at = static_cast<std::size_t>(n0 - 1);
            DoubleLanes sinNv, sinNd, bracketN, extra;
            std::memcpy(&sinNv, sinesNv.data() + at, sizeof sinNv);
            std::memcpy(&sinNd, sinesNd.data() + at, sizeof sinNd);
            std::memcpy(&bracketN, bracketsN.data() + at, sizeof bracketN);
            std::memcpy(&extra, furtherM.data() + at, sizeof extra);
            // 16 * pz / pi^2 / m / n * sin * sin * sin * sin, left to right
            DoubleLanes load =
                Broadcast(loadM) / Counts(n0) * Broadcast(sinMu) * Broadcast(sinMc) * sinNv * sinNd;
            // Further loads add their coefficients in double before the sum is rounded; without
            // them the coefficient is the field patch's alone, exactly.
            if (!further.empty()) load += extra;
            const DoubleLanes p = RoundToFloats(load);
            const DoubleLanes bracket = Broadcast(bracketM) + bracketN;
            const DoubleLanes W = RoundToFloats(p / D / Broadcast(kPi4) / (bracket * bracket));
            for (int lane = 0; lane < kVectorLanes && n0 + lane <= res.ny; ++lane) {
                loads[n0 + lane - 1] = static_cast<float>(p[lane]);
                deflections[n0 + lane - 1] = static_cast<float>(W[lane]);
            }
        }
    }

    res.dx = static_cast<float>(pr.lx / static_cast<float>(pr.nzx - 1));
    res.dy = static_cast<float>(pr.ly / static_cast<float>(pr.nzy - 1));
}

// The tables of sin and cos of x and y depend on the side, the spacing and the counts alone, and
// positions of one plate share them: the last ones made on a thread are kept for its next solution
// (the same values, since the same operations on the same operands give them).
struct TableKey {
    std::uint32_t side = 0, step = 0;  // the floats' bits
    int points = 0, terms = 0;
    bool operator==(const TableKey&) const = default;
};

TableKey KeyOf(float side, float step, int points, int terms) {
    return {std::bit_cast<std::uint32_t>(side), std::bit_cast<std::uint32_t>(step), points, terms};
}

struct KeptTables {
    TableKey xKey, yKey;
    bool xKept = false, yKept = false;
    XTables x;
    YTables y;
    // The flat tables made from these x and y tables, where a flat grid was solved with them.
    bool flatKept = false;
    FlatTables flat;
};

KeptTables& ThreadTables() {
    thread_local KeptTables tables;
    return tables;
}

// The seven fields at every output point from the coefficients, on `options.threads`.
void EvaluateFields(const PlateProblem& pr, PlateResults& res, const SolveOptions& options) {
    // The usable CPUs are only asked for where the work is large enough to share.
    const double work = static_cast<double>(res.nx) * res.ny * res.nzx * res.nzy;
    int threads = 1;
    if (!(work < options.threadWorkThreshold)) {
        threads = options.threads > 0 ? options.threads : UsableCpus();
    }

    const TermFactors factors = MakeTermFactors(pr, res);
    KeptTables& kept = ThreadTables();
    const TableKey xKey = KeyOf(pr.lx, res.dx, res.nzx, res.nx);
    const TableKey yKey = KeyOf(pr.ly, res.dy, res.nzy, res.ny);
    const bool newX = !(kept.xKept && kept.xKey == xKey);
    const bool newY = !(kept.yKept && kept.yKey == yKey);
    if (newX) {
        kept.xKept = false;
        kept.x = AllocateXTables(res);
    }
    if (newY) {
        kept.yKept = false;
        kept.y = AllocateYTables(res);
    }
    if (newX || newY) kept.flatKept = false;
    XTables& xTables = kept.x;
    YTables& yTables = kept.y;

    const KernelChoice* kernel =
        FindKernel(options.vectorUnit == VectorUnit::Best ? AvailableVectorUnits().back()
                                                          : options.vectorUnit);
    if (!kernel || !IsAvailable(kernel->unit)) kernel = FindKernel(VectorUnit::Baseline);
    const bool split = !options.roundByConversion && SumsStayInRange(factors);
    const int points = res.nzx * res.nzy;
    const bool flat = points < options.lineByLinePoints;
    const bool checkReach = split && !flat;

    // Line by line, one thread takes whole lines and several cut the lines into spans, about 32
    // per thread, so that all finish at nearly the same time; a span of a line shares the line's
    // set-up. Flat, the points run a block of 8 at a time.
    const int blocksPerLine = RoundUpToBlock(res.nzy) / kBlock;
    const int parts = threads == 1 || flat
                          ? 1
                          : std::clamp((32 * threads + res.nzx - 1) / res.nzx, 1, blocksPerLine);
    const int spanPoints = (blocksPerLine + parts - 1) / parts * kBlock;
    const int spansPerLine = (res.nzy + spanPoints - 1) / spanPoints;
    const int units = res.nx == 0 || res.ny == 0 ? 0  // all fields 0
                      : flat                     ? (points + kBlock - 1) / kBlock
                                                 : spansPerLine * res.nzx;
    threads = std::min(threads, std::max(units, 1));

    // Flat blocks bound their terms from their own tables; lines take the floors.
    const bool lineFloors = split && !flat;
    YFloors yFloors = lineFloors ? AllocateYFloors(yTables, res.ny) : YFloors{};
    TermFloors floors = lineFloors ? AllocateTermFloors(yFloors, res.nx) : TermFloors{};
    Reach reach = checkReach ? AllocateReach(factors, yTables) : Reach{};
    const bool newFlat = flat && !kept.flatKept;
    if (newFlat) kept.flat = AllocateFlatTables(res);
    FlatTables& flatTables = kept.flat;
    const Evaluation evaluation{res,   factors, xTables, yTables,    *kernel,
                                split, floors,  reach,   flatTables, spanPoints};

    // The tables; the floors of y; per k the floors of its terms and the reach (both from the y
    // tables); then the spans or flat blocks in order.
    std::atomic<int> unitsDone{0};
    const int xLines = newX ? res.nzx : 0, yPoints = newY ? res.nzy : 0;
    RunSteps(threads, {{xLines + yPoints,
                        [&](int index, Scratch&) {
                            if (index < xLines) {
                                FillXTables(pr, res, index + 1, xTables);
                            } else {
                                FillYTables(pr, res, index - xLines + 1, yTables);
                            }
                        }},
                       {newFlat      ? res.nzx + 1
                        : lineFloors ? res.ny
                                     : 0,
                        [&](int index, Scratch&) {
                            if (newFlat && index == res.nzx) {
                                FillFlatY(res, yTables, flatTables);
                            } else if (newFlat) {
                                FillFlatLine(res, xTables, index + 1, flatTables);
                            } else {
                                FillYFloors(yTables, index + 1, yFloors);
                            }
                        }},
                       {lineFloors ? res.nx : 0,
                        [&](int index, Scratch&) {
                            FillTermFloors(factors, yFloors, index + 1, floors);
                            if (checkReach) FillReach(factors, yTables, index + 1, reach);
                        }},
                       {units, [&](int unit, Scratch& scratch) {
                            if (flat) {
                                const int first = unit * kBlock;
                                EvaluateFlatBlock(evaluation, first,
                                                  std::min(kBlock, points - first), res, scratch);
                            } else {
                                const int first = unit % spansPerLine * spanPoints;
                                EvaluateSpan(evaluation, unit / spansPerLine + 1, first,
                                             std::min(spanPoints, res.nzy - first), res, scratch);
                            }
                            const int done = ++unitsDone;
                            if (options.progress)
                                options.progress(static_cast<double>(done) / units);
                        }}});
    kept.xKey = xKey;
    kept.yKey = yKey;
    kept.xKept = kept.yKept = true;
    kept.flatKept = kept.flatKept || newFlat;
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
