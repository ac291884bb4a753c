/*
 * Sends text to a console stream and, when asked, to a log as well, turns numbered errors into a
 * thrown Stop, and loads a file into memory, using several threads when it is split. While output
 * is held, texts queue in memory with a mark for the log, and releasing them replays each through
 * the call it came from. An error is echoed first and then goes through stop, which releases what
 * is queued before it closes the log and throws. The class has no lock of its own; the reader's
 * worker threads touch only the buffer, the file and a flag.
 */
#include "diagnostics.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <ctime>
#include <new>
#include <stdexcept>

#include "c_file.h"
#include "local_time.h"
#include "thread_group.h"

namespace tavrix {
namespace {

// Keys in the "Last Key Recognised" line are cut to this many characters.
constexpr std::size_t kReportedKeyMax = 80;

// The table also holds messages of the other tools of the family; tavrix raises only some.
constexpr std::string_view kErrorTable[] = {
    /*  0 */ "OK",
    /*  1 */ "cannot open input file",
    /*  2 */ "cannot open output file",
    /*  3 */ "cannot close file",
    /*  4 */ "read failure",
    /*  5 */ "write failure",
    /*  6 */ "ftell failure",
    /*  7 */ "fseek failure",
    /*  8 */ "out of memory",
    /*  9 */ "not whole delta",
    /* 10 */ "invalid file length",
    /* 11 */ "too many deltas",
    /* 12 */ "delta too big",
    /* 13 */ "not whole sprite",
    /* 14 */ "too many sprites",
    /* 15 */ "no matching files in directory",
    /* 16 */ "allocating zero bytes dos memory",
    /* 17 */ "allocating non-16 bytes dos memory",
    /* 18 */ "out of dos memory",
    /* 19 */ "failure freeing dos memory",
    /* 20 */ "interrupt simulate failure",
    /* 21 */ "vesa support failure",
    /* 22 */ "vesa failure",
    /* 23 */ "interrupt 31 failure",
    /* 24 */ "no lbm header found",
    /* 25 */ "lbm file not DPaint Enhanced format",
    /* 26 */ "no lbm bitmap information found",
    /* 27 */ "lbm bitmap header incorrect length",
    /* 28 */ "lbm unknown compression type",
    /* 29 */ "invalid grid",
    /* 30 */ "writing zero bytes",
    /* 31 */ "no palette in lbm",
    /* 32 */ "cannot open log file",
    /* 33 */ "cannot close log file",
    /* 34 */ "cannot write to log file",
    /* 35 */ "cannot find compressed map file",
    /* 36 */ "multiple compressed map files",
    /* 37 */ "block overflow",
    /* 38 */ "column overflow",
    /* 39 */ "stuff overflow",
    /* 40 */ "sprite too big - max is 255x255",
    /* 41 */ "incorrect file version",
    /* 42 */ "missing ]",
    /* 43 */ "routes added already",
    /* 44 */ "grid width is not a multiple of 8",
    /* 45 */ "invalid grid width",
    /* 46 */ "invalid remap number",
    /* 47 */ "lbm palette invalid size",
    /* 48 */ "invalid case",
    /* 49 */ "too many tiles",
    /* 50 */ "string length incorrect",
    /* 51 */ "too many palettes",
    /* 52 */ "graphics overflow",
    /* 53 */ "deltas too big",
    /* 54 */ "too many deltas for one sprite",
    /* 55 */ "invalid grid height",
    /* 56 */ "too many files",
    /* 57 */ "incorrect file type",
    /* 58 */ "invalid size",
    /* 59 */ "cannot remove file",
    /* 60 */ "cannot rename file",
    /* 61 */ "key too large",
    /* 62 */ "too many keys",
    /* 63 */ "too much text",
    /* 64 */ "no whitespace before header",
    /* 65 */ "duplicate keys",
    /* 66 */ "missing }",
    /* 67 */ "unsupported .tga format",
    /* 68 */ "} without earlier {",
    /* 69 */ "cannot nest comments",
    /* 70 */ "should only be one character between a pair of ~",
    /* 71 */ "word is too long",
    /* 72 */ "unknown mission name",
    /* 73 */ "Couldn't open japanese metrics file",
    /* 74 */ "Japanese metrics file should begin with METRICS1",
    /* 75 */ "Header of Japanese metrics file should end with 5",
    /* 76 */ "Expected only numbers as data in the Japanese metrics file",
    /* 77 */ "Couldn't find character from text file in the table of all used Japanese characters",
    /* 78 */ "Unmatched tildes",
    /* 79 */ "Character between square brackets is not an 8 bit ASCII character",
    /* 80 */
    "Character following -m should be a number between 1 and 9 followed by that number of .txt "
    "filenames",
    /* 81 */ "out of memory when allocating Key Array Class",
    /* 82 */ "out of memory when allocating Data Class",
    /* 83 */ "out of memory when allocating Output",
    /* 84 */ "out of memory when allocating First Text Buffer",
    /* 85 */ "out of memory when allocating Extra Text Buffer",
    /* 86 */ "number after -key should be 4 or 8",
    /* 87 */ "number after -bytes should be 1 or 2",
    /* 88 */ "long string is just too long",
    /* 89 */
    "These two labels have the same hash key. This is quite rare. Can you change one character in "
    "one of the labels?",
    /* 90 */ "Didn't expect a ] in the middle of a line of text",
    /* 91 */ "Can't have white space in the middle of a text key",
};
// Callers pick a message by its position, so raiseError(34) prints "cannot write to log file"; an
// entry put in or taken out before the end would shift the later messages.
static_assert(std::size(kErrorTable) == 92);

// The local time in the ctime form ("Mon Jan  4 23:12:14 2027"), without its line end, in
// English whatever the system's language, as the C library's ctime writes it.
std::string localTimeText() {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  // The weekday and month index the two arrays above, so values outside them get the fallback text
  // instead.
  if (!localTimeOf(std::time(nullptr), local) || local.tm_wday < 0 || local.tm_wday > 6 ||
      local.tm_mon < 0 || local.tm_mon > 11) {
    return "(unknown time)";
  }
  // tm_year counts from 1900, so 127 prints as 2027; %2d pads a one-digit day with a space.
  return format("%s %s %2d %02d:%02d:%02d %d", kDays[local.tm_wday], kMonths[local.tm_mon],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
}

// A file of this size or more is read in pieces of at least this size, each on a thread of its
// own, at most eight: the copying out of the page cache and the mapping of the pages it is
// copied to take the larger part of reading a source that is cached.
constexpr std::size_t kPieceBytes = 1 << 20;
constexpr std::size_t kMostPieces = 8;

}  // namespace

// Formats twice: the first pass has no buffer and only measures, the second writes into a string
// of that length. A vsnprintf call uses up its argument list, hence the copy for measuring. An
// empty result and a formatting failure (a negative length) both give an empty string.
std::string format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
  va_end(measuring);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length));
    // The limit counts the closing zero byte, which lands on the string's own terminator: for "34"
    // the size is 2 and the limit 3. Without the + 1 the last character would be cut.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  }
  va_end(arguments);
  return text;
}

std::string_view errorText(int number) {
  // The sign is tested before the cast to an unsigned type; -1 and 92 both get the fallback text.
  if (number < 0 || static_cast<std::size_t>(number) >= std::size(kErrorTable)) {
    return "unknown error";
  }
  return kErrorTable[number];
}

Diagnostics::Diagnostics(std::ostream& console, std::string logPath)
    : console_(console), logPath_(std::move(logPath)) {}

Diagnostics::~Diagnostics() = default;

bool Diagnostics::logOpen() const { return log_.isOpen(); }

void Diagnostics::openLog() {
  if (log_.isOpen()) return;
  FileHandle file = openForAppending(logPath_);
  // log_ is not open yet at this point, so error 32 reaches the console only.
  if (!file.isOpen()) raiseError(32);
  log_ = std::move(file);
  writeLog(format("\n------ %s ------\n", localTimeText().c_str()));
}

void Diagnostics::closeLog() {
  if (log_.isOpen() && !log_.close()) raiseError(33);
}

void Diagnostics::writeLog(std::string_view text) {
  if (!log_.isOpen() || text.empty()) return;
  if (appendText(log_, text)) return;
  // Once a write has failed the log stays closed, so the error line reaches the console only.
  const bool closed = log_.close();
  raiseError(closed ? 34 : 33);
}

void Diagnostics::echo(std::string_view text) {
  if (held_) {
    hold(text, true);
    return;
  }
  print(text);
  writeLog(text);
}

void Diagnostics::print(std::string_view text) {
  if (held_) {
    hold(text, false);
    return;
  }
  console_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Diagnostics::hold(std::string_view text, bool logged) {
  // The cost includes the record itself, so many tiny texts also reach the bound. A total exactly
  // at the bound still fits, and the test comes before any change, so a refused text leaves the
  // queue and its count as they were.
  const std::size_t bytes = sizeof(HeldText) + text.size();
  if (heldBytes_ + bytes > mostHeldBytes_) throw HeldOutputFull{};
  heldBytes_ += bytes;
  held_->push_back(HeldText{std::string(text), logged});
}

void Diagnostics::holdOutput(std::size_t mostBytes) {
  // A second call while output is held keeps the first bound and the texts already queued.
  if (held_) return;
  held_.emplace();
  heldBytes_ = 0;
  mostHeldBytes_ = mostBytes;
}

void Diagnostics::releaseOutput() {
  if (!held_) return;
  // The queue is moved out and held_ emptied before the replay; otherwise echo and print would
  // find output still held and queue the texts again instead of writing them.
  const std::vector<HeldText> texts = std::move(*held_);
  held_.reset();
  for (const HeldText& held : texts) {
    if (held.logged) {
      echo(held.text);
    } else {
      print(held.text);
    }
  }
}

void Diagnostics::dropHeldOutput() { held_.reset(); }

void Diagnostics::raiseError(int number) {
  // While output is held, this line queues behind the earlier texts and comes out when stop
  // releases them; if it doesn't fit the bound, HeldOutputFull is thrown here and stop isn't
  // reached.
  echo(format("Error %d : %.*s\n", number, static_cast<int>(errorText(number).size()),
              errorText(number).data()));
  stop();
}

void Diagnostics::raiseErrorAtKey(std::optional<std::string_view> key, int number) {
  echo(format("Error %d : %.*s\n", number, static_cast<int>(errorText(number).size()),
              errorText(number).data()));
  // No key leaves the line out, while an empty key still prints it with nothing after the label.
  if (key) {
    std::string line = "Last Key Recognised: ";
    line += key->substr(0, kReportedKeyMax);
    line += '\n';
    echo(line);
  }
  stop();
}

void Diagnostics::stop() {
  // This must come before the log is closed, or the echoed texts would miss it. A failed log write
  // during the release enters stop a second time, which ends because the queue is already empty.
  releaseOutput();
  console_.flush();
  // Closing is all that is left to do with the log; a failure here cannot be reported any more.
  log_.close();
  throw Stop{};
}

std::vector<std::uint8_t> Diagnostics::readWholeFile(const std::string& path) {
  CFile file(openForReading(path));
  // A folder opens here but not on every system, and its "size" is no size: it can't be opened.
  if (file && isFolder(file.get())) file.reset();
  if (!file) {
    echo(format("attempting to open %s\n", path.c_str()));
    raiseError(1);
  }
  const std::int64_t start = positionOf(file.get());
  if (start < 0) raiseError(6);
  if (!moveTo(file.get(), 0, SEEK_END)) raiseError(7);
  const std::int64_t end = positionOf(file.get());
  if (end < 0) raiseError(6);
  if (!moveTo(file.get(), start, SEEK_SET)) raiseError(7);

  // Exactly 1 GiB still passes. The unsigned cast makes an end before the start a huge number,
  // which is refused too.
  if (static_cast<std::uint64_t>(end - start) > kLargestInput) raiseError(8);
  const auto size = static_cast<std::size_t>(end - start);
  const std::size_t pieces = threadsFor(size, kPieceBytes, kMostPieces);
  // Splits the size evenly, the first size % pieces pieces taking one byte more: 10 bytes in 4
  // pieces start at 0, 3, 6 and 8, and pieceStart(4) is 10, the end of the last piece.
  auto pieceStart = [&](std::size_t k) { return k * (size / pieces) + std::min(k, size % pieces); };
  std::vector<std::uint8_t> bytes;
  try {
    // Reserving first fixes the address, so the later resize stays in the same memory. The pieces
    // are mapped on the threads before resize fills the whole buffer with zeros on this one.
    bytes.reserve(size);
    runOnThreads(pieces, [&](std::size_t k) {
      mapPages(bytes.data() + pieceStart(k), pieceStart(k + 1) - pieceStart(k));
    });
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    raiseError(8);
  } catch (const std::length_error&) {
    raiseError(8);
  }
  if (pieces == 1) {
    // One read of one item: an empty file reads no item and fails like a short read.
    if (std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) raiseError(4);
  } else {
    // Workers only set this flag, atomic because several may do so at once; the error is raised on
    // the calling thread after the run, since echo and stop change shared state.
    std::atomic<bool> failed = false;
    runOnThreads(pieces, [&](std::size_t k) {
      const std::size_t from = pieceStart(k);
      // Each piece has its own offset in the file, counted from its beginning, and its own part of
      // the buffer, so no two overlap.
      if (!readAt(file.get(), bytes.data() + from, pieceStart(k + 1) - from,
                  static_cast<std::uint64_t>(start) + from)) {
        failed = true;
      }
    });
    if (failed) raiseError(4);
  }
  // Ownership is given up so that the result of closing can be checked here and the file isn't
  // closed a second time on return.
  if (std::fclose(file.release()) != 0) raiseError(3);
  return bytes;
}

}  // namespace tavrix
