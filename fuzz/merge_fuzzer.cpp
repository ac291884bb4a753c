// The merge of two sources into "temptxt.txt", then the compile's reading of the merged file.
//
// Input: one byte of flags (bit 0: 16-bit sources; bit 1 and bit 2: the first and the second
// source is a dialogue source, by its name), then the first source, the separator kSeparator and
// the second source. Without a separator the second source is empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "fuzz_support.h"
#include "merge.h"
#include "tavrix_compile.h"

namespace {

constexpr std::string_view kSeparator = "\n=====\n";

void checkSorted(const tavrix::MissionList& missions) {
  for (std::size_t i = 1; i < missions.size(); ++i) {
    fuzz::check(missions[i - 1] <= missions[i],
                "the merged list of mission text keys is not sorted");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::span<const std::uint8_t> sources = fuzz::bytesOf(data + 1, size - 1);
  const auto split =
      std::search(sources.begin(), sources.end(), kSeparator.begin(), kSeparator.end());
  const std::span<const std::uint8_t> first(sources.begin(), split);
  const std::span<const std::uint8_t> second =
      split == sources.end()
          ? std::span<const std::uint8_t>()
          : std::span<const std::uint8_t>(split + kSeparator.size(), sources.end());

  std::string firstPath = (flags & 2) != 0 ? "Dialogue1.TXT" : "First.TXT";
  std::vector<std::string> furtherPaths = {(flags & 4) != 0 ? "dialogue2.txt" : "second.txt"};
  fuzz::writeFile(firstPath, first);
  fuzz::writeFile(furtherPaths[0], second);

  fuzz::TavrixCompile compile;
  const bool wide = (flags & 1) != 0;
  compile.options().wideSource = wide;
  try {
    tavrix::mergeSources(tavrix::kMergedSourcePath, firstPath, furtherPaths, wide,
                         compile.diagnostics(), compile.blocks());
    checkSorted(compile.blocks().missions());
    fuzz::check(firstPath.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos,
                "the first path is not lower-cased");
    const std::vector<std::uint8_t> merged =
        compile.diagnostics().readWholeFile(tavrix::kMergedSourcePath);
    compile.read(merged);
  } catch (const tavrix::Stop&) {
    // A stop is the compile's answer to bad input; it has printed its message.
  }
  return 0;
}
