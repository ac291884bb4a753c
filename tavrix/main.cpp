// The tavrix program: compiles a game's text source into its string-table file.
#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "compile.h"

int main(int argc, char** argv) {
  // A compile allocates and frees blocks of up to tens of megabytes, and reads on several
  // threads: each block freed back to the system would cost an unmapping, and every one after
  // the threads have run interrupts each processor they ran on. Blocks up to 32 MB come from the
  // heap instead.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tavrix::runTavrix(words, std::cout);
}
