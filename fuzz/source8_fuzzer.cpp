// The 8-bit source: list of mission text keys, second-list check, body, then the sort and every
// file the compile writes. The input is the source itself, so real sources seed the corpus; the
// options come from its length (bit 0 "-r", bit 1 "-n", bit 2 names instead of hashes), which the
// fuzzer changes as freely as the bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "tavrix_compile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TavrixCompile compile;
  compile.options().russian = (size & 1) != 0;
  compile.options().noTranslation = (size & 2) != 0;
  compile.options().hashKeys = (size & 4) == 0;
  try {
    compile.read(fuzz::bytesOf(data, size));
    compile.sortAndWrite();
    compile.checkOutput();
  } catch (const tavrix::Stop&) {
    // A stop is the compile's answer to bad input; it has printed its message.
  }
  return 0;
}
