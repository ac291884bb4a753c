#include "processors.h"

#include <sched.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>

#include "cpu_quota.h"
#include "file_bytes.h"

namespace tavrix {
namespace {

// The files of the control groups are a few lines; the list of mounts of a large machine runs to
// some hundred kilobytes.
constexpr std::size_t kMostSystemFileBytes = std::size_t{1} << 20;

std::size_t affinityProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::size_t usableProcessors() {
  // A group's quota is set before the process starts; it is read once.
  static const std::optional<std::size_t> quota = quotaProcessors(
      [](const std::string& path) { return readFileBytes(path, kMostSystemFileBytes); });
  return std::max<std::size_t>(
      1, std::min(affinityProcessors(), quota.value_or(std::numeric_limits<std::size_t>::max())));
}

}  // namespace tavrix
