#include <windows.h>

#include <cstdio>

#include "child_program.h"
#include "windows_text.h"

namespace tavrix::test_support {

const int kStopStatusSeen = -1;

struct ChildProgram::Process {
  PROCESS_INFORMATION info{};
  bool started = false;
  bool held = false;
  int status = kNoStatus;
  bool waited = false;
};

namespace {

constexpr int kStartAttempts = 3;

// One word of a command line as the C library's start splits it again: in quotes, a quote
// behind a backslash and the backslashes before a quote doubled.
std::wstring quotedWord(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// A file the child inherits as a standard handle; "NUL" for nowhere.
HANDLE inheritedFile(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.empty() ? L"NUL" : toWide(path).c_str(), GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct Handle {
  HANDLE handle;
  ~Handle() {
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr) CloseHandle(handle);
  }
};

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& words,
                           const std::string& folder, const std::string& out,
                           const std::string& err, bool held)
    : process_(std::make_unique<Process>()) {
  std::wstring line = quotedWord(toWide(program));
  for (const std::string& word : words) line += L" " + quotedWord(toWide(word));
  const Handle output{inheritedFile(out)};
  const Handle error{err == out ? INVALID_HANDLE_VALUE : inheritedFile(err)};
  if (output.handle == INVALID_HANDLE_VALUE ||
      (err != out && error.handle == INVALID_HANDLE_VALUE)) {
    std::fprintf(stderr, "no file for the output of %ls: %lu\n", line.c_str(), GetLastError());
    return;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = output.handle;
  startup.hStdError = err == out ? output.handle : error.handle;
  const std::wstring directory = toWide(folder);
  process_->held = held;
  // Wine, with many processes starting at once, now and then fails a start that succeeds when
  // tried again; a program that can't start fails every try.
  for (int attempt = 0; attempt < kStartAttempts && !process_->started; ++attempt) {
    if (attempt > 0) Sleep(50);
    process_->started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, held ? CREATE_SUSPENDED : 0,
                       nullptr, folder.empty() ? nullptr : directory.c_str(), &startup,
                       &process_->info) != 0;
    if (!process_->started) {
      std::fprintf(stderr, "CreateProcessW failed with %lu: %ls\n", GetLastError(), line.c_str());
    }
  }
}

ChildProgram::~ChildProgram() {
  wait();
  if (process_->started) {
    CloseHandle(process_->info.hThread);
    CloseHandle(process_->info.hProcess);
  }
}

bool ChildProgram::started() const { return process_->started; }

void ChildProgram::release() {
  if (process_->started && process_->held) ResumeThread(process_->info.hThread);
  process_->held = false;
}

int ChildProgram::wait() {
  if (process_->waited || !started()) return process_->status;
  release();
  process_->waited = true;
  DWORD code = 0;
  if (WaitForSingleObject(process_->info.hProcess, INFINITE) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(process_->info.hProcess, &code) != 0) {
    process_->status = static_cast<int>(code);
  }
  return process_->status;
}

}  // namespace tavrix::test_support
