// What the text tools' programs are handed when they start, in the same form on every system:
// the words of the command line in UTF-8, and a console that shows UTF-8 as written.
// program_start.cpp holds the POSIX forms, program_start_windows.cpp the Windows ones.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The words behind the program's name. On Windows they are read from the wide command line
// (`argv` holds them in the code page, where a name in another script is lost) and converted.
std::vector<std::string> commandWords(int argc, char** argv);

// Blocks of up to `bytes` come from the heap instead of mappings of their own, where the C
// library makes that choice (glibc); elsewhere nothing changes.
void keepBlocksOnHeap(std::size_t bytes);

// Standard error is a terminal (or a Windows console) a person watches.
bool standardErrorIsTerminal();

// How a shell shows a stop's status -1: "255" where a status is 8 bits (POSIX), "-1" on Windows.
extern const std::string_view kStopStatusShown;

// While it lives, std::cout and std::cerr show their UTF-8 as written where they are a Windows
// console, which is written UTF-16 (WriteConsoleW): a console's code page, whatever it is, shows
// no other script, and setting it to UTF-8 would change it for every program of the console after
// this one. A file or a pipe gets the bytes unchanged, as on every other system, where this does
// nothing. A standard output that is a file or a pipe is held until it is flushed or full, as
// the C library of a POSIX system holds it.
class ConsoleText {
 public:
  ConsoleText();
  ~ConsoleText();
  ConsoleText(const ConsoleText&) = delete;
  ConsoleText& operator=(const ConsoleText&) = delete;

 private:
  struct Replaced;
  std::vector<std::unique_ptr<Replaced>> replaced_;
};

}  // namespace tavrix
