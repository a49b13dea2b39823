// Composed texts of the main window.
#include "ui/main/main_window_texts.h"

#include "core/inputs.h"

namespace tavik {

std::string MainWindowCaption() {
    return std::string("Programm ") + kProgramName + ", Version " + kProgramVersion;
}

std::array<std::string, 14> InputLabelCaptions(const std::string& L, const std::string& F) {
    // Label4 .. Label17 caption these inputs, in the window's order.
    static const char* const names[14] = {"E", "t", "mue", "pz", "lx", "ly",  "c",
                                          "d", "u", "v",   "nx", "ny", "nzx", "nzy"};
    std::array<std::string, 14> captions;
    for (std::size_t k = 0; k < captions.size(); ++k) {
        captions[k] = InputCaption(*FindInput(names[k]), L, F);
    }
    return captions;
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
