// The order in which the chunks of a body go from the reading threads through the counting
// threads to the filing, and why what they share is safe to share.
//
// Stages, for chunk k (chunks 0 to count - 1):
//   read(k)         once, on a reading thread, or on the filing thread where no reading thread
//                   has taken k when its turn to be filed comes; not before chunk k - ahead has
//                   been filed (the first `ahead` chunks may be read at once)
//   count(part, k)  once for each counting part, on that part's thread, after read(k); each part
//                   takes the chunks in order
//   check(k)        on the calling thread, in chunk order, after read(k), while chunk k is counted
//   file(k)         on the calling thread, after check(k) and every count(part, k)
//
// What makes the sharing safe, each point held by the stages' callers:
//   - read(k) writes chunk k's own result and, in the source buffer, only chunk k's own stretch:
//     the reading loop writes a text over the characters already read, and a chunk reads up to
//     the "[" that begins the next one. It reads the source and what never changes while the
//     chunks are read: the font maps, and the translator's glyphs (Translator::glyphOf).
//   - count(part, k) writes only the repeats of chunk k's entries whose hash belongs to its part,
//     and no two parts take the same hash; it reads chunk k's keys, which nothing writes between
//     read(k) and file(k).
//   - check(k) and file(k) alone touch the blocks, the translator's lists and the diagnostics;
//     check(k) reads of chunk k only what its counts do not write. file(k) may hand the room of
//     chunk k's lists on to chunk k + ahead: that chunk is not read until file(k) has returned,
//     and every count of chunk k is done by then.
//   - Each stage's writes are seen by the next: a chunk is marked read, counted and let be read
//     with a release, and waited for with an acquire.
//
// When the filing gives up or stops (a stage answers false, or check or file throws), the chunks
// not yet read are marked read without being read, so that every thread comes to its end, and
// run returns (or passes the exception on) once every thread has been joined.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

namespace tavrix {

class ChunkPipeline {
 public:
  struct Shape {
    std::size_t chunks = 1;
    std::size_t threads = 1;  // that read, the filing thread among them
    std::size_t ahead = 1;    // chunks that may be read and not yet filed
    std::size_t countingParts = 0;
  };
  // Stages must not throw, but for check and file, whose exception ends the run.
  struct Stages {
    std::function<void(std::size_t chunk)> read;
    // False where it could not count (no memory): the filing gives up before the chunk.
    std::function<bool(std::size_t part, std::size_t chunk)> count;
    // False: the filing gives up.
    std::function<bool(std::size_t chunk)> check;
    // `counted`: every part has had a thread of its own, and the chunk's repeats are counted.
    // False: the filing gives up.
    std::function<bool(std::size_t chunk, bool counted)> file;
  };

  explicit ChunkPipeline(Shape shape);
  ChunkPipeline(const ChunkPipeline&) = delete;
  ChunkPipeline& operator=(const ChunkPipeline&) = delete;

  // Runs the stages over every chunk; true when every chunk has been filed, false when the
  // filing gave up. Threads that can't be made leave their work to the filing thread, or the
  // counting to the filing (`counted` false).
  bool run(const Stages& stages);

  // Whether the filing has given up or stopped: a long stage may end early, its work unused.
  bool stopping() const { return stopping_.load(std::memory_order_relaxed); }

 private:
  void readChunks(const Stages& stages);
  void countChunks(const Stages& stages, std::size_t part);
  // Reads chunk k here if no reading thread has taken it, or waits until it is read.
  void awaitRead(const Stages& stages, std::size_t k);
  void awaitCounts(std::size_t k) const;
  void readOrPass(const Stages& stages, std::size_t k);
  void letRead(std::size_t k);
  // The chunks not taken are marked read, unread, and every chunk may be read.
  void abandon();

  Shape shape_;
  std::size_t countingThreads_ = 0;
  std::atomic<std::size_t> next_ = 0;  // the first chunk no thread has taken
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> countFailed_ = false;
  std::vector<std::atomic<bool>> mayRead_;
  std::vector<std::atomic<bool>> read_;
  std::vector<std::atomic<std::size_t>> counted_;  // the parts done with each chunk
};

}  // namespace tavrix
