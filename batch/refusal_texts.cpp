// The batch program's texts of the refusals.
#include "batch/refusal_texts.h"

#include <cstddef>
#include <vector>

namespace tavik {

namespace {

// The pattern with %1 .. %9 replaced by the parameters; a missing parameter leaves nothing.
std::string Fill(const char* pattern, const std::vector<std::string>& parameters) {
    std::string text;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            const auto k = static_cast<std::size_t>(c[1] - '1');
            if (k < parameters.size()) text += parameters[k];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

// A further load by its number and, when it has one, its name: "Last 3 ("Wand")".
std::string LoadLabel(const Refusal& refusal) {
    const std::vector<std::string>& p = refusal.Parameters;
    const std::string number = p.empty() ? "" : p[0];
    const std::string name = p.size() > 1 ? p[1] : "";
    return "Last " + number + (name.empty() ? "" : " (\"" + name + "\")");
}

}  // namespace

std::string RefusalText(const Refusal& refusal) {
    switch (refusal.Code) {
        case RefusalCode::SideNotPositive:
            return Fill("Die Seitenlänge %1 muss größer als 0 sein.", refusal.Parameters);
        case RefusalCode::ModulusNotPositive:
            return Fill("Der Elastizitätsmodul E muss größer als 0 sein.", refusal.Parameters);
        case RefusalCode::ThicknessNotPositive:
            return Fill("Die Plattendicke t muss größer als 0 sein.", refusal.Parameters);
        case RefusalCode::ThicknessTooSmall:
            return Fill("Die Plattendicke t ist zu klein: E·t³ ergibt 0.", refusal.Parameters);
        case RefusalCode::PoissonOutOfRange:
            return Fill("Die Querdehnzahl mue muss größer als -1 und kleiner als 1 sein.",
                        refusal.Parameters);
        case RefusalCode::PatchSideNegative:
            return Fill("Die Seitenlänge der Belastung %1 darf nicht negativ sein.",
                        refusal.Parameters);
        case RefusalCode::PatchLargerThanPlate:
            return Fill(
                "Die Belastung ist größer als die Platte: 2·%1 darf nicht größer als %2 sein.",
                refusal.Parameters);
        case RefusalCode::PatchBeforeEdge:
            return Fill(
                "Die Belastung liegt nicht ganz auf der Platte: %1 - %2 darf nicht kleiner "
                "als 0 sein.",
                refusal.Parameters);
        case RefusalCode::PatchBeyondEdge:
            return Fill(
                "Die Belastung liegt nicht ganz auf der Platte: %1 + %2 darf nicht größer "
                "als %3 sein.",
                refusal.Parameters);
        case RefusalCode::SeriesTermsOutOfRange:
            return Fill("Die Zahl der Reihenglieder %1 muss zwischen 0 und %2 liegen.",
                        refusal.Parameters);
        case RefusalCode::TooFewOutputPoints:
            return Fill("Es sind mindestens 2 Ausgabestellen zu wählen! (%1)", refusal.Parameters);
        case RefusalCode::TooManyOutputPoints:
            return Fill("Zu viele Ausgabestellen: nzx · nzy darf höchstens %1 betragen.",
                        refusal.Parameters);
        case RefusalCode::NoFiniteSolution:
            return Fill("Die Eingaben ergeben keine endliche Lösung (Zahlenüberlauf).",
                        refusal.Parameters);
        case RefusalCode::OutOfMemory:
            return Fill("Für diese Berechnung reicht der Speicher nicht aus.", refusal.Parameters);
        case RefusalCode::SolveFailed:
            return Fill("Die Berechnung ist fehlgeschlagen.", refusal.Parameters);
        case RefusalCode::NotJson:
            return Fill("Die Datei ist keine Positionsdatei von Tavik (kein gültiges JSON).",
                        refusal.Parameters);
        case RefusalCode::NotJsonObject:
            return Fill("Die Datei ist keine Positionsdatei von Tavik (kein JSON-Objekt).",
                        refusal.Parameters);
        case RefusalCode::NotPositionFormat:
            return Fill("Die Datei ist keine Positionsdatei von Tavik (Format).",
                        refusal.Parameters);
        case RefusalCode::UnreadableVersion:
            return Fill(
                "Die Positionsdatei hat eine Version, die dieses Programm nicht lesen kann "
                "(gelesen wird Version %1).",
                refusal.Parameters);
        case RefusalCode::NoInputObject:
            return Fill("Die Datei ist keine Positionsdatei von Tavik (ohne \"input\").",
                        refusal.Parameters);
        case RefusalCode::ExpectedText:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird ein Text.", refusal.Parameters);
        case RefusalCode::ExpectedPrintableText:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird ein Text ohne Steuerzeichen.",
                        refusal.Parameters);
        case RefusalCode::ExpectedNumber:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird eine Zahl.", refusal.Parameters);
        case RefusalCode::ExpectedFloatRange:
            return Fill(
                "Ungültiger Wert für \"%1\": erwartet wird eine Zahl im Bereich einer "
                "Gleitkommazahl.",
                refusal.Parameters);
        case RefusalCode::ExpectedWholeNumber:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird eine ganze Zahl.",
                        refusal.Parameters);
        case RefusalCode::ExpectedCountRange:
            return Fill(
                "Ungültiger Wert für \"%1\": erwartet wird eine ganze Zahl von -32768 bis "
                "32767.",
                refusal.Parameters);
        case RefusalCode::ExpectedSwitch:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird true oder false.",
                        refusal.Parameters);
        case RefusalCode::ExpectedObject:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird ein Objekt.",
                        refusal.Parameters);
        case RefusalCode::ExpectedLoadList:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird eine Liste von Lasten.",
                        refusal.Parameters);
        case RefusalCode::ExpectedLoadKind:
            return Fill(
                "Ungültiger Wert für \"%1\": erwartet wird \"patch\", \"point\" oder \"line\".",
                refusal.Parameters);
        case RefusalCode::ExpectedDirection:
            return Fill("Ungültiger Wert für \"%1\": erwartet wird \"x\" oder \"y\".",
                        refusal.Parameters);
        case RefusalCode::LoadValueMissing:
            return Fill("In \"%1\" fehlt \"%2\".", refusal.Parameters);
        case RefusalCode::LoadNotFinite:
            return LoadLabel(refusal) + ": Jeder Wert muss eine endliche Zahl sein.";
        case RefusalCode::LoadPatchSideNegative:
            return LoadLabel(refusal) + ": Die Seitenlängen c und d dürfen nicht negativ sein.";
        case RefusalCode::LoadPatchOffPlate:
            return LoadLabel(refusal) + ": Die Belastung liegt nicht ganz auf der Platte.";
        case RefusalCode::LoadPointOffPlate:
            return LoadLabel(refusal) + ": Die Einzellast liegt nicht auf der Platte.";
        case RefusalCode::LoadLineLengthNegative:
            return LoadLabel(refusal) + ": Die halbe Länge darf nicht negativ sein.";
        case RefusalCode::LoadLineOffPlate:
            return LoadLabel(refusal) + ": Die Linienlast liegt nicht ganz auf der Platte.";
    }
    return {};
}

}  // namespace tavik
