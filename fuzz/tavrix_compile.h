// The objects of one compile, wired as the program wires them, for the fuzz targets of the
// compiler: the source is handed over in memory and every file the compile writes lands in the
// working directory (the target's private folder).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"
#include "source_reader.h"
#include "translation.h"

namespace fuzz {

class TavrixCompile {
 public:
  TavrixCompile();
  TavrixCompile(const TavrixCompile&) = delete;
  TavrixCompile& operator=(const TavrixCompile&) = delete;

  tavrix::RunOptions& options() { return options_; }
  tavrix::Diagnostics& diagnostics() { return diagnostics_; }
  tavrix::Blocks& blocks() { return blocks_; }
  tavrix::Translator& translator() { return translator_; }

  // The list of mission text keys, the check for a second one and the body, as the compile reads
  // a source, with the options set now. Throws tavrix::Stop where the compile stops.
  void read(std::span<const std::uint8_t> source);

  // The rest of the compile behind the reader: sort, key-usage file, range files (with
  // usedCharsPath), longest texts, output file and block-size report. Throws tavrix::Stop.
  void sortAndWrite();

  // Reads back the output file that sortAndWrite wrote and fails (a finding) unless the file's
  // reader takes it whole, with its keys in order and one block per mission.
  void checkOutput();

 private:
  std::ostream console_;  // no buffer: what the compile prints is dropped
  tavrix::Diagnostics diagnostics_;
  tavrix::RunOptions options_;
  tavrix::Blocks blocks_;
  tavrix::Translator translator_;
  tavrix::TildeState tilde_;
};

}  // namespace fuzz
