// A program of the build that a test runs: started in a folder with its words, its standard
// output and error written to files, and waited for. child_program.cpp starts it on POSIX
// systems, child_program_windows.cpp on Windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tavrix::test_support {

// The status a stop (-1) shows as to the program that waits for it: 255 on POSIX systems, where
// a status is 8 bits, and -1 on Windows (as a batch file's %ERRORLEVEL%).
extern const int kStopStatusSeen;

// What a run left: its exit status as the system gives it (0 to 255 on POSIX, the whole code
// on Windows), or none when it could not start or was ended by a signal.
constexpr int kNoStatus = -1000;

class ChildProgram {
 public:
  // Starts `program` with `words` in `folder`; its standard output goes to the file `out` and
  // its error output to `err`: the same name gives one file with both in order, an empty one
  // sends it nowhere. `held` starts it held before it runs, until release().
  ChildProgram(const std::string& program, const std::vector<std::string>& words,
               const std::string& folder, const std::string& out, const std::string& err,
               bool held = false);
  ~ChildProgram();  // waits for it
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const;
  void release();
  int wait();  // the status, or kNoStatus

 private:
  struct Process;
  std::unique_ptr<Process> process_;
};

// Runs a program to its end: the status, or kNoStatus.
inline int runProgram(const std::string& program, const std::vector<std::string>& words,
                      const std::string& folder, const std::string& out, const std::string& err) {
  return ChildProgram(program, words, folder, out, err).wait();
}

}  // namespace tavrix::test_support
