// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixtures for file exports: a private folder, and a tiny file system that can be filled up.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tavik::testing {

/// The names of the entries of `folder`, hidden ones too.
inline std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().native());
    }
    return names;
}

/// A new empty folder, removed with everything in it at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavik-XXXXXX").native();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool valid() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).native(); }

  private:
    std::filesystem::path path_;
};

/// A tmpfs of a few KiB mounted on a folder of its own, unmounted at the end. Mounting needs
/// root; `mounted()` is false where it is not permitted.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(int kibibytes) {
        if (!folder_.valid()) return;
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
        mounted_ = ::mount("tavik-test", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    std::string File(const std::string& name) const { return folder_.File(name); }

    /// Fills the file system up to the last byte with a file named `name`.
    void Fill(const std::string& name) const {
        std::ofstream filler(File(name), std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        for (std::ofstream byte(File(name), std::ios::binary | std::ios::app); byte.put('x');) {
            if (!byte.flush()) break;
        }
    }

    /// The names in the folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            names.insert(entry.path().filename().native());
        }
        return names;
    }

  private:
    ScratchFolder folder_;
    bool mounted_ = false;
};

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Whether the memory device `path` (/dev/null is 3, /dev/full 7) is still a device. An export
/// running as root could replace it by a plain file; it is then made anew, so that one faulty run
/// does not break the machine, and the answer is false.
inline bool StillADevice(const char* path, unsigned minor) {
    struct stat status {};
    if (::stat(path, &status) == 0 && S_ISCHR(status.st_mode)) return true;
    ::unlink(path);
    ::mknod(path, S_IFCHR | 0666, makedev(1, minor));
    ::chmod(path, 0666);
    return false;
}

}  // namespace tavik::testing
