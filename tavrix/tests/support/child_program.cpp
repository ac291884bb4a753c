#include "child_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tavrix::test_support {

const int kStopStatusSeen = 255;

struct ChildProgram::Process {
  pid_t pid = -1;
  int gate = -1;  // the end of the pipe that a held child waits on
  int status = kNoStatus;
  bool waited = false;
};

namespace {

// In the child: the file of `path` as descriptor `target`; false on a failure.
bool redirect(const std::string& path, int target) {
  const int file =
      ::open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  return file >= 0 && ::dup2(file, target) >= 0 && ::close(file) == 0;
}

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& words,
                           const std::string& folder, const std::string& out,
                           const std::string& err, bool held)
    : process_(std::make_unique<Process>()) {
  std::vector<std::string> arguments{program};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The pipe closes on exec, so that a program run keeps no end of another child's pipe.
  int gate[2] = {-1, -1};
  if (held && ::pipe2(gate, O_CLOEXEC) != 0) return;
  const pid_t child = ::fork();
  if (child == 0) {
    if (held) {
      ::close(gate[1]);
      char byte = 0;
      while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
      }
    }
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    if (!redirect(out, STDOUT_FILENO)) ::_exit(127);
    if (err == out) {
      if (::dup2(STDOUT_FILENO, STDERR_FILENO) < 0) ::_exit(127);
    } else if (!redirect(err, STDERR_FILENO)) {
      ::_exit(127);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  if (held) {
    ::close(gate[0]);
    process_->gate = gate[1];
  }
  process_->pid = child;
}

ChildProgram::~ChildProgram() { wait(); }

bool ChildProgram::started() const { return process_->pid > 0; }

void ChildProgram::release() {
  if (process_->gate < 0) return;
  // A byte lets the child go at once: the end of the pipe would wait for the other held
  // children, which hold its other end until they run.
  const char go = 1;
  while (::write(process_->gate, &go, 1) < 0 && errno == EINTR) {
  }
  ::close(process_->gate);
  process_->gate = -1;
}

int ChildProgram::wait() {
  if (process_->waited || !started()) return process_->status;
  release();
  process_->waited = true;
  int status = 0;
  if (::waitpid(process_->pid, &status, 0) == process_->pid && WIFEXITED(status)) {
    process_->status = WEXITSTATUS(status);
  }
  return process_->status;
}

}  // namespace tavrix::test_support
