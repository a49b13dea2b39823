// SPDX-License-Identifier: GPL-3.0-or-later
// The maxima labels of the main window.
#include "core/maxima_labels.h"

#include "core/result_table.h"
#include "platform/number_forms.h"

namespace tavik {

namespace {

/// "max w =", the label's text before the value.
std::string LabelPrefix(Quantity q) { return std::string("max ") + Describe(q).symbol + " ="; }

bool Labelled(Quantity q) { return IsQuantity(q) && InResultsTable(Describe(q)); }

}  // namespace

std::string MaximumLabel(Quantity q, const PlateResults& results, const PlateProblem& present,
                         std::string_view decimalSeparator) {
    const PlateProblem& problem = InputsOfResults(results, present);
    if (!Labelled(q)) return {};
    const float shown = ShownValue(q, results.maximum(q).Value, problem);
    return LabelPrefix(q) + " " + FormatPattern(shown, "#0.0000 ", decimalSeparator) +
           QuantityUnit(q, problem);
}

std::string InitialMaximumLabel(Quantity q) {
    constexpr std::size_t kWidth = 10;
    if (!Labelled(q)) return {};
    std::string label = LabelPrefix(q) + " ";
    if (label.size() < kWidth) label.append(kWidth - label.size(), ' ');
    return label;
}

}  // namespace tavik
