/*
 * Serves the start-up calls on POSIX, where arguments and terminal output need no conversion.
 */
#include "program_start.h"

#include <malloc.h>
#include <unistd.h>

namespace tavrix {

// Complete though empty, because destroying the unique_ptrs in replaced_ needs a complete type.
struct ConsoleText::Replaced {};

std::vector<std::string> commandWords(int argc, char** argv) {
  // With argc 0 both ends are argv, giving no words.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void keepBlocksOnHeap(std::size_t bytes) {
#if defined(M_MMAP_THRESHOLD)
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#else
  (void)bytes;
#endif
}

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

const std::string_view kStopStatusShown = "255";

// A terminal takes UTF-8 as it is.
ConsoleText::ConsoleText() = default;
ConsoleText::~ConsoleText() = default;

}  // namespace tavrix
