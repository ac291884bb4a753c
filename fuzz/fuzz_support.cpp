/*
 * Gives the process a working folder of its own, writes files into it by relative name and ends
 * the process on a failed check. The working directory is the shared state: writeFile opens its
 * name against it, so enterPrivateFolder has to run before the first write, or the file lands
 * wherever the process was started.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fuzz {
namespace {

// The folder of this process; removed by its destructor at a normal exit. After a crash it stays,
// with the files the failing input wrote.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvek-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the six X in place, so it needs a writable, zero-terminated copy; the
    // iterator range above leaves the terminator out.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) fail("cannot create a private temporary folder");
    path_ = buffer.data();
    std::error_code error;
    std::filesystem::current_path(path_, error);
    if (error) fail("cannot enter the private temporary folder");
  }
  ~PrivateFolder() {
    std::error_code error;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), error);
    std::filesystem::remove_all(path_, error);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

 private:
  std::filesystem::path path_;
};

}  // namespace

void enterPrivateFolder() { static const PrivateFolder folder; }

void writeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) fail("cannot write a file in the private folder");
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose flushes what fwrite buffered, so a full disk may show only here. It stands first in the
  // condition so that the file is closed after a short write too.
  if (std::fclose(file) != 0 || !written) fail("cannot write a file in the private folder");
}

void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
