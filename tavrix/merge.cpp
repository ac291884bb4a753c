#include "merge.h"

#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "source_reader.h"
#include "text_file.h"

namespace tavrix {
namespace {

inline constexpr int kErrorFirstBuffer = 84;
inline constexpr int kErrorExtraBuffer = 85;

struct MergeInput {
  bool dialogue = false;
  std::vector<std::uint8_t> body;  // the bytes behind the list, then two zero bytes
  std::size_t length = 0;          // the body's length without the two zero bytes
};

void lowerInPlace(std::string& path) {
  for (char& c : path) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

MergeInput readInput(std::string& path, bool wide, int allocationError, Diagnostics& diagnostics,
                     Blocks& blocks) {
  MergeInput input;
  {
    const std::vector<std::uint8_t> source = diagnostics.readWholeFile(path);
    const std::size_t bodyStart = readMissionList(source, wide, diagnostics, blocks);
    lowerInPlace(path);
    input.dialogue = path.find("dialogue") != std::string::npos;
    const std::size_t start = bodyStart < source.size() ? bodyStart : source.size();
    input.length = source.size() - start;
    try {
      input.body.reserve(input.length + 2);
    } catch (const std::bad_alloc&) {
      diagnostics.raiseError(allocationError);
    }
    input.body.assign(source.begin() + static_cast<std::ptrdiff_t>(start), source.end());
    input.body.push_back(0);
    input.body.push_back(0);
  }  // the whole file is released here, before the next input is read
  return input;
}

// Assembles the merged file: fixed texts, names and bodies as bytes or as 16-bit units.
class MergedText {
 public:
  explicit MergedText(bool wide) : wide_(wide) {}

  std::string_view text() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }
  std::vector<std::uint8_t> take() && { return std::move(bytes_); }

  void putUnit(std::uint16_t unit) {
    bytes_.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    if (wide_) bytes_.push_back(static_cast<std::uint8_t>(unit >> 8));
  }

  // A byte of 0x80 or more in a name becomes the unit of the same value in the 16-bit form, so
  // that the list reader, which keeps the low byte, reads the name back unchanged.
  void putText(std::string_view text) {
    for (char c : text) putUnit(static_cast<std::uint8_t>(c));
  }

  void putBody(const MergeInput& input) {
    const std::vector<std::uint8_t>& body = input.body;
    std::size_t end = input.length;
    if (wide_) {
      // Unit by unit up to the end of the copy or its first zero unit.
      end = 0;
      while (end + 1 < body.size() && (body[end] != 0 || body[end + 1] != 0)) end += 2;
    }
    bytes_.insert(bytes_.end(), body.begin(), body.begin() + static_cast<std::ptrdiff_t>(end));
  }

 private:
  bool wide_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> mergeSources(const std::string& outputPath, std::string& firstPath,
                                       std::span<std::string> furtherPaths, bool wide,
                                       Diagnostics& diagnostics, Blocks& blocks) {
  std::vector<MergeInput> inputs;
  inputs.reserve(furtherPaths.size() + 1);
  blocks.missions().clear();
  inputs.push_back(readInput(firstPath, wide, kErrorFirstBuffer, diagnostics, blocks));
  for (std::string& path : furtherPaths) {
    inputs.push_back(readInput(path, wide, kErrorExtraBuffer, diagnostics, blocks));
  }

  MissionList& missions = blocks.missions();
  missions.sortMissionNames();

  MergedText merged(wide);
  if (wide) merged.putUnit(0xFEFF);
  if (missions.size() != 0) {
    merged.putText("start\r\n");
    for (std::size_t i = 0; i < missions.size(); ++i) {
      merged.putText(missions[i]);
      merged.putText("\r\n");
    }
    merged.putText("end");
  }
  for (const MergeInput& input : inputs) {
    if (input.dialogue) merged.putText("\r\n[WLTSTRT]\r\n");
    merged.putBody(input);
    if (input.dialogue) merged.putText("\r\n[WLTFINI]\r\n");
  }
  inputs.clear();

  TextFile file(outputPath, "wb", diagnostics);
  if (!file.isOpen()) {
    diagnostics.print(format("**** Couldn't open %s - check it is writable", outputPath.c_str()));
    diagnostics.stop();
  }
  file.write(merged.text());
  file.close();
  return std::move(merged).take();
}

}  // namespace tavrix
