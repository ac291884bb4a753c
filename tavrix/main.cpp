// The tavrix program: compiles a game's text source into its string-table file.
#include <iostream>

#include "compile.h"
#include "program_start.h"

int main(int argc, char** argv) {
  // A compile allocates and frees blocks of up to tens of megabytes, and reads on several
  // threads: each block freed back to the system would cost an unmapping, and every one after
  // the threads have run interrupts each processor they ran on. Blocks up to 32 MB come from the
  // heap instead.
  tavrix::keepBlocksOnHeap(std::size_t{32} << 20);
  const tavrix::ConsoleText console;
  return tavrix::runTavrix(tavrix::commandWords(argc, argv), std::cout);
}
