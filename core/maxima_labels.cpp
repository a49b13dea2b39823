// The six maxima labels of the main window.
#include "core/maxima_labels.h"

#include "core/result_table.h"
#include "platform/number_forms.h"

namespace tavik {

std::string MaximumLabel(Quantity q, const PlateResults& results, const PlateProblem& present,
                         std::string_view decimalSeparator) {
    const PlateProblem& problem = InputsOfResults(results, present);
    static const char* const kPrefixes[] = {
        "max w = ", "max mx = ", "max my = ", "max mxy = ", "max qx = ", "max qy = "};
    if (q < quantity::w || q > quantity::qy) return {};
    const float value = results.maximum(q).Value;
    const float shown = q == quantity::w ? DeflectionShown(value, problem) : value;
    return kPrefixes[q - quantity::w] + FormatPattern(shown, "#0.0000 ", decimalSeparator) +
           QuantityUnit(q, problem);
}

std::string InitialMaximumLabel(Quantity q) {
    switch (q) {
        case quantity::w:
            return "max w =   ";
        case quantity::mx:
            return "max mx =  ";
        case quantity::my:
            return "max my =  ";
        case quantity::mxy:
            return "max mxy = ";
        case quantity::qx:
            return "max qx =  ";
        case quantity::qy:
            return "max qy =  ";
        default:
            return {};
    }
}

}  // namespace tavik
