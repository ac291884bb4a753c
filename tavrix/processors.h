// The processors a run may use.
#pragma once

#include <cstddef>

namespace tavrix {

// The processors this process may run on (its affinity, which a build that runs one compile for
// each processor can set to one), no more than a CPU quota of its control groups allows (as a
// container's limit sets one), at least 1.
std::size_t usableProcessors();

}  // namespace tavrix
