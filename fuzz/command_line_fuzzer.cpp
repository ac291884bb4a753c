// The whole program from its command line: every input byte picks a word (an option, a number
// or the name of one of a few small source files), and the run goes as far as the words let it.
// Names are plain: no "/" and no "..", so that everything the run writes stays in the private
// folder, which is emptied and given its fixtures again before every run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "compile.h"
#include "diagnostics.h"
#include "fuzz_support.h"

namespace {

using namespace std::string_view_literals;

struct Fixture {
  const char* name;
  std::string_view bytes;
};

// Sources of each kind the command line can ask for: 8-bit with and without missions, a dialogue
// source, a 16-bit one with its byte-order mark, and a metrics file.
constexpr std::string_view kWide16 =
    "\xff\xfe[\0K\0E\0Y\0]\0 \0B\x30\x44\x30~\0n\0~\0[\0E\0N\0D\0]\0"sv;

const Fixture kFixtures[] = {
    {"a.txt",
     "start\r\nM1 M2\r\nend\r\n[HELLO]Hello \xe9 world{note}\r\n[K1:M1]One\r\n"
     "[K2:M2]Two ~n~ lines\r\n[netuiX]\xe9\r\n[END]\r\n"},
    {"b.txt", "[GREETING] Hi   there \r\n[BYE]Bye\r\n[Z]"},
    {"dialogue.txt", "start M3 end\r\nintro [D1:M3]Said {aside} this\r\n[D2]That"},
    {"wide.txt", kWide16},
    {"metrics.txt", "METRICS1 sample 5\n12354 10 12 0 1\n12356 10 12 0 1\n65 7 12 0 1\n"},
};

constexpr std::string_view kWords[] = {"-m",
                                       "-j",
                                       "-f",
                                       "-key",
                                       "-bytes",
                                       "-out",
                                       "-n",
                                       "-r",
                                       "-names",
                                       "0",
                                       "1",
                                       "2",
                                       "3",
                                       "4",
                                       "8",
                                       "9",
                                       "16",
                                       "51",
                                       "52",
                                       "-1",
                                       "02",
                                       "x",
                                       "",
                                       "a.txt",
                                       "b.txt",
                                       "dialogue.txt",
                                       "wide.txt",
                                       "metrics.txt",
                                       "missing.txt",
                                       "used.txt",
                                       "out.wlt",
                                       "x.y.z",
                                       ".wlt",
                                       "temptxt.txt",
                                       "log"};
constexpr std::size_t kWordCount = sizeof(kWords) / sizeof(kWords[0]);

// Byte values from here up start a name of their own; the bytes after it give its length and
// its characters.
constexpr std::uint8_t kOwnNameFrom = 0xF0;
constexpr std::uint8_t kLongNameFrom = 0xF8;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzAZ0123456789._-\\";

// A name made of the next bytes: their count, then one character each; ".." cannot form.
std::string ownName(const std::uint8_t*& data, const std::uint8_t* end) {
  std::string name;
  std::size_t length = data < end ? *data++ % 24 : 0;
  for (; length > 0 && data < end; --length) {
    const char c = kNameCharacters[*data++ % kNameCharacters.size()];
    if (c == '.' && !name.empty() && name.back() == '.') continue;
    name += c;
  }
  return name;
}

// A name of 200 to 455 characters, past the 255 the tool holds.
std::string longName(const std::uint8_t*& data, const std::uint8_t* end) {
  const std::size_t length = 200 + (data < end ? *data++ : 0);
  return std::string(length, 'n') + ".txt";
}

std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  const std::uint8_t* const end = data + size;
  while (data < end) {
    const std::uint8_t pick = *data++;
    if (pick >= kLongNameFrom) {
      words.push_back(longName(data, end));
    } else if (pick >= kOwnNameFrom) {
      words.push_back(ownName(data, end));
    } else {
      words.emplace_back(kWords[pick % kWordCount]);
    }
  }
  return words;
}

void resetFolder() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  for (const Fixture& fixture : kFixtures) {
    fuzz::writeFile(fixture.name, {reinterpret_cast<const std::uint8_t*>(fixture.bytes.data()),
                                   fixture.bytes.size()});
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // More words than any command line needs only slow the run down.
  if (size > 64) return 0;
  const std::vector<std::string> words = wordsOf(data, size);
  for (const std::string& word : words) {
    fuzz::check(word.find('/') == std::string::npos && word.find("..") == std::string::npos,
                "a word names a file outside the private folder");
  }
  resetFolder();
  std::ostream console(nullptr);
  const int status = tavrix::runTavrix(words, console);
  fuzz::check(status == tavrix::kExitSuccess || status == tavrix::kExitStop,
              "the run ended with a status other than success or stop");
  return 0;
}
