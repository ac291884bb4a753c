/*
 * Turns a parsed file into the text dump: a line on the file, its table, the chosen blocks with
 * their keys and texts, and a total. printWlt picks the blocks and hands each to printBlock, which
 * builds a line per key from keyColumn and readableText. Names and texts both write "{" itself as
 * {123}, so a brace in them always opens a decimal code.
 */
#include "wlt_print.h"

#include "code_pages.h"
#include "diagnostics.h"

namespace wltdump {
namespace {

std::string readableName(const std::string& name) {
  std::string text;
  // Read as unsigned char so that bytes from 0x80 up give codes such as {233} and not negative
  // values.
  for (unsigned char c : name) {
    text += c >= 0x20 && c < 0x7F && c != '{' ? std::string(1, static_cast<char>(c))
                                              : tavrix::format("{%u}", c);
  }
  return text;
}

std::string keyColumn(const WltFile& file, const Key& key, const KeyNames* names) {
  if (file.layout == KeyLayout::names)
    return tavrix::format("%-15s", readableName(key.name).c_str());
  std::string column = tavrix::format("0x%08X", key.hash);
  if (names != nullptr) {
    const auto name = names->find(key.hash);
    column += tavrix::format(" %-15s", name ? std::string(*name).c_str() : "?");
  }
  return column;
}

void printBlock(const WltFile& file, const Block& block, const PrintOptions& options,
                std::ostream& out) {
  out << tavrix::format("block %s at %llu: %zu keys, %u text bytes, ends at %llu\n",
                        readableName(block.name).c_str(),
                        static_cast<unsigned long long>(block.offset), block.keys.size(),
                        block.dataBytes, static_cast<unsigned long long>(block.end));
  if (options.summary) return;
  for (const Key& key : block.keys) {
    out << "  " << keyColumn(file, key, options.keyNames) << tavrix::format(" %7u", key.textOffset)
        << " \"" << readableText(block, key, options.decoder) << "\"\n";
  }
}

}  // namespace

std::string readableText(const Block& block, const Key& key, const FontDecoder* decoder) {
  std::string text;
  text.reserve(key.textLength);
  bool inToken = false;
  for (std::size_t i = key.textStart; i < key.textStart + key.textLength; ++i) {
    const char16_t unit = block.units[i];
    // Both the opening and the closing "~" count as stored, whatever the toggle below does. The
    // state starts afresh with each text, so a token left open passes undecoded to the end of its
    // own text only.
    const bool stored = decoder == nullptr || inToken || unit == u'~';
    if (unit == u'~') inToken = !inToken;
    const std::optional<char32_t> character =
        stored ? std::optional<char32_t>(unit) : decoder->character(unit);
    // The test looks at the decoded character, but the braces hold the unit from the file: a code
    // 158 without a character gives {158}.
    if (character && *character >= 0x20 && *character < 0x7F && *character != U'{') {
      text.push_back(static_cast<char>(*character));
    } else if (character && *character >= 0xA0 && (*character < 0xD800 || *character > 0xDFFF) &&
               !stored) {
      tavrix::appendUtf8(text, *character);
    } else {
      text += tavrix::format("{%u}", static_cast<unsigned>(unit));
    }
  }
  return text;
}

void printWlt(const WltFile& file, const PrintOptions& options, std::ostream& out) {
  out << tavrix::format("file: %llu bytes, key width %d (%s), %u-bit units\n",
                        static_cast<unsigned long long>(file.fileSize),
                        file.layout == KeyLayout::hashes ? 4 : 16,
                        file.layout == KeyLayout::hashes ? "hashes" : "names", file.unitBits);
  if (file.table) {
    out << tavrix::format("table: %zu entries\n", file.table->size());
    for (const TableEntry& entry : *file.table) {
      out << tavrix::format("  %-8s %u\n", readableName(entry.name).c_str(), entry.offset);
    }
  } else {
    out << "table: none\n";
  }
  std::size_t keys = 0;
  std::uint64_t textBytes = 0;
  std::size_t blocks = 0;
  for (const Block& block : file.blocks) {
    // Compares the name as read, not its escaped form. Without a match the total line shows zeros,
    // as it counts printed blocks only.
    if (options.block && block.name != *options.block) continue;
    printBlock(file, block, options, out);
    ++blocks;
    keys += block.keys.size();
    textBytes += block.dataBytes;
  }
  out << tavrix::format("total: %zu blocks, %zu keys, %llu text bytes\n", blocks, keys,
                        static_cast<unsigned long long>(textBytes));
}

}  // namespace wltdump
