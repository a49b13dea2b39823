// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file that could be anything: a pipe that never ends, a device, a huge file.
#pragma once

#include <cstddef>
#include <string>

namespace tavik {

/// How reading a file ended.
enum class FileReadOutcome {
    Read,            // `bytes` holds the whole file
    CannotOpen,      // `error` says why (ENOENT: there is none)
    NotRegularFile,  // a folder, a pipe, a device: nothing was read and nothing waited for
    TooLarge,        // longer than the limit; `bytes` holds no more than that
    CannotRead,      // `error` says why
};

struct FileRead {
    FileReadOutcome outcome = FileReadOutcome::CannotOpen;
    int error = 0;
    std::string bytes;
};

/// Reads the regular file `path` (links followed as open() follows them) if it holds at most
/// `limit` bytes. A pipe or a device is neither waited for nor read.
FileRead ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace tavik
