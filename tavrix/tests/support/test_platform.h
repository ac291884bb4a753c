// What the tests need to know of the system they run on.
#pragma once

#include <string>
#include <string_view>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tavrix::test_support {

#if defined(_WIN32)
inline constexpr bool kWindows = true;
// The name of the device that takes every write and keeps nothing.
inline constexpr const char* kNowhere = "NUL";
inline int processNumber() { return _getpid(); }
// Windows has no user for whom a read-only file is writable.
inline bool everyFileWritable() { return false; }
#else
inline constexpr bool kWindows = false;
inline constexpr const char* kNowhere = "/dev/null";
inline int processNumber() { return static_cast<int>(::getpid()); }
inline bool everyFileWritable() { return ::geteuid() == 0; }
#endif

// The bytes that `text` is written as in text mode: each "\n" becomes the system's line end.
inline std::string inTextMode(std::string_view text) {
  std::string lines;
  for (const char c : text) {
    if (kWindows && c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

}  // namespace tavrix::test_support
