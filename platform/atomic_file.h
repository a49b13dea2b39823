// SPDX-License-Identifier: GPL-3.0-or-later
// Files written in full or not at all: the contents go to a temporary file beside the target,
// reach the disk and only then replace the target by a rename. Nothing is left behind on a
// failure, nor when the program is ended by SIGINT, SIGTERM or SIGHUP.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavik {

/// The German reason for the system error `error` (an errno value), as a file message ends.
std::string FileErrorReason(int error);

/// The temporary file a writer fills: open for reading and writing as `fd`, reached by `path`.
struct TemporaryFile {
    int fd = -1;
    std::string path;
};

/// Fills the empty temporary file and returns whether it came out complete; when not, `why` may
/// say in German what failed.
using FillTemporaryFile = std::function<bool(const TemporaryFile& file, std::string* why)>;

/// Writes what `fill` puts into a temporary file to `target`, named by its bytes exactly as
/// given. A symbolic link is followed only as open() would follow it: not through a loop, and not
/// when it lies in a sticky folder that everyone may write to while neither the caller nor the
/// folder's owner owns it. The temporary file lies in the folder of the file finally named and is
/// renamed over it; a file that is replaced keeps its owner, group and mode where the caller may
/// set them. A target that is a device or a pipe rather than a file gets the contents written
/// into it (from a temporary file in TMPDIR). On any failure the target is as it was, no
/// temporary file is left, and `error` says in German what failed, naming the file (control and
/// invalid bytes as \xNN).
bool WriteFileAtomically(const std::string& target, const FillTemporaryFile& fill,
                         std::string* error);

/// The same for contents at hand.
bool WriteFileAtomically(const std::string& target, std::string_view contents, std::string* error);

/// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files being written before they end the
/// program as they would have without (exit status 128 + the signal's number in a shell). A
/// signal the program ignores stays ignored, and one it handles itself is left to it. Both
/// programs call it at their start; the writer calls it before its first file too.
void RemoveTemporaryFilesOnSignals();

}  // namespace tavik
