/*
 * Turns the words after the program name into a CommandLine, or throws UsageError with the reason.
 * A first pass looks only for help and version; a second reads the options and the scenario from
 * left to right, an option's value being taken by moving the shared index on. Checks that concern
 * the line as a whole wait until the second pass has ended.
 */
#include "command_line.h"

#include <charconv>

#include "scenario.h"

namespace preview {

const char kUsage[] =
    "usage: preview SCENARIO.json [--shots DIR] [--size WxH] [--ratio R] [--watch [--playings N]]\n"
    "       preview --help | --version\n"
    "Plays a scenario on the UI module, in a window or headless, and prints its transcript.\n"
    "  --shots DIR   run headless and write each shot to DIR/NAME-WxH.png\n"
    "  --size WxH    show the module on a display of this logical size\n"
    "  --ratio R     use this pixel ratio instead of the scenario's\n"
    "  --watch       play again whenever the scenario or a picture of its asset folder changes;\n"
    "                an invalid scenario prints its error and the screen stays as it was\n"
    "  --playings N  with --watch: end after the N-th playing (an invalid scenario counts)\n"
    "  --help        print this and end\n"
    "  --version     print the program's version and end\n"
    "Exit status: 0 all went well, 1 an expectation failed, 2 a bad scenario or command line.\n";

namespace {

// from_chars stops at the first character it cannot use, so the end must be compared with the
// text's own end: "390px" would otherwise pass as 390. A leading space or plus sign is refused
// too.
std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (side < 1 || side > kMaxDisplaySide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<Size> parseSize(const std::string& text) {
  // The split is at the first "x": "390x844" gives "390" and "844", while "1x2x3" leaves "2x3" as
  // the height, which parseSide refuses. A side left empty, as in "390x", is refused as well.
  size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  std::optional<int> width = parseSide(std::string_view(text).substr(0, x));
  std::optional<int> height = parseSide(std::string_view(text).substr(x + 1));
  if (!width || !height) return std::nullopt;
  return Size{static_cast<double>(*width), static_cast<double>(*height)};
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      // Returning here lets help win over a --version on either side of it.
      line.help = true;
      return line;
    }
    if (argument == "--version") line.version = true;
  }
  if (line.version) return line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves `i` on to the value, so the loop does not read that word again as an option.
    // `argument` stays bound to the option itself, which the message names. The next word is taken
    // whatever it looks like: "--shots --watch" makes "--watch" the folder.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    if (argument == "--shots") {
      line.shots = value();
      if (line.shots->empty()) throw UsageError("--shots needs a folder");
    } else if (argument == "--size") {
      const std::string& text = value();
      line.size = parseSize(text);
      if (!line.size) {
        throw UsageError("--size \"" + text +
                         "\": expected WxH, two whole numbers from 1 to 16384");
      }
    } else if (argument == "--ratio") {
      const std::string& text = value();
      double ratio = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ratio);
      // from_chars also reads "nan", for which both comparisons are false; the negated range
      // therefore refuses it, where "ratio < 0.25 || ratio > 8" would let it through.
      if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
          !(ratio >= 0.25 && ratio <= 8)) {
        throw UsageError("--ratio \"" + text + "\": expected a number from 0.25 to 8");
      }
      line.ratio = ratio;
    } else if (argument == "--watch") {
      line.watch = true;
    } else if (argument == "--playings") {
      const std::string& text = value();
      int playings = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), playings);
      if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
          playings < 1 || playings > kMaxPlayings) {
        throw UsageError("--playings \"" + text + "\": expected a whole number from 1 to " +
                         std::to_string(kMaxPlayings));
      }
      line.playings = playings;
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short to count as an option and is taken as the scenario's name.
      throw UsageError("unknown option " + argument);
    } else if (line.scenario.empty()) {
      line.scenario = argument;
    } else {
      throw UsageError("more than one scenario: " + line.scenario + " and " + argument);
    }
  }
  if (line.scenario.empty()) throw UsageError("no scenario file given");
  // Tested after the loop because --playings may stand before --watch.
  if (line.playings && !line.watch) throw UsageError("--playings goes with --watch");
  return line;
}

}  // namespace preview
