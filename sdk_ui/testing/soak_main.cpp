// The module's endurance run as a program, for runs longer than the test suite's:
//
//   sdkui_soak [SECONDS [SEED]]      (default 3600 s, seed 1)
//
// It prints what it did and every failure, and exits 0 when there was none, 1 otherwise.
//
// The program is the module's host, and it chooses its allocator's setting as a host would: one
// malloc arena for every thread (unless MALLOC_ARENA_MAX says otherwise). With glibc's default of
// an arena for each thread that allocates, the free pages Qt's worker threads (the picture reader,
// the QML loader, the thread pool) leave behind in their own arenas swing resident memory by up to
// 5 MB from one sample to the next while the heap in use stays within half a megabyte: a bound of
// 2 MB could not be told from that noise. With one arena, resident memory follows the heap in use.
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/soak.h"

namespace {

bool readNumber(const char* text, double low, double high, double& out) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value >= low && value <= high)) return false;
  out = value;
  return true;
}

// A fault in a run of an hour is rarely met again: the handler writes where it happened (the
// frames' addresses and the libraries' symbols next to them) to standard error before the process
// dies as it would have.
void writeFaultStack(int signal) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  static constexpr char kHeader[] = "sdkui_soak: fatal signal, stack:\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A run ended from outside (an interrupt, a timeout's SIGTERM) says so, since it ends without its
// summary; the progress lines on standard error tell how far it came.
void writeEnd(int signal) {
  static constexpr char kLine[] =
      "sdkui_soak: ended by a signal from outside, before its summary\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void reportFaults() {
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now, not inside the handler
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    std::signal(signal, writeFaultStack);
  }
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, writeEnd);
}

}  // namespace

int main(int argc, char** argv) {
  reportFaults();
  if (std::getenv("MALLOC_ARENA_MAX") == nullptr) mallopt(M_ARENA_MAX, 1);  // before any thread
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  sdkui::testing::SoakOptions options{.seconds = 3600, .report = true};
  double seed = 1;
  if (argc > 3 || (argc > 1 && !readNumber(argv[1], 1, 7 * 24 * 3600, options.seconds)) ||
      (argc > 2 && !readNumber(argv[2], 0, 1e15, seed))) {
    std::fprintf(stderr, "usage: sdkui_soak [SECONDS [SEED]]\n");
    return 2;
  }
  options.seed = static_cast<uint64_t>(seed);
  const sdkui::testing::SoakResult result = sdkui::testing::runSoak(options);
  std::printf(
      "%.0f s, seed %llu: %lld push/pop cycles, %lld registry checks, %lld calls sent and %lld "
      "replies, %lld calls of the module, %lld taps\n",
      options.seconds, static_cast<unsigned long long>(options.seed),
      static_cast<long long>(result.cycles), static_cast<long long>(result.registryChecks),
      static_cast<long long>(result.statesSent), static_cast<long long>(result.repliesReceived),
      static_cast<long long>(result.moduleCalls), static_cast<long long>(result.taps));
  std::printf("popped routes gone after more than 2 s: %lld times, the longest %.1f s\n",
              static_cast<long long>(result.slowDrops), result.slowestDropSeconds);
  std::printf("the longest step: %.2f s (%s); %lld steps took more than a second\n",
              result.longestStepSeconds, result.longestStep.c_str(),
              static_cast<long long>(result.stepsOverASecond));
  std::printf("resident MB after the warm-up, every 10,000 cycles and at the end:");
  for (double mb : result.memoryMb) std::printf(" %.1f", mb);
  if (result.memoryMb.size() > 1) {
    std::printf("  (%+.1f MB in all)", result.memoryMb.back() - result.memoryMb.front());
  }
  std::printf("\n");
  std::printf("heap in use MB at the same moments:");
  for (double mb : result.heapMb) std::printf(" %.1f", mb);
  std::printf("\n");
  if (!result.memoryChecked) {
    std::printf(
        "the bound on memory is not checked under AddressSanitizer: its shadow memory and its "
        "quarantine of freed blocks move resident memory by more than the module holds\n");
  }
  for (const std::string& failure : result.failures) std::printf("FAILED: %s\n", failure.c_str());
  std::printf("%s\n", result.failures.empty() ? "no failures" : "failures");
  // The summary goes out before the process ends, so that a fault while it exits cannot take it.
  std::fflush(stdout);
  return result.failures.empty() ? 0 : 1;
}
