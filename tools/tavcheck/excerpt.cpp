#include "excerpt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "code_pages.h"

namespace tavcheck {
namespace {

// A line longer than this many characters is shown from half of it before the column to half of
// it behind.
constexpr std::size_t kShownMost = 160;
constexpr char kCut[] = "...";

// One column of the line: the character shown for it, none for the second unit of a pair.
struct Cell {
  char32_t shown;
  bool second = false;
};

// The characters of the columns from `first` up to `last` (counted from 0), each as it is shown:
// control characters but the tab, unassigned bytes and lone surrogates as U+FFFD.
std::vector<Cell> cellsOf(const SourcePlaces& places, std::size_t line, std::size_t first,
                          std::size_t last, CodePage page) {
  const std::span<const std::uint8_t> bytes = places.lineBytes(line);
  const bool wide = places.wide();
  const std::size_t columns = wide ? bytes.size() / 2 : bytes.size();
  auto unitAt = [&](std::size_t column) -> char32_t {
    if (!wide) return bytes[column];
    return static_cast<char32_t>(bytes[2 * column] | (bytes[2 * column + 1] << 8));
  };
  std::vector<Cell> cells;
  for (std::size_t column = first; column < std::min(last, columns); ++column) {
    char32_t c = unitAt(column);
    if (wide && c >= 0xD800 && c <= 0xDBFF && column + 1 < columns) {
      const char32_t low = unitAt(column + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cells.push_back({0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00)});
        if (column + 1 < last) cells.push_back({0, true});
        ++column;
        continue;
      }
    }
    if (!wide && c >= 0x80) {
      c = page == CodePage::windows1251 ? tavrix::windows1251(static_cast<std::uint8_t>(c))
                                        : tavrix::windows1252(static_cast<std::uint8_t>(c));
    }
    const bool control = (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0);
    if (control || (c >= 0xD800 && c <= 0xDFFF)) c = tavrix::kNoCharacter;
    cells.push_back({c});
  }
  return cells;
}

}  // namespace

int displayWidth(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  // The wide and full-width blocks: Hangul Jamo, CJK and its punctuation, kana, Hangul
  // syllables, compatibility ideographs, vertical and full-width forms, pictographs and emoji,
  // and the ideographs of the planes above.
  static constexpr Range kWide[] = {
      {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
      {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
  };
  for (const Range& range : kWide) {
    if (c >= range.first && c <= range.last) return 2;
  }
  return 1;
}

std::string excerptOf(const SourcePlaces& places, LineColumn at, CodePage page) {
  if (at.line == 0 || at.line > places.lineCount() || at.column == 0) return "";
  const std::span<const std::uint8_t> bytes = places.lineBytes(at.line);
  const std::size_t columns = places.wide() ? bytes.size() / 2 : bytes.size();
  const std::size_t caret = at.column - 1;
  std::size_t first = 0;
  std::size_t last = columns;
  if (columns > kShownMost) {
    first = caret > kShownMost / 2 ? std::min(caret - kShownMost / 2, columns - kShownMost) : 0;
    last = first + kShownMost;
  }
  const std::vector<Cell> cells = cellsOf(places, at.line, first, last, page);

  const std::string number = std::to_string(at.line);
  const std::string gutter(number.size() < 5 ? 5 - number.size() : 0, ' ');
  std::string shown = gutter + number + " | ";
  std::string marks = gutter + std::string(number.size(), ' ') + " | ";
  if (first > 0) {
    shown += kCut;
    marks += std::string(sizeof kCut - 1, ' ');
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    if (cell.second) continue;
    tavrix::appendUtf8(shown, cell.shown);
    if (first + i >= caret) continue;
    if (cell.shown == '\t') {
      marks += '\t';
    } else {
      marks.append(static_cast<std::size_t>(displayWidth(cell.shown)), ' ');
    }
  }
  if (last < columns) shown += kCut;
  return shown + "\n" + marks + "^\n";
}

}  // namespace tavcheck
