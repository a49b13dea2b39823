// SPDX-License-Identifier: GPL-3.0-or-later
// The tavik-cli program itself writing its pictures, reports and output: complete files or none,
// on the disk before they replace the old ones, and every failure a German message and exit
// status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::SmallFileSystem;
using testing::StillADevice;

struct ProgramRun {
    int status = -1;
    std::string err;
};

/// Runs tavik-cli with `arguments` in `folder`, its stdout going to the file `out`; `fontConfig`,
/// when given, replaces the fontconfig configuration; `wrapper`, when given, is the command (found
/// on the PATH) that runs the program (status 127 when it is not there).
ProgramRun RunProgram(const std::vector<std::string>& arguments, const ScratchFolder& folder,
                      const std::string& out = "/dev/null", const std::string& fontConfig = "",
                      const std::vector<std::string>& wrapper = {}) {
    const std::string errFile = folder.File(".stderr");
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || ::chdir(folder.path().c_str()) != 0) ::_exit(127);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        if (!fontConfig.empty()) ::setenv("FONTCONFIG_FILE", fontConfig.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& word : wrapper) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(const_cast<char*>(TAVIK_CLI_PROGRAM));
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.err = ReadBytes(errFile);
    ::unlink(errFile.c_str());
    return run;
}

bool IsPng(const std::string& bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") &&
           bytes.ends_with(std::string("IEND\xae\x42\x60\x82"));
}

bool IsPdf(const std::string& bytes) {
    return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

/// One system call of a trace: its name, its first argument as a number, its texts in quotes
/// (as the trace escapes them) and what it returned.
struct Call {
    std::string name;
    long first = -1;
    std::vector<std::string> texts;
    long result = -1;
};

/// The calls of a trace that `strace -f -o` wrote: a line per call after the process number; a
/// call that another thread broke into is joined again with its end.
std::vector<Call> TracedCalls(const std::string& log) {
    std::vector<Call> calls;
    std::map<std::string, std::string> begun;  // by process number
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The process number is padded with blanks to five digits.
        const std::size_t blank = line.find(' ');
        const std::size_t start = line.find_first_not_of(' ', blank);
        if (start == std::string::npos) continue;
        const std::string process = line.substr(0, blank);
        std::string text = line.substr(start);
        if (const std::size_t cut = text.find(" <unfinished ...>"); cut != std::string::npos) {
            begun[process] = text.substr(0, cut);
            continue;
        }
        if (text.starts_with("<... ")) {
            const std::size_t end = text.find(" resumed>");
            if (end == std::string::npos) continue;
            text = begun[process] + text.substr(end + 9);
            begun.erase(process);
        }
        const std::size_t open = text.find('('), equals = text.rfind(" = ");
        if (open == std::string::npos || equals == std::string::npos) continue;
        Call call;
        call.name = text.substr(0, open);
        call.first = std::strtol(text.c_str() + open + 1, nullptr, 10);
        call.result = std::strtol(text.c_str() + equals + 3, nullptr, 10);
        for (std::size_t at = text.find('"', open); at < equals; at = text.find('"', at + 1)) {
            std::string quoted;
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\' && at + 1 < text.size()) quoted += text[at++];
                quoted += text[at];
            }
            call.texts.push_back(quoted);
        }
        calls.push_back(call);
    }
    return calls;
}

/// For each name a file was renamed to (its last part), whether each such rename moved a file
/// that had been flushed to the disk, through an open descriptor, since it was last opened.
std::map<std::string, std::vector<bool>> RenamesAfterFlushing(const std::vector<Call>& calls) {
    std::map<long, std::string> open;  // descriptor → the name it was opened by
    std::set<std::string> flushed;
    std::map<std::string, std::vector<bool>> renames;
    for (const Call& call : calls) {
        if (call.name == "open" || call.name == "openat" || call.name == "creat") {
            if (call.result < 0 || call.texts.empty()) continue;
            open[call.result] = call.texts[0];
            flushed.erase(call.texts[0]);
        } else if (call.name == "close") {
            open.erase(call.first);
        } else if (call.name == "fsync" || call.name == "fdatasync") {
            if (call.result == 0 && open.count(call.first)) flushed.insert(open[call.first]);
        } else if (call.name.starts_with("rename") && call.result == 0 && call.texts.size() >= 2) {
            const std::string& to = call.texts[1];
            renames[to.substr(to.rfind('/') + 1)].push_back(flushed.count(call.texts[0]) > 0);
        }
    }
    return renames;
}

class CliProgram : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    ScratchFolder folder;
};

TEST_F(CliProgram, OutputThatCannotBeWrittenIsAFailure) {
    // The CSV of 200 x 100 points is far larger than any buffer on the way.
    const std::vector<std::vector<std::string>> calls = {
        {"--json"}, {"--json", "--fields"}, {"--csv", "nzx=200", "nzy=100"}, {}, {"--help"}};
    for (const auto& arguments : calls) {
        SCOPED_TRACE(arguments.empty() ? "maxima" : arguments[0]);
        const ProgramRun run = RunProgram(arguments, folder, "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "Die Ausgabe konnte nicht vollständig geschrieben werden (Standardausgabe).\n");
    }
    EXPECT_EQ(RunProgram({"--csv"}, folder, folder.File("out.csv")).status, 0);
    EXPECT_EQ(ReadBytes(folder.File("out.csv")).substr(0, 10), "i,j,x,y,pT");
}

TEST_F(CliProgram, ADeviceAsTargetGetsTheFileWrittenIntoItAndStaysADevice) {
    for (const char* option : {"--plot", "--report"}) {
        SCOPED_TRACE(option);
        const auto arguments = [&](const std::string& file) {
            return option == std::string("--plot") ? std::vector<std::string>{"--plot", "2", file}
                                                   : std::vector<std::string>{"--report", file};
        };
        const ProgramRun full = RunProgram(arguments("/dev/full"), folder);
        EXPECT_TRUE(StillADevice("/dev/full", 7));
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err,
                  "Die Datei „/dev/full“ konnte nicht geschrieben werden: auf dem Datenträger ist "
                  "kein Platz mehr.\n");
        const ProgramRun null = RunProgram(arguments("/dev/null"), folder);
        EXPECT_TRUE(StillADevice("/dev/null", 3));
        EXPECT_EQ(null.status, 0) << null.err;
    }
}

TEST_F(CliProgram, AFullDiskLeavesTheOldFileAndNoTemporary) {
    for (const char* name : {"w.png", "r.pdf", "p.pdf"}) {
        SCOPED_TRACE(name);
        SmallFileSystem disk(64);
        if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        const std::string target = disk.File(name);
        { std::ofstream(target, std::ios::binary) << "the old file"; }
        disk.Fill("filler");
        const std::vector<std::string> arguments =
            name == std::string("w.png")   ? std::vector<std::string>{"--plot", "3", target}
            : name == std::string("r.pdf") ? std::vector<std::string>{"--report", target}
                                           : std::vector<std::string>{"--check-report", target};
        const ProgramRun run = RunProgram(arguments, folder);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Die Datei „" + target +
                               "“ konnte nicht geschrieben werden: auf dem Datenträger ist kein "
                               "Platz mehr.\n");
        EXPECT_EQ(ReadBytes(target), "the old file");
        EXPECT_EQ(disk.Names(), (std::set<std::string>{name, "filler"}));
    }
}

TEST_F(CliProgram, ANewFileReplacesTheOldOneWithItsPermissions) {
    const std::string picture = folder.File("w.png"), report = folder.File("r.pdf");
    for (const auto& file : {picture, report}) {
        std::ofstream(file, std::ios::binary) << "the old file";
        ::chmod(file.c_str(), 0640);
    }
    // The report is named through a link, which stays a link to the new file.
    std::filesystem::create_symlink("r.pdf", folder.path() / "link.pdf");
    const ProgramRun run = RunProgram({"--plot", "2", picture, "--report", "link.pdf"}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(IsPng(ReadBytes(picture)));
    EXPECT_TRUE(IsPdf(ReadBytes(report)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.pdf"));
    for (const auto& file : {picture, report}) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u) << file;
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.insert(entry.path().filename().native());
    }
    EXPECT_EQ(names, (std::set<std::string>{"w.png", "r.pdf", "link.pdf"}));
}

TEST_F(CliProgram, EveryFileReachesTheDiskBeforeItReplacesTheTarget) {
    // A rename that overtakes the data can leave an empty file in the place of the old one
    // after a power cut; the system calls show the order.
    const std::string log = folder.File(".trace");
    const std::vector<std::string> strace = {
        "strace",
        "-f",
        "-qq",
        "-s",
        "4096",
        "-o",
        log,
        "-e",
        "trace=open,openat,creat,close,fsync,fdatasync,rename,renameat,renameat2"};
    const std::vector<std::string> names = {"w.png", "r.pdf", "p.pdf"};
    for (const auto& name : names) std::ofstream(folder.File(name)) << "the old file";
    const ProgramRun run =
        RunProgram({"--plot", "2", folder.File("w.png"), "--report", folder.File("r.pdf"),
                    "--check-report", folder.File("p.pdf")},
                   folder, "/dev/null", "", strace);
    if (run.status == 127) GTEST_SKIP() << "strace missing";
    if (run.status != 0 && run.err.starts_with("strace:")) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string trace = ReadBytes(log);
    const auto renames = RenamesAfterFlushing(TracedCalls(trace));
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(renames.count(name)) << "never renamed into place:\n" << trace;
        EXPECT_EQ(renames.at(name), std::vector<bool>{true});
        EXPECT_NE(ReadBytes(folder.File(name)), "the old file");
    }
}

TEST_F(CliProgram, FileNamesAreTheBytesGiven) {
    // Neither name is valid UTF-8, and neither is the folder's.
    const std::string inner = "Ordner\xfe";
    ASSERT_TRUE(std::filesystem::create_directory(folder.path() / inner));
    const std::string picture = "Bild\xff.png", report = inner + "/Bericht\xe4.pdf";
    const ProgramRun run = RunProgram({"--plot", "2", picture, "--report", report}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(IsPng(ReadBytes(folder.File(picture))));
    EXPECT_TRUE(IsPdf(ReadBytes(folder.File(report))));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / inner)) {
        names.insert(entry.path().filename().native());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Bericht\xe4.pdf"}));
}

TEST_F(CliProgram, WithoutAnyFontNothingIsWritten) {
    // A fontconfig configuration that knows no font folder.
    const std::string config = folder.File("fonts.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                          << "<fontconfig><cachedir>" << folder.File("cache")
                          << "</cachedir></fontconfig>\n";
    for (const char* option : {"--plot", "--report", "--check-report"}) {
        SCOPED_TRACE(option);
        const std::vector<std::string> arguments =
            option == std::string("--plot") ? std::vector<std::string>{"--plot", "2", "w.png"}
                                            : std::vector<std::string>{option, "r.pdf"};
        const ProgramRun run = RunProgram(arguments, folder, "/dev/null", config);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "Es ist keine Schrift installiert, mit der sich die Texte zeichnen lassen "
                  "(fontconfig findet keine); es wird keine Datei geschrieben.\n");
        EXPECT_FALSE(std::filesystem::exists(folder.File("w.png")));
        EXPECT_FALSE(std::filesystem::exists(folder.File("r.pdf")));
    }
}

}  // namespace
}  // namespace tavik
