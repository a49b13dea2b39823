// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file that could be anything: bounded, and never waiting on a pipe or a device.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/file_read.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

// Reads paths of different kinds through ReadRegularFile with a limit of 64 bytes and compares the
// outcome and the bytes returned. Sizes of 64 and 65 lie on both sides of the limit.
TEST(ReadRegularFile, ReadsARegularFileUpToTheLimitAndNothingElse) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string exact = folder.File("exact"), over = folder.File("over");
    std::ofstream(exact, std::ios::binary) << std::string(64, 'a');
    std::ofstream(over, std::ios::binary) << std::string(65, 'b');
    // Nobody opens this pipe for writing, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        FileReadOutcome outcome;
        std::string bytes;
    };
    // A file over the limit still returns its first 64 bytes, so the outcome, not the bytes, tells
    // that it was cut.
    const Case cases[] = {
        {"as long as the limit", exact, FileReadOutcome::Read, std::string(64, 'a')},
        {"one byte longer", over, FileReadOutcome::TooLarge, std::string(64, 'b')},
        {"a pipe without a writer", folder.File("pipe"), FileReadOutcome::NotRegularFile, ""},
        {"an endless device", "/dev/zero", FileReadOutcome::NotRegularFile, ""},
        {"a folder", folder.path().native(), FileReadOutcome::NotRegularFile, ""},
        {"nothing", folder.File("none"), FileReadOutcome::CannotOpen, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = ReadRegularFile(c.path, 64);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.bytes, c.bytes);
    }
    EXPECT_EQ(ReadRegularFile(folder.File("none"), 64).error, ENOENT);
}

}  // namespace
}  // namespace tavik
