/*
 * Writes what a compile gathered into side files: the longest texts, the key names and the
 * character ranges. Each file is opened, filled and closed within one call, so no state lasts
 * between reports. A longest-texts file that cannot be opened costs only a message, while the
 * other writers stop the run.
 */
#include "side_reports.h"

#include <algorithm>
#include <vector>

#include "text_file.h"

namespace tavrix {

std::string reportText(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char16_t unit : text) {
    // Ends at the first zero unit, even when the view runs on behind it.
    if (unit == 0) break;
    if (unit <= 0xFF) {
      bytes.push_back(static_cast<char>(unit));
    } else {
      bytes += format("\\u%04x", static_cast<unsigned>(unit));
    }
  }
  return bytes;
}

void writeLongestStrings(const LongestStrings& slots, Diagnostics& diagnostics,
                         const std::string& path) {
  TextFile file(path, "w", diagnostics);
  if (!file.isOpen()) {
    diagnostics.print("**** Couldn't open longest_strings.txt - check it is writable");
    return;
  }
  for (const LongestSlot& slot : slots) {
    // A length of zero marks a slot with nothing to report.
    if (slot.length == 0) continue;
    file.write(format("%d %s ", static_cast<int>(slot.length), slot.key.c_str()));
    file.write(reportText(slot.text));
    file.write("\n\n\n");
  }
  file.close();
}

void writeKeyUsage(const Blocks& blocks, const std::string& path, Diagnostics& diagnostics) {
  TextFile file(path, "w", diagnostics);
  if (!file.isOpen()) {
    diagnostics.print(
        "**** Couldn't open alphabetical text file key usage file - check it is writable");
    diagnostics.stop();
  }
  // A line holds a name of at most 15 characters and its line end.
  file.reserve(std::uint64_t{blocks.allKeys().size()} * kKeyNameWidth);
  // The lines in writes of a quarter megabyte.
  constexpr std::size_t kWriteSize = std::size_t{1} << 18;
  std::string lines;
  // At most 262143 bytes are held before a name is added, so one more line fits without
  // reallocating.
  lines.reserve(kWriteSize + kKeyNameWidth + 1);
  blocks.forEachKeyName([&](std::string_view name) {
    lines += name;
    lines.push_back('\n');
    if (lines.size() >= kWriteSize) {
      file.write(lines);
      lines.clear();
    }
  });
  // The remainder below a quarter megabyte, which the loop never wrote.
  file.write(lines);
  file.close();
}

void writeRangeFile(const CharacterList& list, const std::string& path, Diagnostics& diagnostics) {
  // Binary mode keeps the "\r\n" below as written; text mode on Windows would make it "\r\r\n".
  TextFile file(path, "wb", diagnostics);
  if (!file.isOpen()) {
    // The run was asked for these files; finishing without them would hide the failure.
    diagnostics.print(format("**** Couldn't open %s - check it is writable", path.c_str()));
    diagnostics.stop();
  }
  std::string text;
  // Neighbouring codes are not merged: 0x41 and 0x42 give "-range 0041-0041" and "-range
  // 0042-0042".
  for (char16_t code : list.ascending()) {
    text +=
        format("-range %04x-%04x\r\n", static_cast<unsigned>(code), static_cast<unsigned>(code));
  }
  file.write(text);
  file.close();
}

void writeRangeFiles(const Translator& translator, const std::string& usedCharsPath,
                     Diagnostics& diagnostics, const std::string& missingPath) {
  if (translator.missingCharacters()) {
    writeRangeFile(*translator.missingCharacters(), missingPath, diagnostics);
  }
  if (translator.usedCharacters()) {
    writeRangeFile(*translator.usedCharacters(), usedCharsPath, diagnostics);
  }
}

}  // namespace tavrix
