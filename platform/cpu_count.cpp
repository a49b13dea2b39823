// SPDX-License-Identifier: GPL-3.0-or-later
// The CPUs of the process from sched_getaffinity and the cgroup v2 file cpu.max.
#include "platform/cpu_count.h"

#include <sched.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace tavik {

namespace {

// The CPUs of the calling thread's affinity; 0 where it cannot be read.
int AffinityCpus() {
    // The kernel refuses a mask shorter than its own CPU count, so the mask grows until it fits.
    for (std::size_t words = 16; words <= (std::size_t{1} << 16); words *= 2) {
        std::vector<unsigned long> mask(words, 0);
        if (::sched_getaffinity(0, words * sizeof(unsigned long),
                                reinterpret_cast<cpu_set_t*>(mask.data())) == 0) {
            int count = 0;
            for (const unsigned long word : mask) count += std::popcount(word);
            return count;
        }
        if (errno != EINVAL) break;
    }
    return 0;
}

std::optional<std::string> ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<unsigned long long> ParseCount(std::string_view text) {
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// mountinfo writes space, tab, newline and backslash in a path as \ and three octal digits.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t k = 0; k < field.size(); ++k) {
        const auto octal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
        if (field[k] == '\\' && k + 3 < field.size() && octal(k + 1) && octal(k + 2) &&
            octal(k + 3)) {
            out.push_back(static_cast<char>((field[k + 1] - '0') * 64 + (field[k + 2] - '0') * 8 +
                                            (field[k + 3] - '0')));
            k += 3;
        } else {
            out.push_back(field[k]);
        }
    }
    return out;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<int> CpusOfQuota(std::string_view cpuMax) {
    while (!cpuMax.empty() && (cpuMax.back() == '\n' || cpuMax.back() == ' ')) {
        cpuMax.remove_suffix(1);
    }
    const std::vector<std::string_view> fields = SplitAt(cpuMax, ' ');
    if (fields.size() != 2) return std::nullopt;
    const std::optional<unsigned long long> quota = ParseCount(fields[0]);
    const std::optional<unsigned long long> period = ParseCount(fields[1]);
    if (!quota || !period || *quota == 0 || *period == 0) return std::nullopt;  // also "max"
    const unsigned long long cpus = *quota / *period + (*quota % *period != 0 ? 1 : 0);
    return static_cast<int>(std::min<unsigned long long>(cpus, INT_MAX));
}

std::optional<std::string> UnifiedCgroupPath(std::string_view procSelfCgroup) {
    for (const std::string_view line : SplitAt(procSelfCgroup, '\n')) {
        if (line.starts_with("0::/")) return std::string(line.substr(3));
    }
    return std::nullopt;
}

std::optional<CgroupMount> UnifiedCgroupMount(std::string_view mountInfo) {
    for (const std::string_view line : SplitAt(mountInfo, '\n')) {
        // ID, parent, device, root, mount point, options, optional fields, "-", type, ...
        const std::size_t dash = line.find(" - ");
        if (dash == std::string_view::npos) continue;
        const std::vector<std::string_view> after = SplitAt(line.substr(dash + 3), ' ');
        if (after.empty() || after[0] != "cgroup2") continue;
        const std::vector<std::string_view> before = SplitAt(line.substr(0, dash), ' ');
        if (before.size() < 5) continue;
        return CgroupMount{WithoutTrailingSlash(Unescape(before[3])),
                           WithoutTrailingSlash(Unescape(before[4]))};
    }
    return std::nullopt;
}

std::optional<int> CgroupCpuLimit(const std::string& fileRoot) {
    const std::optional<std::string> cgroupText = ReadFile(fileRoot + "/proc/self/cgroup");
    const std::optional<std::string> mountText = ReadFile(fileRoot + "/proc/self/mountinfo");
    if (!cgroupText || !mountText) return std::nullopt;
    const std::optional<std::string> path = UnifiedCgroupPath(*cgroupText);
    const std::optional<CgroupMount> mount = UnifiedCgroupMount(*mountText);
    if (!path || !mount) return std::nullopt;

    // The part of the path below the mounted folder; a cgroup outside it shows none of its own
    // files, only those of the mount.
    std::string below = WithoutTrailingSlash(*path);
    if (mount->root != "/") {
        const bool inside = below == mount->root ||
                            (below.starts_with(mount->root) && below[mount->root.size()] == '/');
        below = inside ? below.substr(mount->root.size()) : "";
    }
    if (below == "/") below.clear();
    if (below.find("/..") != std::string::npos) below.clear();

    const std::string top = fileRoot + (mount->mountPoint == "/" ? "" : mount->mountPoint);
    std::optional<int> least;
    std::string folder = top + below;
    while (true) {
        if (const std::optional<std::string> text = ReadFile(folder + "/cpu.max")) {
            if (const std::optional<int> cpus = CpusOfQuota(*text)) {
                least = least ? std::min(*least, *cpus) : *cpus;
            }
        }
        if (folder.size() <= top.size()) break;
        folder.erase(folder.rfind('/'));
    }
    return least;
}

int UsableCpus() {
    // Reading the cgroup files takes about a hundred times as long as asking for the affinity, and
    // a process is seldom given another quota while it runs: they are read once.
    static const std::optional<int> limit = CgroupCpuLimit();
    int cpus = AffinityCpus();
    if (cpus <= 0) cpus = static_cast<int>(std::thread::hardware_concurrency());
    if (limit) cpus = std::min(cpus, *limit);
    return std::max(cpus, 1);
}

}  // namespace tavik
