// Composed texts of the main window.
#include "views/main/main_window_texts.h"

namespace tavik {

std::string MainWindowCaption() {
    return std::string("Programm ") + kProgramName + ", Version " + kProgramVersion;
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
