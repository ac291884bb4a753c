// The reader of compiled string-table files on untrusted bytes: a file is taken whole or refused
// with a FormatError, and whatever is taken can be printed in full.
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "fuzz_support.h"
#include "wlt_file.h"
#include "wlt_print.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wltdump::WltFile file;
  try {
    file = wltdump::parseWlt(fuzz::bytesOf(data, size));
  } catch (const wltdump::FormatError&) {
    return 0;  // refused, with a message that says where
  }
  fuzz::check(file.fileSize == size, "the file's size is not the size of its bytes");
  for (const wltdump::Block& block : file.blocks) {
    fuzz::check(block.end <= size, "a block ends past the end of the file");
    for (const wltdump::Key& key : block.keys) {
      // A text ends with a zero unit inside its block.
      const std::size_t end = key.textStart + key.textLength;
      fuzz::check(end < block.units.size() && block.units[end] == 0,
                  "a key's text does not end inside its block");
    }
  }
  std::ostream out(nullptr);
  wltdump::printWlt(file, {}, out);
  wltdump::printWlt(file, {.summary = true}, out);
  return 0;
}
