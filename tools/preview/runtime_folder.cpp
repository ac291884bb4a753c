#include "runtime_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace preview {

RuntimeFolder::RuntimeFolder() {
  const char* current = std::getenv("XDG_RUNTIME_DIR");
  if (current && *current) return;
  std::error_code error;
  std::filesystem::path parent = std::filesystem::temp_directory_path(error);
  if (error) parent = "/tmp";
  // mkdtemp makes the folder with mode 0700, which is what the toolkit checks for.
  std::string pattern = (parent / "preview-runtime-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return;  // the toolkit then says what it misses
  made_ = pattern;
  ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() {
  if (made_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(made_, error);
}

}  // namespace preview
