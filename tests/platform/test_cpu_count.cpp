// SPDX-License-Identifier: GPL-3.0-or-later
// The usable CPUs: the quota and cgroup texts as the kernel writes them, a made-up cgroup tree, and
// the affinity of a thread narrowed for real.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/cpu_count.h"
#include "tests/common/small_filesystem.h"

namespace tavik {
namespace {

// Checks how a CPU limit is found, from the single texts up to the whole answer. CpusOfQuota reads
// one cpu.max text, UnifiedCgroupPath and UnifiedCgroupMount read the process's cgroup and where
// that hierarchy is mounted, and CgroupCpuLimit joins them, here on a made-up tree. UsableCpus is
// then compared with the real affinity and quota of the machine, so its expected values are
// computed and not fixed.
TEST(CpusOfQuota, RoundsTheGrantedShareUpAndKnowsNoQuota) {
    struct Case {
        const char* text;
        std::optional<int> cpus;
    };
    // The text is quota and period, and the quotient is rounded up: 150000 / 100000 = 1.5 gives 2,
    // and 1 / 100000 still gives 1. A missing, extra, non-numeric, zero or negative number counts
    // as no quota, not as a limit of none.
    const Case cases[] = {
        {"max 100000\n", std::nullopt},  {"max 100000", std::nullopt},
        {"150000 100000\n", 2},          {"50000 100000\n", 1},
        {"200000 100000\n", 2},          {"1 100000\n", 1},
        {"1500000 100000\n", 15},        {"", std::nullopt},
        {"100000\n", std::nullopt},      {"100000 0\n", std::nullopt},
        {"-50000 100000", std::nullopt}, {"50000 100000 7", std::nullopt},
        {"fifty 100000", std::nullopt},  {"0 100000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CpusOfQuota(c.text), c.cpus);
    }
}

TEST(UnifiedCgroupPath, TakesTheLineOfTheUnifiedHierarchy) {
    EXPECT_EQ(UnifiedCgroupPath("0::/user.slice/user-1000.slice/session-2.scope\n"),
              "/user.slice/user-1000.slice/session-2.scope");
    // The unified hierarchy is the line with number 0 and no controllers, wherever it stands; its
    // path here is the root.
    EXPECT_EQ(UnifiedCgroupPath("12:cpu,cpuacct:/docker/ab\n1:name=systemd:/docker/ab\n0::/\n"),
              "/");
    EXPECT_EQ(UnifiedCgroupPath("12:cpu,cpuacct:/docker/ab\n1:name=systemd:/docker/ab\n"),
              std::nullopt);
    EXPECT_EQ(UnifiedCgroupPath(""), std::nullopt);
}

TEST(UnifiedCgroupMount, FindsTheCgroup2MountAmongOthers) {
    // The file system type after the lone dash decides, not the path: all three mounts lie under
    // /sys/fs/cgroup. Optional fields such as shared:9 may stand before the dash, so its position
    // varies from line to line.
    const char* hybrid =
        "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
        "33 32 0:30 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
        "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime shared:9 - cgroup2 cgroup2 rw\n";
    const std::optional<CgroupMount> mount = UnifiedCgroupMount(hybrid);
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->root, "/");
    EXPECT_EQ(mount->mountPoint, "/sys/fs/cgroup/unified");

    // The kernel writes a space in a path as \040, which has to be turned back before the path can
    // be opened. The root /docker/ab says that only this part of the hierarchy is mounted.
    const std::optional<CgroupMount> subtree = UnifiedCgroupMount(
        "29 22 0:26 /docker/ab /sys/fs/cgroup\\040x ro - cgroup2 cgroup2 rw,nsdelegate\n");
    ASSERT_TRUE(subtree);
    EXPECT_EQ(subtree->root, "/docker/ab");
    EXPECT_EQ(subtree->mountPoint, "/sys/fs/cgroup x");

    EXPECT_EQ(UnifiedCgroupMount("33 32 0:30 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n"),
              std::nullopt);
}

// A made-up /proc/self and cgroup tree under a scratch folder.
class CgroupTree : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder_.valid()); }
    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder_.path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Puts another hierarchy and another mount first, so the right line has to be searched for.
    // The mount point is written without the scratch folder, which CgroupCpuLimit gets as the
    // prefix for /proc and /sys alike.
    void Process(const std::string& cgroup, const std::string& mountRoot = "/") {
        Write("proc/self/cgroup", "1:name=systemd:/x\n0::" + cgroup + "\n");
        Write("proc/self/mountinfo", "25 1 8:1 / / rw - ext4 /dev/sda1 rw\n30 25 0:26 " +
                                         mountRoot +
                                         " /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n");
    }
    std::optional<int> Limit() const { return CgroupCpuLimit(folder_.path().native()); }

  private:
    testing::ScratchFolder folder_;
};

TEST_F(CgroupTree, NoQuotaAnywhereGivesNone) {
    Process("/work.slice/job");
    Write("sys/fs/cgroup/work.slice/job/cpu.max", "max 100000\n");
    Write("sys/fs/cgroup/work.slice/cpu.max", "max 100000\n");
    EXPECT_EQ(Limit(), std::nullopt);
}

TEST_F(CgroupTree, TheProcessesOwnQuotaCounts) {
    Process("/work.slice/job");
    Write("sys/fs/cgroup/work.slice/job/cpu.max", "250000 100000\n");
    // 250000 / 100000 = 2.5, rounded up.
    EXPECT_EQ(Limit(), 3);
}

TEST_F(CgroupTree, AParentsSmallerQuotaBindsTheChild) {
    Process("/work.slice/job");
    Write("sys/fs/cgroup/work.slice/job/cpu.max", "800000 100000\n");
    Write("sys/fs/cgroup/work.slice/cpu.max", "150000 100000\n");
    Write("sys/fs/cgroup/cpu.max", "max 100000\n");
    // The child's 8 CPUs are cut by the parent's 1.5, rounded up to 2; the root's max adds no
    // limit.
    EXPECT_EQ(Limit(), 2);
}

TEST_F(CgroupTree, AQuotaBesideTheProcessesCgroupDoesNotCount) {
    Process("/work.slice/job");
    Write("sys/fs/cgroup/work.slice/job/cpu.max", "max 100000\n");
    Write("sys/fs/cgroup/work.slice/other/cpu.max", "50000 100000\n");
    EXPECT_EQ(Limit(), std::nullopt);
}

TEST_F(CgroupTree, AMountedSubtreeIsReadBelowItsRoot) {
    Process("/docker/ab/inner", "/docker/ab");
    // The process's path /docker/ab/inner less the mount's root /docker/ab leaves inner, which is
    // looked up below the mount point.
    Write("sys/fs/cgroup/inner/cpu.max", "50000 100000\n");
    EXPECT_EQ(Limit(), 1);
}

TEST_F(CgroupTree, WithoutTheUnifiedHierarchyThereIsNoQuota) {
    Write("proc/self/cgroup", "4:cpu,cpuacct:/job\n");
    Write("proc/self/mountinfo", "30 25 0:26 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n");
    // A decoy: if this file were read, the limit would be 1.
    Write("sys/fs/cgroup/cpu/job/cpu.max", "50000 100000\n");
    EXPECT_EQ(Limit(), std::nullopt);
}

// The CPUs the calling thread may run on, in ascending order.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    // A pid of 0 means the calling thread. On failure the list is empty.
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    }
    return cpus;
}

// UsableCpus on a thread of its own whose affinity is narrowed to `count` allowed CPUs.
int UsableCpusOn(int count) {
    // Stays -1 if the affinity cannot be set, which no expected value matches.
    int usable = -1;
    // Affinity belongs to a thread, so the narrowing ends with this one and the test's own thread
    // keeps its CPUs. The join makes the result readable before the return.
    std::thread([&] {
        const std::vector<int> allowed = AllowedCpus();
        cpu_set_t set;
        CPU_ZERO(&set);
        // Takes the first allowed CPUs, as their numbers may have gaps; count must not exceed how
        // many there are.
        for (int k = 0; k < count; ++k) CPU_SET(allowed[static_cast<std::size_t>(k)], &set);
        if (::sched_setaffinity(0, sizeof set, &set) == 0) usable = UsableCpus();
    }).join();
    return usable;
}

TEST(UsableCpus, FollowsTheAffinityOfTheCallingThread) {
    const int allowed = static_cast<int>(AllowedCpus().size());
    // Without a quota the affinity count stands in, so the minimum below leaves it unchanged.
    const int quota = CgroupCpuLimit().value_or(allowed);
    EXPECT_EQ(UsableCpus(), std::max(1, std::min(allowed, quota)));
    EXPECT_EQ(UsableCpusOn(1), 1);
    if (allowed < 2) GTEST_SKIP() << "one CPU only";
    // A quota can be tighter than the affinity: with a quota of 1, two allowed CPUs still give 1.
    EXPECT_EQ(UsableCpusOn(2), std::min(2, quota));
}

}  // namespace
}  // namespace tavik
