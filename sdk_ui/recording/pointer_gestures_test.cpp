// The finger's events as taps, drags, holds and releases.
#include "recording/pointer_gestures.h"

#include <gtest/gtest.h>
#include <sdkui/sdkui.h>

#include <vector>

namespace sdkui {
namespace {

struct Event {
  int phase;
  double x, y;
  int64_t ms;
};

// Feeds the events in order to new PointerGestures with a slop of 10, so that no case sees the
// press of another. A press still down at the end adds nothing.
std::vector<Gesture> gesturesOf(const std::vector<Event>& events) {
  PointerGestures gestures(10);
  std::vector<Gesture> found;
  for (const Event& e : events) {
    if (auto g = gestures.event(e.phase, e.x, e.y, e.ms)) found.push_back(*g);
  }
  return found;
}

constexpr int kDown = SDKUI_POINTER_DOWN;
constexpr int kMove = SDKUI_POINTER_MOVE;
constexpr int kUp = SDKUI_POINTER_UP;
constexpr int kCancel = SDKUI_POINTER_CANCEL;

// Each case must give exactly one gesture, which begins where and when the finger went down and
// ends at the time of the last event.
TEST(PointerGesturesTest, APressThatStaysIsATapAndOneThatMovesADrag) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    Gesture::Kind kind;
    double toX;
  };
  // The move to (56, 56) is about 8.5 from the press, under the slop of 10, so it stays a tap. The
  // one to x = 90 is 40 away and makes a drag, though the finger lifts where it began. The
  // cancel's own (0, 0) is not used: that drag ends at the last move, (10, 80).
  const Case cases[] = {
      {"still", {{kDown, 50, 50, 0}, {kUp, 50, 50, 3000}}, Gesture::Kind::kTap, 50},
      {"within the slop",
       {{kDown, 50, 50, 0}, {kMove, 56, 56, 10}, {kUp, 55, 50, 20}},
       Gesture::Kind::kTap,
       55},
      {"away and back",
       {{kDown, 50, 50, 0}, {kMove, 90, 50, 10}, {kUp, 50, 50, 20}},
       Gesture::Kind::kDrag,
       50},
      {"a swipe",
       {{kDown, 300, 400, 0}, {kMove, 200, 400, 50}, {kUp, 40, 402, 120}},
       Gesture::Kind::kDrag,
       40},
      {"cancelled after moving",
       {{kDown, 10, 10, 0}, {kMove, 10, 80, 40}, {kCancel, 0, 0, 50}},
       Gesture::Kind::kDrag,
       10},
  };
  for (const Case& c : cases) {
    const std::vector<Gesture> found = gesturesOf(c.events);
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0].kind, c.kind) << c.what;
    EXPECT_EQ(found[0].fromX, c.events.front().x) << c.what;
    EXPECT_EQ(found[0].toX, c.toX) << c.what;
    EXPECT_EQ(found[0].startMs, 0) << c.what;
    EXPECT_EQ(found[0].endMs, c.events.back().ms) << c.what;
    EXPECT_FALSE(found[0].hold) << c.what;
  }
  // A drag whose finger stopped before it lifted keeps the pause; one that lifted on the move or
  // paused only briefly has none.
  const auto still = [](std::vector<Event> events) { return gesturesOf(events).at(0).stillMs; };
  // The second move repeats the place, so the pause counts from 300 and not from 350: 600 - 300 =
  // 300.
  EXPECT_EQ(
      still({{kDown, 0, 0, 0}, {kMove, 0, 200, 300}, {kMove, 0, 200, 350}, {kUp, 0, 200, 600}}),
      300);
  // 340 - 300 = 40, under kStillBeforeLiftMs, so no pause is kept.
  EXPECT_EQ(still({{kDown, 0, 0, 0}, {kMove, 0, 200, 300}, {kUp, 0, 200, 340}}), 0);
  // The lift is at another place than the last move, so the 300 ms between them are not a pause.
  EXPECT_EQ(still({{kDown, 0, 0, 0}, {kMove, 0, 200, 300}, {kUp, 0, 250, 600}}), 0);
  // A cancelled press that did not move tapped nothing, and a lift without a press is no gesture.
  EXPECT_TRUE(gesturesOf({{kDown, 5, 5, 0}, {kCancel, 5, 5, 10}}).empty());
  EXPECT_TRUE(gesturesOf({{kUp, 5, 5, 0}, {kMove, 9, 9, 1}}).empty());
}

TEST(PointerGesturesTest, AHeldPressIsADragSoFarThatAReleaseEnds) {
  PointerGestures gestures(10);
  // With no press there is nothing to hold.
  EXPECT_FALSE(gestures.holdNow(0));
  gestures.event(kDown, 300, 400, 100);
  gestures.event(kMove, 200, 400, 150);
  const auto held = gestures.holdNow(160);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->kind, Gesture::Kind::kDrag);
  EXPECT_TRUE(held->hold);
  EXPECT_EQ(held->toX, 200);
  // The drag so far runs from the press to the moment of the hold: 160 - 100 = 60.
  EXPECT_EQ(held->endMs - held->startMs, 60);
  EXPECT_TRUE(gestures.held());
  EXPECT_FALSE(gestures.holdNow(170));  // held once
  // A move of a held finger gives no gesture and leaves it held, so the lift below is a release
  // and not a second drag.
  EXPECT_FALSE(gestures.event(kMove, 100, 400, 180));
  const auto released = gestures.event(kUp, 100, 400, 200);
  ASSERT_TRUE(released);
  EXPECT_EQ(released->kind, Gesture::Kind::kRelease);
  EXPECT_FALSE(gestures.down());
  // A new press while one is held releases it first.
  gestures.event(kDown, 1, 1, 300);
  gestures.holdNow(310);
  // One call does both: it returns the release of the held press and starts the new one, which is
  // down but not held.
  const auto first = gestures.event(kDown, 50, 50, 320);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, Gesture::Kind::kRelease);
  EXPECT_TRUE(gestures.down());
  EXPECT_FALSE(gestures.held());
}

}  // namespace
}  // namespace sdkui
