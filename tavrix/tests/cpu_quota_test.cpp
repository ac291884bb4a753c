// The processors a CPU quota allows, from the files of the control groups as the system writes
// them, for a process in a group of its own, under a hierarchy mounted in part, and in either
// version; every file that makes no sense counts as no quota.
#include "cpu_quota.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "processors.h"
#include "thread_group.h"

namespace tavrix {
namespace {

using Files = std::map<std::string, std::string>;

// Serves quotaProcessors from the map in place of the file system. A path that isn't listed reads
// as a missing file (nullopt), which differs from a listed file whose text is empty.
std::optional<std::size_t> quotaOf(const Files& files) {
  return quotaProcessors([&](const std::string& path) -> std::optional<std::string> {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  });
}

constexpr std::optional<std::size_t> kNone = std::nullopt;

TEST(CpuQuota, ReadsTheQuotaFiles) {
  struct Case {
    const char* text;
    std::optional<std::size_t> processors;
  };
  // Each text is a quota and a period, and their quotient is rounded up: 150000 / 100000 is 1.5
  // and gives 2, 50000 / 100000 is 0.5 and gives 1. One line end may be there or not, but a second
  // one spoils the file. The last quota, 10^20 - 1, doesn't fit in 64 bits and must count as no
  // quota instead of wrapping round to some number.
  for (const Case& c :
       {Case{"max 100000\n", kNone}, Case{"200000 100000\n", 2}, Case{"150000 100000\n", 2},
        Case{"50000 100000\n", 1}, Case{"100000 100000", 1}, Case{"", kNone}, Case{"\n", kNone},
        Case{"abc 100000\n", kNone}, Case{"100000\n", kNone}, Case{"100000 0\n", kNone},
        Case{"0 100000\n", kNone}, Case{"-5 100000\n", kNone}, Case{"1 2 3\n", kNone},
        Case{"100000 100000\n\n", kNone}, Case{"2x 100000\n", kNone},
        Case{"99999999999999999999 100000\n", kNone}}) {
    // The quotes make an empty text or a lone line end visible in a failure message.
    EXPECT_EQ(processorsOfCpuMax(c.text), c.processors) << '"' << c.text << '"';
  }
  struct CfsCase {
    const char* quota;
    const char* period;
    std::optional<std::size_t> processors;
  };
  // Version 1 splits the two numbers over two files and writes -1 for no limit. The rounding is
  // the same: 250000 / 100000 is 2.5 and gives 3. A period of 0 or without a number gives no
  // quota, so nothing is divided by zero.
  for (const CfsCase& c : {CfsCase{"-1\n", "100000\n", kNone}, CfsCase{"250000\n", "100000\n", 3},
                           CfsCase{"100000", "100000", 1}, CfsCase{"x\n", "100000\n", kNone},
                           CfsCase{"100000\n", "0\n", kNone}, CfsCase{"100000\n", "\n", kNone}}) {
    EXPECT_EQ(processorsOfCfsQuota(c.quota, c.period), c.processors) << c.quota << c.period;
  }
}

// The mounts as this system lists them: version 1's controllers each at a folder of their own,
// version 2 beside them.
constexpr char kHybridMounts[] =
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime shared:9 - cgroup cgroup rw,cpu,cpuacct\n"
    "39 36 0:35 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n"
    "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
// The fourth field is the part of the hierarchy that is mounted and the fifth the mount point.
// With / mounted, the group /build/job7 is found at /sys/fs/cgroup/build/job7.
constexpr char kVersion2Mounts[] =
    "22 1 0:5 / / rw - ext4 /dev/vda rw\n"
    "30 22 0:26 / /sys/fs/cgroup rw,nosuid shared:4 - cgroup2 cgroup2 rw,nsdelegate\n";

TEST(CpuQuota, TakesTheFewestOverTheGroupAndTheGroupsAboveIt) {
  struct Case {
    const char* name;
    // Holds only the files the case needs. The top group's cpu.max is left out of the first cases,
    // so a file missing on the way up must not spoil the limits found below it.
    Files files;
    std::optional<std::size_t> processors;
  };
  // A group can't use more than the groups above it allow, so the smallest limit on the way up
  // counts. Where both versions limit, version 1 gives 400000 / 100000 = 4 and version 2 gives
  // 2.5, rounded up to 3, so 3 is expected. In the container case the mounted part /docker/abc is
  // taken off the group's path, which leaves the mount point itself. In mountinfo a blank is
  // written as the octal escape \040, so the path has to be decoded before a file is looked up.
  const Case cases[] = {
      {"version 2, the group above limits",
       {{"/proc/self/mountinfo", kVersion2Mounts},
        {"/proc/self/cgroup", "0::/build/job7\n"},
        {"/sys/fs/cgroup/build/job7/cpu.max", "max 100000\n"},
        {"/sys/fs/cgroup/build/cpu.max", "300000 100000\n"}},
       3},
      {"version 2, the group itself limits more",
       {{"/proc/self/mountinfo", kVersion2Mounts},
        {"/proc/self/cgroup", "0::/build/job7\n"},
        {"/sys/fs/cgroup/build/job7/cpu.max", "100000 100000\n"},
        {"/sys/fs/cgroup/build/cpu.max", "300000 100000\n"}},
       1},
      {"version 2, no quota",
       {{"/proc/self/mountinfo", kVersion2Mounts},
        {"/proc/self/cgroup", "0::/build\n"},
        {"/sys/fs/cgroup/build/cpu.max", "max 100000\n"}},
       kNone},
      {"version 2, a file that makes no sense",
       {{"/proc/self/mountinfo", kVersion2Mounts},
        {"/proc/self/cgroup", "0::/build\n"},
        {"/sys/fs/cgroup/build/cpu.max", "lots\n"}},
       kNone},
      {"version 1 beside version 2",
       {{"/proc/self/mountinfo", kHybridMounts},
        {"/proc/self/cgroup", "4:memory:/x\n3:cpu,cpuacct:/job\n2:cpuset:/\n0::/\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "150000\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}},
       2},
      {"both versions limit: the fewest",
       {{"/proc/self/mountinfo", kHybridMounts},
        {"/proc/self/cgroup", "3:cpu,cpuacct:/\n0::/job\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "400000\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"},
        {"/sys/fs/cgroup/unified/job/cpu.max", "250000 100000\n"}},
       3},
      {"a hierarchy mounted from the group down, as in a container",
       {{"/proc/self/mountinfo", "30 22 0:26 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n"},
        {"/proc/self/cgroup", "0::/docker/abc\n"},
        {"/sys/fs/cgroup/cpu.max", "200000 100000\n"}},
       2},
      {"a group outside the part mounted is seen at the mount point",
       {{"/proc/self/mountinfo", "30 22 0:26 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n"},
        {"/proc/self/cgroup", "0::/elsewhere\n"},
        {"/sys/fs/cgroup/cpu.max", "200000 100000\n"}},
       2},
      {"a mount point with a blank in it",
       {{"/proc/self/mountinfo", "30 22 0:26 / /sys/fs/c\\040g rw - cgroup2 cgroup2 rw\n"},
        {"/proc/self/cgroup", "0::/\n"},
        {"/sys/fs/c g/cpu.max", "100000 100000\n"}},
       1},
      {"no list of groups",
       {{"/proc/self/mountinfo", kVersion2Mounts}, {"/sys/fs/cgroup/cpu.max", "100000 100000\n"}},
       kNone},
      {"mounts that make no sense",
       {{"/proc/self/mountinfo", "garbage\n- cgroup2\n\n"},
        {"/proc/self/cgroup", "0::/\n"},
        {"/sys/fs/cgroup/cpu.max", "100000 100000\n"}},
       kNone},
      {"nothing to read", {}, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(quotaOf(c.files), c.processors) << c.name;
}

// Windows: a job's hard cap of the CPU rate, in hundredths of a percent of all processors.
TEST(CpuQuota, ACapOfTheJobsRateIsItsShareOfTheProcessorsRoundedUp) {
  // The share is rate * processors / 10000, rounded up: 2500 of 8 is exactly 2, 2501 of 8 is
  // 2.0008 and gives 3, and 100 of 16 is 0.16 and gives 1. A rate of 0, a rate of 10000 or more,
  // and a count of 0 processors all give no cap.
  const struct {
    std::uint32_t rate;
    std::size_t processors;
    std::optional<std::size_t> allowed;
  } cases[] = {
      {2500, 8, 2},  {2501, 8, 3},      {100, 16, 1},      {9999, 4, 4},
      {0, 8, kNone}, {10000, 8, kNone}, {12000, 8, kNone}, {5000, 0, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(processorsOfCpuRate(c.rate, c.processors), c.allowed)
        << c.rate << " of " << c.processors;
  }
}

// These calls depend on the machine that runs the test, so only bounds are checked. threadsFor
// gives 1 even when its first argument is 0, and with 1000 it stays within both the usable
// processors and the 8 passed last.
TEST(CpuQuota, TheProcessorsOfThisProcessAreAtLeastOne) {
  EXPECT_GE(usableProcessors(), 1u);
  EXPECT_EQ(threadsFor(0, 1, 8), 1u);
  EXPECT_LE(threadsFor(1000, 1, 8), std::min<std::size_t>(usableProcessors(), 8));
}

}  // namespace
}  // namespace tavrix
