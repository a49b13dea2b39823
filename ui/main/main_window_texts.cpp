// Composed texts of the main window.
#include "ui/main/main_window_texts.h"

namespace tavik {

std::string MainWindowCaption() {
    return std::string("Programm ") + kProgramName + ", Version " + kProgramVersion;
}

std::array<std::string, 14> InputLabelCaptions(const std::string& L, const std::string& F) {
    return {
        "Elastizitätsmodul E [" + F + "/" + L + "²]",
        "Plattendicke t [" + L + "]",
        "Querdehnzahl mue ",
        "Belastung pz [" + F + "/" + L + "²]",
        "Seitenlänge der Platte  lx  [" + L + "]",
        "  ly  [" + L + "]",
        "Seitenlänge Belastung  c  [" + L + "]",
        "  d  [" + L + "]",
        "Belastungsmittelpunkt  u  [" + L + "]",
        "  v  [" + L + "]",
        "Zahl der Reihenglieder  nx ",
        "  ny ",
        "Zahl der Ausgabestellen  nzx",
        "  nzy",
    };
}

std::array<std::string, 4> StatusPanelTexts(const PlateProblem& problem) {
    return {
        std::string(kProgramName) + "  " + kProgramVersion,
        "Projekt: " + problem.Project + "  ",
        "Position: " + problem.Position + "  ",
        "Datei: " + problem.FilePath + "  ",
    };
}

}  // namespace tavik
