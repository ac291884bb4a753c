#include "tavrix_compile.h"

#include <algorithm>

#include "output_file.h"
#include "side_reports.h"

namespace fuzz {

TavrixCompile::TavrixCompile()
    : console_(nullptr),
      diagnostics_(console_),
      blocks_(diagnostics_),
      translator_(options_, diagnostics_, blocks_) {
  options_.outputPath = "fuzz.wlt";
  options_.keyUsagePath = "fuzz.alp";
}

void TavrixCompile::read(std::span<const std::uint8_t> source) {
  blocks_.reset();
  tilde_ = tavrix::TildeState{};
  const bool wide = options_.wideSource;
  blocks_.missions().clear();
  const std::size_t bodyStart = tavrix::readMissionList(source, wide, diagnostics_, blocks_);
  tavrix::checkSecondList(source, bodyStart, wide, diagnostics_);
  const std::span<const std::uint8_t> body = source.subspan(std::min(bodyStart, source.size()));
  tavrix::SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
  if (wide) {
    reader.readSource16(body);
  } else {
    reader.readSource8(body);
  }
}

void TavrixCompile::sortAndWrite() {
  const tavrix::KeyLayout layout =
      options_.hashKeys ? tavrix::KeyLayout::hashes : tavrix::KeyLayout::names;
  blocks_.sortAll(layout);
  tavrix::writeKeyUsage(blocks_.allKeys(), options_.keyUsagePath, diagnostics_);
  if (options_.usedCharsPath) {
    tavrix::writeRangeFiles(translator_, *options_.usedCharsPath, diagnostics_);
  }
  tavrix::BlockSizeReport report(diagnostics_);
  tavrix::writeLongestStrings(blocks_.longest(), diagnostics_);
  tavrix::writeOutputFile(options_.outputPath, options_, blocks_, report, diagnostics_);
  report.reportChunkSizes(blocks_.missions());
}

}  // namespace fuzz
