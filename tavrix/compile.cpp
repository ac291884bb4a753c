#include "compile.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "chunked_reader.h"
#include "command_line.h"
#include "info_request.h"
#include "mission_list_reader.h"
#include "output_file.h"
#include "side_reports.h"

namespace tavrix {
namespace {
inline constexpr int kErrorOutOfMemory = 8;
}  // namespace

// The translator takes references to the three members before it, so their declaration order in
// the class has to stay.
Compile::Compile(std::ostream& console)
    : diagnostics_(console), blocks_(diagnostics_), translator_(options_, diagnostics_, blocks_) {}

int Compile::run(std::span<const std::string> words) {
  try {
    diagnostics_.openLog();
    showBanner(diagnostics_);
    parseCommandLine(words, options_, diagnostics_, blocks_);
    translator_.clearMetrics();
    if (options_.metricsPath) translator_.readMetrics(*options_.metricsPath);
    if (!options_.inputName) showUsage(diagnostics_);
    // "-out" has already set both names. Otherwise "a.b.txt" gives "a.wlt" and "a.alp", cut at the
    // first dot.
    if (!options_.namesFixed) {
      options_.outputPath = deriveName(*options_.inputName, ".wlt");
      options_.keyUsagePath = deriveName(*options_.inputName, ".alp");
    }
    convertSource();
    diagnostics_.closeLog();
    return kExitSuccess;
  } catch (const std::bad_alloc&) {
    // runTavrix catches only Stop, so running out of memory is turned into a reported error here.
    diagnostics_.raiseError(kErrorOutOfMemory);
  }
}

void Compile::readSource() {
  const bool wide = options_.wideSource;
  // A merge's bytes are taken, not copied, by the read that compiles them.
  std::optional<std::vector<std::uint8_t>> merged = std::exchange(options_.mergedSource, {});
  auto readWithList = [&](std::vector<std::uint8_t>& source) {
    if (merged) {
      if (merged->size() > kLargestInput) diagnostics_.raiseError(8);
      source = std::move(*merged);
    } else {
      source = diagnostics_.readWholeFile(options_.sourcePath);
    }
    blocks_.missions().clear();
    const std::size_t bodyStart = readMissionList(source, wide, diagnostics_, blocks_);
    checkSecondList(source, bodyStart, wide, diagnostics_);
    return bodyStart;
  };
  std::vector<std::uint8_t> source;
  std::size_t bodyStart = readWithList(source);
  // The source's bytes become the buffer that the texts are kept in until the output is written.
  // A large body is read on several threads; where a chunk meets what would stop the run or be
  // reported, the source is read again, and read on one thread, which says it as it always has.
  if (const ChunkedReader::Plan plan = ChunkedReader::planFor(source.size() - bodyStart);
      plan.chunks > 1) {
    if (merged) *merged = source;  // the chunks write over the body that a read again reads
    TextBuffer& buffer = blocks_.adoptBuffer(std::move(source), wide ? 2 : 1);
    ChunkedReader chunked(diagnostics_, blocks_, translator_, tilde_);
    if (chunked.read(buffer, bodyStart, wide, plan) == ChunkedReader::Outcome::filed) return;
    blocks_.reset();
    tilde_ = TildeState{};
    bodyStart = readWithList(source);
  }
  SourceReader reader(diagnostics_, blocks_, translator_, tilde_);
  reader.readSource(std::move(source), bodyStart, wide);
}

void Compile::convertSource() {
  blocks_.reset();
  tilde_ = TildeState{};

  diagnostics_.echo(
      format("Converting %s -> %s\n", options_.sourcePath.c_str(), options_.outputPath.c_str()));
  if (options_.noTranslation) diagnostics_.echo("(without translation)\n");

  readSource();

  const KeyLayout layout = options_.hashKeys ? KeyLayout::hashes : KeyLayout::names;
  blocks_.sortAll(layout);

  writeKeyUsage(blocks_, options_.keyUsagePath, diagnostics_);
  if (options_.usedCharsPath) writeRangeFiles(translator_, *options_.usedCharsPath, diagnostics_);

  // Handed to writeOutputFile first; the chunk sizes are reported from it afterwards.
  BlockSizeReport report(diagnostics_);
  writeLongestStrings(blocks_.longest(), diagnostics_);

  diagnostics_.echo(format("saving file : %s \n", options_.outputPath.c_str()));
  writeOutputFile(options_.outputPath, options_, blocks_, report, diagnostics_);
  report.reportChunkSizes(blocks_.missions());

  // Comes last because the reports and the output file are written from the blocks.
  blocks_.reset();
}

int runTavrix(std::span<const std::string> words, std::ostream& console) {
  // Answered before the log is opened or any word is read as a file name.
  if (answerInfoRequest(words, "tavrix", helpText, console)) return kExitSuccess;
  try {
    Compile compile(console);
    return compile.run(words);
  } catch (const Stop&) {
    return kExitStop;
  }
}

}  // namespace tavrix
