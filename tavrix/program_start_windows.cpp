// The program's start on Windows: the wide command line, and the console written UTF-16.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include "program_start.h"
#include "utf8_boundary.h"
#include "windows_text.h"

// After windows.h, which it needs.
#include <shellapi.h>

namespace tavrix {
namespace {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Writes to a console as UTF-16, a whole character at a time: what a write ends inside of waits
// for the next.
class WideConsoleBuffer : public std::streambuf {
 public:
  explicit WideConsoleBuffer(HANDLE console) : console_(console) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  ~WideConsoleBuffer() override { writeOut(/*all=*/true); }

 protected:
  int_type overflow(int_type c) override {
    if (!writeOut(false)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return writeOut(false) ? 0 : -1; }
  // A console shows each line as it is written, as a terminal does.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::streamsize written = std::streambuf::xsputn(text, count);
    if (std::string_view(text, static_cast<std::size_t>(count)).find('\n') !=
        std::string_view::npos) {
      writeOut(false);
    }
    return written;
  }

 private:
  // Writes the whole characters held, and keeps the start of a character cut by the end unless
  // `all` is asked for (the last write: what no UTF-8 follows shows as a replacement character).
  bool writeOut(bool all) {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = all ? held.size() : wholeCharactersLength(held);
    bool ok = true;
    const std::wstring wide = toWide(held.substr(0, whole));
    for (std::size_t done = 0; done < wide.size() && ok;) {
      DWORD written = 0;
      const DWORD units = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
      ok =
          WriteConsoleW(console_, wide.data() + done, units, &written, nullptr) != 0 && written > 0;
      done += written;
    }
    const std::string rest(held.substr(whole));
    setp(buffer_, buffer_ + sizeof buffer_);
    for (const char c : rest) sputc(c);
    return ok;
  }

  HANDLE console_;
  char buffer_[4096];
};

}  // namespace

struct ConsoleText::Replaced {
  std::ostream& stream;
  std::streambuf* before;
  WideConsoleBuffer buffer;
  Replaced(std::ostream& replaced, HANDLE console)
      : stream(replaced), before(replaced.rdbuf()), buffer(console) {}
};

std::vector<std::string> commandWords(int, char**) {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> converted;
  if (!words) return converted;
  for (int i = 1; i < count; ++i) converted.push_back(toUtf8(words.get()[i]));
  return converted;
}

void keepBlocksOnHeap(std::size_t) {}  // the heap of Windows chooses for itself

bool standardErrorIsTerminal() { return isConsole(GetStdHandle(STD_ERROR_HANDLE)); }

const std::string_view kStopStatusShown = "-1";

ConsoleText::ConsoleText() {
  // The C library writes a standard output that is no file (a pipe, the device NUL) a character
  // at a time: at the 40 MB source of bench/compile_speed, 24000 writes of its warnings took a
  // second of 1.3. It is held as a POSIX system holds it, until it is flushed or full.
  if (!isConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    std::setvbuf(stdout, nullptr, _IOFBF, std::size_t{1} << 16);
  }
  const std::pair<std::ostream*, DWORD> streams[] = {{&std::cout, STD_OUTPUT_HANDLE},
                                                     {&std::cerr, STD_ERROR_HANDLE}};
  for (const auto& [stream, which] : streams) {
    const HANDLE handle = GetStdHandle(which);
    if (!isConsole(handle)) continue;
    stream->flush();
    replaced_.push_back(std::make_unique<Replaced>(*stream, handle));
    stream->rdbuf(&replaced_.back()->buffer);
  }
}

ConsoleText::~ConsoleText() {
  for (const std::unique_ptr<Replaced>& replaced : replaced_) {
    replaced->stream.flush();
    replaced->stream.rdbuf(replaced->before);
  }
}

}  // namespace tavrix
