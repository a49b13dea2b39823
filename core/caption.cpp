// The caption of a quantity, and the graphics windows' titles.
#include "core/caption.h"

#include "core/result_table.h"
#include "platform/number_forms.h"

namespace tavik {

std::string QuantityCaption(Quantity q, const QuantityNames& names, const PlateResults& results,
                            const PlateProblem& present, std::string_view decimalSeparator) {
    const PlateProblem& problem = InputsOfResults(results, present);
    const bool known = q >= 0 && q <= quantity::last;
    const std::string name = known ? names[static_cast<std::size_t>(q)] : std::string();
    std::string value;
    if (known && q >= quantity::first) {
        const float maximum = results.maximum(q).Value;
        const float shown = q == quantity::w ? DeflectionShown(maximum, problem) : maximum;
        value = "= " + FormatPattern(shown, "##0.00 ", decimalSeparator) + QuantityUnit(q, problem);
    }
    return name + " max " + " " + value;
}

std::string GraphicsTitle(Quantity q) {
    switch (q) {
        case quantity::pT:
            return "Grafik Belastung pT";
        case quantity::w:
            return "Grafik Biegefläche w";
        case quantity::mx:
            return "Grafik Momentenfläche mx";
        case quantity::my:
            return "Grafik Momentenfläche my";
        case quantity::mxy:
            return "Grafik Drillmomentenfläche mxy";
        case quantity::qx:
            return "Grafik Querkraftfläche qx";
        case quantity::qy:
            return "Grafik Querkraftfläche qy";
        default:
            return "";
    }
}

}  // namespace tavik
