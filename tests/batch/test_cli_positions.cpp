// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in the batch program: --input with overrides and from stdin, --batch with a bad line
// among good ones, and --csv-de read back against the solution.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/cli_core.h"
#include "cli_run.h"
#include "core/navier.h"
#include "core/position_file.h"
#include "core/result_table.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

using nlohmann::json;
using testing::Cli;
using testing::CliRun;
using testing::ScratchFolder;

// A position whose every input differs from its default and from the others.
const std::vector<std::string> kAssignments = {
    "LengthUnit=cm", "ForceUnit=N", "Project=Halle 7", "Position=P3", "nx=15",   "ny=17",
    "nzx=6",         "nzy=5",       "E=3.1e6",         "t=18",        "mue=0.2", "pz=0.035",
    "lx=600",        "ly=450",      "c=120",           "d=90",        "u=230",   "v=170"};

// Binary mode keeps the bytes as given, so line ends are not converted. The stream is a temporary
// that ends with its statement, so the file is flushed and closed before the path goes back and a
// program run opens it. An existing file of that name is truncated first, which lets a loop use
// one name for several cases.
std::string Write(const ScratchFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The first list is taken by value, so kAssignments and other shared lists stay unchanged. The
// order is kept: `more` stands behind `arguments`, so a key given in both appears twice with the
// value from `more` last.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The position file of kAssignments, as the window saves it.
std::string PositionOfAssignments() {
    // EXPECT rather than ASSERT, since ASSERT can only return from a void function. The "input"
    // member of a --json result is itself a position, and dump() without an indent puts it on one
    // line.
    const CliRun run = Cli(With({"--json"}, kAssignments));
    EXPECT_EQ(run.status, kCliOk) << run.err;
    return json::parse(run.out)["input"].dump();
}

// The stream lives in this function and `exports` holds just its address; that suffices because
// Cli has returned its result before the stream goes out of scope.
CliRun CliWithInput(const std::vector<std::string>& arguments, const std::string& input) {
    std::istringstream in(input);
    CliExports exports;
    exports.standardInput = &in;
    return Cli(arguments, exports);
}

TEST(CliInputFile, GivesTheSameResultAsTheInputsTypedOutAndTakesOverrides) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string file = Write(folder, "p3.json", PositionOfAssignments());

    // --fields brings the values at the points into the comparison besides the maxima. The outputs
    // are compared as text, so a number that lost a digit on its way through the file would show.
    const CliRun typed = Cli(With({"--json", "--fields"}, kAssignments));
    const CliRun fromFile = Cli({"--json", "--fields", "--input", file});
    EXPECT_EQ(fromFile.status, kCliOk) << fromFile.err;
    EXPECT_EQ(fromFile.out, typed.out);
    EXPECT_EQ(fromFile.err, "");

    // Arguments after the file override it, whatever their place on the line.
    const CliRun overridden = Cli({"ly=500", "--json", "--input", file, "Project=Neu"});
    // Here ly stands twice, 450 from kAssignments and then 500, and so does Project; the file with
    // its two overrides must come to the same output.
    const CliRun expected = Cli(With(With({"--json"}, kAssignments), {"ly=500", "Project=Neu"}));
    EXPECT_EQ(overridden.status, kCliOk) << overridden.err;
    EXPECT_EQ(overridden.out, expected.out);
}

TEST(CliInputFile, ReadsStandardInputAndTheJsonOutputItself) {
    // A whole --json result fed back: its result members are passed over with a warning.
    const CliRun typed = Cli(With({"--json"}, kAssignments));
    const CliRun fed = CliWithInput({"--json", "--input", "-"}, typed.out);
    EXPECT_EQ(fed.status, kCliOk) << fed.err;
    EXPECT_EQ(fed.out, typed.out);
    // The warning goes to the error stream alone: the status stays kCliOk and the output is
    // unchanged. "maxima" stands for the result members that are no inputs.
    EXPECT_NE(fed.err.find("Standardeingabe: Unbekannter Eintrag \"maxima\""), std::string::npos)
        << fed.err;

    PlateProblem problem;
    PlotSettings plot;
    ApplyDefaults(problem, plot, "/opt/tavik");
    // Set after ApplyDefaults so that the defaults cannot replace it. 7.5 is exact in binary, so
    // the float here and the typed "lx=7.5" are the same number.
    problem.lx = 7.5f;
    const CliRun document =
        CliWithInput({"--json", "--input", "-"}, PositionDocument(problem, plot));
    EXPECT_EQ(document.status, kCliOk) << document.err;
    EXPECT_EQ(document.out, Cli({"--json", "lx=7.5"}).out);
}

TEST(CliInputFile, RefusesABadFileNamingItAndTheKeyAndWritesNothing) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // in the message besides the file name
    };
    // The inputs stand inside "input" in some cases and at the top level in "too few points", so
    // errors are looked for in both forms. The cases go from text that is no JSON, through a wrong
    // format and a wrong type, to well-formed values outside their range.
    const Case cases[] = {
        {"bad value", R"({"input":{"lx":"zehn"}})", "\"lx\""},
        {"not JSON", "lx=10", "keine Positionsdatei"},
        {"other format", R"({"format":"table","input":{}})", "Format"},
        {"too few points", R"({"nzx":1})", "nzx"},
        {"no series term", R"({"input":{"ny":0}})", "Reihenglieder ny muss zwischen 1 und 181"},
    };
    for (const Case& c : cases) {
        const std::string file = Write(folder, "bad.json", c.text);
        const CliRun run = Cli({"--json", "--input", file});
        EXPECT_EQ(run.status, kCliBadInput) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        // The whole path has to be in the message, not just the file's last part; bad.json is
        // written anew for each case, so c.name tells which text failed.
        EXPECT_NE(run.err.find(file), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << ": " << run.err;
    }
    const CliRun missing = Cli({"--input", folder.File("none.json")});
    EXPECT_EQ(missing.status, kCliBadInput);
    EXPECT_NE(missing.err.find("none.json"), std::string::npos) << missing.err;
    // A folder is no file: told, not thrown up as a read error.
    const CliRun folderGiven = Cli({"--input", folder.path().native()});
    EXPECT_EQ(folderGiven.status, kCliBadInput);
    EXPECT_NE(folderGiven.err.find("Ordner"), std::string::npos) << folderGiven.err;
    EXPECT_EQ(Cli({"--batch", folder.path().native()}).status, kCliBadInput);
    // Without a standard input to read, "-" is refused rather than waited on.
    EXPECT_EQ(Cli({"--input", "-"}).status, kCliBadInput);
}

// The expected answers come from single runs with the same inputs, so the batch is measured
// against the ordinary --json output. Order matters throughout: answers must stand in the order of
// the input lines, with an error object in the place of a refused one.
TEST(CliBatch, ABadLineInTheMiddleGivesItsErrorObjectAndTheOthersGoOn) {
    const std::vector<std::vector<std::string>> good = {
        kAssignments, {"lx=8", "ly=7", "nzx=4", "nzy=3"}, {}, {"pz=2.5", "nx=9"}};
    std::vector<std::string> expected;
    std::string lines;
    for (std::size_t k = 0; k < good.size(); ++k) {
        const CliRun one = Cli(With({"--json", "--supports"}, good[k]));
        ASSERT_EQ(one.status, kCliOk) << one.err;
        expected.push_back(one.out);
        lines += json::parse(one.out)["input"].dump() + "\n";
        if (k == 1) lines += "{\"input\":{\"nx\":\"viele\"}}\r\n{\"lx\":0}\n";
    }
    std::istringstream in(lines);
    CliExports exports;
    exports.standardInput = &in;
    const CliRun run = Cli({"--batch", "-", "--supports"}, exports);
    // One refused line is enough for this status, although four of the six were solved.
    EXPECT_EQ(run.status, kCliBadInput);

    std::vector<std::string> out;
    std::istringstream outLines(run.out);
    // getline drops the line end; it is put back because each single run's output in `expected`
    // includes its own.
    for (std::string line; std::getline(outLines, line);) out.push_back(line + "\n");
    ASSERT_EQ(out.size(), 6u) << run.out;
    EXPECT_EQ(out[0], expected[0]);
    EXPECT_EQ(out[1], expected[1]);
    const json third = json::parse(out[2]);
    // An error object holds nothing but "line" and "error", so no part of a result is mixed into
    // it.
    EXPECT_EQ(third.size(), 2u);
    EXPECT_EQ(third["line"], 3);
    EXPECT_NE(third["error"].get<std::string>().find("\"nx\""), std::string::npos);
    const json fourth = json::parse(out[3]);
    EXPECT_EQ(fourth["line"], 4);
    EXPECT_NE(fourth["error"].get<std::string>().find("lx"), std::string::npos);
    EXPECT_EQ(out[4], expected[2]);
    EXPECT_EQ(out[5], expected[3]);
}

TEST(CliBatch, EveryLineRightGivesZeroWithOneThreadOrMany) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    std::string lines, expected;
    // Each line has its own load, so answers in the wrong order would not match: k=0 gives pz=1
    // and lx=6, k=39 gives pz=40 and lx=6+4=10. The lengths repeat after seven lines.
    for (int k = 0; k < 40; ++k) {
        const std::vector<std::string> inputs = {"pz=" + std::to_string(k + 1),
                                                 "lx=" + std::to_string(6 + k % 7)};
        // The line is made from a run without --fields, as the inputs do not depend on it; the
        // expected answer needs the option because the batch is run with it.
        lines += json::parse(Cli(With({"--json"}, inputs)).out)["input"].dump() + "\n";
        expected += Cli(With({"--json", "--fields"}, inputs)).out;
    }
    const std::string file = Write(folder, "all.jsonl", lines);
    const CliRun run = Cli({"--batch", file, "--fields"});
    EXPECT_EQ(run.status, kCliOk) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");

    // A batch takes neither the CSV output nor an assignment beside its file; both are refused as
    // bad input, like a file that does not exist.
    EXPECT_EQ(Cli({"--batch", file, "--csv"}).status, kCliBadInput);
    EXPECT_EQ(Cli({"--batch", file, "lx=3"}).status, kCliBadInput);
    EXPECT_EQ(Cli({"--batch", folder.File("none.jsonl")}).status, kCliBadInput);
}

TEST(CliPositions, AKeyWithControlBytesIsWarnedAboutWithTheBytesShown) {
    // The doubled backslash puts the six characters of the JSON escape into the text; the parser
    // turns them into the single byte ESC. The message must show that byte as the four characters
    // \x1B, since a raw ESC would let the key recolour the terminal.
    const std::string key = "\\u001b[31mRED";  // ESC in the file, as JSON writes it
    const std::string position = "{\"" + key + "\":1}";
    const CliRun input = CliWithInput({"--input", "-"}, position);
    EXPECT_EQ(input.status, kCliOk) << input.err;
    EXPECT_EQ(input.err,
              "Standardeingabe: Unbekannter Eintrag \"\\x1B[31mRED\" in der Eingabe wird "
              "übergangen.\n");
    // The same warning in a batch names the line instead of the source, and it does not turn the
    // status into a failure.
    const CliRun batch = CliWithInput({"--batch", "-"}, position + "\n");
    EXPECT_EQ(batch.status, kCliOk) << batch.err;
    EXPECT_EQ(batch.err,
              "Zeile 1: Unbekannter Eintrag \"\\x1B[31mRED\" in der Eingabe wird übergangen.\n");
}

// A position of exactly `length` bytes: the project's name fills up the frame.
const std::string kFrame = R"({"nzx":2,"nzy":2,"Project":""})";
// The fill goes in two characters before the end, between the quotes of the empty project name.
// The frame has 30 bytes, so a length of 100 inserts 70 times 'x'. `length` must not be below 30:
// the unsigned difference would wrap round to a huge count.
std::string PositionOfLength(std::size_t length) {
    std::string text = kFrame;
    text.insert(kFrame.size() - 2, length - kFrame.size(), 'x');
    return text;
}

TEST(CliBatch, ALineLongerThanAPositionIsRefusedAndTheLinesAroundItGoOn) {
    struct Case {
        const char* name;
        std::string line;
        bool read;
    };
    // The limit counts the position alone: a CR before the LF is not part of it, so the second
    // case is still read although the line holds one byte more. The last case spans several times
    // the limit, and its rest must not be taken for further lines.
    const Case cases[] = {
        {"as long as a position may be", PositionOfLength(kLargestPosition), true},
        {"as long, with a CR before the LF", PositionOfLength(kLargestPosition) + "\r", true},
        {"one byte longer", PositionOfLength(kLargestPosition + 1), false},
        {"far longer than the line buffer", std::string(3 * kLargestPosition + 7, ' '), false},
    };
    const std::string good = R"({"nzx":2,"nzy":2,"lx":8})";
    const std::string answer = Cli({"--json", "nzx=2", "nzy=2", "lx=8"}).out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line under test lies between two good ones, which shows that reading resumes at the
        // right place. The last line has no line end and must be answered all the same.
        const CliRun run = CliWithInput({"--batch", "-"}, good + "\n" + c.line + "\n" + good);
        std::istringstream outLines(run.out);
        std::vector<std::string> out;
        for (std::string line; std::getline(outLines, line);) out.push_back(line + "\n");
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0], answer);
        EXPECT_EQ(out[2], answer);
        const json second = json::parse(out[1]);
        if (c.read) {
            EXPECT_EQ(run.status, kCliOk) << run.err;
            // The name comes back at its full length, the limit less the 30 bytes of the frame, so
            // nothing was cut off at the border.
            EXPECT_EQ(second["input"]["Project"].get<std::string>().size(),
                      kLargestPosition - kFrame.size());
        } else {
            EXPECT_EQ(run.status, kCliBadInput);
            EXPECT_EQ(second,
                      json::parse(R"({"line":2,"error":"Die Zeile ist zu lang für eine )"
                                  R"(Position (mehr als 1 MiB); sie wird nicht gelesen."})"));
        }
    }
}

TEST(CliInputFile, AFileLargerThanAPositionIsRefusedUnread) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string exact = Write(folder, "exact.json", PositionOfLength(kLargestPosition));
    const std::string over = Write(folder, "over.json", PositionOfLength(kLargestPosition + 1));
    // The limit itself is allowed; one byte more is refused, as the next run shows.
    EXPECT_EQ(Cli({"--input", exact}).status, kCliOk);
    const CliRun tooLarge = Cli({"--input", over});
    EXPECT_EQ(tooLarge.status, kCliBadInput);
    EXPECT_EQ(tooLarge.err, "Die Datei \"" + over +
                                "\" ist zu groß für eine Positionsdatei (mehr als 1 MiB); sie wird "
                                "nicht gelesen.\n");
    // An endless file is read no further than that.
    const CliRun endless = Cli({"--input", "/dev/zero"});
    EXPECT_EQ(endless.status, kCliBadInput);
    EXPECT_EQ(endless.err,
              "Die Datei \"/dev/zero\" ist zu groß für eine Positionsdatei (mehr als 1 MiB); sie "
              "wird nicht gelesen.\n");
    // A stream has no size to ask for beforehand, so the limit has to hold while reading; the
    // message names the standard input instead of a file.
    const CliRun standardInput =
        CliWithInput({"--input", "-"}, PositionOfLength(kLargestPosition + 1));
    EXPECT_EQ(standardInput.status, kCliBadInput);
    EXPECT_EQ(standardInput.err,
              "Die Standardeingabe ist zu groß für eine Positionsdatei (mehr als 1 MiB); sie wird "
              "nicht gelesen.\n");
}

// A German number as the program writes it: a decimal comma, nothing else changed.
double GermanNumber(std::string text) {
    // A point would be either a decimal point or a thousands separator; with none in the text,
    // turning commas into points is unambiguous: "2,5" becomes "2.5".
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The number must use up the whole text. A second comma, as in "2,5,1", stops strtod at the
    // second point and fails here, as would a unit or a CR behind the number.
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

// An empty cell between two semicolons is kept, but an empty one after a last semicolon is not:
// "a;;b" gives three cells, "a;" gives one. The count is checked by the caller.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ';');) cells.push_back(cell);
    return cells;
}

TEST(CliCsvGerman, ReadsBackToEveryColumnOfTheSolution) {
    struct Case {
        const char* name;
        std::vector<std::string> inputs;
        const char* header;
        // From the solution's w to the column's unit: 1000 where lengths are in metres and w is
        // written in mm, 1 where both are in cm.
        double wFactor;
        bool supports = false;  // with the design moments' columns
    };
    const Case cases[] = {
        {"metres, w in mm",
         {"nzx=5", "nzy=4"},
         "i;j;x [m];y [m];pT [kN/m²];w [mm];mx [kNm/m];my [kNm/m];mxy [kNm/m];qx [kN/m];"
         "qy [kN/m]",
         1000.0},
        {"centimetres", kAssignments,
         "i;j;x [cm];y [cm];pT [N/cm²];w [cm];mx [Ncm/cm];my [Ncm/cm];mxy [Ncm/cm];qx [N/cm];"
         "qy [N/cm]",
         1.0},
        {"design moments",
         {"nzx=5", "nzy=4", "--supports"},
         "i;j;x [m];y [m];pT [kN/m²];w [mm];mx [kNm/m];my [kNm/m];mxy [kNm/m];qx [kN/m];"
         "qy [kN/m];mx unten [kNm/m];my unten [kNm/m];mx oben [kNm/m];my oben [kNm/m];"
         "m1 [kNm/m];m2 [kNm/m]",
         1000.0,
         true},
    };
    // In the order of the header's last six columns, since the position in this list picks the
    // cell.
    const char* const designKeys[] = {"mx_bottom", "my_bottom", "mx_top", "my_top", "m1", "m2"};
    for (const Case& c : cases) {
        const CliRun csv = Cli(With({"--csv-de"}, c.inputs));
        ASSERT_EQ(csv.status, kCliOk) << c.name << csv.err;
        const CliRun solution = Cli(With({"--json", "--fields"}, c.inputs));
        const json document = json::parse(solution.out);
        // Taken from the solution's own inputs, so the loops below follow the grid that was
        // solved.
        const int nzx = document["input"]["nzx"], nzy = document["input"]["nzy"];
        const float dx = document["dx"].get<float>(), dy = document["dy"].get<float>();

        // rfind from position 0 can only match at the start, so this asks for the UTF-8 byte order
        // mark as a prefix. Its three bytes are cut off next, or the header would not compare
        // equal.
        ASSERT_EQ(csv.out.rfind("\xEF\xBB\xBF", 0), 0u) << c.name;
        std::istringstream lines(csv.out.substr(3));
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.header) << c.name;
        const char* const keys[] = {"pT", "w", "mx", "my", "mxy", "qx", "qy"};
        int rows = 0;
        // Rows run through j within i: with nzx=5 and nzy=4 the fifth row is i=2, j=1, and there
        // are 20 in all.
        for (int i = 1; i <= nzx; ++i) {
            for (int j = 1; j <= nzy; ++j) {
                ASSERT_TRUE(std::getline(lines, line)) << c.name;
                ++rows;
                const std::vector<std::string> cells = Cells(line);
                // Four cells for i, j, x and y and seven fields make 11; the six design moments
                // make it 17. ASSERT, because the cells are indexed below.
                ASSERT_EQ(cells.size(), c.supports ? 17u : 11u) << line;
                EXPECT_EQ(cells[0], std::to_string(i));
                EXPECT_EQ(cells[1], std::to_string(j));
                // The coordinate is multiplied out in double and rounded to float once, so that
                // both sides round alike; a product in float could differ in its last digit.
                EXPECT_EQ(static_cast<float>(GermanNumber(cells[2])),
                          static_cast<float>((i - 1) * static_cast<double>(dx)));
                EXPECT_EQ(static_cast<float>(GermanNumber(cells[3])),
                          static_cast<float>((j - 1) * static_cast<double>(dy)));
                for (int q = 0; q < 7; ++q) {
                    float value = document["fields"][keys[q]][i - 1][j - 1].get<float>();
                    // q == 1 is w, the one field whose column can have another unit than the
                    // solution. The scaling too is done in double before the single rounding to
                    // float.
                    if (q == 1) value = static_cast<float>(value * c.wFactor);
                    EXPECT_EQ(static_cast<float>(GermanNumber(cells[4 + q])), value)
                        << c.name << " " << keys[q] << " at " << i << "," << j;
                }
                // The condition on `supports` leaves this loop empty for tables without design
                // moments. These values are compared as doubles without rounding, so the table
                // must carry enough digits to give back the exact number.
                for (std::size_t k = 0; c.supports && k < std::size(designKeys); ++k) {
                    const double value =
                        document["design"]["fields"][designKeys[k]][i - 1][j - 1].get<double>();
                    EXPECT_EQ(GermanNumber(cells[11 + k]), value)
                        << c.name << " " << designKeys[k] << " at " << i << "," << j;
                }
            }
        }
        // No line may follow the last point, neither a further row nor a blank one.
        EXPECT_FALSE(std::getline(lines, line)) << c.name;
        EXPECT_EQ(rows, nzx * nzy);
    }
    // The German table excludes the other two output forms; asking for both is bad input rather
    // than a choice of one.
    EXPECT_EQ(Cli({"--csv-de", "--csv"}).status, kCliBadInput);
    EXPECT_EQ(Cli({"--csv-de", "--json"}).status, kCliBadInput);
}

}  // namespace
}  // namespace tavik
