// wltdump: prints what a compiled string-table file (".wlt") holds and checks it on the way.
//
//   wltdump [-s] [-b BLOCK] [-k KEYFILE] [-t latin|cyrillic | -j METRICS] [--strict] FILE.wlt
//
//   -s          summary: the header, the block table and one line per block, without keys and texts
//   -b BLOCK    only the block of this name ("MAIN" or a mission's name)
//   -k KEYFILE  a list of keys, one a line (the compiler's ".alp" file will do), whose hashes are
//               shown as names beside the hashes; "?" marks a hash that no key of the list gives
//   -t latin    shows the characters behind the font codes of a compile from a Windows-1252
//               source (the Latin map), -t cyrillic those of a compile with "-r" (Windows-1251)
//   -j METRICS  shows the characters behind the font codes of a 16-bit compile from the metrics
//               file it used: code 32 + p stands for the character of record p, so a character
//               that was missing from the metrics (code 32) shows as record 0's character
//   --strict    warnings count as errors
//   --help      the options; --version the version (both decided before any other word is read)
//
// Output, one record a line:
//   file: 1234 bytes, key width 4 (hashes), 8-bit units
//   table: 3 entries                      or "table: none" in a file without missions
//     MAIN     48                         each entry: its name, the offset of its block
//     M1       400
//   block MAIN at 48: 12 keys, 345 text bytes, ends at 456
//     0x5C7CFCB7       0 "Hello world"    one line a key, in file order
//   total: 3 blocks, 40 keys, 1021 text bytes
// A key line holds the key (the hash as 0x and eight hex digits, followed with -k by the name from
// the list padded to 15 characters; or in a file with 16-byte names the name padded to 15), the
// text offset as stored (bytes from the start of the block's text data) right-aligned in 7, and
// the text in quotes. A text shows the font codes it holds: a code from 32 to 126 as its ASCII
// character, except "{", and every other code as its decimal value in braces, so "caf{158}" is
// "caf" and the code 158. "~" tokens stay as written. With -t or -j, a code outside tokens shows
// the character it stands for instead, in UTF-8 ("café"); a code without one stays in braces.
//
// Warnings, on standard error, name what a sound file would not hold: keys out of sort order,
// non-zero or wide fill between blocks, a mission block whose own name differs from its table
// entry, bytes behind the last block.
//
// Exit status: 0 when the file is sound (warnings go to standard error), 1 when it can't be read
// or breaks its layout (the message says where), 2 for a wrong command line.
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "file_bytes.h"
#include "font_decoder.h"
#include "info_request.h"
#include "key_names.h"
#include "program_start.h"
#include "wlt_file.h"
#include "wlt_print.h"

namespace {

constexpr int kExitBadFile = 1;
constexpr int kExitUsage = 2;

constexpr char kUsageLine[] =
    "usage: wltdump [-s] [-b BLOCK] [-k KEYFILE] [-t latin|cyrillic | -j METRICS] [--strict] "
    "FILE.wlt\n";

int usage() {
  std::cerr << kUsageLine;
  return kExitUsage;
}

std::string helpText() {
  return std::string(kUsageLine) +
         "\n"
         "Prints what a compiled string-table file holds: the header, the block table, and\n"
         "every block's keys and texts, checking the layout on the way.\n"
         "\n"
         "  -s           the header, the block table and one line per block only\n"
         "  -b BLOCK     only the block of this name (MAIN or a mission's name)\n"
         "  -k KEYFILE   names the hashes from a list of keys, one a line (the .alp file)\n"
         "  -t latin     shows the characters behind the font codes of an 8-bit compile\n"
         "  -t cyrillic  the same for a compile with -r\n"
         "  -j METRICS   the same for a 16-bit compile, from its metrics file\n"
         "  --strict     warnings count as errors\n"
         "  --help       this text\n"
         "  --version    the version\n"
         "\n"
         "Exit status: 0 for a sound file (warnings go to standard error), 1 for a file that\n"
         "can't be read or breaks its layout, 2 for a wrong command line.\n";
}

// The file's bytes; none, after saying so, when it can't be read. `what` names it in the message.
std::optional<std::string> readInput(const std::string& path, const char* what) {
  std::optional<std::string> bytes = tavrix::readFileBytes(path);
  if (!bytes) std::cerr << "wltdump: can't read " << what << path << "\n";
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const tavrix::ConsoleText console;
  const std::vector<std::string> words = tavrix::commandWords(argc, argv);
  if (tavrix::answerInfoRequest(words, "wltdump", helpText, std::cout)) return 0;
  wltdump::PrintOptions options;
  std::optional<std::string> keyFile;
  std::optional<std::string> font;
  std::optional<std::string> metricsFile;
  std::optional<std::string> path;
  bool strict = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool hasValue = i + 1 < words.size();
    if (word == "-s") {
      options.summary = true;
    } else if (word == "--strict") {
      strict = true;
    } else if (word == "-b" && hasValue) {
      options.block = words[++i];
    } else if (word == "-k" && hasValue) {
      keyFile = words[++i];
    } else if (word == "-t" && hasValue && !metricsFile) {
      font = words[++i];
      if (*font != "latin" && *font != "cyrillic") return usage();
    } else if (word == "-j" && hasValue && !font) {
      metricsFile = words[++i];
    } else if (!word.empty() && word[0] != '-' && !path) {
      path = std::string(word);
    } else {
      return usage();
    }
  }
  if (!path) return usage();

  wltdump::KeyNames names;
  if (keyFile) {
    const std::optional<std::string> list = readInput(*keyFile, "the key list ");
    if (!list) return kExitBadFile;
    std::istringstream lines(*list);
    names.read(lines);
    options.keyNames = &names;
  }

  std::optional<wltdump::FontDecoder> decoder;
  if (font)
    decoder = *font == "latin" ? wltdump::FontDecoder::latin() : wltdump::FontDecoder::cyrillic();
  if (metricsFile) {
    const std::optional<std::string> text = readInput(*metricsFile, "the metrics file ");
    if (!text) return kExitBadFile;
    std::istringstream metrics(*text);
    try {
      decoder = wltdump::FontDecoder::japanese(metrics);
    } catch (const wltdump::FormatError& error) {
      std::cerr << "wltdump: " << *metricsFile << ": " << error.what() << "\n";
      return kExitBadFile;
    }
  }
  if (decoder) options.decoder = &*decoder;

  const std::optional<std::string> text = readInput(*path, "");
  if (!text) return kExitBadFile;
  const std::vector<std::uint8_t> bytes(text->begin(), text->end());
  try {
    const wltdump::WltFile file = wltdump::parseWlt(bytes);
    if (options.block) {
      bool found = false;
      for (const auto& block : file.blocks) found = found || block.name == *options.block;
      if (!found) {
        std::cerr << "wltdump: " << *path << " has no block named " << *options.block << "\n";
        return kExitBadFile;
      }
    }
    printWlt(file, options, std::cout);
    for (const std::string& warning : file.warnings) {
      std::cerr << "wltdump: warning: " << *path << ": " << warning << "\n";
    }
    std::cout.flush();
    if (!std::cout) return kExitBadFile;
    return strict && !file.warnings.empty() ? kExitBadFile : 0;
  } catch (const wltdump::FormatError& error) {
    std::cerr << "wltdump: " << *path << ": " << error.what() << "\n";
    return kExitBadFile;
  }
}
