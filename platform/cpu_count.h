// SPDX-License-Identifier: GPL-3.0-or-later
// How many CPUs the process may run on: its affinity, narrowed by a cgroup CPU quota.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

/// The CPUs the calling thread may run on (its affinity, which threads it starts inherit),
/// narrowed by the CPU quota of the process's cgroup where one is set (read at the first call);
/// at least 1. Every thread pool sizes itself by this, not by the machine's CPU count, so that
/// `taskset` or a container's quota does not leave more threads than CPUs to take turns.
int UsableCpus();

/// The CPUs a cgroup v2 `cpu.max` text ("quota period", or "max period" for none) grants, rounded
/// up and at least 1; nullopt where it sets no quota or cannot be read.
std::optional<int> CpusOfQuota(std::string_view cpuMax);

/// The process's path in the cgroup v2 hierarchy, from the text of /proc/self/cgroup (its "0::"
/// line); nullopt where there is none.
std::optional<std::string> UnifiedCgroupPath(std::string_view procSelfCgroup);

/// Where the cgroup v2 hierarchy is mounted, from the text of /proc/self/mountinfo.
struct CgroupMount {
    std::string root;        // the hierarchy's folder shown there ("/" unless a subtree)
    std::string mountPoint;  // where it is shown
};
std::optional<CgroupMount> UnifiedCgroupMount(std::string_view mountInfo);

/// The least quota of the process's cgroup and every parent up to the mount (a quota binds all
/// below it), in CPUs; nullopt where none is set or cgroup v2 is not mounted. `fileRoot` is put
/// in front of every file read, so a test can stand a made-up tree in for /proc and /sys.
std::optional<int> CgroupCpuLimit(const std::string& fileRoot = "");

}  // namespace tavik
