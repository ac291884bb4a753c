// The file calls of system_files.h on Windows: files are opened by their wide names with
// CreateFileW, sharing reading, writing and renaming with other processes as POSIX systems do,
// and handed to the C library as its descriptors, whose streams write "\n" as "\r\n" in text
// mode.
#include <fcntl.h>
#include <io.h>

#include <cstdlib>

#include "system_files.h"
#include "windows_text.h"

namespace tavrix {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program may hold the file that a new one replaces (another compile putting its own
// file there, a virus scanner, a reader that did not open it for sharing its removal): the step
// is tried again for half a second, and then the new file's bytes are copied over the old one's,
// so that nothing written is lost.
constexpr int kReplaceAttempts = 50;
constexpr DWORD kReplacePauseMs = 10;

HANDLE handleOf(int descriptor) { return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)); }

// The C library's descriptor of a handle, which then closes it; none (the handle closed) on a
// failure.
FileHandle descriptorOf(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return FileHandle();
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(handle);
    return FileHandle();
  }
  return FileHandle(descriptor);
}

HANDLE openHandle(const std::string& path, DWORD access, DWORD disposition) {
  return CreateFileW(toWide(path).c_str(), access, kShareAll, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A handle to what the name stands for, following links, for its facts only.
struct FactsHandle {
  HANDLE handle;
  explicit FactsHandle(const std::string& path)
      : handle(CreateFileW(toWide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~FactsHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  FactsHandle(const FactsHandle&) = delete;
  FactsHandle& operator=(const FactsHandle&) = delete;
};

// Held while a process appends: a lock of one byte far behind any end the file will have, which
// the appends of every process take in turn. Windows appends a write to a handle that may only
// append in one step by itself, but Wine moves to the end and writes in two, between which
// another process's write can fall.
class AppendTurn {
 public:
  explicit AppendTurn(HANDLE handle) : handle_(handle) {
    place_.Offset = 0xFFFFFFFE;
    place_.OffsetHigh = 0x7FFFFFFF;
    held_ = LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place_) != 0;
  }
  ~AppendTurn() {
    if (held_) UnlockFileEx(handle_, 0, 1, 0, &place_);
  }
  AppendTurn(const AppendTurn&) = delete;
  AppendTurn& operator=(const AppendTurn&) = delete;

 private:
  HANDLE handle_;
  OVERLAPPED place_{};
  bool held_ = false;
};

}  // namespace

bool FileHandle::close() {
  if (descriptor_ < 0) return true;
  return _close(release()) == 0;
}

FileHandle openForAppending(const std::string& path) {
  // The right to append and none to write: every write goes to the end of the file as it is
  // then. The right to read is what taking a lock asks for; a file that may not be read is
  // appended to without it.
  FileHandle file = descriptorOf(openHandle(path, FILE_APPEND_DATA | FILE_READ_DATA, OPEN_ALWAYS));
  if (file.isOpen()) return file;
  return descriptorOf(openHandle(path, FILE_APPEND_DATA, OPEN_ALWAYS));
}

bool appendAll(const FileHandle& file, std::string_view bytes) {
  const HANDLE handle = handleOf(file.descriptor());
  const AppendTurn turn(handle);
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (WriteFile(handle, bytes.data(), size, &written, nullptr) == 0 || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool appendText(const FileHandle& file, std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return appendAll(file, lines);
}

std::FILE* openForReading(const std::string& path) {
  return streamOf(descriptorOf(openHandle(path, GENERIC_READ, OPEN_EXISTING)), "rb");
}

bool isFolder(std::FILE* stream) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(handleOf(_fileno(stream)), &information) != 0 &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::int64_t positionOf(std::FILE* stream) { return _ftelli64(stream); }

bool moveTo(std::FILE* stream, std::int64_t offset, int whence) {
  return _fseeki64(stream, offset, whence) == 0;
}

FileHandle openForWriting(const std::string& path) {
  return descriptorOf(openHandle(path, GENERIC_WRITE, OPEN_ALWAYS));
}

FileHandle createNew(const std::string& path, bool& nameTaken) {
  const HANDLE handle = openHandle(path, GENERIC_WRITE, CREATE_NEW);
  const DWORD error = GetLastError();
  nameTaken = handle == INVALID_HANDLE_VALUE &&
              (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
  return descriptorOf(handle);
}

bool setMode(const FileHandle&, unsigned) { return true; }

void reserveRoom(std::FILE* stream, std::uint64_t bytes) {
  if (bytes == 0) return;
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes);
  // Room without a larger size: the file ends where its writing ends all the same.
  SetFileInformationByHandle(handleOf(_fileno(stream)), FileAllocationInfo, &room, sizeof room);
}

std::FILE* streamOf(FileHandle file, const char* mode) {
  if (!file.isOpen()) return nullptr;
  const bool bytes = std::string_view(mode).find('b') != std::string_view::npos;
  _setmode(file.descriptor(), bytes ? _O_BINARY : _O_TEXT);
  std::FILE* stream = _fdopen(file.descriptor(), mode);
  if (stream != nullptr) file.release();  // the stream closes it now
  return stream;
}

bool cutAtPosition(std::FILE* stream) {
  if (std::fflush(stream) != 0) return false;
  const int descriptor = _fileno(stream);
  if (GetFileType(handleOf(descriptor)) != FILE_TYPE_DISK) return true;  // a device, a pipe
  const long long end = _ftelli64(stream);
  return end >= 0 && _chsize_s(descriptor, end) == 0;
}

bool readAt(std::FILE* stream, std::uint8_t* to, std::size_t size, std::uint64_t offset) {
  // Each read says where it reads, so that the threads' reads of one handle need no position
  // that another moved. On a handle opened without FILE_FLAG_OVERLAPPED, as this one is, the
  // read still leaves the file pointer behind what it read: the stream's position is lost.
  const HANDLE handle = handleOf(_fileno(stream));
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED at{};
    const std::uint64_t from = offset + done;
    at.Offset = static_cast<DWORD>(from);
    at.OffsetHigh = static_cast<DWORD>(from >> 32);
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    DWORD got = 0;
    if (ReadFile(handle, to + done, want, &got, &at) == 0 || got == 0) return false;
    done += got;
  }
  return true;
}

// Windows has no call that maps private pages ahead of their first use.
void mapPages(void*, std::size_t) {}

FileFacts factsOf(const std::string& path) {
  FileFacts facts;
  const DWORD own = GetFileAttributesW(toWide(path).c_str());  // of the name, not followed
  facts.link = own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  const FactsHandle opened(path);
  if (opened.handle == INVALID_HANDLE_VALUE) return facts;
  facts.exists = true;
  if (GetFileType(opened.handle) != FILE_TYPE_DISK) {
    facts.writable = true;  // a device ("NUL", "CON") or a pipe
    return facts;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(opened.handle, &information) == 0) return facts;
  const DWORD attributes = information.dwFileAttributes;
  facts.regular = (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  facts.writable = facts.regular && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
  facts.mode = facts.writable ? 0666 : 0444;
  return facts;
}

std::optional<std::string> linkTarget(const std::string& path) {
  const FactsHandle opened(path);
  if (opened.handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring target(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length =
        GetFinalPathNameByHandleW(opened.handle, target.data(), static_cast<DWORD>(target.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < target.size()) {
      target.resize(length);
      // "\\?\C:\..." names a file on a drive; "\\?\UNC\server\..." one of a share.
      const std::wstring_view name(target);
      if (name.starts_with(L"\\\\?\\UNC\\")) return "\\\\" + toUtf8(name.substr(8));
      if (name.starts_with(L"\\\\?\\")) return toUtf8(name.substr(4));
      return toUtf8(name);
    }
    target.assign(length, L'\0');
  }
  return std::nullopt;
}

std::uint32_t processNumber() { return GetCurrentProcessId(); }

bool replaceFile(const std::string& from, const std::string& to) {
  const std::wstring source = toWide(from);
  const std::wstring target = toWide(to);
  for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0) return true;
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
    Sleep(kReplacePauseMs);
  }
  // Written over in place, as a file beside which no other can be made is.
  if (CopyFileW(source.c_str(), target.c_str(), FALSE) == 0) return false;
  DeleteFileW(source.c_str());
  return true;
}

void removeFile(const std::string& path) { DeleteFileW(toWide(path).c_str()); }

}  // namespace tavrix
