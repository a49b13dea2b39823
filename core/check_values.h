// Check values: whether the series and the output grid of a solution were fine enough to trust
// its maxima.
#pragma once

#include <array>

#include "core/records.h"

namespace tavik {

/// The quantities that are checked, w .. qy, as the quantity table marks them; pT is left out,
/// its series does not converge at the edge of the patch.
inline constexpr auto kCheckedQuantities = SelectQuantities<CountQuantities(IsChecked)>(IsChecked);

/// A relative change above this flags a check value.
inline constexpr double kCheckTolerance = 0.01;

struct CheckValue {
    double Solved = 0;       // the maximum as solved (absolute value)
    double MoreTerms = 0;    // the maximum on the same grid from the reference series
    double FinerGrid = 0;    // the maximum of the reference series on the finer grid
    double TermsChange = 0;  // |MoreTerms − Solved| / MoreTerms
    double GridChange = 0;   // |FinerGrid − MoreTerms| / FinerGrid
    bool Flag = false;       // either change above kCheckTolerance
    /// Why the series of this quantity cannot converge for these loads (German), given only where
    /// the value is flagged, else empty: more terms then do not help.
    const char* NoConvergence = "";
};

struct CheckValues {
    int ReferenceTermsX = 0;  // terms of the reference series in x and y
    int ReferenceTermsY = 0;
    int FineNzx = 0;  // output points of the finer grid
    int FineNzy = 0;
    std::array<CheckValue, kCheckedQuantities.size()>
        Values{};  // in the order of kCheckedQuantities

    /// The check value of one of kCheckedQuantities.
    const CheckValue& of(Quantity q) const;
    bool anyFlag() const;
};

/// Terms of the reference series for a solution's count: four times as many, at least 200.
int ReferenceTerms(int terms);
/// Output points of the finer grid: four times finer, at most 401.
int FinePoints(int points);

/// The check values of a solution (`results.HasSolution`). The reference series is summed in
/// double with the solution's stiffness and formulas; `threads` share the work (0: one per
/// hardware thread) and never change the result.
CheckValues ComputeCheckValues(const PlateResults& results, int threads = 1);

}  // namespace tavik
