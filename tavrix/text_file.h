#pragma once

#include <string>
#include <string_view>

#include "c_file.h"
#include "diagnostics.h"

namespace tavrix {

// A report or output file written through the C stream functions: opened by the constructor,
// every write checked (error 5), closed by close() (error 3) or, when a stop unwinds, by the
// destructor. It holds exactly what was written.
//
// The file is written under a name of its own beside it and takes the place of the file of its
// name when it closes, in one step: a program that opens the name meanwhile, or a compile that
// writes a file of the same name at the same time, finds the one file or the other, whole. When a
// stop unwinds, what was written takes the place all the same, as far as it goes, and no file of
// the other name is left. A name that stands for a device or a pipe, or a file beside which no
// other can be made (a folder that may not be written to, a name too long for another), is
// written in place.
class TextFile {
 public:
  // `mode` is "w" for text reports, "wb" for files with explicit line ends. Check isOpen(): false
  // also where a file of the name exists that may not be written to.
  TextFile(const std::string& path, const char* mode, Diagnostics& diagnostics);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // Makes room for about this many bytes before the first write: a large new file takes its
  // room, and frees it when it is replaced, in one step instead of page by page. What is not
  // written is cut off when the file closes.
  void reserve(std::uint64_t bytes);
  void write(std::string_view bytes);
  void close();

 private:
  void open(const std::string& path, const char* mode);
  // Closes the stream and puts the file in its place; false when either failed.
  bool finish();

  CFile file_;
  std::string place_;      // the name the file takes when it closes
  std::string temporary_;  // the name it is written under until then; empty when in place
  bool reserved_ = false;  // room was made: the file is cut behind what was written
  Diagnostics& diagnostics_;
};

}  // namespace tavrix
