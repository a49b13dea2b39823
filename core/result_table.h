// SPDX-License-Identifier: GPL-3.0-or-later
// The results table: one row per output point under two header rows, as texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace tavik {

/// Table row of output point (i, j) for a grid with `nzy` points along y.
inline int TableRowOf(int i, int j, int nzy) { return (i - 1) * nzy + j + 1; }

/// Rows 0 and 1 and columns 0 and 1 are headers; row TableRowOf(i, j) holds point (i, j).
class ResultTable {
  public:
    static constexpr int kHeaderRows = 2;
    static constexpr int kHeaderColumns = 2;
    /// x, y and one column per quantity of the table.
    static constexpr int kColumns = kHeaderColumns + static_cast<int>(kTableQuantities.size());

    int rows() const { return rows_; }
    int columns() const { return kColumns; }
    const std::string& cell(int row, int column) const {
        return cells_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
    }
    bool hasDataRows() const { return rows_ > kHeaderRows; }

    /// Builds the table of `results` with the unit texts they were solved in. An empty (never
    /// solved) result gives only the two header rows, with the units of `present`.
    static ResultTable Build(const PlateProblem& present, const PlateResults& results,
                             std::string_view decimalSeparator);

  private:
    int rows_ = 0;
    std::vector<std::string> cells_;
};

/// Column widths in twips for a grid `width` twips wide: 10 % for columns 0 and 1, 12 % for the
/// others, each rounded half to even.
std::array<int, ResultTable::kColumns> ResultColumnWidths(int width);

/// The unit heading of w: "mm" when the length unit is exactly "m", else the length unit.
std::string DeflectionUnit(const PlateProblem& problem);
/// The unit of quantity q as the table, the labels and the captions show it, by its unit kind:
/// F/L² for pT, DeflectionUnit for w, FL/L for the moments, F/L for the shear forces; empty for
/// any q that is no quantity.
std::string QuantityUnit(Quantity q, const PlateProblem& problem);
/// w as shown: w x 1000 (as a float) when the length unit is exactly "m", else w.
float DeflectionShown(float w, const PlateProblem& problem);
/// A value of quantity q as the table, the labels and the captions show it in QuantityUnit: a
/// deflection through DeflectionShown, any other value as it is.
float ShownValue(Quantity q, float value, const PlateProblem& problem);

}  // namespace tavik
