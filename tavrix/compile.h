// One run of the compiler: the object that owns its log, options, blocks and translator, and the
// order of its steps from the banner to the exit status.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "blocks.h"
#include "diagnostics.h"
#include "run_options.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {

class Compile {
 public:
  explicit Compile(std::ostream& console);
  Compile(const Compile&) = delete;
  Compile& operator=(const Compile&) = delete;

  // Log, banner, command line (with a merge), metrics, names, compile, log closed. Returns
  // kExitSuccess; a stop throws Stop after printing its message.
  int run(std::span<const std::string> words);

  // Reads the source, sorts the blocks and writes the reports and the output file.
  void convertSource();

  const RunOptions& options() const { return options_; }

 private:
  // Reads the source's list of mission text keys and its body into the blocks.
  void readSource();

  Diagnostics diagnostics_;
  RunOptions options_;
  Blocks blocks_;
  Translator translator_;
  TildeState tilde_;
};

// The whole program: `words` are the words after the program name. Returns kExitSuccess or
// kExitStop; console output goes to `console`, files to the working directory.
int runTavrix(std::span<const std::string> words, std::ostream& console);

}  // namespace tavrix
