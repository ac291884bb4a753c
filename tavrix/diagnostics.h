// Console and log output, the numbered errors, and the whole-file reader.
//
// Every stop prints its message first and then throws Stop; the program's entry catches it, lets
// every open file close as the stack unwinds, and ends with kExitStop.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "system_files.h"

namespace tavrix {

// The largest file a run reads: no source comes near it, and a larger size (a folder reports one
// on some file systems) is refused as out of memory without asking for it. Positions inside a
// source fit in 32 bits.
inline constexpr std::size_t kLargestInput = std::size_t{1} << 30;

inline constexpr int kExitSuccess = 0;
// A stop's status: a POSIX shell sees it as 255, a Windows batch file as -1 (%ERRORLEVEL%).
inline constexpr int kExitStop = -1;

// Thrown after a stop has printed its message.
struct Stop {};

// Thrown where held output would grow past the bound it is held to; nothing of it is said.
struct HeldOutputFull {};

// printf-style formatting into a string of any length.
#if defined(__MINGW32__)
// MinGW's printf family is its own, of the C standard (not the system's older one).
#define TAVRIX_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define TAVRIX_PRINTF_FORMAT printf
#endif
std::string format(const char* pattern, ...) __attribute__((format(TAVRIX_PRINTF_FORMAT, 1, 2)));

// Entry `number` (0 to 91) of the error table.
std::string_view errorText(int number);

class Diagnostics {
 public:
  // `console` is standard output in the program and a string stream in tests; the log is the
  // file `logPath` ("log" in the working directory).
  explicit Diagnostics(std::ostream& console, std::string logPath = "log");
  ~Diagnostics();
  Diagnostics(const Diagnostics&) = delete;
  Diagnostics& operator=(const Diagnostics&) = delete;

  // Opens the log for appending and writes the time stamp; error 32. Each message goes to the
  // log in one write at its end, so that the lines of runs that share a log never break into
  // each other.
  void openLog();
  void closeLog();  // error 33 when closing fails
  bool logOpen() const;

  void echo(std::string_view text);   // console, then the log while it is open
  void print(std::string_view text);  // console only

  // While output is held, what echo and print say is kept, in order, and said when it is
  // released; a stop releases it before it stops. Dropped, it is never said. Held output takes
  // at most about `mostBytes` of memory: what would take more throws HeldOutputFull, and is not
  // kept.
  void holdOutput(std::size_t mostBytes);
  void releaseOutput();
  void dropHeldOutput();

  // "Error %d : %s\n" through echo, then a stop.
  [[noreturn]] void raiseError(int number);
  // `key` is the last key recognised, none before the first key; it is cut at 80 characters.
  [[noreturn]] void raiseErrorAtKey(std::optional<std::string_view> key, int number);
  // A stop whose message has been printed already: the console is flushed, the log closed, and
  // Stop thrown.
  [[noreturn]] void stop();

  // The whole file as raw bytes; errors 1, 6, 7, 8, 4, 3 ("attempting to open %s\n" before 1).
  std::vector<std::uint8_t> readWholeFile(const std::string& path);

 private:
  // Writes to the log; on failure the log is closed and the run stops with 34 (33 when closing
  // fails too), the error line reaching the console only.
  void writeLog(std::string_view text);
  std::ostream& console_;
  std::string logPath_;
  FileHandle log_;
  struct HeldText {
    std::string text;
    bool logged;  // echoed, not only printed
  };
  void hold(std::string_view text, bool logged);
  std::optional<std::vector<HeldText>> held_;
  std::size_t heldBytes_ = 0;
  std::size_t mostHeldBytes_ = 0;
};

}  // namespace tavrix
