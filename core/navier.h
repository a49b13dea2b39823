// SPDX-License-Identifier: GPL-3.0-or-later
// Navier double sine series solution of the simply supported rectangular plate.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/refusal.h"

namespace tavik {

/// π as every series of the program takes it: the decimal constant, not the full value.
inline constexpr double kSeriesPi = 3.14159;

/// Most output points the results table can number (its rows are 16-bit).
inline constexpr int kMaxOutputPoints = 32765;
/// Largest series count whose square fits a 16-bit integer.
inline constexpr int kMaxSeriesTerms = 181;

/// Checks what the formulas need and that plate and load have a meaning (positive sides, E and t;
/// mue between -1 and 1; a patch wholly on the plate) before solving; nullopt when the problem
/// can be solved.
std::optional<Refusal> CheckSolvable(const PlateProblem& problem);

/// The instruction sets the evaluation has a kernel for (Best: the fastest this machine runs);
/// every kernel gives the same bits.
enum class VectorUnit { Best, Baseline, Avx2 };

/// The kernels this machine can run, Baseline first and the fastest last.
std::vector<VectorUnit> AvailableVectorUnits();

struct SolveOptions {
    /// Threads for the evaluation, the calling one among them; 0 takes one per CPU the process may
    /// run on (its affinity and cgroup quota, see UsableCpus).
    int threads = 1;
    /// Problems with fewer point-terms (nx · ny · nzx · nzy) than this run on the calling thread
    /// alone: starting threads would cost more than it saves.
    double threadWorkThreshold = 2.0e6;
    /// Grids with at least this many output points (nzx · nzy) are evaluated line by line;
    /// smaller grids run their points flat, in blocks of 8 across line ends (measured on one
    /// core, flat is 5 to 25 % faster up to 20 x 20 points, within 5 % from 24 x 24 to 36 x 36,
    /// and 5 to 15 % slower from 40 x 40 on). Both check the sums whose terms could be small,
    /// block by block, against the magnitudes their terms can take away, so that most of them are
    /// rounded the fast way too (see roundByConversion).
    int lineByLinePoints = 1024;
    /// The kernel to run; one the machine cannot run falls back to Baseline.
    VectorUnit vectorUnit = VectorUnit::Best;
    /// Rounds every running sum by converting it to float and back, the way taken where a sum
    /// could leave float's normal range; otherwise a faster rounding with the same bits is used
    /// wherever it is exact.
    bool roundByConversion = false;
    /// Called now and then with the share done, 0..1, from any worker thread.
    std::function<void(double)> progress;
};

/// Solves the problem. On success replaces `results` completely and sets names 1..7; on a refusal
/// (also when the solution would not be finite) leaves both untouched and returns it.
std::optional<Refusal> SolveNavier(const PlateProblem& problem, PlateResults& results,
                                   QuantityNames& names, const SolveOptions& options = {});

/// Sets the maxima of every field of `results`: the largest |value| and where it lies, the first
/// of equal ones in the order of the points (i, then j), which is the order of the table's values.
/// An all-zero field keeps the position it had.
void FindMaxima(PlateResults& results);

/// The long names that every solution writes into entries 1..7.
const QuantityNames& SolvedQuantityNames();

}  // namespace tavik
