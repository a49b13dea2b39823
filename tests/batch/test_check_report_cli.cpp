// --check-report in the batch program's core, and the check report's command line and stamp
// against what the program reads and writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "batch/cli_core.h"
#include "cli_run.h"
#include "core/navier.h"
#include "core/records.h"
#include "tests/common/further_loads.h"
#include "views/report/check_report.h"

namespace tavik {
namespace {

using tavik::testing::Cli;
using tavik::testing::CliRun;

TEST(CliCheckReport, HandsTheSolvedStateToTheExportAndPrintsNothingElse) {
    std::string path;
    PlateProblem solved;
    CliExports exports;
    exports.checkReport = [&](const std::string& p, const ProgramState& state, std::string*) {
        path = p;
        solved = state.Results.SolvedInput;
        return state.Results.HasSolution;
    };
    const CliRun r = Cli({"--check-report", "out/pruef.pdf", "lx=7,5", "Project=Haus"}, exports);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(path, "out/pruef.pdf");
    EXPECT_EQ(solved.lx, 7.5f);
    EXPECT_EQ(solved.Project, "Haus");
}

TEST(CliCheckReport, FailuresAreGermanMessagesWithTheirStatus) {
    CliExports failing;
    failing.checkReport = [](const std::string&, const ProgramState&, std::string* error) {
        *error = "Der Prüfbericht konnte nicht nach „x.pdf“ geschrieben werden.";
        return false;
    };
    struct Case {
        std::vector<std::string> arguments;
        const CliExports* exports;
        int status;
        std::string err;
    };
    const CliExports none;
    const Case cases[] = {
        {{"--check-report"}, &none, 2, "--check-report erwartet den Namen der PDF-Datei.\n"},
        {{"--check-report", "x.pdf"},
         &failing,
         1,
         "Der Prüfbericht konnte nicht nach „x.pdf“ geschrieben werden.\n"},
        {{"--check-report", "x.pdf"},
         &none,
         1,
         "Der Prüfbericht konnte nicht geschrieben werden.\n"},
        {{"--check-report", "x.pdf", "lx=0"},
         &failing,
         2,
         "Die Seitenlänge lx muss größer als 0 sein.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CliRun r = Cli(c.arguments, *c.exports);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// The words a POSIX shell makes of `command`, each on its own line from printf.
std::vector<std::string> ShellWords(const std::string& command) {
    std::FILE* pipe = popen(("printf '%s\\n' " + command).c_str(), "r");
    std::vector<std::string> words;
    if (pipe == nullptr) return words;
    std::string line;
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
        if (ch == '\n') {
            words.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(ch);
        }
    }
    pclose(pipe);
    return words;
}

// The "input" object of a --json document without its FilePath member.
std::string InputObjectWithoutFilePath(const std::string& json) {
    const std::string start = "{\"input\":";
    const auto end = json.find("},\"D\":");
    if (json.rfind(start, 0) != 0 || end == std::string::npos) return {};
    std::string input = json.substr(start.size(), end + 1 - start.size());
    const auto path = input.find(",\"FilePath\":\"/opt/tavik\\\\...\"");
    if (path == std::string::npos) return {};
    return input.erase(path, std::string(",\"FilePath\":\"/opt/tavik\\\\...\"").size());
}

TEST(CliCheckReport, TheReportsCommandLineGivesBackEveryInputAndTheStampsObject) {
    PlateProblem p;
    PlotSettings plot;
    ApplyDefaults(p, plot, "/opt/tavik");
    p.LengthUnit = "cm";
    p.ForceUnit = "N";
    p.Project = "Haus \"Süd\" {Block A}";
    p.Position = "it's 3 $HOME";
    p.E = 3100000;
    p.t = std::nextafter(22.0f, 30.0f);  // a float that needs nine digits
    p.mue = 0.2f;
    p.pz = -2.5f;
    p.lx = 725;
    p.ly = 550;
    p.c = 1e-3f;  // on the command line in exponent form
    p.d = 35.5f;
    p.u = 300;
    p.v = 40;
    p.nx = 30;
    p.ny = 25;
    p.nzx = 7;
    p.nzy = 9;
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(p, results, names));

    const std::string command = ReproducingCommand(p, DateOfEpoch(1766361600), ",");
    std::vector<std::string> words = ShellWords(command);
    if (words.empty()) GTEST_SKIP() << "no shell";
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(words[0], "SOURCE_DATE_EPOCH=1766361600");
    EXPECT_EQ(words[1], "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(words[2], "tavik-cli");
    EXPECT_EQ(words[3], "--check-report");
    EXPECT_EQ(words[4], "pruefbericht.pdf");
    std::vector<std::string> arguments = {"--json"};
    arguments.insert(arguments.end(), words.begin() + 5, words.end());
    EXPECT_EQ(arguments.size(), 1u + 18u);  // every input differs from its default

    const CliRun r = Cli(arguments);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stamp = StampBytes(p, results);
    const std::size_t fieldBytes = 4 * (3 + 7 * 7 * 9);
    ASSERT_GT(stamp.size(), fieldBytes);
    EXPECT_EQ(InputObjectWithoutFilePath(r.out), stamp.substr(0, stamp.size() - fieldBytes));
}

TEST(CliCheckReport, TheReportsCommandLineGivesBackEveryFurtherLoadBitForBit) {
    PlateProblem p;
    PlotSettings plot;
    ApplyDefaults(p, plot, "/opt/tavik");
    // pz needs nine digits, c = 0,001 reads 0.001 in the command and not 1e-03, and the name
    // holds quotes of both kinds in one shell word.
    const FurtherLoad patch =
        testing::PatchLoad(std::nextafter(2.0f, 3.0f), 1e-3f, 0.75f, 3, 2.5f, "it's\"Süd\"");
    const FurtherLoad point = testing::PointLoad(-12.5f, 6.5f, 4.125f);
    const FurtherLoad line =
        testing::LineLoad(LineDirection::Y, 1.75f, 4, 2.375f, std::nextafter(8.25f, 0.0f), "$HOME");
    p.FurtherLoads = {patch, point, line, point};
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(p, results, names));

    const std::string command = ReproducingCommand(p, DateOfEpoch(1766361600), ".");
    std::vector<std::string> words = ShellWords(command);
    if (words.empty()) GTEST_SKIP() << "no shell";
    ASSERT_EQ(words.size(), 5u + 2 * 4);  // nothing but the loads differs from the defaults
    for (std::size_t k = 5; k < words.size(); k += 2) EXPECT_EQ(words[k], "--load");
    std::vector<std::string> arguments = {"--json"};
    arguments.insert(arguments.end(), words.begin() + 5, words.end());
    const CliRun r = Cli(arguments);
    ASSERT_EQ(r.status, 0) << r.err;

    // The input object that --json writes holds the loads and is what the stamp hashes; its
    // reals are the shortest digits of each float, so equal objects hold equal bits.
    const std::string stamp = StampBytes(p, results);
    const std::size_t fieldBytes = 4 * (3 + 7 * 10 * 10);
    ASSERT_GT(stamp.size(), fieldBytes);
    const std::string input = InputObjectWithoutFilePath(r.out);
    EXPECT_NE(input.find(R"("loads":[{"kind":"patch","name":"it's\"Süd\"","pz":2.0000002,)"),
              std::string::npos)
        << input;
    EXPECT_EQ(input, stamp.substr(0, stamp.size() - fieldBytes));
}

}  // namespace
}  // namespace tavik
