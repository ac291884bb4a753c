/*
 * Turns file operations into POSIX and Linux calls and reports most failures through return
 * values, leaving errno as the system set it. A descriptor is owned by a FileHandle from the
 * moment it is opened, until streamOf passes it to a C stream that closes it from then on. Several
 * functions take the descriptor back out of a stream and work below its buffer, so bytes still
 * buffered there are invisible to them. Room reserved before writing enlarges the file, and
 * cutAtPosition afterwards takes off what was not used.
 */
#include "system_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace tavrix {

bool FileHandle::close() {
  // An empty or moved-from handle counts as closed. Below, release() sets the descriptor to -1
  // before the close, so the destructor cannot close the same number again after it may have been
  // given to another file.
  if (descriptor_ < 0) return true;
  // A close that is interrupted has closed the file all the same, on this system.
  return ::close(release()) == 0;
}

FileHandle openForAppending(const std::string& path) {
  return FileHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
}

bool appendAll(const FileHandle& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
    // A signal arrived before any byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool appendText(const FileHandle& file, std::string_view text) { return appendAll(file, text); }

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

bool isFolder(std::FILE* stream) {
  struct stat status {};
  return ::fstat(::fileno(stream), &status) == 0 && S_ISDIR(status.st_mode);
}

std::int64_t positionOf(std::FILE* stream) { return ::ftello(stream); }

bool moveTo(std::FILE* stream, std::int64_t offset, int whence) {
  return ::fseeko(stream, static_cast<off_t>(offset), whence) == 0;
}

FileHandle openForWriting(const std::string& path) {
  return FileHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
}

FileHandle createNew(const std::string& path, bool& nameTaken) {
  FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  // errno is read straight after the open, before another call can change it.
  nameTaken = !file.isOpen() && errno == EEXIST;
  return file;
}

bool setMode(const FileHandle& file, unsigned mode) {
  return ::fchmod(file.descriptor(), static_cast<mode_t>(mode)) == 0;
}

void reserveRoom(std::FILE* stream, std::uint64_t bytes) {
  // Without emulation: where the file system has no such call, the room comes as it is written.
  if (bytes > 0) ::fallocate(::fileno(stream), 0, 0, static_cast<off_t>(bytes));
}

std::FILE* streamOf(FileHandle file, const char* mode) {
  // On a failure the handle still owns the descriptor, and its destructor closes it on return.
  std::FILE* stream = ::fdopen(file.descriptor(), mode);
  if (stream != nullptr) file.release();  // the stream closes it now
  return stream;
}

bool cutAtPosition(std::FILE* stream) {
  // ftruncate works on the file itself, so buffered bytes must reach it first; written after the
  // cut, they would lengthen it again.
  if (std::fflush(stream) != 0) return false;
  const int descriptor = ::fileno(stream);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) return true;  // a device or a pipe has no end to cut
  const off_t end = ::ftello(stream);
  return end >= 0 && ::ftruncate(descriptor, end) == 0;
}

bool readAt(std::FILE* stream, std::uint8_t* to, std::size_t size, std::uint64_t offset) {
  const int descriptor = ::fileno(stream);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got =
        ::pread(descriptor, to + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // 0 means the file ended before `size` bytes; `to` may then be partly filled.
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

void mapPages(void* data, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  constexpr std::uintptr_t kPage = 4096;
  // Only whole pages inside the stretch are mapped: the start is rounded up and the end down. With
  // begin 0x1100 and size 0x3000, first is 0x2000 and last 0x4000, two pages.
  const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t last = (begin + size) & ~(kPage - 1);
  // Systems older than this advice refuse it, and the pages are faulted in as they are filled.
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

FileFacts factsOf(const std::string& path) {
  FileFacts facts;
  struct stat status {};
  // A link that leads nowhere is reported with `link` set and `exists` false, since stat follows
  // it and fails.
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) facts.link = true;
  if (::stat(path.c_str(), &status) != 0) return facts;
  facts.exists = true;
  facts.regular = S_ISREG(status.st_mode);
  facts.writable = ::access(path.c_str(), W_OK) == 0;
  facts.mode = static_cast<unsigned>(status.st_mode & 07777);
  return facts;
}

std::optional<std::string> linkTarget(const std::string& path) {
  // realpath allocates the result with malloc, so it is given back with free.
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

std::uint32_t processNumber() { return static_cast<std::uint32_t>(::getpid()); }

bool replaceFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace tavrix
