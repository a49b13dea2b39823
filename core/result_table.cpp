// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as texts: header rows with symbols and units, one row per output point.
#include "core/result_table.h"

#include <cmath>

#include "platform/number_forms.h"

namespace tavik {

std::string DeflectionUnit(const PlateProblem& problem) {
    return problem.LengthUnit == "m" ? "mm" : problem.LengthUnit;
}

std::string QuantityUnit(Quantity q, const PlateProblem& problem) {
    if (!IsQuantity(q)) return {};
    return UnitText(Describe(q).unit, problem.LengthUnit, problem.ForceUnit);
}

float DeflectionShown(float w, const PlateProblem& problem) {
    return problem.LengthUnit == "m" ? static_cast<float>(w * 1000.0) : w;
}

float ShownValue(Quantity q, float value, const PlateProblem& problem) {
    const bool scaled = IsQuantity(q) && ShownInMillimetres(Describe(q).unit, problem.LengthUnit);
    return scaled ? DeflectionShown(value, problem) : value;
}

std::array<int, ResultTable::kColumns> ResultColumnWidths(int width) {
    std::array<int, ResultTable::kColumns> widths{};
    for (int column = 0; column < ResultTable::kColumns; ++column) {
        const double share = column < ResultTable::kHeaderColumns ? 0.1 : 0.12;
        widths[static_cast<std::size_t>(column)] = static_cast<int>(std::nearbyint(width * share));
    }
    return widths;
}

ResultTable ResultTable::Build(const PlateProblem& present, const PlateResults& results,
                               std::string_view decimalSeparator) {
    const PlateProblem& problem = InputsOfResults(results, present);
    ResultTable table;
    const int points = results.HasSolution ? results.nzx * results.nzy : 0;
    table.rows_ = points + kHeaderRows;
    table.cells_.resize(static_cast<std::size_t>(table.rows_) * kColumns);
    const auto set = [&](int row, int column, std::string text) {
        table.cells_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)] =
            std::move(text);
    };

    set(1, 0, "x");
    set(1, 1, "y");
    for (const Quantity q : kTableQuantities) {
        const QuantityDescription& d = Describe(q);
        set(0, d.tableColumn, d.symbol);
        set(1, d.tableColumn, QuantityUnit(q, problem));
    }

    const auto format = [&](double value, std::string_view pattern) {
        return FormatPattern(value, pattern, decimalSeparator);
    };
    for (int i = 1; i <= (points ? results.nzx : 0); ++i) {
        const float x = OutputCoordinate(results.dx, i);
        for (int j = 1; j <= results.nzy; ++j) {
            const float y = OutputCoordinate(results.dy, j);
            const int row = TableRowOf(i, j, results.nzy);
            if (j == 1) set(row, 0, format(x, "0.00 "));
            set(row, 1, format(y, "0.00 "));
            for (const Quantity q : kTableQuantities) {
                set(row, Describe(q).tableColumn,
                    format(ShownValue(q, results.field(q)(i, j), problem), "0.000 "));
            }
        }
    }
    return table;
}

}  // namespace tavik
