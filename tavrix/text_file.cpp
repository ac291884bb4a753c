#include "text_file.h"

namespace tavrix {
namespace {

inline constexpr int kErrorClose = 3;
inline constexpr int kErrorWrite = 5;

}  // namespace

TextFile::TextFile(const std::string& path, const char* mode, Diagnostics& diagnostics)
    : file_(std::fopen(path.c_str(), mode)), diagnostics_(diagnostics) {}

void TextFile::write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    diagnostics_.raiseError(kErrorWrite);
  }
}

void TextFile::close() {
  if (file_ && std::fclose(file_.release()) != 0) diagnostics_.raiseError(kErrorClose);
}

}  // namespace tavrix
