// A short run of the endurance soak (testing/soak.h); sdkui_soak runs it for an hour. A few
// seconds are too short for the caches to fill, so the bound on memory is left to the long run.
#include "testing/soak.h"

#include <gtest/gtest.h>

namespace sdkui::testing {
namespace {

TEST(Soak, ScreensTakeRandomStateMapsRouteStormsTurnsAndTapsWithoutALeftRegistration) {
  const SoakResult result = runSoak({.seconds = 6, .seed = 20261222, .checkMemory = false});
  for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
  // It did something of each kind.
  EXPECT_GT(result.cycles, 20);
  EXPECT_GT(result.registryChecks, 10);
  EXPECT_GT(result.statesSent, 100);
  EXPECT_EQ(result.repliesReceived, result.statesSent);
  EXPECT_GT(result.moduleCalls, 20);
  EXPECT_GT(result.taps, 10);
}

TEST(Soak, TheMemoryBoundIsCheckedOnlyWhereResidentMemoryIsTheModules) {
  // A bound that every sample passes: the run fails on it exactly when it checks it.
  const SoakResult result = runSoak({.seconds = 3,
                                     .seed = 7,
                                     .warmUpShare = 0.3,
                                     .checkMemory = true,
                                     .allowedGrowthMb = -1e9,
                                     .settleSeconds = 0});
  int memoryFailures = 0;
  for (const std::string& failure : result.failures) {
    if (failure.find("resident memory grew") != std::string::npos) {
      ++memoryFailures;
    } else {
      ADD_FAILURE() << failure;
    }
  }
  EXPECT_GE(result.memoryMb.size(), 2u);  // sampled either way
#if SDKUI_SOAK_UNDER_ADDRESS_SANITIZER
  // The sanitizer's shadow memory and its quarantine of freed blocks move resident memory by more
  // than the module holds.
  EXPECT_FALSE(result.memoryChecked);
  EXPECT_EQ(memoryFailures, 0);
#else
  EXPECT_TRUE(result.memoryChecked);
  EXPECT_GE(memoryFailures, 1);
#endif
}

}  // namespace
}  // namespace sdkui::testing
