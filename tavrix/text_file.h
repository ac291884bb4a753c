#pragma once

#include <string>
#include <string_view>

#include "c_file.h"
#include "diagnostics.h"

namespace tavrix {

// A report or output file written through the C stream functions: opened by the constructor,
// every write checked (error 5), closed by close() (error 3) or, when a stop unwinds, by the
// destructor. It holds exactly what was written, as if it had been emptied when it was opened.
class TextFile {
 public:
  // `mode` is "w" for text reports, "wb" for files with explicit line ends. Check isOpen().
  TextFile(const std::string& path, const char* mode, Diagnostics& diagnostics);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  void write(std::string_view bytes);
  void close();

 private:
  // Cuts the file behind the last byte written; false when that failed.
  bool cutAtEnd();

  CFile file_;
  Diagnostics& diagnostics_;
};

}  // namespace tavrix
