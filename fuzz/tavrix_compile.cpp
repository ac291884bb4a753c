/*
 * Runs one compile in three calls that share the same blocks and diagnostics. read fills the
 * blocks from a source, sortAndWrite orders them and writes the files, and checkOutput parses the
 * written file and compares it with the blocks still in memory. checkOutput therefore needs a
 * finished sortAndWrite before it, with outputPath and wideOutput unchanged in between.
 */
#include "tavrix_compile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "output_file.h"
#include "side_reports.h"
#include "wlt_file.h"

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
  // The tilde state starts afresh, so a second read on the same object does not carry on from the
  // first source.
  tilde_ = tavrix::TildeState{};
  const bool wide = options_.wideSource;
  blocks_.missions().clear();
  // The body begins where the mission list stops; the check and the reader below both take this
  // offset.
  const std::size_t bodyStart = tavrix::readMissionList(source, wide, diagnostics_, blocks_);
  tavrix::checkSecondList(source, bodyStart, wide, diagnostics_);
  // As the compile does: the source becomes the buffer its texts are written into.
  tavrix::SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
  reader.readSource(std::vector<std::uint8_t>(source.begin(), source.end()), bodyStart, wide);
}

void TavrixCompile::sortAndWrite() {
  // The sort needs to know whether keys are stored as hashes or as names, so hashKeys must be set
  // before this call.
  const tavrix::KeyLayout layout =
      options_.hashKeys ? tavrix::KeyLayout::hashes : tavrix::KeyLayout::names;
  blocks_.sortAll(layout);
  tavrix::writeKeyUsage(blocks_, options_.keyUsagePath, diagnostics_);
  if (options_.usedCharsPath) {
    tavrix::writeRangeFiles(translator_, *options_.usedCharsPath, diagnostics_);
  }
  tavrix::BlockSizeReport report(diagnostics_);
  tavrix::writeLongestStrings(blocks_.longest(), diagnostics_);
  tavrix::writeOutputFile(options_.outputPath, options_, blocks_, report, diagnostics_);
  report.reportChunkSizes(blocks_.missions());
}

void TavrixCompile::checkOutput() {
  const std::vector<std::uint8_t> bytes = diagnostics_.readWholeFile(options_.outputPath);
  wltdump::WltFile file;
  try {
    file = wltdump::parseWlt(bytes);
  } catch (const wltdump::FormatError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    fail("the compiler wrote a file that its reader refuses");
  }
  // Printed ahead of the check, so that the warnings themselves are on record when it fails.
  for (const std::string& warning : file.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  check(file.warnings.empty(), "the compiled file breaks a convention of its layout");
  check(file.unitBits == (options_.wideOutput ? 16u : 8u), "the compiled file has the wrong units");
  const std::size_t missions = blocks_.missions().size();
  // The file has one block more than there are missions: a source with two missions must give
  // three.
  check(file.blocks.size() == 1 + missions,
        "the compiled file does not hold one block per mission");
  std::size_t keys = 0;
  for (const wltdump::Block& block : file.blocks) keys += block.keys.size();
  check(keys == blocks_.allKeys().size(), "the compiled file does not hold every key once");
}

}  // namespace fuzz
