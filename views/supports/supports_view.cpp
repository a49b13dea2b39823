// The texts of the window "Auflager und Kontrolle", in the words of the batch program's German
// output.
#include "views/supports/supports_view.h"

#include <algorithm>
#include <utility>

#include "core/result_table.h"
#include "platform/number_forms.h"

namespace tavik {

namespace {

const char* CheckedName(Quantity q) {
    static const char* const names[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};
    return q >= quantity::first && q <= quantity::last ? names[q] : "";
}

std::string Bracketed(const std::string& unit) { return "[" + unit + "]"; }

std::vector<double> Positions(float step, int count) {
    std::vector<double> positions;
    for (int k = 1; k <= count; ++k) positions.push_back(OutputCoordinate(step, k));
    return positions;
}

// "a", "a und b", "a, b und c".
std::string Enumeration(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) text += k + 1 == names.size() ? " und " : ", ";
        text += names[k];
    }
    return text;
}

// The quantities whose series cannot converge, grouped by the reason, in the order of
// kCheckedQuantities.
std::vector<std::pair<std::string, std::vector<std::string>>> Diverging(const CheckValues& checks) {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        const std::string reason = checks.Values[k].NoConvergence;
        if (reason.empty()) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == reason; });
        if (group == groups.end()) group = groups.insert(groups.end(), {reason, {}});
        group->second.push_back(CheckedName(kCheckedQuantities[k]));
    }
    return groups;
}

// "qx und qy – unter einer Linienlast …", one part per reason; `lead` before each part.
std::string DivergingText(const CheckValues& checks, const std::string& lead) {
    std::string text;
    for (const auto& [reason, names] : Diverging(checks)) {
        if (!text.empty()) text += "; ";
        text += lead + Enumeration(names) + " – " + reason;
    }
    return text;
}

}  // namespace

SupportsView BuildSupportsView(const PlateResults& results, const PlateProblem& present,
                               const SupportForces& forces, const DesignMoments& design,
                               const CheckValues* checks, std::string_view separator) {
    const PlateProblem& p = InputsOfResults(results, present);
    const auto format = [&](double value, std::string_view pattern) {
        return FormatPattern(value, pattern, separator);
    };
    const std::string& length = p.LengthUnit;
    const std::string& force = p.ForceUnit;
    const std::string lineUnit = QuantityUnit(quantity::qx, p);
    const std::string momentUnit = QuantityUnit(quantity::mx, p);

    SupportsView view;
    view.inputs = "Gerechnet mit lx = " + format(p.lx, "0.00 ") + length +
                  ", ly = " + format(p.ly, "0.00 ") + length + ", pz = " + format(p.pz, "0.00 ") +
                  QuantityUnit(quantity::pT, p) + ", " + std::to_string(results.nx) + " × " +
                  std::to_string(results.ny) + " Reihenglieder, " + std::to_string(results.nzx) +
                  " × " + std::to_string(results.nzy) + " Ausgabestellen";

    const std::string reactionTitle = "r " + Bracketed(lineUnit);
    const auto curve = [&](Edge e, std::vector<double> positions) {
        return EdgeCurve{EdgeName(e), std::move(positions), forces.reaction(e)};
    };
    view.charts[0] = {"Ränder x = 0 und x = lx",
                      "y " + Bracketed(length),
                      reactionTitle,
                      {curve(Edge::x0, Positions(results.dy, results.nzy)),
                       curve(Edge::x1, Positions(results.dy, results.nzy))}};
    view.charts[1] = {"Ränder y = 0 und y = ly",
                      "x " + Bracketed(length),
                      reactionTitle,
                      {curve(Edge::y0, Positions(results.dx, results.nzx)),
                       curve(Edge::y1, Positions(results.dx, results.nzx))}};

    view.edgesTitle = "Auflagerkräfte (Ersatzquerkräfte der Ränder)";
    view.edges.header = {"Rand", "max r " + Bracketed(lineUnit), "Summe " + Bracketed(force)};
    for (Edge e : kEdges) {
        const std::vector<double>& r = forces.reaction(e);
        const double peak = r.empty() ? 0.0 : *std::max_element(r.begin(), r.end());
        view.edges.rows.push_back(
            {EdgeName(e), format(peak, "0.0000"), format(forces.total(e), "0.0000")});
    }
    view.edges.marked.assign(view.edges.rows.size(), false);

    view.cornersTitle = "Eckkräfte (nach unten zu halten)";
    view.corners.header = {"Ecke", "R " + Bracketed(force)};
    for (std::size_t k = 0; k < kCorners.size(); ++k) {
        const Corner c = kCorners[k];
        view.corners.rows.push_back({CornerName(c), format(forces.corner(c), "0.0000")});
        view.cornerValues[k] = format(forces.corner(c), "0.0000 ") + force;
    }
    view.corners.marked.assign(view.corners.rows.size(), false);

    double edgeSum = 0, cornerSum = 0;
    for (Edge e : kEdges) edgeSum += forces.total(e);
    for (Corner c : kCorners) cornerSum += forces.corner(c);
    view.balance = "Aufgebrachte Last " + format(forces.AppliedLoad, "0.0000 ") + force +
                   ", Summe der Ränder − Eckkräfte " + format(edgeSum - cornerSum, "0.0000 ") +
                   force + ", Gleichgewicht " + format(forces.Balance * 100, "0.000 ") + "%";

    view.designTitle = "Bemessungsmomente (Wood–Armer) und Hauptmomente";
    view.design.header = {"Größe", "max " + Bracketed(momentUnit), "i",
                          "j",     "x " + Bracketed(length),       "y " + Bracketed(length)};
    for (DesignQuantity q : kDesignQuantities) {
        const DesignMaximum& m = design.maximum(q);
        const bool atPoint = m.XIndex >= 1 && m.YIndex >= 1;
        view.design.rows.push_back(
            {DesignName(q), format(m.Value, "0.0000"), std::to_string(m.XIndex),
             std::to_string(m.YIndex),
             atPoint ? format(OutputCoordinate(results.dx, m.XIndex), "0.00") : "",
             atPoint ? format(OutputCoordinate(results.dy, m.YIndex), "0.00") : ""});
    }
    view.design.marked.assign(view.design.rows.size(), false);

    view.checks.header = {"Größe",
                          "Einheit",
                          "max",
                          "mehr Glieder",
                          "feineres Raster",
                          "Änderung Glieder [%]",
                          "Änderung Raster [%]",
                          "Kontrolle"};
    if (!checks) {
        view.checkTitle = "Kontrollwerte (konnten nicht berechnet werden)";
        view.flagMeaning = "Ohne Kontrollwerte bleibt offen, ob Reihe und Raster fein genug sind.";
        return view;
    }
    view.checkTitle = "Kontrollwerte (" + std::to_string(checks->ReferenceTermsX) + " × " +
                      std::to_string(checks->ReferenceTermsY) + " Reihenglieder, Raster " +
                      std::to_string(checks->FineNzx) + " × " + std::to_string(checks->FineNzy) +
                      ")";
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        const Quantity q = kCheckedQuantities[k];
        const CheckValue& v = checks->Values[k];
        const auto shown = [&](double value) {
            return q == quantity::w ? DeflectionShown(static_cast<float>(value), p) : value;
        };
        view.checks.rows.push_back(
            {CheckedName(q), QuantityUnit(q, p), format(shown(v.Solved), "0.0000"),
             format(shown(v.MoreTerms), "0.0000"), format(shown(v.FinerGrid), "0.0000"),
             format(v.TermsChange * 100, "0.00"), format(v.GridChange * 100, "0.00"),
             *v.NoConvergence != '\0' ? "! keine Konvergenz"
             : v.Flag                 ? "!"
                                      : ""});
        view.checks.marked.push_back(v.Flag);
    }
    view.flagMeaning =
        "! – Abweichung über 1 %: das Maximum ändert sich mit mehr Reihengliedern oder einem "
        "feineren Raster; mehr Reihenglieder oder mehr Ausgabestellen wählen.";
    const std::string diverging = DivergingText(*checks, "keine Konvergenz von ");
    if (!diverging.empty()) {
        view.flagMeaning += " Zudem " + diverging +
                            ": die Tabelle zeigt die Werte der abgebrochenen Reihe, mehr Glieder "
                            "helfen dort nicht.";
    }
    return view;
}

std::string CheckNote(const CheckValues& checks) {
    // A quantity whose series cannot converge is named with the reason, not as deviating; the
    // reason then takes the room of the pointer to the window, so the note stays one line.
    std::vector<std::string> flagged;
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        if (checks.Values[k].Flag && *checks.Values[k].NoConvergence == '\0') {
            flagged.push_back(CheckedName(kCheckedQuantities[k]));
        }
    }
    const std::string diverging = DivergingText(checks, "");
    if (flagged.empty() && diverging.empty()) return {};
    std::string note = "Kontrolle: ";
    if (!flagged.empty()) {
        const bool one = flagged.size() == 1;
        if (diverging.empty()) {
            note += std::string(one ? "Das Maximum von " : "Die Maxima von ") +
                    Enumeration(flagged) + (one ? " weicht" : " weichen") + " um mehr als 1 % ab";
        } else {
            note += Enumeration(flagged) + (one ? " weicht" : " weichen") + " über 1 % ab";
        }
    }
    if (diverging.empty()) return note + " – siehe Extras › " + kSupportsTitle + ".";
    return note + (flagged.empty() ? "" : "; ") + diverging + ".";
}

}  // namespace tavik
