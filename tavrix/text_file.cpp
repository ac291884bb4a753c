#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix {
namespace {

inline constexpr int kErrorClose = 3;
inline constexpr int kErrorWrite = 5;

// Opens the file for writing from its start without emptying it first: the pages of an earlier
// file of the same name (the output of the last compile, as a rule) are written over instead of
// being freed and taken anew. The file is cut at the end of what was written when it closes.
std::FILE* openForRewrite(const std::string& path, const char* mode) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  std::FILE* file = fdopen(descriptor, mode);
  if (file == nullptr) ::close(descriptor);
  return file;
}

}  // namespace

TextFile::TextFile(const std::string& path, const char* mode, Diagnostics& diagnostics)
    : file_(openForRewrite(path, mode)), diagnostics_(diagnostics) {}

TextFile::~TextFile() {
  if (file_) cutAtEnd();  // a stop unwinds: the file ends where the writing stopped
}

void TextFile::write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    diagnostics_.raiseError(kErrorWrite);
  }
}

bool TextFile::cutAtEnd() {
  if (std::fflush(file_.get()) != 0) return false;
  const int descriptor = fileno(file_.get());
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) return true;  // a device or a pipe has no end to cut
  const off_t end = ftello(file_.get());
  return end >= 0 && ftruncate(descriptor, end) == 0;
}

void TextFile::close() {
  if (!file_) return;
  const bool cut = cutAtEnd();
  if (std::fclose(file_.release()) != 0 || !cut) diagnostics_.raiseError(kErrorClose);
}

}  // namespace tavrix
