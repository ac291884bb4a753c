#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "cpu_quota.h"
#include "processors.h"
#include "windows_text.h"

namespace tavrix {
namespace {

// JOB_OBJECT_CPU_RATE_CONTROL_MIN_MAX_RATE, which MinGW's headers lack.
constexpr DWORD kMinMaxRate = 0x10;

std::size_t activeProcessors() {
  return std::max<std::size_t>(1, GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
}

// The processors of the process's affinity; a process whose threads run in several processor
// groups (more than 64 processors) has no one mask, and may use every active processor.
std::size_t affinityProcessors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
    return static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(process)));
  }
  return activeProcessors();
}

// A hard cap of the CPU rate of the job the process runs in (as a build service may set).
std::optional<std::size_t> jobRateProcessors() {
  JOBOBJECT_CPU_RATE_CONTROL_INFORMATION rate{};
  if (QueryInformationJobObject(nullptr, JobObjectCpuRateControlInformation, &rate, sizeof rate,
                                nullptr) == 0) {
    return std::nullopt;  // in no job, or a system without the control
  }
  const DWORD flags = rate.ControlFlags;
  if ((flags & JOB_OBJECT_CPU_RATE_CONTROL_ENABLE) == 0) return std::nullopt;
  if ((flags & JOB_OBJECT_CPU_RATE_CONTROL_HARD_CAP) != 0) {
    return processorsOfCpuRate(rate.CpuRate, activeProcessors());
  }
  if ((flags & kMinMaxRate) != 0) {
    // The union's DWORD holds MinRate in its low word and MaxRate in its high one.
    return processorsOfCpuRate(HIWORD(rate.CpuRate), activeProcessors());
  }
  return std::nullopt;  // a weight, which shares the processors and limits nothing
}

}  // namespace

std::size_t usableProcessors() {
  // A job's cap is set before the process starts, as a rule; it is read once.
  static const std::optional<std::size_t> quota = jobRateProcessors();
  return std::max<std::size_t>(
      1, std::min(affinityProcessors(), quota.value_or(std::numeric_limits<std::size_t>::max())));
}

}  // namespace tavrix
