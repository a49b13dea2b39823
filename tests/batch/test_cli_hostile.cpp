// SPDX-License-Identifier: GPL-3.0-or-later
// The built tavik-cli against hostile surroundings: links planted in shared folders, signals in
// the middle of its longest write, endless and huge inputs, and a reader that does not read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadBytes;
using testing::ScratchFolder;

bool HasTemporary(const fs::path& folder) {
    for (const std::string& name : Names(folder)) {
        if (name.starts_with(".tavik-")) return true;
    }
    return false;
}

/// A started tavik-cli: its process, and the ends of its standard input and output the test
/// holds when it asked for them.
struct Started {
    pid_t pid = -1;
    int input = -1;   // written by the test
    int output = -1;  // read by the test
};

struct Finished {
    int status = -1;  // the wait status
    std::string err;
    rusage usage{};
};

/// How a started tavik-cli's standard input and output are connected.
struct Streams {
    std::string input = "/dev/null";  // a file, unless the test writes it
    bool writtenByTest = false;
    bool readByTest = false;  // else /dev/null
};

/// Starts tavik-cli in `folder` with `arguments`; `environment` is added to the test's own.
Started Start(const std::vector<std::string>& arguments, const fs::path& folder,
              const std::vector<std::string>& environment = {}, const Streams& streams = {}) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if ((streams.writtenByTest && ::pipe(in) != 0) || (streams.readByTest && ::pipe(out) != 0)) {
        return {};
    }
    const std::string errFile = (folder / ".stderr").native();
    Started started;
    started.pid = ::fork();
    if (started.pid == 0) {
        const int inFd = streams.writtenByTest ? in[0] : ::open(streams.input.c_str(), O_RDONLY);
        const int outFd = streams.readByTest ? out[1] : ::open("/dev/null", O_WRONLY);
        const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (inFd < 0 || outFd < 0 || errFd < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        for (const int fd : {in[0], in[1], out[0], out[1]}) {
            if (fd > 2) ::close(fd);
        }
        for (const std::string& variable : environment) {
            ::putenv(const_cast<char*>(variable.c_str()));
        }
        std::vector<char*> argv{const_cast<char*>(TAVIK_CLI_PROGRAM)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(TAVIK_CLI_PROGRAM, argv.data());
        ::_exit(127);
    }
    if (streams.writtenByTest) {
        ::close(in[0]);
        started.input = in[1];
    }
    if (streams.readByTest) {
        ::close(out[1]);
        started.output = out[0];
    }
    return started;
}

Finished Wait(const Started& started, const fs::path& folder) {
    Finished finished;
    if (started.input >= 0) ::close(started.input);
    if (started.output >= 0) ::close(started.output);
    ::wait4(started.pid, &finished.status, 0, &finished.usage);
    finished.err = ReadBytes((folder / ".stderr").native());
    ::unlink((folder / ".stderr").c_str());
    return finished;
}

Finished RunToEnd(const std::vector<std::string>& arguments, const fs::path& folder) {
    return Wait(Start(arguments, folder), folder);
}

int ExitStatus(const Finished& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

TEST(CliHostileFiles, KillsInTheMiddleOfTheLargestCheckReportLeaveNoTemporary) {
    const std::vector<std::string> largest = {"nx=181", "ny=181", "nzx=181", "nzy=181"};
    struct Kill {
        int signal;
        std::string target;  // in the run's folder, or a device with its temporary in TMPDIR
        ScratchFolder folder, temporaries;
        Started started;
    };
    std::vector<std::unique_ptr<Kill>> kills;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const char* target : {"report.pdf", "/dev/null"}) {
            auto kill = std::make_unique<Kill>();
            kill->signal = signal;
            kill->target = target;
            ASSERT_TRUE(kill->folder.valid() && kill->temporaries.valid());
            std::vector<std::string> arguments = {"--check-report", target};
            arguments.insert(arguments.end(), largest.begin(), largest.end());
            kill->started = Start(arguments, kill->folder.path(),
                                  {"TMPDIR=" + kill->temporaries.path().native()});
            kills.push_back(std::move(kill));
        }
    }
    for (const auto& kill : kills) {
        SCOPED_TRACE(std::string(strsignal(kill->signal)) + " writing " + kill->target);
        const fs::path& where =
            kill->target == "/dev/null" ? kill->temporaries.path() : kill->folder.path();
        // The report is drawn for seconds; the temporary file is there well before it is done.
        for (int look = 0; look < 200000 && !HasTemporary(where); ++look) ::usleep(100);
        ASSERT_TRUE(HasTemporary(where));
        ::kill(kill->started.pid, kill->signal);
        const Finished run = Wait(kill->started, kill->folder.path());
        EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == kill->signal)
            << run.status << " " << run.err;
        EXPECT_EQ(Names(kill->folder.path()), std::set<std::string>{});
        EXPECT_FALSE(HasTemporary(kill->temporaries.path()));  // Qt keeps its runtime-root there
    }
}

TEST(CliHostileFiles, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs root and the user nobody to plant another user's link";
    }
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string secret = folder.File("private");
    std::ofstream(secret) << "private";
    ::chmod(secret.c_str(), 0600);
    fs::create_directory(folder.path() / "shared");
    ::chmod((folder.path() / "shared").c_str(), 01777);
    fs::create_symlink(secret, folder.path() / "shared" / "report.pdf");
    ASSERT_EQ(
        ::lchown((folder.path() / "shared" / "report.pdf").c_str(), nobody->pw_uid, nobody->pw_gid),
        0);
    const Finished run = RunToEnd({"--check-report", "shared/report.pdf"}, folder.path());
    EXPECT_EQ(ExitStatus(run), 1);
    EXPECT_EQ(run.err,
              "Die Datei „shared/report.pdf“ konnte nicht geschrieben werden: keine Berechtigung, "
              "dem Link „shared/report.pdf“ zu folgen: er liegt in einem Ordner mit Sticky-Bit, "
              "in den alle schreiben dürfen, und gehört weder dem Aufrufer noch dem Besitzer des "
              "Ordners.\n");
    EXPECT_TRUE(ReadBytes(secret) == "private");  // not the PDF in a failure message
    EXPECT_TRUE(fs::is_symlink(folder.path() / "shared" / "report.pdf"));
    EXPECT_EQ(Names(folder.path() / "shared"), std::set<std::string>{"report.pdf"});
}

TEST(CliHostileFiles, ALoopOfLinksIsRefusedForEveryExport) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    fs::create_symlink("lb", folder.path() / "la");
    fs::create_symlink("la", folder.path() / "lb");
    const std::vector<std::vector<std::string>> exports = {
        {"--check-report", "la"}, {"--report", "la"}, {"--plot", "2", "la"}};
    for (const auto& arguments : exports) {
        SCOPED_TRACE(arguments[0]);
        const Finished run = RunToEnd(arguments, folder.path());
        EXPECT_EQ(ExitStatus(run), 1);
        EXPECT_EQ(run.err,
                  "Die Datei „la“ konnte nicht geschrieben werden: zu viele Ebenen symbolischer "
                  "Links.\n");
        EXPECT_TRUE(fs::is_symlink(folder.path() / "la"));
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"la", "lb"}));
    }
}

TEST(CliHostileFiles, EveryExportChecksItsFolderAlike) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    // Not UTF-8: written there all the same, as the name's bytes say.
    const std::string odd = "Ordner\xff";
    fs::create_directory(folder.path() / odd);
    const std::vector<std::vector<std::string>> exports = {
        {"--plot", "2"}, {"--report"}, {"--check-report"}};
    for (const auto& option : exports) {
        SCOPED_TRACE(option[0]);
        const auto with = [&](const std::string& file) {
            std::vector<std::string> arguments = option;
            arguments.push_back(file);
            return arguments;
        };
        const Finished written = RunToEnd(with(odd + "/datei"), folder.path());
        EXPECT_EQ(ExitStatus(written), 0) << written.err;
        EXPECT_EQ(Names(folder.path() / odd), std::set<std::string>{"datei"});
        fs::remove(folder.path() / odd / "datei");
        // A missing folder is named with its control bytes shown, never sent to the terminal.
        const Finished missing = RunToEnd(with("fehlt\x1b[31m/datei"), folder.path());
        EXPECT_EQ(ExitStatus(missing), 1);
        EXPECT_EQ(missing.err,
                  "Die Datei „fehlt\\x1B[31m/datei“ kann nicht geschrieben werden: den Ordner "
                  "„fehlt\\x1B[31m“ gibt es nicht.\n");
        const Finished intoFolder = RunToEnd(with(odd), folder.path());
        EXPECT_EQ(ExitStatus(intoFolder), 1);
        EXPECT_EQ(intoFolder.err, "„Ordner\\xFF“ ist ein Ordner, keine Datei.\n");
    }
}

/// Reads from `fd` until a line end has come (or the end); a minute at most, so that a program
/// that never answers fails the test rather than hanging it.
std::string ReadLine(int fd) {
    std::string line;
    for (char ch = 0; line.empty() || line.back() != '\n'; line += ch) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 60000) != 1 || ::read(fd, &ch, 1) != 1) break;
    }
    return line;
}

std::string ReadToEnd(int fd) {
    std::string all;
    std::vector<char> buffer(1 << 16);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        all.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return all;
}

TEST(CliHostileInput, ABatchOnStandardInputIsAnsweredBeforeTheInputEnds) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    Streams streams;
    streams.writtenByTest = streams.readByTest = true;
    const Started started = Start({"--batch", "-"}, folder.path(), {}, streams);
    ASSERT_GT(started.pid, 0);
    const std::string first = R"({"lx":8,"nzx":2,"nzy":2})"
                              "\n";
    ASSERT_EQ(::write(started.input, first.data(), first.size()), ssize_t(first.size()));
    // The input stays open: the answer comes all the same.
    const std::string answer = ReadLine(started.output);
    EXPECT_TRUE(answer.starts_with(R"({"input":{"LengthUnit":"m")")) << answer;
    EXPECT_TRUE(answer.ends_with("}\n")) << answer;
    const std::string second = R"({"lx":9,"nzx":2,"nzy":2})";
    ASSERT_EQ(::write(started.input, second.data(), second.size()), ssize_t(second.size()));
    ::close(started.input);
    const std::string rest = ReadToEnd(started.output);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
    EXPECT_NE(rest.find(R"("lx":9)"), std::string::npos) << rest;
    Started rest_of_it = started;
    rest_of_it.input = -1;
    const Finished run = Wait(rest_of_it, folder.path());
    EXPECT_EQ(ExitStatus(run), 0) << run.err;
}

TEST(CliHostileInput, ABatchBehindAPausedReaderTakesNoMoreMemoryForMoreLines) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const auto maxResidentMiB = [&](int lines) {
        const std::string file = folder.File("batch.jsonl");
        {
            std::ofstream batch(file);
            for (int k = 0; k < lines; ++k)
                batch << R"({"nx":1,"ny":1,"nzx":3,"nzy":2,"lx":)" << 10 + k % 7 << "}\n";
        }
        Streams streams;
        streams.input = file;
        streams.readByTest = true;
        Started started = Start({"--batch", "-", "--fields"}, folder.path(), {}, streams);
        // Nothing is taken for a while: a program that solved ahead would hold every answer.
        ::sleep(1);
        const std::string out = ReadToEnd(started.output);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), lines);
        const Finished run = Wait(started, folder.path());
        EXPECT_EQ(ExitStatus(run), 0) << run.err;
        return run.usage.ru_maxrss / 1024.0;
    };
    const double few = maxResidentMiB(10000), many = maxResidentMiB(200000);
    EXPECT_LT(many, few + 16) << "10 000 lines: " << few << " MiB, 200 000 lines: " << many
                              << " MiB";
    EXPECT_LT(many, 100);
}

}  // namespace
}  // namespace tavik
