// The batch program's work without any window.
#include "cli/cli_core.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/cli_additions.h"
#include "cli/cli_positions.h"
#include "cli/export_checks.h"
#include "cli/json_output.h"
#include "cli/load_option.h"
#include "cli/refusal_texts.h"
#include "core/caption.h"
#include "core/input_rule.h"
#include "core/inputs.h"
#include "core/maxima_labels.h"
#include "core/messages.h"
#include "core/navier.h"
#include "platform/number_forms.h"
#include "platform/utf8_text.h"

namespace tavik {

namespace {

/// An input error: the German message for stderr.
struct InputError {
    std::string message;
};

const char* const kExpectedNumber = "erwartet wird eine Zahl wie 1,5 oder 2.5e3";
const char* const kNumberTooLarge = "der Betrag der Zahl ist zu groß";

std::string Number(float value) { return ShortestFloat(value); }

std::string Shown(std::string_view text) { return ShownText(text); }

InputError BadValue(const std::string& assignment, const char* expected) {
    return InputError{std::string(kMessageBadInput) + ": " + Shown(assignment) + " (" + expected +
                      ")"};
}

// Applies one NAME=VALUE. A number must be one number as a whole (a typing slip in a batch run
// would otherwise go unnoticed); it is then read by the rule of the window's field for that
// member. Texts must be printable UTF-8.
void Assign(const std::string& assignment, ProgramState& state) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw InputError{"Unbekannte Angabe \"" + Shown(assignment) +
                         "\": erwartet wird NAME=WERT."};
    }
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const InputDescription* input = FindInput(name);
    if (!input) throw InputError{"Unbekannte Eingabe \"" + Shown(name) + "\" (siehe --help)."};
    switch (input->kind) {
        case InputKind::Text:
            if (!IsPrintableText(value)) {
                throw BadValue(assignment, "erwartet wird UTF-8-Text ohne Steuerzeichen");
            }
            state.Problem.*input->text = value;
            return;
        case InputKind::Real: {
            if (!IsWholeNumber(value)) throw BadValue(assignment, kExpectedNumber);
            const std::optional<float> number = ReadWholeInputNumber(value);
            if (!number) throw BadValue(assignment, kNumberTooLarge);
            if (input->real) state.Problem.*input->real = *number;
            if (input->plotReal) state.Plot.*input->plotReal = *number;
            return;
        }
        case InputKind::Count:
        case InputKind::OutputPoints:
        case InputKind::Switch: {
            if (!IsWholeNumber(value)) throw BadValue(assignment, kExpectedNumber);
            const auto count = ReadWholeCount(value);
            if (!count) throw BadValue(assignment, "erwartet wird eine Zahl von -32768 bis 32767");
            if (input->kind == InputKind::OutputPoints && BelowTwoOutputPoints(*count)) {
                throw InputError{std::string(kMessageAtLeastTwo) + " (" + Shown(assignment) + ")"};
            }
            if (input->kind == InputKind::Switch) {
                // The check box knows only on and off.
                state.Plot.*input->plotSwitch = static_cast<std::int16_t>(*count != 0 ? -1 : 0);
            } else {
                state.Problem.*input->count = *count;
            }
            return;
        }
    }
}

void PrintMaxima(const ProgramState& s, const CliAdditions& additions, std::ostream& out,
                 std::string_view separator) {
    out << QuantityCaption(quantity::pT, s.Names, s.Results, s.Problem, separator) << '\n';
    for (Quantity q = quantity::w; q <= quantity::qy; ++q) {
        out << MaximumLabel(q, s.Results, s.Problem, separator) << '\n';
    }
    PrintAdditionsText(additions, s.Results.SolvedInput, separator, out);
}

void PrintCsv(const PlateResults& r, const CliAdditions& additions, std::ostream& out) {
    out << "i,j,x,y,pT,w,mx,my,mxy,qx,qy" << DesignCsvHeader(additions) << '\n';
    for (int i = 1; i <= r.nzx; ++i) {
        const float x = static_cast<float>((i - 1) * static_cast<double>(r.dx));
        for (int j = 1; j <= r.nzy; ++j) {
            const float y = static_cast<float>((j - 1) * static_cast<double>(r.dy));
            out << i << ',' << j << ',' << Number(x) << ',' << Number(y);
            for (Quantity q = quantity::first; q <= quantity::last; ++q) {
                out << ',' << Number(r.field(q)(i, j));
            }
            out << DesignCsvCells(additions, i, j) << '\n';
        }
    }
}

const char* const kHelp =
    "Aufruf: tavik-cli [--json | --csv | --csv-de] [--fields] [--supports] [--check]\n"
    "                  [--plot Q DATEI.png [--scale N]] [--report DATEI.pdf]\n"
    "                  [--check-report DATEI.pdf] [--load 'ART NAME=WERT ...' ...]\n"
    "                  [--input DATEI.json] [NAME=WERT ...]\n"
    "       tavik-cli --batch DATEI.jsonl [--fields] [--supports] [--check]\n"
    "\n"
    "Berechnet Durchbiegung und Schnittgrößen einer allseitig gelenkig gelagerten\n"
    "Rechteckplatte unter Teilflächenbelastung (Navier-Reihen).\n"
    "\n"
    "Eingaben (NAME=WERT, sonst Vorgabewerte). Jede Zahl steht für sich allein,\n"
    "z. B. 1,5, -2.5 oder 2e3, höchstens mit Leerzeichen davor und danach;\n"
    "Texte sind UTF-8 ohne Steuerzeichen:\n"
    "  LengthUnit, ForceUnit, Project, Position   Texte (Vorgaben m, kN, Test, 1)\n"
    "  E, t, mue, pz, lx, ly, c, d, u, v          Zahlen, Dezimalkomma erlaubt\n"
    "  nx, ny                                     Zahl der Reihenglieder (0 bis 181)\n"
    "  nzx, nzy                                   Zahl der Ausgabestellen (mindestens 2)\n"
    "  DistortionX, DistortionY, ShowLoad=1       Verzerrung und Lastdarstellung der Grafik\n"
    "\n"
    "Ausgabe:\n"
    "  (ohne Option)     die sieben Maximalwerte\n"
    "  --json            ein JSON-Objekt mit Eingaben, D, dx, dy und Maxima\n"
    "  --fields          mit --json zusätzlich alle Felder\n"
    "  --csv             eine Zeile je Ausgabestelle\n"
    "  --csv-de          wie --csv für deutsche Tabellenprogramme: Semikolon,\n"
    "                    Dezimalkomma, UTF-8 mit BOM, Kopfzeile mit Einheiten, w wie\n"
    "                    in der Ergebnistabelle\n"
    "  --plot Q DATEI    Grafik der Größe Q (1 pT, 2 w, 3 mx, 4 my, 5 mxy, 6 qx, 7 qy) als PNG\n"
    "  --scale N         Twips je Bildpunkt der Grafik (Vorgabe 15, 2 bis 1440)\n"
    "  --report DATEI    Bericht als PDF (A4)\n"
    "  --check-report DATEI\n"
    "                    Prüfbericht als PDF (A4): Skizze, Annahmen, Eingaben, Maxima,\n"
    "                    Auflager, Kontrollwerte, Tabelle und Prüfsumme; Datum aus\n"
    "                    SOURCE_DATE_EPOCH, sonst heute; gleiche Eingaben, gleiche Datei\n"
    "  --supports        zusätzlich Auflagerkräfte, Eckkräfte, Gleichgewicht und\n"
    "                    Bemessungsmomente (mit --csv deren Spalten)\n"
    "  --check           zusätzlich Kontrollwerte: Reihe mit mehr Gliedern, feineres Raster\n"
    "  --load 'ART NAME=WERT ...'\n"
    "                    eine weitere Last, je Last einmal: patch pz c d u v, point P u v,\n"
    "                    line along=x|y q centre half_length at; dazu name=TEXT\n"
    "  --input DATEI     Eingaben aus einer Positionsdatei oder einer Ausgabe von\n"
    "                    --json; NAME=WERT gilt darüber; - liest stdin\n"
    "  --batch DATEI     je Zeile eine Position (JSON Lines, - liest stdin); je Zeile\n"
    "                    ein Ergebnis wie --json, in derselben Reihenfolge, oder\n"
    "                    {\"line\": N, \"error\": \"...\"}; Rückgabewert 0 nur, wenn\n"
    "                    jede Zeile gelang\n"
    "  --help, --version\n"
    "\n"
    "Fehlerhafte Eingaben werden auf stderr gemeldet; der Rückgabewert ist dann 2.\n"
    "Lässt sich eine Datei oder die Ausgabe nicht schreiben, ist er 1.\n";

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           std::string_view decimalSeparator, const std::string& startFolder,
           const CliExports& exports) {
    CLI::App app{"tavik-cli"};
    app.set_help_flag();
    bool help = false, version = false, json = false, csv = false, fields = false;
    bool supports = false, check = false, csvGerman = false;
    std::string inputFile, batchFile;
    std::vector<std::string> plot;
    std::string report, checkReport;
    std::string scaleText = "15";
    std::vector<std::string> assignments;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    auto* jsonOption = app.add_flag("--json", json);
    auto* csvOption = app.add_flag("--csv", csv);
    auto* csvGermanOption = app.add_flag("--csv-de", csvGerman);
    app.add_flag("--fields", fields);
    app.add_flag("--supports", supports);
    app.add_flag("--check", check);
    app.add_option("--plot", plot)->expected(2)->allow_extra_args(false);
    app.add_option("--scale", scaleText);
    app.add_option("--report", report);
    std::vector<std::string> loadTexts;
    app.add_option("--load", loadTexts)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--check-report", checkReport);
    app.add_option("--input", inputFile);
    app.add_option("--batch", batchFile);
    app.add_option("assignments", assignments);
    jsonOption->excludes(csvOption);
    jsonOption->excludes(csvGermanOption);
    csvOption->excludes(csvGermanOption);

    // Anything that looks like an option but is none is named before the parser sees it.
    for (const std::string& argument : arguments) {
        if (argument.size() > 1 && argument[0] == '-' && argument.find('=') == std::string::npos) {
            static const char* const known[] = {
                "-h",      "--help",  "--version", "--json",         "--csv",   "--fields",
                "--plot",  "--scale", "--report",  "--supports",     "--check", "--csv-de",
                "--input", "--batch", "--load",    "--check-report", "--"};
            if (std::find(std::begin(known), std::end(known), argument) == std::end(known)) {
                err << "Unbekannte Option: " << Shown(argument) << " (siehe --help)\n";
                return kCliBadInput;
            }
        }
    }
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        const std::string what = e.what();
        if (what.find("excludes") != std::string::npos) {
            err << "--json, --csv und --csv-de schließen einander aus.\n";
        } else if (what.find("--plot") != std::string::npos) {
            err << "--plot erwartet zwei Angaben: die Größe Q (1 bis 7) und die Datei.\n";
        } else if (what.find("--scale") != std::string::npos) {
            err << "--scale erwartet eine Zahl (Twips je Bildpunkt).\n";
        } else if (what.find("--check-report") != std::string::npos) {
            err << "--check-report erwartet den Namen der PDF-Datei.\n";
        } else if (what.find("--report") != std::string::npos) {
            err << "--report erwartet den Namen der PDF-Datei.\n";
        } else if (what.find("--input") != std::string::npos) {
            err << "--input erwartet den Namen der Positionsdatei (oder - für stdin).\n";
        } else if (what.find("--batch") != std::string::npos) {
            err << "--batch erwartet den Namen der Datei mit einer Position je Zeile.\n";
        } else {
            err << "Fehlerhafter Aufruf (siehe --help).\n";
        }
        return kCliBadInput;
    }
    if (help) return FinishOutput(out, err, kHelp, kCliOk);
    if (version) {
        return FinishOutput(out, err, "tavik-cli " + std::string(kProgramVersion) + "\n", kCliOk);
    }
    const bool batch = app.count("--batch") > 0;
    if (fields && !json && !batch) {
        err << "--fields gilt nur zusammen mit --json oder --batch.\n";
        return kCliBadInput;
    }
    if (batch) {
        if (csv || csvGerman || !plot.empty() || app.count("--report") > 0 ||
            app.count("--check-report") > 0 || app.count("--input") > 0 || !loadTexts.empty() ||
            !assignments.empty()) {
            err << "--batch nimmt die Eingaben nur aus seiner Datei und schreibt JSON; "
                   "--csv, --csv-de, --plot, --report, --check-report, --input, --load und "
                   "NAME=WERT gelten nicht zusammen mit --batch.\n";
            return kCliBadInput;
        }
        std::string text, error;
        if (!ReadWholeFile(batchFile, exports.standardInput, &text, &error)) {
            err << error << '\n';
            return kCliBadInput;
        }
        BatchOptions options;
        options.fields = fields;
        options.supports = supports;
        options.check = check;
        options.progress = exports.progressOnErr;
        return RunBatch(SplitLines(text), options, startFolder, out, err);
    }
    std::vector<ExportName> exportNames;
    if (app.count("--plot") > 0) exportNames.push_back({"--plot", plot.empty() ? "" : plot[1]});
    if (app.count("--report") > 0) exportNames.push_back({"--report", report});
    if (app.count("--check-report") > 0) exportNames.push_back({"--check-report", checkReport});
    const std::string refusal = RefuseExportNames(exportNames);
    if (!refusal.empty()) {
        err << refusal << '\n';
        return kCliBadInput;
    }

    Quantity plotQuantity = 0;
    if (!plot.empty()) {
        const std::string& q = plot[0];
        int value = 0;
        const auto parsed = std::from_chars(q.data(), q.data() + q.size(), value);
        if (parsed.ec != std::errc() || parsed.ptr != q.data() + q.size() || value < 1 ||
            value > 7) {
            err << "Die Größe für --plot muss eine Zahl von 1 bis 7 sein, nicht \"" << Shown(q)
                << "\".\n";
            return kCliBadInput;
        }
        plotQuantity = static_cast<Quantity>(value);
    }
    const std::optional<double> scale = ReadWholeNumber(scaleText);
    if (!scale) {
        err << "--scale erwartet eine Zahl (Twips je Bildpunkt), nicht \"" << Shown(scaleText)
            << "\".\n";
        return kCliBadInput;
    }
    if (!(*scale >= 2 && *scale <= 1440)) {
        err << "--scale muss zwischen 2 und 1440 Twips je Bildpunkt liegen.\n";
        return kCliBadInput;
    }

    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, startFolder);
    if (app.count("--input") > 0) {
        std::string error;
        if (!ReadInputPosition(inputFile, exports.standardInput, startFolder, state, err, &error)) {
            err << error << '\n';
            return kCliBadInput;
        }
    }
    try {
        for (const std::string& assignment : assignments) Assign(assignment, state);
    } catch (const InputError& e) {
        err << e.message << '\n';
        return kCliBadInput;
    }
    for (const std::string& text : loadTexts) {
        std::string error;
        const std::optional<FurtherLoad> load = ReadLoadOption(text, error);
        if (!load) {
            err << error << '\n';
            return kCliBadInput;
        }
        state.Problem.FurtherLoads.push_back(*load);
    }

    SolveOptions options;
    options.threads = 0;
    if (auto refusal = SolveNavier(state.Problem, state.Results, state.Names, options)) {
        err << RefusalText(*refusal) << '\n';
        return kCliBadInput;
    }

    const CliAdditions additions =
        ComputeCliAdditions(state.Results, supports, check, options.threads);
    std::ostringstream text;
    if (json) {
        std::ostringstream members;
        WriteAdditionsJson(additions, fields, members);
        WriteJson(state, fields, text, members.str());
    } else if (csv) {
        PrintCsv(state.Results, additions, text);
    } else if (csvGerman) {
        PrintCsvGerman(state.Results, additions, text);
    } else if (plot.empty() && report.empty() && checkReport.empty()) {
        PrintMaxima(state, additions, text, decimalSeparator);
    }

    std::string error;
    if (plotQuantity != 0) {
        if (!exports.plot || !exports.plot(plot[1], state, plotQuantity, *scale, &error)) {
            err << (error.empty() ? "Die Grafik konnte nicht geschrieben werden." : error) << '\n';
            return kCliExportFailed;
        }
    }
    if (!report.empty()) {
        if (!exports.report || !exports.report(report, state, &error)) {
            err << (error.empty() ? "Der Bericht konnte nicht geschrieben werden." : error) << '\n';
            return kCliExportFailed;
        }
    }
    if (!checkReport.empty()) {
        if (!exports.checkReport || !exports.checkReport(checkReport, state, &error)) {
            err << (error.empty() ? "Der Prüfbericht konnte nicht geschrieben werden." : error)
                << '\n';
            return kCliExportFailed;
        }
    }
    return FinishOutput(out, err, text.str(), kCliOk);
}

}  // namespace tavik
