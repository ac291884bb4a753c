// The processors that a CPU quota of the process's control groups allows (Linux): a group may
// run for its quota of every period, which is quota / period processors, rounded up. Version 2
// of the groups writes both in "cpu.max"; version 1 in "cpu.cfs_quota_us" and
// "cpu.cfs_period_us" of the "cpu" controller. The limits of the groups above a group hold for it
// as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

// A small file of the system, whole; none when it can't be read.
using SmallFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// The processors the quotas allow: the fewest over the process's groups and the groups above
// them, in either version. None without a quota. A file that can't be read or makes no sense
// counts as no quota.
std::optional<std::size_t> quotaProcessors(const SmallFileReader& read);

// "cpu.max": "max PERIOD" (no quota) or "QUOTA PERIOD".
std::optional<std::size_t> processorsOfCpuMax(std::string_view text);
// "cpu.cfs_quota_us" ("-1": no quota) and "cpu.cfs_period_us".
std::optional<std::size_t> processorsOfCfsQuota(std::string_view quota, std::string_view period);

// Windows: a job object's hard cap of its processes' CPU rate, in hundredths of a percent of all
// `processors` (JOBOBJECT_CPU_RATE_CONTROL_INFORMATION), rounded up; none for no cap (0, or all
// of them).
std::optional<std::size_t> processorsOfCpuRate(std::uint32_t rate, std::size_t processors);

}  // namespace tavrix
