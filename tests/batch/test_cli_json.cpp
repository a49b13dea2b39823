// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's JSON: strings every reader accepts, the inputs the results were solved from,
// and numbers as the README describes them. A strict reader checks each document.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/cli_core.h"
#include "batch/json_output.h"
#include "cli_run.h"
#include "core/navier.h"
#include "platform/number_forms.h"

namespace tavik {
namespace {

using nlohmann::json;

// Throws on anything RFC 8259 does not allow, ill-formed UTF-8 included.
json Read(const std::string& text) { return json::parse(text); }

// A number of the document as the float it was written from.
float AsFloat(const json& number) { return static_cast<float>(number.get<double>()); }

ProgramState Solved(void (*change)(PlateProblem&) = nullptr) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/opt/tavik");
    if (change) change(state.Problem);
    EXPECT_FALSE(SolveNavier(state.Problem, state.Results, state.Names));
    return state;
}

std::string Json(const ProgramState& state, bool fields = false) {
    std::ostringstream out;
    WriteJson(state, fields, out);
    return out.str();
}

TEST(JsonString, EscapesQuoteBackslashAndEveryControlCharacter) {
    struct Case {
        const char* name;
        std::string text, json;
    };
    const std::vector<Case> cases = {
        {"plain", "Test", R"("Test")"},
        {"empty", "", R"("")"},
        {"quote and backslash", R"(Halle "B"\2)", R"("Halle \"B\"\\2")"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", R"("a\u0009b\u000ac\u000dd")"},
        {"NUL, 0x1F and DEL", std::string("a\0b\x1f\x7f", 5), R"("a\u0000b\u001f\u007f")"},
        {"slash and blank stay", "/ x", R"("/ x")"},
        {"letters beyond ASCII stay as they are", "Größe €, 𝄞", "\"Größe €, 𝄞\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonString(c.text), c.json);
        EXPECT_EQ(Read(c.json).get<std::string>(), c.text);
    }
}

TEST(JsonString, IllFormedUtf8BecomesOneReplacementPerMaximalPart) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* name;
        std::string text, json;
    };
    const std::vector<Case> cases = {
        {"stray continuation byte", "a\x80z", "\"a" + r + "z\""},
        {"lead byte at the end", "a\xC3", "\"a" + r + "\""},
        {"three-byte sequence cut short", "\xE2\x82z", "\"" + r + "z\""},
        {"overlong slash", "\xC0\xAF", "\"" + r + r + "\""},
        {"overlong three bytes", "\xE0\x80\xAF", "\"" + r + r + r + "\""},
        {"surrogate", "\xED\xA0\x80", "\"" + r + r + r + "\""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"" + r + r + r + r + "\""},
        {"no lead byte at all", "\xF5\xFF", "\"" + r + r + "\""},
        {"Latin-1 umlaut in a folder name", "/home/j\xFCrgen", "\"/home/j" + r + "rgen\""},
        {"the largest code point stays", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonString(c.text), c.json);
        EXPECT_NO_THROW(Read(JsonString(c.text)));
    }
    // Every single byte, alone and between letters, gives a string a strict reader takes.
    for (int b = 0; b < 256; ++b) {
        const std::string text = "a" + std::string(1, static_cast<char>(b)) + "z";
        EXPECT_NO_THROW(Read(JsonString(text))) << b;
    }
}

TEST(WriteJson, TextInputsReadBackExactly) {
    ProgramState state = Solved([](PlateProblem& p) {
        p.Project = "Halle \"Süd\"\tC:\\Pläne";
        p.Position = "Decke Ø 3\n";
        p.LengthUnit = "cm";
    });
    state.Results.SolvedInput.FilePath = "/home/j\xFCrgen\\...";  // a folder name in Latin-1
    const json document = Read(Json(state));
    EXPECT_EQ(document["input"]["Project"], "Halle \"Süd\"\tC:\\Pläne");
    EXPECT_EQ(document["input"]["Position"], "Decke Ø 3\n");
    EXPECT_EQ(document["input"]["LengthUnit"], "cm");
    EXPECT_EQ(document["input"]["ForceUnit"], "kN");
    EXPECT_EQ(document["input"]["FilePath"], "/home/j\xEF\xBF\xBDrgen\\...");
}

TEST(WriteJson, InputObjectIsWhatTheResultsWereSolvedFrom) {
    ProgramState state = Solved([](PlateProblem& p) {
        p.lx = 6;
        p.ly = 4;
        p.u = 3;
        p.v = 2;
        p.nzx = 7;
        p.nzy = 5;
        p.LengthUnit = "cm";
    });
    PlotSettings plot;
    ApplyDefaults(state.Problem, plot, "/elsewhere");  // what the main window does on its return
    const json document = Read(Json(state, true));
    const json& input = document["input"];
    EXPECT_EQ(input["lx"], 6);
    EXPECT_EQ(input["ly"], 4);
    EXPECT_EQ(input["u"], 3);
    EXPECT_EQ(input["v"], 2);
    EXPECT_EQ(input["nzx"], 7);
    EXPECT_EQ(input["nzy"], 5);
    EXPECT_EQ(input["LengthUnit"], "cm");
    EXPECT_EQ(input["FilePath"], "/opt/tavik\\...");
    ASSERT_EQ(document["fields"]["qy"].size(), 7u);
    EXPECT_EQ(document["fields"]["qy"][6].size(), 5u);
}

using tavik::testing::Cli;
using tavik::testing::CliRun;

TEST(CliJson, ProjectAndPositionWithQuoteBackslashAndUmlautsReadBack) {
    const CliRun r = Cli({"--json", R"(Project=Halle "Süd" C:\Pläne)", R"(Position=\"Ø\")"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("Project":"Halle \"Süd\" C:\\Pläne")"), std::string::npos) << r.out;
    const json document = Read(r.out);
    EXPECT_EQ(document["input"]["Project"], R"(Halle "Süd" C:\Pläne)");
    EXPECT_EQ(document["input"]["Position"], R"(\"Ø\")");
}

// Whole numbers are written without a decimal point; every number reads back to its float.
TEST(CliJson, NumbersAreTheShortestTextsOfTheirFloats) {
    const CliRun r = Cli({"--json", "--fields", "nzx=3", "nzy=4", "lx=6", "c=1", "u=3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("lx":6,)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("dx":3,)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("E":2.1e+07,)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("mue":0.16667,)"), std::string::npos);
    EXPECT_NE(r.out.find(R"("nzy":4,)"), std::string::npos);

    ProgramState state = Solved([](PlateProblem& p) {
        p.nzx = 3;
        p.nzy = 4;
        p.lx = 6;
        p.c = 1;
        p.u = 3;
    });
    const json document = Read(r.out);
    EXPECT_EQ(AsFloat(document["D"]), state.Results.D);
    EXPECT_EQ(AsFloat(document["dy"]), state.Results.dy);
    const char* const keys[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        SCOPED_TRACE(keys[q]);
        const json& maximum = document["maxima"][keys[q]];
        EXPECT_EQ(AsFloat(maximum["value"]), state.Results.maximum(q).Value);
        EXPECT_EQ(maximum["i"], state.Results.maximum(q).XIndex);
        EXPECT_EQ(maximum["j"], state.Results.maximum(q).YIndex);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 4; ++j) {
                ASSERT_EQ(AsFloat(document["fields"][keys[q]][i - 1][j - 1]),
                          state.Results.field(q)(i, j))
                    << i << "," << j;
            }
        }
    }
}

}  // namespace
}  // namespace tavik
