// Position files in the batch program, batch runs over many positions, and the German CSV.
#include "batch/cli_positions.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "batch/cli_core.h"
#include "batch/json_output.h"
#include "batch/refusal_texts.h"
#include "core/inputs.h"
#include "core/navier.h"
#include "core/position_file.h"
#include "core/result_table.h"
#include "platform/number_forms.h"
#include "platform/utf8_text.h"

namespace tavik {

namespace {

std::string FileName(const std::string& path) {
    return path == "-" ? std::string("der Standardeingabe") : "\"" + ShownText(path) + "\"";
}

/// Reads one position from `text` into `state`; the refusal or "" and the warnings.
std::string ReadPositionInto(std::string_view text, const std::string& startFolder,
                             ProgramState& state, std::vector<std::string>& warnings) {
    PositionResult result = ReadPosition(text, startFolder);
    if (result.refusal) return RefusalText(*result.refusal);
    state.Problem = std::move(result.read->problem);
    state.Plot = result.read->plot;
    warnings = std::move(result.read->warnings);
    return "";
}

/// One line's outcome: the text for stdout, the warnings for stderr, whether it succeeded.
struct LineResult {
    std::string json;
    std::vector<std::string> warnings;
    bool ok = false;
};

LineResult SolveLine(const std::string& line, std::size_t number, const BatchOptions& options,
                     const std::string& startFolder) {
    LineResult result;
    ProgramState state;
    std::string message;
    if (line.find_first_not_of(" \t") == std::string::npos) {
        message = "Die Zeile ist leer; erwartet wird eine Position als JSON-Objekt.";
    } else {
        message = ReadPositionInto(line, startFolder, state, result.warnings);
    }
    if (message.empty()) {
        SolveOptions solve;
        solve.threads = 1;
        if (auto refusal = SolveNavier(state.Problem, state.Results, state.Names, solve)) {
            message = RefusalText(*refusal);
        }
    }
    std::ostringstream out;
    if (!message.empty()) {
        out << "{\"line\":" << number << ",\"error\":" << JsonString(message) << "}\n";
    } else {
        const CliAdditions additions =
            ComputeCliAdditions(state.Results, options.supports, options.check, 1);
        std::ostringstream members;
        WriteAdditionsJson(additions, options.fields, members);
        WriteJson(state, options.fields, out, members.str());
        result.ok = true;
    }
    result.json = out.str();
    return result;
}

// A real in the German form: the shortest text that reads back to the same value, with a comma.
std::string GermanNumber(std::string text) { return WithDecimalSeparator(std::move(text), ","); }

}  // namespace

bool ReadWholeFile(const std::string& path, std::istream* standardInput, std::string* text,
                   std::string* error) {
    if (path.empty()) {
        *error = "Der Dateiname ist leer.";
        return false;
    }
    if (path == "-" && !standardInput) {
        *error = "Die Standardeingabe lässt sich nicht lesen.";
        return false;
    }
    std::error_code status;
    if (path != "-" && std::filesystem::is_directory(path, status)) {
        *error = "Die Datei " + FileName(path) + " ist ein Ordner.";
        return false;
    }
    std::ifstream file;
    std::istream* in = standardInput;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            *error = "Die Datei " + FileName(path) + " lässt sich nicht öffnen.";
            return false;
        }
        in = &file;
    }
    // A read error (a folder, a device) may throw from inside the stream buffer.
    try {
        text->assign(std::istreambuf_iterator<char>(*in), {});
    } catch (const std::exception&) {
        in->setstate(std::ios::badbit);
    }
    if (in->bad()) {
        *error = path == "-" ? std::string("Die Standardeingabe lässt sich nicht lesen.")
                             : "Die Datei " + FileName(path) + " lässt sich nicht lesen.";
        return false;
    }
    return true;
}

bool ReadInputPosition(const std::string& path, std::istream* standardInput,
                       const std::string& startFolder, ProgramState& state, std::ostream& err,
                       std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, standardInput, &text, error)) return false;
    ProgramState read = state;
    std::vector<std::string> warnings;
    const std::string refusal = ReadPositionInto(text, startFolder, read, warnings);
    if (!refusal.empty()) {
        *error = "Die Position aus " + FileName(path) + " wird nicht gelesen: " + refusal;
        return false;
    }
    const std::string where = path == "-" ? std::string("Standardeingabe") : FileName(path);
    for (const std::string& warning : warnings) err << where << ": " << warning << '\n';
    state.Problem = std::move(read.Problem);
    state.Plot = read.Plot;
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

int RunBatch(const std::vector<std::string>& lines, const BatchOptions& options,
             const std::string& startFolder, std::ostream& out, std::ostream& err) {
    const std::size_t count = lines.size();
    unsigned threads = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                           : std::max(1u, std::thread::hardware_concurrency());
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)));

    // Workers take the next line; the calling thread writes the results in the lines' order as
    // soon as each is ready, so the output streams and the memory stays small.
    std::vector<LineResult> results(count);
    std::vector<char> ready(count, 0);
    std::mutex mutex;
    std::condition_variable readyChanged;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const auto work = [&] {
        for (std::size_t k = next++; k < count && !stop; k = next++) {
            LineResult result = SolveLine(lines[k], k + 1, options, startFolder);
            std::lock_guard<std::mutex> lock(mutex);
            results[k] = std::move(result);
            ready[k] = 1;
            readyChanged.notify_all();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);

    bool allOk = true;
    bool written = true;
    for (std::size_t k = 0; k < count; ++k) {
        LineResult result;
        {
            std::unique_lock<std::mutex> lock(mutex);
            readyChanged.wait(lock, [&] { return ready[k] != 0; });
            result = std::move(results[k]);
        }
        for (const std::string& warning : result.warnings) {
            err << "Zeile " << k + 1 << ": " << warning << '\n';
        }
        allOk = allOk && result.ok;
        out << result.json;
        if (!out) {
            written = false;
            stop = true;
            break;
        }
        if (options.progress && ((k + 1) % 100 == 0 || k + 1 == count)) {
            err << "\r" << k + 1 << " von " << count << " Positionen berechnet" << std::flush;
        }
    }
    for (std::thread& worker : workers) worker.join();
    if (options.progress && count > 0) err << '\n';
    out.flush();
    if (!written || !out) {
        err << "Die Ausgabe konnte nicht vollständig geschrieben werden (Standardausgabe).\n";
        return kCliExportFailed;
    }
    return allOk ? kCliOk : kCliBadInput;
}

void PrintCsvGerman(const PlateResults& r, const CliAdditions& additions, std::ostream& out) {
    // The units the results were solved in.
    const PlateProblem& p = r.SolvedInput;
    const std::string length = UnitText(UnitKind::Length, p.LengthUnit, p.ForceUnit);
    out << "\xEF\xBB\xBF"
        << "i;j;x [" << length << "];y [" << length << ']';
    for (const QuantityDescription& quantity : kQuantityTable) {
        out << ';' << quantity.key << " [" << QuantityUnit(quantity.id, p) << ']';
    }
    if (additions.design) {
        const std::string moment = QuantityUnit(quantity::mx, p);
        for (DesignQuantity q : kDesignQuantities)
            out << ';' << DesignName(q) << " [" << moment << ']';
    }
    out << '\n';
    for (int i = 1; i <= r.nzx; ++i) {
        const float x = static_cast<float>((i - 1) * static_cast<double>(r.dx));
        for (int j = 1; j <= r.nzy; ++j) {
            const float y = static_cast<float>((j - 1) * static_cast<double>(r.dy));
            out << i << ';' << j << ';' << GermanNumber(ShortestFloat(x)) << ';'
                << GermanNumber(ShortestFloat(y));
            for (Quantity q = quantity::first; q <= quantity::last; ++q) {
                float value = r.field(q)(i, j);
                if (q == quantity::w) value = DeflectionShown(value, p);
                out << ';' << GermanNumber(ShortestFloat(value));
            }
            if (additions.design) {
                for (DesignQuantity q : kDesignQuantities) {
                    out << ';' << GermanNumber(ShortestDouble(additions.design->at(q, i, j)));
                }
            }
            out << '\n';
        }
    }
}

}  // namespace tavik
