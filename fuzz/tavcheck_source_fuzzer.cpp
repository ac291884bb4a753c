// The checker over any source: it must report every problem and go on behind it without a crash,
// a hang or a finding outside the source, and show each finding's line. The options come from the
// length (bit 0 "-r", bit 1
// "-n", bit 2 names instead of hashes, bit 3 "-bytes 2"), and a small error limit now and then
// (bit 4) exercises the stop at the limit.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "source_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("source.txt", fuzz::bytesOf(data, size));
  tavcheck::CheckOptions options;
  options.russian = (size & 1) != 0;
  options.noTranslation = (size & 2) != 0;
  options.hashKeys = (size & 4) == 0;
  options.wideOutput = (size & 8) != 0;
  if ((size & 16) != 0) options.maxErrors = 3;
  const tavcheck::CheckedSource checked = tavcheck::checkSource("source.txt", options);
  fuzz::check(checked.readable, "the source was written and must read");
  std::size_t lines = 1;
  for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n' ? 1 : 0;
  for (const tavcheck::Finding& finding : checked.findings) {
    fuzz::check(finding.line >= 1 && finding.line <= lines, "a finding outside the source's lines");
    fuzz::check(finding.column >= 1 && finding.column <= size + 1, "a finding past the source");
    fuzz::check(!finding.message.empty() && !finding.code.empty(), "a finding without words");
    const std::string excerpt =
        tavcheck::excerptOf(*checked.places, {finding.line, finding.column}, checked.codePage);
    fuzz::check(excerpt.ends_with("^\n"), "a finding without its line and caret");
  }
  for (const tavcheck::CheckedEntry& entry : checked.entries) {
    fuzz::check(entry.keyByte <= size && entry.textByte <= size, "an entry outside the source");
  }
  return 0;
}
