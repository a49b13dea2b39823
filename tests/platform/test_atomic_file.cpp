// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic file writer against hostile names: links planted in shared folders, loops, owners
// to keep, and signals arriving while a file is being written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/atomic_file.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadBytes;
using testing::ScratchFolder;

// Runs WriteFileAtomically on real files, mostly in scratch folders, and looks at the message, the
// contents of the target and the names left beside it, where a forgotten temporary would show.
// Contents come as a string or from a filler, a callback that writes to the temporary's descriptor
// and can give its own reason for failing. The signal tests fork, so that a child can be signalled
// while its filler runs, and pipes keep parent and child in step. Tests that need a second user or
// a mounted file system skip where they cannot have one.
void Plant(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// The user id of "nobody", or -1 where the test cannot act as two users (not root, no such
/// user).
int SecondUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) return -1;
    return static_cast<int>(nobody->pw_uid);
}

TEST(AtomicFileLinks, ALinkIsFollowedOnlyWhereOpenWouldFollowIt) {
    const int other = SecondUser();
    if (other < 0) GTEST_SKIP() << "needs root and the user nobody to plant another user's link";
    const auto nobody = static_cast<uid_t>(other);
    const uid_t self = ::geteuid();
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool followed;
    };
    // The rows follow the rule Linux applies with protected symlinks: in a folder that is both
    // sticky and writable by all, a link is followed if it belongs to the caller or to the
    // folder's owner. The last two rows each take away one of the two folder conditions, so
    // another user's link is followed again.
    const Case cases[] = {
        {"another user's link in a sticky shared folder", 01777, self, nobody, false},
        {"the caller's own link there", 01777, self, self, true},
        {"the folder owner's link there", 01777, nobody, nobody, true},
        {"another user's link in a shared folder without the sticky bit", 0777, self, nobody, true},
        {"another user's link in a sticky folder only its owner may write", 01755, self, nobody,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        ASSERT_TRUE(scratch.valid());
        const std::string secret = scratch.File("private");
        Plant(secret, "private");
        ::chmod(secret.c_str(), 0600);
        const fs::path shared = scratch.path() / "shared";
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner == self ? 0 : nobody), 0);
        // Set by chmod because the mode given at creation passes through the umask: with 022, a
        // folder meant to be 01777 would lose the write bit for others and no longer test the
        // rule.
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const std::string link = (shared / "report.pdf").native();
        fs::create_symlink(secret, link);
        // lchown changes the link itself, where chown would follow it and give away the private
        // file. A group of -1 leaves the group as it is.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);

        std::string error;
        const bool written = WriteFileAtomically(link, std::string_view("%PDF-new"), &error);
        // Followed or refused, the link has to remain a link: a rename onto its own name would
        // have put a plain file in its place. The two name sets show that no temporary stayed
        // behind, neither beside the link nor beside the file it points to.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Names(shared), std::set<std::string>{"report.pdf"});
        EXPECT_EQ(Names(scratch.path()), (std::set<std::string>{"private", "shared"}));
        if (c.followed) {
            EXPECT_TRUE(written) << error;
            EXPECT_EQ(ReadBytes(secret), "%PDF-new");
        } else {
            EXPECT_FALSE(written);
            EXPECT_TRUE(ReadBytes(secret) == "private");  // not the PDF in a failure message
            EXPECT_EQ(error, "Die Datei „" + link +
                                 "“ konnte nicht geschrieben werden: keine Berechtigung, dem Link "
                                 "„" +
                                 link +
                                 "“ zu folgen: er liegt in einem Ordner mit Sticky-Bit, in den "
                                 "alle schreiben dürfen, und gehört weder dem Aufrufer noch dem "
                                 "Besitzer des Ordners.");
        }
    }
}

TEST(AtomicFileLinks, ALoopIsRefusedWithTheSystemsReasonAndStaysALoop) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    // A link's target need not exist when the link is made, so la can point to lb before lb is
    // there. The result is one loop of two links and one link that points to itself.
    fs::create_symlink("lb", scratch.path() / "la");
    fs::create_symlink("la", scratch.path() / "lb");
    fs::create_symlink("self", scratch.path() / "self");
    for (const char* name : {"la", "self"}) {
        SCOPED_TRACE(name);
        const std::string target = scratch.File(name);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(target, std::string_view("data"), &error));
        EXPECT_EQ(error, "Die Datei „" + target +
                             "“ konnte nicht geschrieben werden: zu viele Ebenen symbolischer "
                             "Links.");
        EXPECT_TRUE(fs::is_symlink(target));
    }
    EXPECT_EQ(Names(scratch.path()), (std::set<std::string>{"la", "lb", "self"}));
}

TEST(AtomicFileLinks, AChainOfLinksIsWrittenBesideTheFileAtItsEnd) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    const fs::path near = scratch.path() / "near", far = scratch.path() / "far";
    fs::create_directories(near);
    fs::create_directories(far / "deeper");
    Plant((far / "deeper" / "file.txt").native(), "old");
    // Relative links are read from the folder each lies in.
    fs::create_symlink("../far/hop", near / "start");
    // The path resolves in two steps: near/start gives ../far/hop, read from near, and far/hop
    // gives deeper/file.txt, read from far. Reading the second link from near instead would look
    // for near/deeper/file.txt, which does not exist.
    fs::create_symlink("deeper/file.txt", far / "hop");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically((near / "start").native(), std::string_view("new"), &error))
        << error;
    EXPECT_EQ(ReadBytes((far / "deeper" / "file.txt").native()), "new");
    EXPECT_TRUE(fs::is_symlink(near / "start"));
    EXPECT_TRUE(fs::is_symlink(far / "hop"));
    // The replaced file lies here, so a temporary made beside it and not renamed would appear as a
    // second name.
    EXPECT_EQ(Names(far / "deeper"), std::set<std::string>{"file.txt"});
}

TEST(AtomicFileOwners, AReplacedFileKeepsItsOwnerGroupAndMode) {
    const int other = SecondUser();
    if (other < 0) GTEST_SKIP() << "needs root to give the file to another user";
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    const std::string file = scratch.File("kept.json");
    Plant(file, "old");
    // The user's number serves as the group too; chown takes plain numbers, so no group of that
    // number has to exist.
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(other), static_cast<gid_t>(other)), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, std::string_view("new"), &error)) << error;
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, static_cast<uid_t>(other));
    EXPECT_EQ(status.st_gid, static_cast<gid_t>(other));
    // The mask drops the file type from st_mode and keeps the permission bits together with
    // setuid, setgid and sticky, so an extra special bit would fail the comparison as well.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), "new");
}

TEST(AtomicFileOwners, ANewFileGetsTheModeTheUmaskLeaves) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    // With 027 an ordinary new file of mode 0666 becomes 0640: the group loses write, others lose
    // everything. The umask belongs to the whole process, so it is put back before the first
    // assertion that could leave the test early.
    const mode_t before = ::umask(027);
    std::string error;
    const bool written =
        WriteFileAtomically(scratch.File("new.txt"), std::string_view("x"), &error);
    ::umask(before);
    ASSERT_TRUE(written) << error;
    struct stat status {};
    ASSERT_EQ(::stat(scratch.File("new.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(AtomicFileMessages, ControlAndInvalidBytesOfANameAreShownAsHex) {
    std::string error;
    EXPECT_FALSE(
        WriteFileAtomically("/nonexistent\x1b[31m\xff/x.pdf", std::string_view("x"), &error));
    // The doubled backslashes stand for visible text: the escape byte is shown as the four
    // characters \x1B and the byte FF, which cannot occur in UTF-8, as \xFF. The printable [31m
    // stays as it is but no longer follows a real escape byte, so a terminal would not change
    // colour.
    EXPECT_EQ(error,
              "Die Datei „/nonexistent\\x1B[31m\\xFF/x.pdf“ kann nicht geschrieben werden: den "
              "Ordner „/nonexistent\\x1B[31m\\xFF“ gibt es nicht.");
}

/// A pipe whose ends a child and the test signal each other through.
struct Signal {
    // Should pipe fail, the ends stay -1 and the later calls fail on a bad descriptor instead of
    // reaching an open one such as standard input.
    int ends[2] = {-1, -1};
    Signal() { EXPECT_EQ(::pipe(ends), 0); }
    ~Signal() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // The negation uses the result of write; GCC still warns about an ignored result when there is
    // just a cast to void.
    void Give() const { (void)!::write(ends[1], "x", 1); }
    // Blocks until a byte arrives. After a fork both processes hold both ends, so the reader's own
    // copy of the write end keeps the pipe from reporting end of file.
    void Await() const {
        char byte = 0;
        (void)!::read(ends[0], &byte, 1);
    }
};

TEST(AtomicFileSignals, AnEndingSignalRemovesTheTemporaryAndEndsAsItWould) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        ScratchFolder scratch, temporaries;
        ASSERT_TRUE(scratch.valid() && temporaries.valid());
        // A file is replaced beside itself; a device gets its contents from a temporary in TMPDIR.
        for (const std::string& target : {scratch.File("report.pdf"), std::string("/dev/null")}) {
            SCOPED_TRACE(target);
            // Planted anew for both targets, so that the scratch folder holds exactly one file
            // before the child starts, even when the target is /dev/null.
            Plant(scratch.File("report.pdf"), "the old file");
            const Signal writing, killed;
            const pid_t child = ::fork();
            // The child leaves through _exit or the signal, so it runs neither the checks below
            // nor the destructors of the objects it copied from the test.
            if (child == 0) {
                ::setenv("TMPDIR", temporaries.path().c_str(), 1);
                // Called in the child, after the fork, so the test process keeps its own signal
                // handling.
                RemoveTemporaryFilesOnSignals();
                WriteFileAtomically(
                    target,
                    [&](const TemporaryFile& file, std::string*) {
                        (void)!::write(file.fd, "half a report", 13);
                        // Given after the write, so the parent sends its signal while a partly
                        // filled temporary exists.
                        writing.Give();
                        killed.Await();  // never given: the signal ends the child here
                        return true;
                    },
                    nullptr);
                ::_exit(0);
            }
            // Guards the kill below: after a failed fork child would be -1, and kill with -1
            // signals every process the caller may reach.
            ASSERT_GT(child, 0);
            writing.Await();
            // The old report and one temporary make two. For report.pdf both lie in the scratch
            // folder (2 + 0); for /dev/null the temporary lies in TMPDIR (1 + 1).
            EXPECT_EQ(Names(scratch.path()).size() + Names(temporaries.path()).size(), 2u);
            ::kill(child, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // The child must die of the signal itself, not exit with a code after cleaning up, so
            // that whoever waits for it sees the usual cause of death.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(Names(scratch.path()), std::set<std::string>{"report.pdf"});
            EXPECT_EQ(Names(temporaries.path()), std::set<std::string>{});
            EXPECT_EQ(ReadBytes(scratch.File("report.pdf")), "the old file");
        }
    }
}

TEST(AtomicFileSignals, ASignalTheProgramIgnoresStaysIgnored) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    const Signal writing, hungUp;
    const std::string target = scratch.File("out.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGHUP, SIG_IGN);  // as nohup leaves it
        // Comes after SIG_IGN is set, because the point is that this call leaves an ignored signal
        // alone.
        RemoveTemporaryFilesOnSignals();
        const bool written = WriteFileAtomically(
            target,
            [&](const TemporaryFile& file, std::string*) {
                writing.Give();
                // Holds the write back until SIGHUP has been sent, so the signal falls in the
                // middle of the work.
                hungUp.Await();
                return ::write(file.fd, "done", 4) == 4;
            },
            nullptr);
        ::_exit(written ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    // Without this wait SIGHUP could reach the child before it ignores the signal and end it by
    // default.
    writing.Await();
    ::kill(child, SIGHUP);
    // Given after the kill: a child that did not ignore SIGHUP would die of it and not exit with
    // 0.
    hungUp.Give();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(target), "done");
    EXPECT_EQ(Names(scratch.path()), std::set<std::string>{"out.txt"});
}

TEST(AtomicFileFailures, AFailedWriteLeavesNothingAndTheFillersReason) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid());
    const std::string target = scratch.File("out.txt");
    Plant(target, "old");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(
        target,
        [](const TemporaryFile& file, std::string* why) {
            (void)!::write(file.fd, "part", 4);
            *why = "der Drucker gab auf";
            return false;
        },
        &error));
    // The filler's text is placed after the colon and the writer adds the full stop, so a filler
    // gives its reason without one.
    EXPECT_EQ(error,
              "Die Datei „" + target + "“ konnte nicht geschrieben werden: der Drucker gab auf.");
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(Names(scratch.path()), std::set<std::string>{"out.txt"});
}

TEST(AtomicFileFailures, AFullDiskIsTheReasonWhateverTheFillerSays) {
    testing::SmallFileSystem disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string target = disk.File("report.pdf");
    // Planted before the disk is filled, since afterwards there would be no room for it.
    Plant(target, "old");
    disk.Fill("filler");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(
        target,
        [](const TemporaryFile& file, std::string* why) {
            const std::string block(4096, 'x');
            // Writes until the system refuses, so that the lack of space is met inside the filler,
            // which then reports a different reason.
            while (::write(file.fd, block.data(), block.size()) > 0) {
            }
            *why = "der Bericht ließ sich nicht drucken";
            return false;
        },
        &error));
    // The filler's sentence about printing must not appear here: the lack of space is the cause
    // the user can act on.
    EXPECT_EQ(error, "Die Datei „" + target +
                         "“ konnte nicht geschrieben werden: auf dem Datenträger ist kein Platz "
                         "mehr.");
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"report.pdf", "filler"}));
}

}  // namespace
}  // namespace tavik
