// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's export file names and its checked output, with recording exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "batch/cli_core.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

struct Recorded {
    std::vector<std::string> plots, reports;
};

CliExports RecordingExports(Recorded& recorded) {
    CliExports exports;
    exports.plot = [&recorded](const std::string& path, const ProgramState&, Quantity, double,
                               std::string*) {
        recorded.plots.push_back(path);
        return true;
    };
    exports.report = [&recorded](const std::string& path, const ProgramState&, std::string*) {
        recorded.reports.push_back(path);
        return true;
    };
    return exports;
}

struct CliRun {
    int status;
    std::string out, err;
};

CliRun Cli(const std::vector<std::string>& arguments, Recorded& recorded) {
    std::ostringstream out, err;
    const int status = RunCli(arguments, out, err, ",", "/opt/tavik", RecordingExports(recorded));
    return {status, out.str(), err.str()};
}

/// Standard output on a full disk: either every write fails, or the writes are taken and the
/// flush at the end fails.
class FullDisk : public std::streambuf {
  public:
    explicit FullDisk(bool failsAtFlush) : failsAtFlush_(failsAtFlush) {}

  protected:
    int_type overflow(int_type ch) override { return failsAtFlush_ ? ch : traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize count) override {
        return failsAtFlush_ ? count : 0;
    }
    int sync() override { return failsAtFlush_ ? -1 : 0; }

  private:
    bool failsAtFlush_;
};

TEST(CliOutput, OutputThatDoesNotArriveIsAFailure) {
    const std::vector<std::vector<std::string>> calls = {
        {}, {"--json"}, {"--json", "--fields"}, {"--csv"}, {"--help"}, {"--version"}};
    for (const bool failsAtFlush : {false, true}) {
        for (const auto& arguments : calls) {
            SCOPED_TRACE((arguments.empty() ? std::string("maxima") : arguments.back()) +
                         (failsAtFlush ? " at the flush" : " at every write"));
            FullDisk disk(failsAtFlush);
            std::ostream out(&disk);
            std::ostringstream err;
            EXPECT_EQ(RunCli(arguments, out, err, ",", "/opt/tavik"), kCliExportFailed);
            EXPECT_EQ(err.str(),
                      "Die Ausgabe konnte nicht vollständig geschrieben werden "
                      "(Standardausgabe).\n");
        }
    }
}

TEST(CliOutput, AnEmptyFileNameIsRefused) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--report", ""}, "Der Dateiname für --report ist leer.\n"},
        {{"--plot", "2", ""}, "Der Dateiname für --plot ist leer.\n"},
        {{"--plot", "2", "", "--report", "r.pdf"}, "Der Dateiname für --plot ist leer.\n"},
        {{"--plot", "2", "w.png", "--report", ""}, "Der Dateiname für --report ist leer.\n"}};
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        Recorded recorded;
        const CliRun r = Cli(arguments, recorded);
        EXPECT_EQ(r.status, kCliBadInput);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message);
        EXPECT_TRUE(recorded.plots.empty() && recorded.reports.empty());
    }
}

TEST(CliOutput, PlotAndReportIntoOneFileAreRefused) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string existing = folder.File("old.pdf");
    std::ofstream(existing) << "old";
    std::filesystem::create_hard_link(existing, folder.File("hard.pdf"));
    std::filesystem::create_symlink("new.pdf", folder.File("link.pdf"));  // to a file to come
    std::filesystem::create_directory(folder.path() / "sub");
    const std::string cwd = std::filesystem::current_path().native();

    const std::vector<std::pair<std::string, std::string>> same = {
        {"r.pdf", "r.pdf"},
        {"r.pdf", "./r.pdf"},
        {cwd + "/r.pdf", "r.pdf"},
        {folder.File("sub/../new.pdf"), folder.File("new.pdf")},
        {folder.File("hard.pdf"), existing},
        {folder.File("link.pdf"), folder.File("new.pdf")}};
    for (const auto& [plot, report] : same) {
        SCOPED_TRACE(plot + " and " + report);
        Recorded recorded;
        const CliRun r = Cli({"--plot", "2", plot, "--report", report}, recorded);
        EXPECT_EQ(r.status, kCliBadInput);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "--plot und --report nennen dieselbe Datei \"" + report +
                             "\"; die eine würde die andere überschreiben.\n");
        EXPECT_TRUE(recorded.plots.empty() && recorded.reports.empty());
    }

    Recorded recorded;
    const CliRun apart = Cli({"--plot", "2", "r.png", "--report", "r.pdf"}, recorded);
    EXPECT_EQ(apart.status, kCliOk) << apart.err;
    EXPECT_EQ(recorded.plots, std::vector<std::string>{"r.png"});
    EXPECT_EQ(recorded.reports, std::vector<std::string>{"r.pdf"});
}

TEST(CliOutput, FileNamesReachTheExportsAsTheBytesGiven) {
    // Not UTF-8, and a control character that must not reach the terminal in a message.
    const std::string picture = "Bild\xff.png", report = "Ordner\xfe/Bericht\x1b[2J.pdf";
    Recorded recorded;
    const CliRun r = Cli({"--plot", "2", picture, "--report", report}, recorded);
    EXPECT_EQ(r.status, kCliOk);
    EXPECT_EQ(recorded.plots, std::vector<std::string>{picture});
    EXPECT_EQ(recorded.reports, std::vector<std::string>{report});

    Recorded refused;
    const CliRun same = Cli({"--plot", "2", report, "--report", report}, refused);
    EXPECT_EQ(same.status, kCliBadInput);
    // Invalid bytes too are shown, as every message shows them.
    EXPECT_NE(same.err.find("Ordner\\xFE/Bericht\\x1B[2J.pdf"), std::string::npos) << same.err;
    EXPECT_EQ(same.err.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace tavik
