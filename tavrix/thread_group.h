// Threads for a moment of a run: a group that is joined when it goes, and work spread over a
// few threads with the calling thread taking a part too.
#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "processors.h"

namespace tavrix {

// Threads for `work` of which each thread should take at least `workForAThread`: at least 1, at
// most `most` and never more than the processors this process may run on.
std::size_t threadsFor(std::size_t work, std::size_t workForAThread, std::size_t most);

class ThreadGroup {
 public:
  ThreadGroup() = default;
  ThreadGroup(const ThreadGroup&) = delete;
  ThreadGroup& operator=(const ThreadGroup&) = delete;

  // Runs `work` on a new thread; false (and nothing run) where no thread can be made.
  template <typename Work>
  bool start(Work&& work) {
    try {
      threads_.emplace_back(std::forward<Work>(work));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

 private:
  std::vector<std::jthread> threads_;  // each joins as it goes
};

// Runs work(k) for every k below `count`: on count - 1 threads of their own and on the calling
// thread, which also does the work of any thread that could not be made. Returns when all is
// done. `work` must not throw.
template <typename Work>
void runOnThreads(std::size_t count, const Work& work) {
  std::vector<std::size_t> leftOver;
  leftOver.reserve(count);
  ThreadGroup group;
  for (std::size_t k = 1; k < count; ++k) {
    if (!group.start([&work, k] { work(k); })) leftOver.push_back(k);
  }
  work(0);
  for (const std::size_t k : leftOver) work(k);
}  // the group's threads are joined as it goes

}  // namespace tavrix
