// The module's endurance run: a host that, for a bounded time, pushes and pops routes in storms,
// sends every screen type random state maps (right and wrong types, unknown keys, huge texts,
// deep values) and stray calls, turns the display, changes the text scale, taps and types at
// random, and answers the module's calls now, later or not at all. It drives the module through
// the C++ binding of the C interface, and looks into the registry of screen states in process.
//
// It checks, as it goes: every call it sends gets exactly one reply; after every pop, once the
// popped route has faded out, the registry holds exactly the screen types whose newest screen
// is still on the stack; no step hangs (a watchdog ends the process). When told to, it checks
// that resident memory after the warm-up grows by at most 2 MB over every 10,000 push/pop cycles
// (measured at the end of the warm-up, after every 10,000 cycles and at the end, each time in the
// same state: one route left, the display the run began with, the same status text, the frames
// drawn, ten seconds idle and the JavaScript garbage collected). Caches of pictures, glyphs and
// views fill during the first minutes, so the bound means something only for runs of many minutes.
//
//   SoakOptions options{.seconds = 5, .seed = 7};
//   SoakResult result = runSoak(options);
//   if (!result.failures.empty()) ...
#ifndef SDK_UI_TESTING_SOAK_H
#define SDK_UI_TESTING_SOAK_H

#include <cstdint>
#include <string>
#include <vector>

// Under AddressSanitizer resident memory holds the sanitizer's shadow of every allocation and
// its quarantine of freed blocks, which move it by more than the module holds: the bound on memory
// is not checked there (the samples are still taken and reported).
#if defined(__SANITIZE_ADDRESS__)
#define SDKUI_SOAK_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SDKUI_SOAK_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef SDKUI_SOAK_UNDER_ADDRESS_SANITIZER
#define SDKUI_SOAK_UNDER_ADDRESS_SANITIZER 0
#endif

namespace sdkui::testing {

struct SoakOptions {
  double seconds = 5;
  uint64_t seed = 1;
  // The share of the run, from its start, before memory is first measured.
  double warmUpShare = 0.2;
  // Whether the samples of memory are held to the bound; never under AddressSanitizer.
  bool checkMemory = true;
  // Allowed growth of resident memory over 10,000 push/pop cycles after the warm-up (and over
  // the cycles after the last 10,000).
  double allowedGrowthMb = 2;
  // How long the module idles before each sample of a run that checks memory.
  double settleSeconds = 10;
  static constexpr int64_t kCyclesPerWindow = 10000;
  // A step that takes longer than this is a hang.
  double hangSeconds = 60;
  // Progress lines (every few seconds) to standard error.
  bool report = false;
};

struct SoakResult {
  int64_t cycles = 0;           // push/pop cycles: a push and the pop that removed it
  int64_t statesSent = 0;       // state maps and stray calls sent
  int64_t repliesReceived = 0;  // replies to them
  int64_t moduleCalls = 0;      // calls the module made to the host
  int64_t registryChecks = 0;
  // Checks after which the popped routes took longer than 2 s to fade out and let go
  // of their registrations, and the longest such wait in seconds. A registration still there after
  // 10 s is a failure: one left behind.
  int64_t slowDrops = 0;
  double slowestDropSeconds = 0;
  int64_t taps = 0;
  // The step that took longest (a push, a state map, a change of the display, ...), without the
  // registry checks' waits for fades, and how many steps took more than a second.
  double longestStepSeconds = 0;
  std::string longestStep;
  int64_t stepsOverASecond = 0;
  // Resident memory in MB at the end of the warm-up, after every 10,000 cycles since, and at the
  // end, each in the same settled state.
  std::vector<double> memoryMb;
  // The heap in use (allocated and not freed) at the same moments: what the resident figure holds
  // besides the allocator's partly used pages.
  std::vector<double> heapMb;
  // Whether the samples were held to the bound.
  bool memoryChecked = false;
  std::vector<std::string> failures;
};

SoakResult runSoak(const SoakOptions& options);

}  // namespace sdkui::testing

#endif  // SDK_UI_TESTING_SOAK_H
