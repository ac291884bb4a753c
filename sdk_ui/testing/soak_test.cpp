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

}  // namespace
}  // namespace sdkui::testing
