#include "chunk_pipeline.h"

#include <algorithm>
#include <utility>

#include "atomic_wait.h"
#include "thread_group.h"

namespace tavrix {
namespace {

// Calls its function when it goes.
template <typename Function>
class ScopeExit {
 public:
  explicit ScopeExit(Function function) : function_(std::move(function)) {}
  ~ScopeExit() { function_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Function function_;
};

}  // namespace

ChunkPipeline::ChunkPipeline(Shape shape)
    : shape_(shape), mayRead_(shape.chunks), read_(shape.chunks), counted_(shape.chunks) {
  shape_.threads = std::max<std::size_t>(1, shape_.threads);
  shape_.ahead = std::max<std::size_t>(1, shape_.ahead);
  // Before any thread is made, which sees what was stored before it.
  for (std::size_t k = 0; k < std::min(shape_.ahead, shape_.chunks); ++k) mayRead_[k] = true;
}

bool ChunkPipeline::run(const Stages& stages) {
  // Declared before the guard, so that they are joined after it has let every thread come to its
  // end, also when the filing stops the run.
  ThreadGroup readers;
  ThreadGroup counters;
  const ScopeExit abandonAtEnd([this] { abandon(); });
  for (std::size_t t = 1; t < std::min(shape_.threads, shape_.chunks); ++t) {
    readers.start([this, &stages] { readChunks(stages); });
  }
  for (std::size_t part = 0; part < shape_.countingParts; ++part) {
    if (counters.start([this, &stages, part] { countChunks(stages, part); })) ++countingThreads_;
  }
  // Every part needs its thread, or the filing counts the repeats itself.
  const bool counted = shape_.countingParts > 0 && countingThreads_ == shape_.countingParts;
  for (std::size_t k = 0; k < shape_.chunks; ++k) {
    awaitRead(stages, k);
    if (!stages.check(k)) return false;
    awaitCounts(k);
    if (countFailed_) return false;
    if (!stages.file(k, counted)) return false;
    letRead(k + shape_.ahead);
  }
  return true;
}

void ChunkPipeline::readChunks(const Stages& stages) {
  for (std::size_t k = next_++; k < shape_.chunks; k = next_++) {
    waitWhile(mayRead_[k], false, std::memory_order_acquire);
    readOrPass(stages, k);
  }
}

void ChunkPipeline::countChunks(const Stages& stages, std::size_t part) {
  for (std::size_t k = 0; k < shape_.chunks; ++k) {
    waitWhile(read_[k], false, std::memory_order_acquire);
    if (!stopping() && !countFailed_ && !stages.count(part, k)) countFailed_ = true;
    counted_[k].fetch_add(1, std::memory_order_release);
    wakeAll(counted_[k]);
  }
}

void ChunkPipeline::awaitRead(const Stages& stages, std::size_t k) {
  // Chunk k may be read: every chunk before it is filed.
  std::size_t unclaimed = k;
  if (next_.compare_exchange_strong(unclaimed, k + 1)) {
    readOrPass(stages, k);
  } else {
    waitWhile(read_[k], false, std::memory_order_acquire);
  }
}

void ChunkPipeline::awaitCounts(std::size_t k) const {
  for (std::size_t done = counted_[k].load(std::memory_order_acquire); done < countingThreads_;
       done = counted_[k].load(std::memory_order_acquire)) {
    waitWhile(counted_[k], done, std::memory_order_acquire);
  }
}

void ChunkPipeline::readOrPass(const Stages& stages, std::size_t k) {
  if (!stopping()) stages.read(k);
  read_[k].store(true, std::memory_order_release);
  wakeAll(read_[k]);
}

void ChunkPipeline::letRead(std::size_t k) {
  if (k >= shape_.chunks) return;
  mayRead_[k].store(true, std::memory_order_release);
  wakeAll(mayRead_[k]);
}

void ChunkPipeline::abandon() {
  stopping_ = true;
  for (std::size_t k = 0; k < shape_.chunks; ++k) letRead(k);
  for (std::size_t k = next_++; k < shape_.chunks; k = next_++) {
    read_[k].store(true, std::memory_order_release);
    wakeAll(read_[k]);
  }
}

}  // namespace tavrix
