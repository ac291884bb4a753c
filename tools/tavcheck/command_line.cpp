/*
 * Turns the words of the command line into one Settings value, or into a UsageError at the first
 * word that does not fit. The parser goes through the words once from left to right; an option
 * that needs a value draws it from its own "=VALUE" part or from the next word, and number values
 * pass through strict helpers that accept a word only as a whole. Settings start from their
 * defaults and each option overwrites its field, so of two options that set the same field the
 * later one holds. The usage texts are kept here too and have to agree with the options the parser
 * knows.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace tavcheck {
namespace {

// Accepts "1.6" or "1e-3", but not "1.6x", " 1.6" or "+1.6": from_chars skips no leading space and
// takes no plus sign.
std::optional<double> positiveNumber(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, fault] = std::from_chars(word.data(), end, value);
  // `stop != end` refuses words with something left over. from_chars also reads "inf" and "nan";
  // NaN would slip past `value <= 0`, since a comparison with it is false, so isfinite has to be
  // asked as well.
  if (fault != std::errc() || stop != end || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

// Reads into an unsigned type, for which from_chars takes no minus sign: "-1" is refused instead
// of wrapping to a huge count. "1.5" fails because reading stops at the point, and a number too
// large for size_t comes back as a fault.
std::optional<std::size_t> positiveCount(const std::string& word) {
  std::size_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, fault] = std::from_chars(word.data(), end, value);
  if (fault != std::errc() || stop != end || value == 0) return std::nullopt;
  return value;
}

}  // namespace

std::string usageLine() {
  // The line ends with its own line break, so usageText() needs just one more for the blank line
  // that follows.
  return "usage: tavcheck [-r] [-n] [-j METRICS] [-bytes 1|2] [-names] [--reference SOURCE] "
         "[--max-growth N] [--max-errors N] [--werror] [--error=CODE] [--warning=CODE] "
         "[--ignore=CODE] [--format text|json|sarif] [--no-caret] SOURCE...\n";
}

std::string usageText() {
  // The defaults in this text are plain words: the 1.6 of --max-growth does not follow
  // kDefaultMaxGrowth and has to be changed along with it.
  return usageLine() +
         "\n"
         "Checks text sources as tavrix reads them and reports every problem with its place.\n"
         "\n"
         "  -r                  8-bit texts use the Cyrillic map (Windows-1251)\n"
         "  -n                  8-bit texts are not translated\n"
         "  -j METRICS          the Japanese metrics file of UTF-16LE sources\n"
         "  -bytes 1|2          the text units tavrix will write (1 unless told)\n"
         "  -names              16-byte key names instead of hashes\n"
         "  --reference SOURCE  the source the others are translated from\n"
         "  --max-growth N      longest a translated text may grow, times the reference's (1.6)\n"
         "  --max-errors N      errors per source before its check stops (100)\n"
         "  --werror            warnings count as errors for the exit status (notes never do)\n"
         "  --error=CODE        findings of CODE are errors (CODE,CODE... for several)\n"
         "  --warning=CODE      findings of CODE are warnings\n"
         "  --ignore=CODE       findings of CODE are left out\n"
         "  --format FORMAT     text (the default), json (one document) or sarif (SARIF 2.1.0)\n"
         "  --json              the same as --format json\n"
         "  --no-caret          no source line and caret under each finding\n"
         "  --help              this text\n"
         "  --version           the version\n"
         "\n"
         "Keys of the reference that a translation lacks are notes (missing-key): they fail the\n"
         "check only with --error=missing-key, or --warning=missing-key and --werror. The errors\n"
         "where tavrix would stop stay errors. The options with a value also take it as\n"
         "--option=VALUE. UTF-16LE sources are told by their byte-order mark.\n"
         "Exit status: 0 clean, 1 findings, 2 a wrong command line or a file that can't be read.\n";
}

std::variant<Settings, UsageError> parseCommandLine(std::span<const std::string> words) {
  Settings settings;
  // Goes false at "--" and stays so: the words after it are sources even when they begin with "-",
  // and they keep any "=" they contain.
  bool options = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A copy, because the name is cut at "=" below while `words` is read-only.
    std::string word = words[i];
    // "--option=VALUE" stands for "--option VALUE".
    std::optional<std::string> attached;
    // Only words with two dashes are split. "-bytes=2" stays whole and ends as an unknown option;
    // its value has to be the next word.
    if (options && word.starts_with("--")) {
      if (const std::size_t equals = word.find('='); equals != std::string::npos) {
        attached = word.substr(equals + 1);
        word.resize(equals);
      }
    }
    // Gives the current option its value, the attached one first. Taking it empties `attached`,
    // which the check at the end of the loop relies on; otherwise `i` moves on so that the next
    // word is not read again as an option or source. That word is taken as it is, even if it
    // begins with "-".
    auto value = [&]() -> std::optional<std::string> {
      if (attached) return std::exchange(attached, std::nullopt);
      if (i + 1 >= words.size()) return std::nullopt;
      return words[++i];
    };
    // Shared by the three options that change severities. An empty result means success; a fault
    // from the rules is returned with the option and its codes in front.
    auto treat = [&](Treatment treatment) -> std::optional<UsageError> {
      const std::optional<std::string> codes = value();
      if (!codes) return UsageError{word + " needs a code, such as " + word + "=tokens"};
      if (std::optional<std::string> fault = settings.severities.set(*codes, treatment)) {
        return UsageError{word + "=" + *codes + ": " + *fault};
      }
      return std::nullopt;
    };
    // A lone "-" counts as a source, not as an option.
    if (!options || word == "-" || !word.starts_with("-")) {
      settings.sources.push_back(word);
      continue;
    }
    std::optional<UsageError> fault;
    if (word == "--") {
      options = false;
    } else if (word == "-h") {
      settings.help = true;
    } else if (word == "-r") {
      settings.check.russian = true;
    } else if (word == "-n") {
      settings.check.noTranslation = true;
    } else if (word == "-names") {
      settings.check.hashKeys = false;
    } else if (word == "-j") {
      const std::optional<std::string> path = value();
      if (!path) return UsageError{"-j needs the metrics file"};
      settings.check.metricsPath = path;
      settings.check.metricsGiven = true;
    } else if (word == "-bytes") {
      const std::optional<std::string> units = value();
      // A missing value is an empty optional, which equals neither string, so it ends in the same
      // usage error as a wrong one.
      if (units == "1" || units == "2") {
        settings.check.wideOutput = units == "2";
      } else {
        return UsageError{"-bytes needs 1 or 2"};
      }
    } else if (word == "-key") {
      // The value must be 4 and is then dropped: the option changes no setting.
      if (value() != "4") return UsageError{"-key needs 4"};
    } else if (word == "--reference") {
      settings.reference = value();
      if (!settings.reference) return UsageError{"--reference needs a source"};
    } else if (word == "--max-growth") {
      const std::optional<std::string> number = value();
      const std::optional<double> growth = number ? positiveNumber(*number) : std::nullopt;
      if (!growth) return UsageError{"--max-growth needs a number above 0, such as 1.6"};
      settings.maxGrowth = *growth;
    } else if (word == "--max-errors") {
      const std::optional<std::string> number = value();
      const std::optional<std::size_t> count = number ? positiveCount(*number) : std::nullopt;
      if (!count) return UsageError{"--max-errors needs a whole number above 0"};
      settings.check.maxErrors = *count;
    } else if (word == "--werror") {
      settings.warningsAreErrors = true;
    } else if (word == "--error") {
      fault = treat(Treatment::error);
    } else if (word == "--warning") {
      fault = treat(Treatment::warning);
    } else if (word == "--ignore") {
      fault = treat(Treatment::ignore);
    } else if (word == "--format") {
      const std::optional<std::string> format = value();
      if (format == "text") {
        settings.format = OutputFormat::text;
      } else if (format == "json") {
        settings.format = OutputFormat::json;
      } else if (format == "sarif") {
        settings.format = OutputFormat::sarif;
      } else {
        return UsageError{"--format needs text, json or sarif"};
      }
    } else if (word == "--json") {
      settings.format = OutputFormat::json;
    } else if (word == "--no-caret") {
      settings.carets = false;
    } else {
      return UsageError{"unknown option " + word};
    }
    if (fault) return *fault;
    // A value still attached here was not asked for by its option: "--werror=yes" gives "--werror
    // takes no value". A new option with a value must therefore fetch it through value().
    if (attached) return UsageError{word + " takes no value"};
  }
  // Checked after the loop because sources may stand anywhere among the options. A request for
  // help needs none.
  if (!settings.help && settings.sources.empty()) return UsageError{"no source to check"};
  return settings;
}

}  // namespace tavcheck
