// The six maxima labels of the main window.
#include "core/maxima_labels.h"

#include "platform/number_forms.h"

namespace tavik {

std::string MaximumLabel(Quantity q, const PlateResults& results, const PlateProblem& problem,
                         std::string_view decimalSeparator) {
    if (q < quantity::w || q > quantity::qy) return {};
    const float value = results.maximum(q).Value;
    const std::string& L = problem.LengthUnit;
    const std::string& F = problem.ForceUnit;
    const auto number = [&](double v, std::string_view pattern) {
        return FormatPattern(v, pattern, decimalSeparator);
    };
    switch (q) {
        case quantity::w:
            if (L == "m")
                return "max w = " + number(static_cast<float>(value * 1000.0), "#0.0000 mm");
            return "max w = " + number(value, "#0.0000 ") + L;
        case quantity::mx:
            return "max mx = " + number(value, "#0.0000 ") + F + L + "/" + L;
        case quantity::my:
            return "max my = " + number(value, "#0.0000 ") + F + L + "/" + L;
        case quantity::mxy:
            return "max mxy = " + number(value, "#0.0000 ") + F + L + "/" + L;
        case quantity::qx:
            return "max qx = " + number(value, "#0.0000 ") + F + "/" + L;
        default:
            return "max qy = " + number(value, "#0.0000 ") + F + "/" + L;
    }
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
