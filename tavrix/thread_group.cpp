#include "thread_group.h"

#include <algorithm>

namespace tavrix {

std::size_t threadsFor(std::size_t work, std::size_t workForAThread, std::size_t most) {
  const std::size_t wanted = work / workForAThread;
  if (wanted <= 1) return 1;  // without a look at the processors
  return std::clamp<std::size_t>(wanted, 1,
                                 std::max<std::size_t>(1, std::min(usableProcessors(), most)));
}

}  // namespace tavrix
