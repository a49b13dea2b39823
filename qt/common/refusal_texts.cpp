// The windows' texts of the refusals.
#include "qt/common/refusal_texts.h"

#include <cstddef>

namespace tavik {

QString RefusalTexts::Text(const Refusal& refusal) {
    const auto p = [&refusal](std::size_t k) {
        return k < refusal.Parameters.size() ? QString::fromStdString(refusal.Parameters[k])
                                             : QString();
    };
    // A further load by its number and, when it has one, its name: "Last 3 ("Wand")".
    const auto load = [&p] {
        return p(1).isEmpty() ? tr("Last %1").arg(p(0)) : tr("Last %1 (\"%2\")").arg(p(0), p(1));
    };
    switch (refusal.Code) {
        case RefusalCode::SideNotPositive:
            return tr("Die Seitenlänge %1 muss größer als 0 sein.").arg(p(0));
        case RefusalCode::ModulusNotPositive:
            return tr("Der Elastizitätsmodul E muss größer als 0 sein.");
        case RefusalCode::ThicknessNotPositive:
            return tr("Die Plattendicke t muss größer als 0 sein.");
        case RefusalCode::ThicknessTooSmall:
            return tr("Die Plattendicke t ist zu klein: E·t³ ergibt 0.");
        case RefusalCode::PoissonOutOfRange:
            return tr("Die Querdehnzahl mue muss größer als -1 und kleiner als 1 sein.");
        case RefusalCode::PatchSideNegative:
            return tr("Die Seitenlänge der Belastung %1 darf nicht negativ sein.").arg(p(0));
        case RefusalCode::PatchLargerThanPlate:
            return tr("Die Belastung ist größer als die Platte: 2·%1 darf nicht größer als %2 "
                      "sein.")
                .arg(p(0), p(1));
        case RefusalCode::PatchBeforeEdge:
            return tr("Die Belastung liegt nicht ganz auf der Platte: %1 - %2 darf nicht kleiner "
                      "als 0 sein.")
                .arg(p(0), p(1));
        case RefusalCode::PatchBeyondEdge:
            return tr("Die Belastung liegt nicht ganz auf der Platte: %1 + %2 darf nicht größer "
                      "als %3 sein.")
                .arg(p(0), p(1), p(2));
        case RefusalCode::SeriesTermsOutOfRange:
            return tr("Die Zahl der Reihenglieder %1 muss zwischen 0 und %2 liegen.")
                .arg(p(0), p(1));
        case RefusalCode::TooFewOutputPoints:
            return tr("Es sind mindestens 2 Ausgabestellen zu wählen! (%1)").arg(p(0));
        case RefusalCode::TooManyOutputPoints:
            return tr("Zu viele Ausgabestellen: nzx · nzy darf höchstens %1 betragen.").arg(p(0));
        case RefusalCode::NoFiniteSolution:
            return tr("Die Eingaben ergeben keine endliche Lösung (Zahlenüberlauf).");
        case RefusalCode::OutOfMemory:
            return tr("Für diese Berechnung reicht der Speicher nicht aus.");
        case RefusalCode::SolveFailed:
            return tr("Die Berechnung ist fehlgeschlagen.");
        case RefusalCode::NotJson:
            return tr("Die Datei ist keine Positionsdatei von Tavik (kein gültiges JSON).");
        case RefusalCode::NotJsonObject:
            return tr("Die Datei ist keine Positionsdatei von Tavik (kein JSON-Objekt).");
        case RefusalCode::NotPositionFormat:
            return tr("Die Datei ist keine Positionsdatei von Tavik (Format).");
        case RefusalCode::UnreadableVersion:
            return tr("Die Positionsdatei hat eine Version, die dieses Programm nicht lesen kann "
                      "(gelesen wird Version %1).")
                .arg(p(0));
        case RefusalCode::NoInputObject:
            return tr("Die Datei ist keine Positionsdatei von Tavik (ohne \"input\").");
        case RefusalCode::ExpectedText:
            return tr("Ungültiger Wert für \"%1\": erwartet wird ein Text.").arg(p(0));
        case RefusalCode::ExpectedPrintableText:
            return tr("Ungültiger Wert für \"%1\": erwartet wird ein Text ohne Steuerzeichen.")
                .arg(p(0));
        case RefusalCode::ExpectedNumber:
            return tr("Ungültiger Wert für \"%1\": erwartet wird eine Zahl.").arg(p(0));
        case RefusalCode::ExpectedFloatRange:
            return tr("Ungültiger Wert für \"%1\": erwartet wird eine Zahl im Bereich einer "
                      "Gleitkommazahl.")
                .arg(p(0));
        case RefusalCode::ExpectedWholeNumber:
            return tr("Ungültiger Wert für \"%1\": erwartet wird eine ganze Zahl.").arg(p(0));
        case RefusalCode::ExpectedCountRange:
            return tr("Ungültiger Wert für \"%1\": erwartet wird eine ganze Zahl von -32768 bis "
                      "32767.")
                .arg(p(0));
        case RefusalCode::ExpectedSwitch:
            return tr("Ungültiger Wert für \"%1\": erwartet wird true oder false.").arg(p(0));
        case RefusalCode::ExpectedObject:
            return tr("Ungültiger Wert für \"%1\": erwartet wird ein Objekt.").arg(p(0));
        case RefusalCode::ExpectedLoadList:
            return tr("Ungültiger Wert für \"%1\": erwartet wird eine Liste von Lasten.").arg(p(0));
        case RefusalCode::ExpectedLoadKind:
            return tr("Ungültiger Wert für \"%1\": erwartet wird \"patch\", \"point\" oder "
                      "\"line\".")
                .arg(p(0));
        case RefusalCode::ExpectedDirection:
            return tr("Ungültiger Wert für \"%1\": erwartet wird \"x\" oder \"y\".").arg(p(0));
        case RefusalCode::LoadValueMissing:
            return tr("In \"%1\" fehlt \"%2\".").arg(p(0), p(1));
        case RefusalCode::LoadNotFinite:
            return tr("%1: Jeder Wert muss eine endliche Zahl sein.").arg(load());
        case RefusalCode::LoadPatchSideNegative:
            return tr("%1: Die Seitenlängen c und d dürfen nicht negativ sein.").arg(load());
        case RefusalCode::LoadPatchOffPlate:
            return tr("%1: Die Belastung liegt nicht ganz auf der Platte.").arg(load());
        case RefusalCode::LoadPointOffPlate:
            return tr("%1: Die Einzellast liegt nicht auf der Platte.").arg(load());
        case RefusalCode::LoadLineLengthNegative:
            return tr("%1: Die halbe Länge darf nicht negativ sein.").arg(load());
        case RefusalCode::LoadLineOffPlate:
            return tr("%1: Die Linienlast liegt nicht ganz auf der Platte.").arg(load());
    }
    return {};
}

}  // namespace tavik
