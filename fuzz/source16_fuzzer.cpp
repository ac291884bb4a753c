// The 16-bit source: list of mission text keys (low bytes), second-list check, body with the
// Japanese lookup, then the sort, the range files and every other file the compile writes. The
// input is the source itself; its length picks the run: even lengths run with a small metrics
// file ("-j"), odd ones without ("-f" alone, every character missing), and bit 1 picks 2-byte
// output units.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "tavrix_compile.h"

namespace {

// Hiragana a to o, the ideographic full stop and two ASCII characters: enough for texts to mix
// found and missing characters.
constexpr std::string_view kMetrics =
    "METRICS1 sample 5\n"
    "12354 10 12 0 1\n"
    "12356 10 12 0 1\n"
    "12358 10 12 0 1\n"
    "12360 10 12 0 1\n"
    "12362 10 12 0 1\n"
    "12290 6 12 0 1\n"
    "65 7 12 0 1\n"
    "33 3 12 0 1\n";
constexpr char kMetricsPath[] = "metrics.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  fuzz::writeFile(kMetricsPath,
                  {reinterpret_cast<const std::uint8_t*>(kMetrics.data()), kMetrics.size()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TavrixCompile compile;
  tavrix::RunOptions& options = compile.options();
  options.wideSource = true;
  options.usedCharsPath = "used.txt";
  options.wideOutput = (size & 2) != 0;
  try {
    compile.translator().clearMetrics();
    if ((size & 1) == 0) {
      options.metricsPath = kMetricsPath;
      compile.translator().readMetrics(kMetricsPath);
    }
    compile.read(fuzz::bytesOf(data, size));
    compile.sortAndWrite();
    compile.checkOutput();
  } catch (const tavrix::Stop&) {
    // A stop is the compile's answer to bad input; it has printed its message.
  }
  return 0;
}
