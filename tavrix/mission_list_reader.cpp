#include "mission_list_reader.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrix {
namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The character at `index` of the source for the list of mission text keys: a byte, or in a
// 16-bit source the low byte of a unit. Answers none where no whole character is left.
class ListCharacters {
 public:
  ListCharacters(std::span<const std::uint8_t> source, bool wide)
      : source_(source), step_(wide ? 2 : 1) {}

  std::size_t step() const { return step_; }

  std::optional<char> at(std::size_t position) const {
    if (position >= source_.size() || source_.size() - position < step_) return std::nullopt;
    return static_cast<char>(source_[position]);
  }

  // Whether the characters from `position` spell `word`.
  bool spells(std::size_t position, std::string_view word) const {
    for (char expected : word) {
      const std::optional<char> c = at(position);
      if (!c || *c != expected) return false;
      position += step_;
    }
    return true;
  }

 private:
  std::span<const std::uint8_t> source_;
  std::size_t step_;
};

// Where a body's list would begin: behind the byte-order mark of a 16-bit source.
std::size_t listStart(bool wide) { return wide ? 2 : 0; }

}  // namespace

std::size_t readMissionList(std::span<const std::uint8_t> source, bool wide,
                            Diagnostics& diagnostics, Blocks& blocks,
                            std::vector<std::size_t>* nameStarts) {
  const ListCharacters list(source, wide);
  const std::size_t step = list.step();
  std::size_t position = listStart(wide);
  if (!list.spells(position, "start")) return position;
  position += 5 * step;

  std::string name;
  auto addPending = [&]() {
    if (name.empty()) return;
    blocks.addMissionName(name);
    name.clear();
  };
  for (;; position += step) {
    const std::optional<char> c = list.at(position);
    if (!c) {
      diagnostics.echo("**** Couldn't find an end for the list of mission text keys");
      diagnostics.stop();
    }
    if (list.spells(position, "end")) {
      addPending();
      return position + 3 * step;
    }
    if (isWhiteSpace(*c)) {
      addPending();
      continue;
    }
    if (nameStarts && name.empty()) nameStarts->push_back(position);
    name.push_back(*c);
    if (name.size() > kMissionNameMax) {
      diagnostics.echo(format(
          "**** One of the names in the list of mission text keys is longer than %zu characters",
          kMissionNameMax + 1));
      diagnostics.stop();
    }
  }
}

void checkSecondList(std::span<const std::uint8_t> source, std::size_t bodyStart, bool wide,
                     Diagnostics& diagnostics) {
  const ListCharacters list(source, wide);
  std::size_t position = bodyStart;
  for (std::optional<char> c = list.at(position); c && isWhiteSpace(*c); c = list.at(position)) {
    position += list.step();
  }
  if (list.spells(position, "start")) {
    diagnostics.echo("There may be more than one table at the start of the .txt file");
    diagnostics.stop();
  }
}

}  // namespace tavrix
