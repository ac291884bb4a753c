/*
 * Bounds a thread count by the work at hand and the scheduler's affinity mask.
 */
#include "thread_group.h"

#include <sched.h>

#include <algorithm>

namespace tavrix {

std::size_t usableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t threadsFor(std::size_t work, std::size_t workForAThread, std::size_t most) {
  // The division rounds down: 250 at 100 a thread asks for 2. `workForAThread` must not be 0.
  return std::clamp<std::size_t>(work / workForAThread, 1,
                                 std::max<std::size_t>(1, std::min(usableProcessors(), most)));
}

}  // namespace tavrix
