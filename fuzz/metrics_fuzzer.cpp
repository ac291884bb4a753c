// The Japanese metrics file: header, records and the index built from them, then a lookup of
// every code the records name and of a few they may not.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "tavrix_compile.h"

namespace {
constexpr char kMetricsPath[] = "metrics.txt";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile(kMetricsPath, fuzz::bytesOf(data, size));
  fuzz::TavrixCompile compile;
  compile.options().wideSource = true;
  compile.options().metricsPath = kMetricsPath;
  tavrix::Translator& translator = compile.translator();
  try {
    translator.clearMetrics();
    translator.readMetrics(kMetricsPath);
    fuzz::check(translator.metrics().size() <= tavrix::kMetricsRecords,
                "more metrics records kept than the table holds");
    for (std::size_t position = 0; position < translator.metrics().size(); ++position) {
      const char16_t code = translator.metrics()[position].code;
      const char16_t glyph = translator.lookupJapanese(code);
      // The first record of a code gives its glyph: position + 32, at most this one's.
      fuzz::check(glyph >= 32 && glyph <= position + 32, "a listed code looked up out of range");
    }
    for (char16_t unit : {u'\0', u'A', u'\u3042', u'\uffff'}) translator.lookupJapanese(unit);
  } catch (const tavrix::Stop&) {
    // A stop is the compile's answer to bad input; it has printed its message.
  }
  return 0;
}
