// The results table as texts: header rows with symbols and units, one row per output point.
#include "core/result_table.h"

#include <cmath>

#include "platform/number_forms.h"

namespace tavik {

std::string DeflectionUnit(const PlateProblem& problem) {
    return problem.LengthUnit == "m" ? "mm" : problem.LengthUnit;
}

std::string QuantityUnit(Quantity q, const PlateProblem& problem) {
    const std::string& L = problem.LengthUnit;
    const std::string& F = problem.ForceUnit;
    if (q == quantity::pT) return F + "/" + L + "²";
    if (q == quantity::w) return DeflectionUnit(problem);
    if (q >= quantity::mx && q <= quantity::mxy) return F + L + "/" + L;
    if (q == quantity::qx || q == quantity::qy) return F + "/" + L;
    return {};
}

float DeflectionShown(float w, const PlateProblem& problem) {
    return problem.LengthUnit == "m" ? static_cast<float>(w * 1000.0) : w;
}

std::array<int, ResultTable::kColumns> ResultColumnWidths(int width) {
    std::array<int, ResultTable::kColumns> widths{};
    for (int column = 0; column < ResultTable::kColumns; ++column) {
        const double share = column < 2 ? 0.1 : 0.12;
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

    const char* symbols[kColumns] = {"", "", "w", "mx", "my", "mxy", "qx", "qy"};
    set(1, 0, "x");
    set(1, 1, "y");
    for (int column = 0; column < kColumns; ++column) {
        set(0, column, symbols[column]);
        // Columns 2..7 hold w..qy, whose quantity numbers are the column numbers.
        if (column >= 2) set(1, column, QuantityUnit(static_cast<Quantity>(column), problem));
    }

    const auto format = [&](double value, std::string_view pattern) {
        return FormatPattern(value, pattern, decimalSeparator);
    };
    for (int i = 1; i <= (points ? results.nzx : 0); ++i) {
        const float x = static_cast<float>((i - 1) * static_cast<double>(results.dx));
        for (int j = 1; j <= results.nzy; ++j) {
            const float y = static_cast<float>((j - 1) * static_cast<double>(results.dy));
            const int row = TableRowOf(i, j, results.nzy);
            if (j == 1) set(row, 0, format(x, "0.00 "));
            set(row, 1, format(y, "0.00 "));
            set(row, 2,
                format(DeflectionShown(results.field(quantity::w)(i, j), problem), "0.000 "));
            for (Quantity q = quantity::mx; q <= quantity::qy; ++q) {
                set(row, q, format(results.field(q)(i, j), "0.000 "));
            }
        }
    }
    return table;
}

}  // namespace tavik
