// SPDX-License-Identifier: GPL-3.0-or-later
// --contour and --size on the batch program's core: what reaches the picture writer, and the
// refusals of what cannot be drawn.
#include <gtest/gtest.h>

#include "tests/batch/cli_run.h"

namespace tavik {
namespace {

using testing::Cli;

struct Recorded {
    int calls = 0;
    ContourPlan plan;
};

CliExports Recording(Recorded& recorded, bool succeed = true) {
    CliExports exports;
    exports.contour = [&recorded, succeed](const ContourPlan& plan, const ProgramState& state,
                                           std::string* error) {
        ++recorded.calls;
        recorded.plan = plan;
        EXPECT_TRUE(state.Results.HasSolution);
        if (!succeed) *error = "Die Datei „x.svg“ ließ sich nicht schreiben.";
        return succeed;
    };
    return exports;
}

TEST(CliContour, HandsTheQuantityFileKindAndSizeToTheWriter) {
    Recorded recorded;
    const auto run =
        Cli({"--contour", "mx_bottom", "Bild.SVG", "--size", "640x480"}, Recording(recorded));
    EXPECT_EQ(run.status, kCliOk) << run.err;
    EXPECT_EQ(run.out, "");  // a picture alone prints no maxima
    ASSERT_EQ(recorded.calls, 1);
    EXPECT_EQ(recorded.plan.quantity, ContourQuantity::mxBottom);
    EXPECT_EQ(recorded.plan.kind, ContourFileKind::Svg);
    EXPECT_EQ(recorded.plan.file, "Bild.SVG");
    EXPECT_EQ(recorded.plan.width, 640);
    EXPECT_EQ(recorded.plan.height, 480);

    const auto plain = Cli({"--contour", "w", "w.png"}, Recording(recorded));
    EXPECT_EQ(plain.status, kCliOk) << plain.err;
    EXPECT_EQ(recorded.plan.kind, ContourFileKind::Png);
    EXPECT_EQ(recorded.plan.width, kDefaultContourWidth);
    EXPECT_EQ(recorded.plan.height, kDefaultContourHeight);
}

TEST(CliContour, RefusesWhatCannotBeDrawnBeforeSolving) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {"unknownQuantity",
         {"--contour", "pT", "a.png"},
         "Die Größe für --contour muss eine von w, mx"},
        {"otherFileKind", {"--contour", "w", "a.pdf"}, "muss auf .png oder .svg enden"},
        {"oneValue", {"--contour", "w"}, "--contour erwartet zwei Angaben"},
        {"sizeWithoutTimes",
         {"--contour", "w", "a.png", "--size", "640"},
         "--size erwartet BREITExHÖHE"},
        {"sizeTooSmall", {"--contour", "w", "a.png", "--size", "100x480"}, "je 200 bis 8000"},
        {"sizeSigned", {"--contour", "w", "a.png", "--size", "+640x480"}, "--size erwartet"},
        {"sizeAlone", {"--size", "640x480"}, "--size gilt nur mit --contour."},
        {"sameFileAsPlot", {"--contour", "w", "a.png", "--plot", "2", "a.png"}, "a.png"},
        {"inBatch", {"--batch", "-", "--contour", "w", "a.png"}, "--contour"},
    };
    for (const Case& c : cases) {
        Recorded recorded;
        const auto run = Cli(c.arguments, Recording(recorded));
        EXPECT_EQ(run.status, kCliBadInput) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(recorded.calls, 0) << c.name;
    }
}

TEST(CliContour, AWriterThatFailsIsExitOneWithItsMessage) {
    Recorded recorded;
    const auto run = Cli({"--contour", "w", "x.svg"}, Recording(recorded, false));
    EXPECT_EQ(run.status, kCliExportFailed);
    EXPECT_NE(run.err.find("x.svg"), std::string::npos) << run.err;
}

TEST(CliContour, HelpNamesTheOptionsAndEveryKey) {
    const auto run = Cli({"--help"});
    ASSERT_EQ(run.status, kCliOk);
    EXPECT_NE(run.out.find("--contour Q DATEI"), std::string::npos);
    EXPECT_NE(run.out.find("--size BxH"), std::string::npos);
    for (const ContourQuantityDescription& d : kContourQuantities) {
        const std::string key = " " + std::string(d.key);
        const bool listed = run.out.find(key + ",") != std::string::npos ||
                            run.out.find(key + "\n") != std::string::npos;
        EXPECT_TRUE(listed) << d.key;
    }
}

}  // namespace
}  // namespace tavik
