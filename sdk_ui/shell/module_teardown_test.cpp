// A stop while spinners turn and while the animators of routes just popped are still with the
// window's animation controller: the window must find none of them when it is destroyed.
#include <gtest/gtest.h>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

TEST(ModuleTeardownTest, AModuleStopsWhileSpinnersTurn) {
  // Where the animators land in the controller's tables differs from one start to the next, so
  // the stop is tried many times, after storms of loading screens between two frames.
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
