// The batch program: inputs read by the window's rules, the three output forms, and errors.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_core.h"
#include "core/navier.h"
#include "platform/number_forms.h"

namespace tavik {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun Cli(std::vector<std::string> arguments, const CliExports& exports = {}) {
    std::ostringstream out, err;
    const int status = RunCli(arguments, out, err, ",", "/opt/tavik", exports);
    return {status, out.str(), err.str()};
}

TEST(Cli, PlainOutputWordsTheMaximaAsTheWindowsDo) {
    const CliRun r = Cli({});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Belastung pT max  = 1,20 kN/m²\n"
              "max w = 0,4542 mm\n"
              "max mx = 1,0714 kNm/m\n"
              "max my = 1,2080 kNm/m\n"
              "max mxy = 0,5970 kNm/m\n"
              "max qx = 0,5857 kN/m\n"
              "max qy = 0,6744 kN/m\n");
}

TEST(Cli, JsonReproducesTheDefaultSolution) {
    PlateProblem p;
    PlotSettings s;
    ApplyDefaults(p, s, "/opt/tavik");
    PlateResults results;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(p, results, names));

    const CliRun r = Cli({"--json"});
    ASSERT_EQ(r.status, 0);
    const std::string& json = r.out;
    EXPECT_NE(json.find("\"LengthUnit\":\"m\""), std::string::npos);
    EXPECT_NE(json.find("\"FilePath\":\"/opt/tavik\\\\...\""), std::string::npos);
    EXPECT_NE(json.find("\"mue\":0.16667"), std::string::npos);
    EXPECT_NE(json.find("\"nzy\":10"), std::string::npos);
    EXPECT_NE(json.find("\"D\":" + ShortestFloat(results.D) + ","), std::string::npos);
    EXPECT_NE(json.find("\"dx\":1.1111112"), std::string::npos);
    const auto w = results.maximum(quantity::w);
    EXPECT_NE(json.find("\"w\":{\"value\":" + ShortestFloat(w.Value) + ",\"i\":5,\"j\":6}"),
              std::string::npos);
    EXPECT_EQ(json.find("\"fields\""), std::string::npos);
    EXPECT_EQ(json.find(','), json.find(",\""));  // no decimal commas anywhere
}

TEST(Cli, FieldsHoldOneArrayPerXLine) {
    const CliRun r = Cli({"--json", "--fields", "nzx=3", "nzy=2", "nx=2", "ny=2"});
    ASSERT_EQ(r.status, 0);
    const auto at = r.out.find("\"w\":[[");
    ASSERT_NE(at, std::string::npos);
    const std::string w = r.out.substr(at, r.out.find("]]", at) - at + 2);
    EXPECT_EQ(std::count(w.begin(), w.end(), '['), 4);      // outer + 3 lines
    EXPECT_EQ(std::count(w.begin(), w.end(), ','), 3 + 2);  // 3 inner commas, 2 between lines
}

TEST(Cli, CsvHasOneLinePerPointIOuter) {
    const CliRun r = Cli({"--csv", "nzx=3", "nzy=4", "lx=2", "u=1", "c=0,5"});
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "i,j,x,y,pT,w,mx,my,mxy,qx,qy");
    int count = 0;
    std::string last;
    while (std::getline(lines, line)) {
        ++count;
        if (count == 5) {
            EXPECT_EQ(line.rfind("2,1,1,0,", 0), 0u) << line;
        }
        last = line;
    }
    EXPECT_EQ(count, 12);
    EXPECT_EQ(last.rfind("3,4,2,9,", 0), 0u) << last;
}

TEST(Cli, ValuesAreReadByTheWindowsRules) {
    const CliRun r = Cli({"--json", "t=0,25", "lx=12 ", "nx=2,5", "nzy=3.5", "LengthUnit=cm"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"t\":0.25"), std::string::npos);
    EXPECT_NE(r.out.find("\"lx\":12"), std::string::npos);
    EXPECT_NE(r.out.find("\"nx\":2,"), std::string::npos);
    EXPECT_NE(r.out.find("\"nzy\":4"), std::string::npos);
    EXPECT_NE(r.out.find("\"LengthUnit\":\"cm\""), std::string::npos);
}

struct ErrorCase {
    std::vector<std::string> arguments;
    const char* named;  // must appear in the message
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    for (const auto& argument : c.arguments) *os << argument << ' ';
}

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, PrintOneGermanMessageAndNothingElse) {
    const CliRun r = Cli(GetParam().arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliErrors,
    ::testing::Values(ErrorCase{{"E=1E39"}, "E=1E39"}, ErrorCase{{"nx=40000"}, "nx"},
                      ErrorCase{{"nzx=1"}, "mindestens 2 Ausgabestellen"},
                      ErrorCase{{"Lx=3"}, "Lx"}, ErrorCase{{"lx"}, "NAME=WERT"},
                      ErrorCase{{"lx=0"}, "lx"}, ErrorCase{{"mue=1"}, "mue"},
                      ErrorCase{{"nx=182"}, "nx"}, ErrorCase{{"nzx=200", "nzy=200"}, "32765"},
                      ErrorCase{{"--frobnicate"}, "--frobnicate"},
                      ErrorCase{{"--json", "--csv"}, "--csv"}, ErrorCase{{"--fields"}, "--json"},
                      ErrorCase{{"--plot", "9", "x.png"}, "--plot"},
                      ErrorCase{{"--plot", "2"}, "--plot"},
                      ErrorCase{{"--scale", "0", "--plot", "2", "x.png"}, "--scale"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Cli, HelpAndVersion) {
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: tavik-cli"), std::string::npos);
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tavik-cli 5.0\n");
}

TEST(Cli, ExportsGetTheSolvedStateAndTheirFailuresAreReported) {
    CliExports exports;
    Quantity drawn = 0;
    double scale = 0;
    exports.plot = [&](const std::string& path, const ProgramState& state, Quantity q,
                       double twipsPerPixel, std::string*) {
        drawn = q;
        scale = twipsPerPixel;
        EXPECT_EQ(path, "w.png");
        EXPECT_TRUE(state.Results.HasSolution);
        EXPECT_EQ(state.Plot.ShowLoad, -1);
        EXPECT_EQ(state.Plot.DistortionX, 0.25f);
        return true;
    };
    exports.report = [](const std::string&, const ProgramState&, std::string* error) {
        *error = "Die Datei r.pdf konnte nicht geschrieben werden.";
        return false;
    };
    const CliRun plot = Cli({"--plot", "2", "w.png", "ShowLoad=1", "DistortionX=0,25"}, exports);
    EXPECT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(plot.out, "");
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(scale, 15);
    const CliRun report = Cli({"--report", "r.pdf"}, exports);
    EXPECT_EQ(report.status, 1);
    EXPECT_NE(report.err.find("r.pdf"), std::string::npos);
}

}  // namespace
}  // namespace tavik
