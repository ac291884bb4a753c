#include "text_file.h"

#include "system_files.h"

namespace tavrix {
namespace {

inline constexpr int kErrorClose = 3;
inline constexpr int kErrorWrite = 5;
// Names tried beside a file before it is written in place. The first is taken only where the
// same run writes two files of one name, or a process of the same number on another machine
// writes into the same folder.
inline constexpr int kTemporaryAttempts = 16;

// A name for a temporary file beside `path`, unique among the processes running: `attempt`
// counts the names tried before that were taken.
std::string temporaryNameFor(const std::string& path, int attempt) {
  std::string name = path + ".tmp" + std::to_string(processNumber());
  if (attempt > 0) name += "-" + std::to_string(attempt);
  return name;
}

}  // namespace

TextFile::TextFile(const std::string& path, const char* mode, Diagnostics& diagnostics)
    : diagnostics_(diagnostics) {
  open(path, mode);
}

void TextFile::open(const std::string& path, const char* mode) {
  const FileFacts facts = factsOf(path);
  place_ = path;
  // A link keeps leading where it did: the file it leads to is replaced, not the link.
  if (facts.link && facts.exists) place_ = linkTarget(path).value_or(path);
  if (facts.exists && !facts.regular) {
    file_.reset(streamOf(openForWriting(path), mode));  // a device or a pipe
    return;
  }
  if (facts.exists && !facts.writable) return;  // as a file opened in place would fail
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string name = temporaryNameFor(place_, attempt);
    bool taken = false;
    FileHandle created = createNew(name, taken);
    if (!created.isOpen()) {
      if (taken) continue;
      break;  // no file can be made beside it
    }
    // The file that takes the place of another keeps its permissions.
    if (facts.exists) setMode(created, facts.mode);
    file_.reset(streamOf(std::move(created), mode));
    if (file_) {
      temporary_ = std::move(name);
    } else {
      removeFile(name);
    }
    return;
  }
  // Written over from its start without emptying it first, and cut at the end of what was
  // written when it closes.
  place_ = path;
  file_.reset(streamOf(openForWriting(path), mode));
}

TextFile::~TextFile() {
  if (file_) finish();  // a stop unwinds: the file is left as far as it was written
}

void TextFile::reserve(std::uint64_t bytes) {
  // A file written in place has its room already, as a rule: the last compile's.
  if (!file_ || temporary_.empty()) return;
  reserveRoom(file_.get(), bytes);
  reserved_ = true;
}

void TextFile::write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    diagnostics_.raiseError(kErrorWrite);
  }
}

bool TextFile::finish() {
  // A new file ends where its writing ended, unless room was made for more; one written in place
  // is cut there.
  const bool cut = temporary_.empty() || reserved_ ? cutAtPosition(file_.get()) : true;
  const bool closed = std::fclose(file_.release()) == 0 && cut;
  if (temporary_.empty()) return closed;
  // Also a file whose closing failed takes the place, as far as it was written.
  const std::string temporary = std::move(temporary_);
  temporary_.clear();
  if (replaceFile(temporary, place_)) return closed;
  removeFile(temporary);
  return false;
}

void TextFile::close() {
  if (!file_) return;
  if (!finish()) diagnostics_.raiseError(kErrorClose);
}

}  // namespace tavrix
