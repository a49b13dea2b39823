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
#include <thread>
#include <vector>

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

// The attribute lets the loader pick wider vector units where the machine has them; the
// arithmetic is the same IEEE double arithmetic on every path (no fused multiply-add).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__)
#define TAVIK_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TAVIK_VECTOR_CLONES
#endif

// Adds one (k, l) term to the running sums of all points of a line: sums[q][j] gets
// front[q] * y[q][j], rounded to a float after the addition (mxy subtracts).
TAVIK_VECTOR_CLONES
void AddTermToLine(int count, const double* front, const double* sinY, const double* cosY,
                   float* __restrict s0, float* __restrict s1, float* __restrict s2,
                   float* __restrict s3, float* __restrict s4, float* __restrict s5,
                   float* __restrict s6) {
    const double a0 = front[0], a1 = front[1], a2 = front[2], a3 = front[3], a4 = front[4],
                 a5 = front[5], a6 = front[6];
    for (int j = 0; j < count; ++j) {
        const double sy = sinY[j];
        const double cy = cosY[j];
        s0[j] = static_cast<float>(static_cast<double>(s0[j]) + a0 * sy);
        s1[j] = static_cast<float>(static_cast<double>(s1[j]) + a1 * sy);
        s2[j] = static_cast<float>(static_cast<double>(s2[j]) + a2 * sy);
        s3[j] = static_cast<float>(static_cast<double>(s3[j]) + a3 * sy);
        s4[j] = static_cast<float>(static_cast<double>(s4[j]) - a4 * cy);
        s5[j] = static_cast<float>(static_cast<double>(s5[j]) + a5 * sy);
        s6[j] = static_cast<float>(static_cast<double>(s6[j]) + a6 * cy);
    }
}

// sin and cos of l*pi*y/ly for every l and output point j, as floats widened to double.
struct YTables {
    int stride = 0;  // nzy rounded up to whole vectors; the extra lanes are computed and dropped
    std::vector<double> sinY, cosY;  // [(l-1)*stride + (j-1)]
};

YTables MakeYTables(const PlateProblem& pr, const PlateResults& res) {
    YTables t;
    t.stride = (res.nzy + 7) / 8 * 8;
    t.sinY.assign(static_cast<std::size_t>(res.ny) * t.stride, 0.0);
    t.cosY.assign(t.sinY.size(), 0.0);
    for (int j = 1; j <= res.nzy; ++j) {
        const float y = OutputCoordinate(res.dy, j);
        for (int l = 1; l <= res.ny; ++l) {
            const double arg = l * kPi * y / pr.ly;
            const std::size_t at = static_cast<std::size_t>(l - 1) * t.stride + (j - 1);
            t.sinY[at] = static_cast<float>(std::sin(arg));
            t.cosY[at] = static_cast<float>(std::cos(arg));
        }
    }
    return t;
}

// Evaluates the seven fields on the x-line i.
void EvaluateLine(int i, const PlateProblem& pr, PlateResults& res, const TermFactors& factors,
                  const YTables& y) {
    const int nzy = res.nzy;
    const int stride = y.stride;
    std::vector<float> sums(static_cast<std::size_t>(kSums) * stride, 0.0f);
    float* s[kSums];
    for (int q = 0; q < kSums; ++q) s[q] = sums.data() + static_cast<std::size_t>(q) * stride;

    const float x = OutputCoordinate(res.dx, i);
    double front[kSums];
    for (int k = 1; k <= res.nx; ++k) {
        const double arg = k * kPi * x / pr.lx;
        const double trigX[2] = {static_cast<float>(std::sin(arg)),
                                 static_cast<float>(std::cos(arg))};
        for (int l = 1; l <= res.ny; ++l) {
            const double* c = factors.at(k, l);
            // pT and w: sx * p * sy; the rest: factor * sx (or cx) * sy (or cy).
            front[0] = trigX[kSin] * c[0];
            front[1] = trigX[kSin] * c[1];
            for (int q = 2; q < kSums; ++q) front[q] = c[q] * trigX[kXTrig[q]];
            const std::size_t at = static_cast<std::size_t>(l - 1) * stride;
            AddTermToLine(stride, front, y.sinY.data() + at, y.cosY.data() + at, s[0], s[1], s[2],
                          s[3], s[4], s[5], s[6]);
        }
    }
    for (int q = 0; q < kSums; ++q) {
        std::copy(s[q], s[q] + nzy, res.Fields[static_cast<std::size_t>(q) + 1].row(i));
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
            return Refusal{half, "Die Belastung ist größer als die Platte: 2·" + half +
                                     " darf nicht größer als " + side + " sein."};
        }
        if (!(a.centre - a.half >= -slack)) {
            return Refusal{centre, "Die Belastung liegt nicht ganz auf der Platte: " + centre +
                                       " - " + half + " darf nicht kleiner als 0 sein."};
        }
        if (!(a.centre + a.half <= a.side + slack)) {
            return Refusal{centre, "Die Belastung liegt nicht ganz auf der Platte: " + centre +
                                       " + " + half + " darf nicht größer als " + side + " sein."};
        }
    }
    return std::nullopt;
}

}  // namespace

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
    if (!(p.lx > 0)) return Refusal{"lx", "Die Seitenlänge lx muss größer als 0 sein."};
    if (!(p.ly > 0)) return Refusal{"ly", "Die Seitenlänge ly muss größer als 0 sein."};
    if (!(p.E > 0)) return Refusal{"E", "Der Elastizitätsmodul E muss größer als 0 sein."};
    if (!(p.t > 0)) return Refusal{"t", "Die Plattendicke t muss größer als 0 sein."};
    const double t = p.t;
    if (t * t * t * static_cast<double>(p.E) == 0) {
        return Refusal{"t", "Die Plattendicke t ist zu klein: E·t³ ergibt 0."};
    }
    if (!(p.mue > -1.0f && p.mue < 1.0f)) {
        return Refusal{"mue", "Die Querdehnzahl mue muss größer als -1 und kleiner als 1 sein."};
    }
    if (!(p.c >= 0)) {
        return Refusal{"c", "Die Seitenlänge der Belastung c darf nicht negativ sein."};
    }
    if (!(p.d >= 0)) {
        return Refusal{"d", "Die Seitenlänge der Belastung d darf nicht negativ sein."};
    }
    if (auto refusal = CheckPatchOnPlate(p)) return refusal;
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
    if (work < 2.0e6) threads = 1;  // not worth starting threads
    threads = std::clamp(threads, 1, static_cast<int>(res.nzx));

    std::atomic<int> nextLine{1};
    std::atomic<int> linesDone{0};
    const auto worker = [&] {
        for (int i = nextLine++; i <= res.nzx; i = nextLine++) {
            EvaluateLine(i, pr, res, factors, yTables);
            const int done = ++linesDone;
            if (options.progress) options.progress(static_cast<double>(done) / res.nzx);
        }
    };
    if (threads == 1) {
        worker();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(threads));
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
