// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file that could be anything, bounded and without waiting.
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavik {

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    FileRead read;
    // Opening a pipe for reading would wait for a writer; without waiting, it is only looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.error = errno;
        return read;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        read.outcome = FileReadOutcome::NotRegularFile;
        ::close(fd);
        return read;
    }
    read.outcome = FileReadOutcome::Read;
    read.bytes.resize(limit + 1);
    std::size_t got = 0;
    while (got < read.bytes.size()) {
        const ssize_t part = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
        if (part < 0 && errno == EINTR) continue;
        if (part < 0) {
            read.outcome = FileReadOutcome::CannotRead;
            read.error = errno;
            break;
        }
        if (part == 0) break;
        got += static_cast<std::size_t>(part);
    }
    ::close(fd);
    read.bytes.resize(std::min(got, limit));
    if (read.outcome == FileReadOutcome::Read && got > limit) {
        read.outcome = FileReadOutcome::TooLarge;
    }
    return read;
}

}  // namespace tavik
