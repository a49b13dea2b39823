// SPDX-License-Identifier: GPL-3.0-or-later
// tavik-cli --contour itself: a PNG of the size asked for, a well-formed SVG of the same size,
// and a German message with exit status 1 where the file cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

// The shell's quoting of a word.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct ProgramRun {
    int status = -1;
    std::string err;
};

ProgramRun Program(const std::string& arguments, const ScratchFolder& folder) {
    const std::string err = folder.File(".stderr");
    const int status = std::system(
        (std::string(TAVIK_CLI_PROGRAM) + " " + arguments + " >/dev/null 2>" + Quoted(err))
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(err)};
}

// Width and height from the PNG's header chunk, which must come first.
std::pair<int, int> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {-1, -1};
    }
    const auto number = [&](std::size_t at) {
        int n = 0;
        for (std::size_t k = 0; k < 4; ++k) n = n << 8 | static_cast<unsigned char>(bytes[at + k]);
        return n;
    };
    return {number(16), number(20)};
}

class ContourProgram : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    ScratchFolder folder;
};

TEST_F(ContourProgram, PngHasTheSizeAskedFor) {
    const std::string file = folder.File("w.png");
    const ProgramRun run = Program("--contour w " + Quoted(file) + " --size 640x480", folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize(ReadBytes(file)), (std::pair{640, 480}));
    EXPECT_EQ(Program("--contour m1 " + Quoted(file), folder).status, 0);
    EXPECT_EQ(PngSize(ReadBytes(file)), (std::pair{1000, 750}));
}

TEST_F(ContourProgram, SvgIsWellFormedAndOfTheSizeAskedFor) {
    const std::string file = folder.File("mx oben.svg");
    const ProgramRun run = Program("--contour mx_top " + Quoted(file) + " --size 700x500 " +
                                       "--load 'point P=20 u=3 v=4' Project='<Dach & Decke>'",
                                   folder);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadBytes(file);
    EXPECT_NE(svg.find("width=\"700\" height=\"500\""), std::string::npos);
    const int lint = std::system(("xmllint --noout " + Quoted(file) + " 2>/dev/null").c_str());
    if (WIFEXITED(lint) && WEXITSTATUS(lint) == 127) GTEST_SKIP() << "xmllint missing";
    EXPECT_EQ(WEXITSTATUS(lint), 0) << "not well-formed";
}

TEST_F(ContourProgram, AFileThatCannotBeWrittenIsExitOneNamingIt) {
    for (const char* name : {"fehlt/w.svg", "fehlt/w.png"}) {
        const ProgramRun run = Program("--contour w " + Quoted(folder.File(name)), folder);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tavik
