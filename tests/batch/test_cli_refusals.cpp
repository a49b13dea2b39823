// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's refusals: plates and loads without meaning, values that are not one number
// as a whole, texts that are not printable UTF-8; and that messages never carry raw control bytes.
#include <gtest/gtest.h>

#include <sstream>

#include "batch/cli_core.h"
#include "cli_run.h"

namespace tavik {
namespace {

using tavik::testing::Cli;
using tavik::testing::CliRun;

// Bytes a terminal would act on: C0 controls but the closing line feed, DEL, and the C1 controls
// in UTF-8 (U+0080..U+009F).
bool HasRawControlBytes(const std::string& message) {
    for (std::size_t k = 0; k < message.size(); ++k) {
        const auto ch = static_cast<unsigned char>(message[k]);
        if ((ch < 0x20 && !(ch == '\n' && k + 1 == message.size())) || ch == 0x7F) return true;
        if (ch == 0xC2 && k + 1 < message.size() &&
            static_cast<unsigned char>(message[k + 1]) <= 0x9F) {
            return true;
        }
        if (ch == 0xFF || ch == 0xC0) return true;  // never valid UTF-8; stand for the rest
    }
    return false;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* named;  // must appear in the message
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class CliRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CliRefusals, GiveOneGermanLineNamingTheInputAndNothingOnStdout) {
    const CliRun r = Cli(GetParam().arguments);
    EXPECT_EQ(r.status, kCliBadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(HasRawControlBytes(r.err)) << r.err;
}

// The plate and its load: the series would answer these with plausible numbers.
INSTANTIATE_TEST_SUITE_P(
    Plates, CliRefusals,
    ::testing::Values(RefusalCase{"negativeThickness", {"t=-0,2"}, "Plattendicke t"},
                      RefusalCase{"negativeSide", {"ly=-9"}, "ly"},
                      RefusalCase{"negativeModulus", {"E=-21000000"}, "Elastizitätsmodul E"},
                      RefusalCase{"poissonAboveOne", {"mue=1,5"}, "mue"},
                      RefusalCase{"negativeHalfSide", {"d=-1"}, "Belastung d"},
                      RefusalCase{"patchOverLeftEdge", {"u=0", "c=1"}, "u - c"},
                      RefusalCase{"patchLargerThanPlate", {"c=100", "d=100"}, "2·c"},
                      RefusalCase{"patchOverRightEdge", {"u=9", "c=2"}, "u + c"},
                      RefusalCase{"patchOverBackEdge", {"v=8"}, "v + d"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that are not one number as a whole: the window's leading-number rule would read each
// of them as some number.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CliRefusals,
    ::testing::Values(
        RefusalCase{"thousandsSeparators", {"E=21,000,000"}, "E=21,000,000"},
        RefusalCase{"infinity", {"pz=inf"}, "pz=inf"},
        RefusalCase{"notANumber", {"pz=nan"}, "pz=nan"},
        RefusalCase{"hexadecimal", {"c=0x10"}, "c=0x10"},
        RefusalCase{"unicodeMinus", {"pz=\u22125"}, "pz=\u22125"},
        RefusalCase{"empty", {"pz="}, "pz="}, RefusalCase{"onlyBlanks", {"pz=  "}, "pz="},
        RefusalCase{"unitAfterNumber", {"lx=12kN"}, "lx=12kN"},
        RefusalCase{"blankInside", {"lx=1 2"}, "lx=1 2"},
        RefusalCase{"twoSeparators", {"t=1,5.3"}, "t=1,5.3"},
        RefusalCase{"exponentWithoutDigits", {"t=1e"}, "t=1e"},
        RefusalCase{"pointAlone", {"t=."}, "t=."},
        RefusalCase{"beyondTheDoubleRange", {"E=1e400"}, "E=1e400"},
        RefusalCase{"beyondTheFloatRange", {"E=-1E39"}, "E=-1E39"},
        RefusalCase{"countWithText", {"nx=2x"}, "nx=2x"},
        RefusalCase{"countInHexadecimal", {"nzx=0x10"}, "nzx=0x10"},
        RefusalCase{"emptyCount", {"ny="}, "ny="},
        RefusalCase{"flagAsWord", {"ShowLoad=ja"}, "ShowLoad=ja"},
        RefusalCase{"distortionInfinite", {"DistortionX=inf"}, "DistortionX"},
        RefusalCase{"scaleInHexadecimal", {"--scale", "0x10", "--plot", "2", "w.png"}, "--scale"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts must be printable UTF-8; the message shows the offending bytes escaped.
INSTANTIATE_TEST_SUITE_P(
    Texts, CliRefusals,
    ::testing::Values(RefusalCase{"bell", {"Project=a\x07z"}, "Project=a\\x07z"},
                      RefusalCase{"escapeSequence", {"Project=\x1b[2J"}, "Project=\\x1B[2J"},
                      RefusalCase{"lineFeed", {"Position=1\n2"}, "Position=1\\x0A2"},
                      RefusalCase{"delete", {"ForceUnit=kN\x7f"}, "ForceUnit=kN\\x7F"},
                      RefusalCase{"c1Control", {"LengthUnit=m\xc2\x9b"}, "m\\xC2\\x9B"},
                      RefusalCase{"strayByte", {"Position=\xff"}, "Position=\\xFF"},
                      RefusalCase{"overlongSlash", {"Project=\xc0\xaf"}, "\\xC0\\xAF"},
                      RefusalCase{"surrogate", {"Project=\xed\xa0\x80"}, "\\xED\\xA0\\x80"},
                      RefusalCase{"beyondUnicode", {"Project=\xf4\x90\x80\x80"}, "\\xF4\\x90"},
                      RefusalCase{"cutSequence", {"Project=Br\xc3"}, "Br\\xC3"},
                      // Named values elsewhere are escaped the same way.
                      RefusalCase{"controlInNumber", {"pz=1\x1b[0m"}, "pz=1\\x1B[0m"},
                      RefusalCase{"controlInName", {"p\x1bz=1"}, "p\\x1Bz"},
                      RefusalCase{"controlInOption", {"--\x1b[2J"}, "--\\x1B[2J"},
                      RefusalCase{"controlInPlotQuantity", {"--plot", "\x1b", "w.png"}, "\\x1B"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* shown;  // must appear in the JSON
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class CliAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(CliAccepted, AreReadAndSolved) {
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.begin(), "--json");
    const CliRun r = Cli(arguments);
    EXPECT_EQ(r.status, kCliOk) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(GetParam().shown), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Values, CliAccepted,
    ::testing::Values(AcceptedCase{"decimalComma", {"pz=1,5"}, "\"pz\":1.5,"},
                      AcceptedCase{"blanksAround", {"pz= 2.5 "}, "\"pz\":2.5,"},
                      AcceptedCase{"tabsAround", {"pz=\t2.5\t"}, "\"pz\":2.5,"},
                      AcceptedCase{"exponent", {"E=1e3"}, "\"E\":1000,"},
                      AcceptedCase{"exponentAfterComma", {"E=2,1E+4"}, "\"E\":21000,"},
                      AcceptedCase{"plusSign", {"t=+0,25"}, "\"t\":0.25,"},
                      AcceptedCase{"noLeadingDigit", {"mue=.3"}, "\"mue\":0.3,"},
                      AcceptedCase{"noTrailingDigit", {"pz=2."}, "\"pz\":2,"},
                      AcceptedCase{"negative", {"pz=-1"}, "\"pz\":-1,"},
                      AcceptedCase{"countBlanksAround", {"nzx= 7 "}, "\"nzx\":7,"},
                      // A count rounds half to even, its decimal comma read as a point.
                      AcceptedCase{"countRoundedDown", {"nx=2,5"}, "\"nx\":2,"},
                      AcceptedCase{"countRoundedUp", {"nzy=3,5"}, "\"nzy\":4,"},
                      AcceptedCase{"umlauts", {"Project=Brücke Süd"}, "\"Brücke Süd\""},
                      AcceptedCase{"emptyText", {"Position="}, "\"Position\":\"\""},
                      AcceptedCase{
                          "fourByteSequence", {"Project=\xf0\x9f\x8c\x89"}, "\"\xf0\x9f\x8c\x89\""},
                      // Plates and loads at the edge of meaning.
                      AcceptedCase{"fullLoad", {"u=5", "c=5", "v=4,5", "d=4,5"}, "\"c\":5,"},
                      AcceptedCase{"fullLoadTypedWithRounding",
                                   {"lx=0,6666666", "u=0,3333334", "c=0,3333334"},
                                   "\"c\":0.3333334,"},
                      AcceptedCase{"noLoadWidth", {"c=0"}, "\"c\":0,"},
                      AcceptedCase{"upwardLoad", {"pz=-2"}, "\"pz\":-2,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliScale, TakesADecimalComma) {
    CliExports exports;
    double scale = 0;
    exports.plot = [&](const std::string&, const ProgramState&, Quantity, double twipsPerPixel,
                       std::string*) {
        scale = twipsPerPixel;
        return true;
    };
    const CliRun r = Cli({"--plot", "2", "w.png", "--scale", " 7,5 "}, exports);
    EXPECT_EQ(r.status, kCliOk) << r.err;
    EXPECT_EQ(scale, 7.5);
}

}  // namespace
}  // namespace tavik
