// SPDX-License-Identifier: GPL-3.0-or-later
// Check values: whether the series and the output grid of a solution were fine enough to trust
// its maxima and its support forces.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "core/supports.h"

namespace tavik {

/// The quantities that are checked, w .. qy, as the quantity table marks them; pT is left out,
/// its series does not converge at the edge of the patch.
inline constexpr auto kCheckedQuantities = SelectQuantities<CountQuantities(IsChecked)>(IsChecked);

/// A relative change above this flags a check value.
inline constexpr double kCheckTolerance = 0.01;

/// The support forces that are checked beside the quantities: every edge's largest and smallest
/// reaction, every edge's total and every corner force.
enum class SupportCheckKind { Largest, Smallest, Total, Corner };
struct SupportCheck {
    SupportCheckKind Kind;
    Edge OnEdge = Edge::x0;          // for the reactions and the totals
    Corner AtCorner = Corner::x0y0;  // for the corner forces
};
inline constexpr std::array<SupportCheck, 16> kSupportChecks = [] {
    std::array<SupportCheck, 16> checks{};
    std::size_t at = 0;
    for (Edge e : kEdges) {
        checks[at++] = {SupportCheckKind::Largest, e};
        checks[at++] = {SupportCheckKind::Smallest, e};
    }
    for (Edge e : kEdges) checks[at++] = {SupportCheckKind::Total, e};
    for (Corner c : kCorners) checks[at++] = {SupportCheckKind::Corner, Edge::x0, c};
    return checks;
}();

/// Whether a support check is of values at output points (the reactions): the edge totals and
/// the corner forces are not, and their FinerGrid repeats MoreTerms.
constexpr bool AtOutputPoints(const SupportCheck& check) {
    return check.Kind == SupportCheckKind::Largest || check.Kind == SupportCheckKind::Smallest;
}

/// The solved support force a check compares.
double SolvedSupport(const SupportForces& forces, const SupportCheck& check);

/// A support force's change relative to its own magnitude, but to no less than a tenth of the
/// largest of its kind (`scale`): a force near nought (the reaction at a corner) is judged by the
/// forces beside it, not by its own rounding.
double RelativeSupportChange(double change, double value, double scale);

/// The key of a support check in machine-readable output ("r_max_x0", "r_min_x0", "total_x0",
/// "corner_x0y0") and its German name ("max r x = 0", "min r x = 0", "Summe x = 0",
/// "Ecke x = 0, y = 0").
std::string SupportCheckKey(const SupportCheck& check);
std::string SupportCheckName(const SupportCheck& check);

struct CheckValue {
    double Solved = 0;       // the maximum as solved (absolute value; a support force signed)
    double MoreTerms = 0;    // the maximum on the same grid from the reference series
    double FinerGrid = 0;    // the maximum of the reference series on the finer grid
    double TermsChange = 0;  // |MoreTerms − Solved| / MoreTerms
    double GridChange = 0;   // |FinerGrid − MoreTerms| / FinerGrid
    /// For a support force: the largest change of the reference itself when it is summed with
    /// one or two terms more, relative as its changes are; above kCheckTolerance the series has
    /// no limit there (0 for the quantities).
    double ReferenceSpread = 0;
    bool Flag = false;  // a change (or the spread) above kCheckTolerance
    /// Why the series of this quantity cannot converge for these loads (German), given only where
    /// the value is flagged, else empty: more terms then do not help.
    const char* NoConvergence = "";
    /// For a support force that comes from the single series (SupportsFromSingleSeries): Solved,
    /// MoreTerms and FinerGrid are the single series' (MoreTerms with twice its terms), and
    /// beside them the double series' reference on the solution's grid, its change against
    /// MoreTerms, and, where that change is above kCheckTolerance, why the double series cannot
    /// converge there (empty where it can).
    bool SingleSeries = false;
    double DoubleSeries = 0;
    double SeriesChange = 0;
    const char* DoubleSeriesNoConvergence = "";
    /// For qx and qy flagged as not converging under a point or line load on the simply supported
    /// plate: the single series' magnitude at the place of the solved maximum ("aus der
    /// Einfachreihe"), NaN where it has no limit there either (at a point load).
    bool HasSingleSeriesValue = false;
    double SingleSeriesValue = 0;
};

struct CheckValues {
    int ReferenceTermsX = 0;  // terms of the reference series in x and y (0 where it has none)
    int ReferenceTermsY = 0;
    /// For other edges than four simply supported ones: the reference's method (its MethodName;
    /// a Lévy series has terms in one direction only) and, for the general method, its refinement
    /// (0 for a series). Empty and 0 for the double series.
    std::string ReferenceMethod;
    int ReferenceRefinement = 0;
    int FineNzx = 0;  // output points of the finer grid
    int FineNzy = 0;
    std::array<CheckValue, kCheckedQuantities.size()>
        Values{};  // in the order of kCheckedQuantities
    /// The support forces in the order of kSupportChecks. The changes of a support force are
    /// relative to its own magnitude in the reference, but to no less than a tenth of the largest
    /// of its kind there (of the edge's reactions, of the four totals, of the four corner forces),
    /// so that one near nought is judged by the forces beside it.
    std::array<CheckValue, kSupportChecks.size()> Supports{};

    /// The check value of one of kCheckedQuantities.
    const CheckValue& of(Quantity q) const;
    /// The check value of a support force.
    const CheckValue& of(SupportCheckKind kind, Edge edge) const;
    const CheckValue& of(Corner corner) const;
    bool anyFlag() const;
    bool anySupportFlag() const;
};

/// The flagged values whose series cannot converge, grouped by the reason in the order of
/// kCheckedQuantities and then kSupportChecks: each reason with the names of its values (a
/// quantity's key, a support check's German name).
std::vector<std::pair<std::string, std::vector<std::string>>> NonConvergingGroups(
    const CheckValues& checks);

/// Terms of the reference series for a solution's count: four times as many, at least 200.
int ReferenceTerms(int terms);
/// Output points of the finer grid: four times finer, at most 401.
int FinePoints(int points);

/// The check values of a solution (`results.HasSolution`). The reference series is summed in
/// double with the solution's stiffness and formulas; `threads` share the work (0: one per
/// CPU the process may run on) and never change the result. For other edges than four simply
/// supported ones the reference is the solution's method with more terms (Lévy) or a finer basis
/// (general method), on the same two grids and by the same rule.
CheckValues ComputeCheckValues(const PlateResults& results, int threads = 1);

}  // namespace tavik
