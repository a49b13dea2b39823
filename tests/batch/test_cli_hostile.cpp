// The built tavik-cli against hostile surroundings: links planted in shared folders, signals in
// the middle of its longest write, endless and huge inputs, and a reader that does not read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
using testing::ReadBytes;
using testing::ScratchFolder;

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().native());
    }
    return names;
}

bool HasTemporary(const fs::path& folder) {
    for (const std::string& name : Names(folder)) {
        if (name.starts_with(".tavik-")) return true;
    }
    return false;
}

/// A started tavik-cli: its process, and the ends of its standard input and output the test
/// holds when it asked for them (else they are /dev/null and a file).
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

/// Starts tavik-cli in `folder` with `arguments`; `environment` is added to the test's own.
/// With `pipes` its standard input and output are pipes to the test.
Started Start(const std::vector<std::string>& arguments, const fs::path& folder,
              const std::vector<std::string>& environment = {}, bool pipes = false) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if (pipes && (::pipe(in) != 0 || ::pipe(out) != 0)) return {};
    const std::string errFile = (folder / ".stderr").native();
    Started started;
    started.pid = ::fork();
    if (started.pid == 0) {
        const int inFd = pipes ? in[0] : ::open("/dev/null", O_RDONLY);
        const int outFd = pipes ? out[1] : ::open("/dev/null", O_WRONLY);
        const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (inFd < 0 || outFd < 0 || errFd < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        if (pipes) {
            for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        }
        for (const std::string& variable : environment)
            ::putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv{const_cast<char*>(TAVIK_CLI_PROGRAM)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(TAVIK_CLI_PROGRAM, argv.data());
        ::_exit(127);
    }
    if (pipes) {
        ::close(in[0]);
        ::close(out[1]);
        started.input = in[1];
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
    EXPECT_EQ(ReadBytes(secret), "private");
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

}  // namespace
}  // namespace tavik
