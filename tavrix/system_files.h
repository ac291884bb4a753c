// The operating system's calls for files, each behind one small function: system_files.cpp
// holds them for POSIX systems, system_files_windows.cpp for Windows. Names are UTF-8 on every
// system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

// An open file of the system that closes itself.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  ~FileHandle() { close(); }
  FileHandle(FileHandle&& other) noexcept : descriptor_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      close();
      descriptor_ = other.release();
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  int release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
  }
  // Closes the file; false when closing failed (the file is closed all the same).
  bool close();

 private:
  int descriptor_ = -1;
};

// Opens `path` for appending, creating it when missing: every write goes to the end of the file
// as it is at that moment, also when other processes append to it.
FileHandle openForAppending(const std::string& path);

// Appends `bytes` in one write, so that the writes of other processes appending to the same file
// fall before or behind them, never between; what a short write leaves (a full disk) follows in
// further writes. False on a failure.
bool appendAll(const FileHandle& file, std::string_view bytes);

// Appends `text` as a file opened in text mode takes it, each "\n" becoming the system's line end
// ("\r\n" on Windows), in one write as appendAll does.
bool appendText(const FileHandle& file, std::string_view text);

// Opens `path` for reading its bytes as they are; none on a failure. Another process may write,
// rename or remove the file meanwhile, as it could on any system.
std::FILE* openForReading(const std::string& path);

// The stream reads a folder (which opens for reading on some systems).
bool isFolder(std::FILE* stream);

// The stream's position, and a move of it (SEEK_SET, SEEK_END), in 64 bits on every system
// (a C long is 32 bits on Windows). -1, or false, on a failure.
std::int64_t positionOf(std::FILE* stream);
bool moveTo(std::FILE* stream, std::int64_t offset, int whence);

// Opens `path` for writing from its start without emptying it, creating it when missing.
FileHandle openForWriting(const std::string& path);

// Creates `path` for writing; fails when a file of that name exists, and says so in `nameTaken`.
// The permission bits are those of any new file.
FileHandle createNew(const std::string& path, bool& nameTaken);

// Sets the permission bits of an open file (none on Windows, where a file that may be written to
// has no bits of that kind to keep).
bool setMode(const FileHandle& file, unsigned mode);

// Gives the file room for `bytes` in one step, where the file system can, instead of block by
// block as it is written: a hint, whose failure changes nothing. The file's size grows to it.
void reserveRoom(std::FILE* stream, std::uint64_t bytes);

// A stream for writing over an open file, which it takes over; "w" for text, "wb" for bytes.
// None (the file closed) on a failure.
std::FILE* streamOf(FileHandle file, const char* mode);

// Cuts the stream's file behind the last byte written; true also for a file that has no end to
// cut (a device, a pipe). False on a failure.
bool cutAtPosition(std::FILE* stream);

// Reads `size` bytes at `offset` of the stream's file, so that threads may read pieces of one
// file at once; false on a failure or a short read. Afterwards the stream is not to be read at
// its position: POSIX systems keep the position, Windows moves it behind the piece read last.
bool readAt(std::FILE* stream, std::uint8_t* to, std::size_t size, std::uint64_t offset);

// Maps the pages of a stretch of memory that a file is about to be read into, in one call instead
// of a fault for each page, where the system offers it; elsewhere they come as they are written.
void mapPages(void* data, std::size_t size);

// What a name stands for, following links.
struct FileFacts {
  bool exists = false;
  bool regular = false;   // a regular file, not a folder or a device
  bool writable = false;  // this process may open it for writing
  unsigned mode = 0;      // its permission bits
  bool link = false;      // the name itself is a symbolic link
};
FileFacts factsOf(const std::string& path);

// The file a symbolic link leads to, with every link on the way followed; none when it leads
// nowhere.
std::optional<std::string> linkTarget(const std::string& path);

// The number of this process, which no other process running has.
std::uint32_t processNumber();

// Puts the file `from` in the place of `to` in one step: whoever opens `to` finds the old file or
// the new one, whole. Both lie in one folder. (Windows refuses the step while another program
// holds `to` open without sharing its removal: it is tried again for a moment, and then `from` is
// copied over `to`, which that reader may see change.)
bool replaceFile(const std::string& from, const std::string& to);

// Removes the name; a failure is ignored.
void removeFile(const std::string& path);

}  // namespace tavrix
