// A stop while spinners turn and while routes just popped are still fading out: the window goes
// with them, and nothing it tears down may have gone before it (a spinner on a render-thread
// animator crashed here now and then).
#include <gtest/gtest.h>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

TEST(ModuleTeardownTest, AModuleStopsWhileSpinnersTurn) {
  // What is still turning and fading at the stop differs from one start to the next, so the stop
  // is tried many times, after storms of loading screens between two frames.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    TestHost host({.initialRoute = "/loading"});
    ASSERT_EQ(host.startStatus(), SDKUI_OK);
    host.sendState("LoadingScreen", {{"status", "Loading"}});
    for (int i = 0; i < 8; ++i) host.push("/loading");
    for (int i = 0; i < 6; ++i) host.pop();
    host.waitFrame(200);
    for (int i = 0; i < 8 + round % 5; ++i) host.push("/loading");
    for (int i = 0; i < 8; ++i) host.pop();
    EXPECT_EQ(sdkui_stop(host.module()), SDKUI_OK);
  }
}

}  // namespace
}  // namespace sdkui::testing
