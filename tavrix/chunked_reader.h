// Reading a large body on several threads. The body is cut at line starts that begin a key and
// lie outside any comment; the chunks are read on threads into lists of entries, each with its
// texts written over its own stretch of the source, and the calling thread files the lists in
// order, each as soon as it is read, as a read on one thread would have filed them. A chunk that
// meets anything that read would stop at or report gives the body back to a read on one thread.
// The order of the work and what makes it safe: chunk_pipeline.h.
#pragma once

#include <cstddef>

#include "blocks.h"
#include "diagnostics.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {

class ChunkedReader {
 public:
  // The translator must not have looked up any character yet (a compile's first read).
  ChunkedReader(Diagnostics& diagnostics, Blocks& blocks, Translator& translator,
                TildeState& tilde);

  // How many threads read a body, about how many chunks it is cut into, and how much memory the
  // output of the filing may take while it is held: a body whose filing says more is read again
  // on one thread, which says it as it goes.
  struct Plan {
    std::size_t threads = 1;
    std::size_t chunks = 1;
    std::size_t mostHeldOutput = 1 << 20;
  };
  // The plan for a body of this many bytes with this many processors; one chunk: read it on one
  // thread.
  static Plan planFor(std::size_t bodyBytes, std::size_t processors);
  // The plan with the processors this process may use, which are looked up only for a body large
  // enough for threads.
  static Plan planFor(std::size_t bodyBytes);

  enum class Outcome {
    filed,      // every entry is filed, and the translator's lists hold what that read lists
    readAgain,  // nothing is printed or listed, but the blocks may hold some of the entries
                // and the buffer's bytes from the body on are no longer all the source's:
                // reset the blocks and read the source again, on one thread
  };
  // Reads the body of `buffer` from byte `bodyStart` on (16-bit when `wide`). A stop in the
  // filing itself (a full block, a mission not listed) stops the run as it would on one thread,
  // with the same messages before it.
  Outcome read(TextBuffer& buffer, std::size_t bodyStart, bool wide, Plan plan);

 private:
  Diagnostics& diagnostics_;
  Blocks& blocks_;
  Translator& translator_;
  TildeState& tilde_;
};

}  // namespace tavrix
