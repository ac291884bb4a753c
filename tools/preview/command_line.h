// The preview's command line:
//   preview SCENARIO.json [--shots DIR] [--size WxH] [--ratio R] [--watch [--playings N]]
//   preview --help | --version
#ifndef PREVIEW_COMMAND_LINE_H
#define PREVIEW_COMMAND_LINE_H

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace preview {

struct Size {
  double width = 0;
  double height = 0;
};

struct CommandLine {
  std::string scenario;
  std::optional<std::string> shots;  // headless, pictures into this folder
  std::optional<Size> size;
  std::optional<double> ratio;
  // Play again whenever the scenario file or a picture of its asset folder changes.
  bool watch = false;
  // With watch: end after this many playings, a scenario that could not be played counted.
  std::optional<int> playings;
  // Print the usage, or the program's name and version, and do nothing else.
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char kUsage[];

// Reads the arguments after the program name. --help and --version are looked for first, so that
// they win wherever they stand, over any other word and before a word is taken as a file's name.
// Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

inline constexpr int kMaxPlayings = 1000000;

// "390x844" as a size: two whole numbers from 1 to 16384 around an "x". Empty when malformed.
std::optional<Size> parseSize(const std::string& text);

}  // namespace preview

#endif  // PREVIEW_COMMAND_LINE_H
