/*
 * Turns the words of a run into RunOptions in one pass from left to right, with a cursor shared by
 * the loop and the helpers that take an option's value. An option acts when it is met: a later
 * word can overwrite what an earlier one set, and a merge runs in the middle of the pass with the
 * options read so far. A bad count or width raises a numbered error, a missing value or a surplus
 * word shows the usage, and neither comes back to the loop. The rest derives file names and holds
 * the banner, usage and help texts.
 */
#include "command_line.h"

#include <optional>
#include <vector>

#include "merge.h"
#include "program_start.h"
#include "version.h"

namespace tavrix {
namespace {

inline constexpr int kErrorMergeCount = 80;
inline constexpr int kErrorKeyWidth = 86;
inline constexpr int kErrorUnitWidth = 87;
// helpText() spells this limit out as "1 to 51", so the two have to change together.
inline constexpr int kMergeInputsMax = 51;

// The count after "-m": only "0" to "9" and "-", read as atoi reads it (a sign, then the leading
// digits), and from 1 to 51.
std::optional<int> mergeCount(std::string_view word) {
  if (word.empty() || word.find_first_not_of("0123456789-") != std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t position = 0;
  bool negative = false;
  // The sign is read as atoi would read it, but leads to a refusal below: "-5" gives none, and so
  // does "-" alone.
  if (word[0] == '-') {
    negative = true;
    position = 1;
  }
  long value = 0;
  // A "-" behind the digits ends the number, so "12-3" gives 12; leading zeros are harmless, so
  // "007" gives 7.
  for (; position < word.size() && word[position] >= '0' && word[position] <= '9'; ++position) {
    value = value * 10 + (word[position] - '0');
    // This also bounds the sum: value is at most 51 before a step and so at most 519 after it, and
    // a long row of digits cannot overflow.
    if (value > kMergeInputsMax) return std::nullopt;  // no need to read further
  }
  if (negative || value < 1) return std::nullopt;
  return static_cast<int>(value);
}

// The one-digit value of "-key" and "-bytes"; none unless the word is exactly one digit.
std::optional<int> singleDigit(std::string_view word) {
  if (word.size() != 1 || word[0] < '0' || word[0] > '9') return std::nullopt;
  return word[0] - '0';
}

// Names are held whole, so nothing overruns; a name longer than the tool's limit is refused
// rather than cut, since a cut name would read or write a different file.
const std::string& checkedFileName(const std::string& name, Diagnostics& diagnostics) {
  // 255 characters pass, 256 stop the run. What is returned is the caller's own string, not a
  // copy.
  if (name.size() > kFileNameMax) {
    diagnostics.echo(format("**** File name longer than %d characters: %s\n",
                            static_cast<int>(kFileNameMax), name.c_str()));
    diagnostics.stop();
  }
  return name;
}

// Holds the cursor for one pass over the words and writes straight into the caller's options, so
// what no word names keeps its value from before.
class CommandLineReader {
 public:
  CommandLineReader(std::span<const std::string> words, RunOptions& options,
                    Diagnostics& diagnostics, Blocks& blocks)
      : words_(words), options_(options), diagnostics_(diagnostics), blocks_(blocks) {}

  void read() {
    while (next_ < words_.size()) {
      const std::string& word = words_[next_++];
      // The guard lets "-j" through only while the source is not yet wide. Where a guard here or
      // at "-n" and "-r" fails, the word drops to the last two branches: it becomes the input
      // name, or shows the usage if there is one already.
      if (word == "-j" && !options_.wideSource) {
        options_.metricsPath = fileName();
        options_.wideSource = true;
      } else if (word == "-f") {
        options_.usedCharsPath = fileName();
        options_.wideSource = true;
      } else if (word == "-n" && !options_.noTranslation) {
        options_.noTranslation = true;
      } else if (word == "-r" && !options_.russian) {
        options_.russian = true;
      } else if (word == "-m") {
        readMerge();
      } else if (word == "-key") {
        // An empty optional compares unequal to 4, so "44" or "x" raises the error just as "5"
        // does.
        if (singleDigit(following()) != 4) diagnostics_.raiseError(kErrorKeyWidth);
        options_.hashKeys = true;
      } else if (word == "-names") {
        // Not in the usage text: "-key" accepts only 4, so this is how a run asks for the
        // layout with 16-byte names.
        options_.hashKeys = false;
      } else if (word == "-bytes") {
        const std::optional<int> width = singleDigit(following());
        if (width != 1 && width != 2) diagnostics_.raiseError(kErrorUnitWidth);
        // Past the check width is 1 or 2, so this sets the option both ways and the last "-bytes"
        // wins.
        options_.wideOutput = width == 2;
      } else if (word == "-out") {
        options_.outputPath = following().substr(0, kFileNameMax);
        options_.keyUsagePath = deriveName(options_.outputPath, ".alp");
        // Keeps Compile::run from deriving both names from the input name, whether that name comes
        // before or after "-out".
        options_.namesFixed = true;
      } else if (!options_.inputName) {
        // Reached by a word that matched no option, so an unknown option is taken as the input
        // name while there is none.
        options_.inputName = checkedFileName(word, diagnostics_);
        options_.sourcePath = word;
      } else {
        showUsage(diagnostics_);
      }
    }
  }

 private:
  // The word behind an option; an option standing last shows the usage.
  const std::string& following() {
    // showUsage does not return, which is what keeps the index below inside the words.
    if (next_ >= words_.size()) showUsage(diagnostics_);
    // Moving the cursor here hides the value from the loop in read(), so a value that looks like
    // an option is not read as one.
    return words_[next_++];
  }
  const std::string& fileName() { return checkedFileName(following(), diagnostics_); }

  void readMerge() {
    const std::optional<int> count = mergeCount(following());
    // The count is dereferenced from here on, which relies on raiseError not returning. It is at
    // least 1, so paths.front() exists.
    if (!count) diagnostics_.raiseError(kErrorMergeCount);
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(*count));
    for (int i = 0; i < *count; ++i) paths.push_back(fileName());
    // wideSource is passed as it stands now, so "-j" or "-f" affects the merge only when it comes
    // before "-m". The bytes are kept in the options for Compile::readSource, which then does not
    // read the merged file back.
    options_.mergedSource =
        mergeSources(kMergedSourcePath, paths.front(), std::span<std::string>(paths).subspan(1),
                     options_.wideSource, diagnostics_, blocks_);
    // With no "-out", the output names therefore come from the first merged file and not from
    // temptxt.txt.
    options_.inputName = paths.front();  // lower-cased by the merge
    options_.sourcePath = kMergedSourcePath;
  }

  std::span<const std::string> words_;
  // Index of the next unread word, already past the one being handled.
  std::size_t next_ = 0;
  RunOptions& options_;
  Diagnostics& diagnostics_;
  Blocks& blocks_;
};

}  // namespace

std::string deriveName(std::string_view name, std::string_view extension) {
  // Without a "." find gives npos and substr keeps the whole name. With ".wlt", "menu.en.txt"
  // becomes "menu.wlt".
  std::string derived(name.substr(0, name.find('.')));
  derived += extension;
  return derived;
}

void showBanner(Diagnostics& diagnostics) {
  diagnostics.echo(
      format("\ntavrix v%s - text table compiler by the game's tools programmers\n", kVersion));
  diagnostics.echo("Owned and maintained by the game's tools team\n");
}

void showUsage(Diagnostics& diagnostics) {
  diagnostics.echo("\nUsage : tavrix [-j] <filename>\n");
  diagnostics.echo("\t\t  -j : convert japanese data - must be followed by metrics filename\n");
  diagnostics.echo("         -r : convert Russian data\n");
  diagnostics.echo("         -n : don't translate foreign characters\n");
  diagnostics.echo(
      "         -m : followed by a number then filenames to specify multiple .txt files\n");
  diagnostics.echo("              note : keys beginning netui not translated\n");
  // The stop leaves Compile::run by an exception and skips the closeLog at its end, so the log is
  // closed here first.
  diagnostics.closeLog();
  diagnostics.stop();
}

// Returned as text because runTavrix passes this function on before a log is open. It lists the
// options that CommandLineReader::read accepts and has to follow changes there.
std::string helpText() {
  return "Usage : tavrix [options] <filename>\n"
         "Compiles a text source (.txt) into its string-table file (.wlt) and writes the reports\n"
         "beside it in the working directory: the key list (.alp), block_sizes.txt,\n"
         "longest_strings.txt, and what it prints appended to log.\n"
         "\n"
         "  -j METRICS     the source is UTF-16LE: its characters become the glyphs of the "
         "Japanese\n"
         "                 metrics file\n"
         "  -f USED        the source is UTF-16LE: writes the characters it uses to USED and the "
         "ones\n"
         "                 the metrics lack to MissingLanguagecode.txt\n"
         "  -r             8-bit texts use the Cyrillic map (Windows-1251)\n"
         "  -n             8-bit texts are not translated\n"
         "  -m N FILE...   merges N sources (1 to 51) into temptxt.txt first and compiles that\n"
         "  -bytes 1|2     1-byte (the default) or 2-byte text units in the output\n"
         "  -key 4         4-byte key hashes (the default)\n"
         "  -names         16-byte key names instead of hashes\n"
         "  -out FILE.wlt  the output name (the key list becomes FILE.alp) instead of <filename>\n"
         "                 up to its first \".\", then .wlt\n"
         "  --help         this text\n"
         "  --version      the version\n"
         "\n"
         "Keys beginning netui are not translated. Options take their value as the next word.\n"
         "Exit status: 0, or " +
         std::string(kStopStatusShown) + " after printing why the run stopped.\n";
}

void parseCommandLine(std::span<const std::string> words, RunOptions& options,
                      Diagnostics& diagnostics, Blocks& blocks) {
  CommandLineReader(words, options, diagnostics, blocks).read();
}

}  // namespace tavrix
