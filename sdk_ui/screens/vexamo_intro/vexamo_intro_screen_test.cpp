// The intro slides through a native host: the keys it takes, the layout it chooses, the pages,
// dots and fading texts, its actions and what screen readers are told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <thread>

#include "shell/automation.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// The name the host receives as the argument of "requestinitialstate", and the one every state map
// in these tests is sent to.
constexpr const char* kScreen = "VexamoIntroScreen";

// A slide's four keys, its heading "Heading N" and its background a picture of one colour.
State slide(int n) {
  const std::string number = std::to_string(n);
  // SetUp writes a vertical and a horizontal file for each background but no logo, so no test here
  // can check a logo's pixels.
  return {{"slide" + number + "logo", "assets/images/logo.png"},
          {"slide" + number + "heading", "Heading " + number},
          {"slide" + number + "subheading", "Sub " + number},
          {"slide" + number + "background", "assets/images/bg" + number + ".[orientation].png"}};
}

// Builds a first state map: the texts of the two controls, then the keys of each slide asked for.
// With an empty list only the controls remain. A test may append a key that is already there; the
// later entry is expected to win.
State slides(std::initializer_list<int> numbers) {
  State state{{"signin", "SIGN IN"}, {"signup", "Create an account"}};
  for (int n : numbers) {
    for (auto& key : slide(n)) state.push_back(key);
  }
  return state;
}

// The backgrounds' colours: slide N's picture is kColours[N - 1] in both orientations.
const QColor kColours[] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200),
                           QColor(200, 200, 0)};

class IntroScreenTest : public ::testing::Test {
 protected:
  // Brings every test to the same start: pictures on disk, the intro pushed and asking for its
  // state, no state sent yet. A fatal failure here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
    for (int n = 1; n <= 4; ++n) {
      // One flat colour survives any scaling or cropping, so a single pixel tells which slide's
      // picture is drawn.
      QImage picture(40, 80, QImage::Format_RGB32);
      picture.fill(kColours[n - 1]);
      for (const char* orientation : {"vertical", "horizontal"}) {
        picture.save(folder.filePath(QString("images/bg%1.%2.png").arg(n).arg(orientation)));
      }
    }
    ASSERT_EQ(host.setAssetFolder(folder.path().toUtf8().constData()), SDKUI_OK);
    ASSERT_EQ(host.push("/vexamointro"), SDKUI_OK);
    const auto request = host.waitForCall("requestinitialstate");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->argument, Value(kScreen));
    // The route's entrance has finished once the text of the route beneath no longer shows.
    ASSERT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
    // Drops the calls made while the route opened, so that tests which count calls or expect none
    // see only their own.
    host.takeCalls();
  }

  // Sends a map, expects an empty success as the answer and waits for a frame, so that checks
  // after it look at what the new state draws.
  void show(const State& state) {
    ASSERT_EQ(host.sendState(kScreen, state), Envelope::success({}));
    ASSERT_TRUE(host.waitFrame());
  }

  // Handles events for `ms` of real time: a dot's move takes 300.
  void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    // Animations run on real time and need the event loop, so this alternates short rounds of
    // events with sleeps of 1 ms instead of sleeping once. The frame waited for at the end shows
    // the last position.
    while (clock.elapsed() < ms) {
      host.processEvents(5);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.waitFrame();
  }
  // The 300 ms of a dot's move and 150 to spare.
  void settle() { runFor(450); }

  // Reads the colour from a fresh grab, in the image's own pixels with fractions cut off. When the
  // grab fails the result is an invalid QColor, which equals none of kColours, so the comparison
  // fails instead of passing by chance.
  QColor pixel(double x, double y) {
    const QString path = folder.filePath("frame.png");
    if (host.grab(path.toUtf8().constData()) != SDKUI_OK) return {};
    return QImage(path).pixelColor(static_cast<int>(x), static_cast<int>(y));
  }

  // What a screen reader is told of the control named `name`.
  QAccessibleInterface* accessible(const char* name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      if (quick == nullptr) continue;
      if (QQuickItem* item = findItem(*quick->contentItem(), QString::fromUtf8(name))) {
        return QAccessible::queryAccessibleInterface(item);
      }
    }
    return nullptr;
  }

  // Depth first, a parent before its children, so a control that carries a name is found before a
  // text inside it with the same name; the role checks depend on this. An invisible item hides
  // everything below it.
  static QQuickItem* findItem(QQuickItem& item, const QString& name) {
    if (!item.isVisible()) return nullptr;
    if (accessibleName(item) == name) return &item;
    for (QQuickItem* child : item.childItems()) {
      if (QQuickItem* found = findItem(*child, name)) return found;
    }
    return nullptr;
  }

  // Declared before the host and so destroyed after it: the pictures stay on disk for as long as
  // the host lives.
  QTemporaryDir folder;
  TestHost host;
};

// Keys are taken in the screen's own order, not the map's. Here slide1heading is stored,
// slide2logo fails because 5 is no text, and slide2heading, though first in the map, is never
// reached.
TEST_F(IntroScreenTest, KeysBeforeAWrongTypeAreTakenWithoutARedraw) {
  show(slides({}));
  // slide2logo comes after slide1's keys and before slide2heading.
  EXPECT_EQ(host.sendState(kScreen, {{"slide2heading", "Heading 2"},
                                     {"slide1heading", "Heading 1"},
                                     {"slide2logo", 5}}),
            Envelope::success({}));
  // The reply is a success all the same; the wrong type shows up only in the log.
  EXPECT_EQ(host.countLog("Call Error"), 1);
  host.waitFrame();
  EXPECT_FALSE(host.sees("Heading 1"));
  // An empty map changes no key but does redraw, which brings out what the failed map had already
  // stored.
  show({});
  EXPECT_TRUE(host.sees("Heading 1"));
  EXPECT_FALSE(host.sees("Heading 2"));
  // One slide: the layout without dots.
  EXPECT_FALSE(host.sees("Slide 1"));
}

TEST_F(IntroScreenTest, TheOnlySlideShowsOverTheFirstSlidesPictureWithoutDotsOrPaging) {
  State state = slides({3});
  // Slide 3 brings its own blue background, so the red expected below can only come from
  // slide1background.
  state.push_back({"slide1background", "assets/images/bg1.[orientation].png"});
  show(state);
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Heading 3"); }));
  EXPECT_TRUE(host.sees("Sub 3"));
  EXPECT_FALSE(host.sees("Slide 1"));
  EXPECT_EQ(pixel(195, 100), kColours[0]);
  // A swipe moves nothing.
  host.pointer(SDKUI_POINTER_DOWN, 300, 300);
  // 200 units to the left in steps of 10, a drag that would move pages if there were any to move.
  for (int x = 290; x >= 100; x -= 10) host.pointer(SDKUI_POINTER_MOVE, x, 300);
  host.pointer(SDKUI_POINTER_UP, 100, 300);
  settle();
  EXPECT_EQ(pixel(195, 100), kColours[0]);
  EXPECT_TRUE(host.sees("Heading 3"));
  // The texts sit in a column left-aligned at the block's margin.
  const auto heading = host.find("Heading 3");
  ASSERT_TRUE(heading.has_value());
  EXPECT_NEAR(heading->x, 24, 0.5);
}

// Pages and dots count the slides that are present, not their keys: slide 3 is the second page, so
// its dot is named "Slide 2" and its picture is kColours[2].
TEST_F(IntroScreenTest, SlidesOneAndThreeArePagesZeroAndOneAndDotTwoShowsSlideThree) {
  show(slides({1, 3}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Heading 1"); }));
  EXPECT_TRUE(host.sees("Slide 1"));
  EXPECT_TRUE(host.sees("Slide 2"));
  EXPECT_FALSE(host.sees("Slide 3"));
  EXPECT_FALSE(host.sees("Heading 3"));  // a page away: fully faded
  EXPECT_EQ(pixel(195, 100), kColours[0]);

  ASSERT_EQ(host.tap("Slide 2"), SDKUI_OK);
  settle();
  EXPECT_TRUE(host.sees("Heading 3"));
  EXPECT_FALSE(host.sees("Heading 1"));
  EXPECT_EQ(pixel(195, 100), kColours[2]);
  EXPECT_TRUE(host.calls().empty());  // the dots talk to nobody
}

TEST_F(IntroScreenTest, ASlideWithoutAHeadingGetsNoPageAndNoDot) {
  State state = slides({1, 2, 4});
  // A second entry for a key that slides() already set. The empty heading takes slide 2 out
  // although its other keys are filled, which leaves slides 1 and 4; the dot "Slide 2" therefore
  // leads to slide 4 and kColours[3].
  state.push_back({"slide2heading", ""});
  show(state);
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Slide 2"); }));
  EXPECT_FALSE(host.sees("Slide 3"));
  ASSERT_EQ(host.tap("Slide 2"), SDKUI_OK);
  settle();
  EXPECT_TRUE(host.sees("Heading 4"));
  EXPECT_FALSE(host.sees("Sub 2"));
  EXPECT_EQ(pixel(195, 100), kColours[3]);
}

TEST_F(IntroScreenTest, WithoutSlidesTheControlsStandAloneUnderAGap) {
  show(slides({}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("SIGN IN"); }));
  EXPECT_FALSE(host.sees("Slide 1"));
  const auto button = host.find("SIGN IN");
  const auto link = host.find("Create an account");
  ASSERT_TRUE(button.has_value() && link.has_value());
  // The sign-up link ends on the bottom margin, right under the button of height 60.
  EXPECT_NEAR(link->y + link->height, 844 - 15, 0.5);
  EXPECT_NEAR(button->y + 60, link->y, 0.5);
  EXPECT_NEAR(link->height, 14 * 1.3 + 2 * 24, 0.5);
}

TEST_F(IntroScreenTest, ADotTapMovesToItsPageOverTimeAndTheDotsFollow) {
  show(slides({1, 2, 3, 4}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Slide 4"); }));
  QAccessibleInterface* first = accessible("Slide 1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->role(), QAccessible::Button);
  EXPECT_TRUE(first->state().selected);
  EXPECT_FALSE(accessible("Slide 3")->state().selected);

  ASSERT_EQ(host.tap("Slide 3"), SDKUI_OK);
  // A third of the 300 ms move. The check after it fails only if Heading 1 still shows alone, as
  // it does at rest on the first page.
  runFor(100);
  // On its way: not at the start any more, and not yet there.
  EXPECT_FALSE(host.sees("Heading 1") && !host.sees("Heading 2"));
  settle();
  EXPECT_TRUE(host.sees("Heading 3"));
  EXPECT_FALSE(host.sees("Heading 2"));
  EXPECT_FALSE(host.sees("Heading 4"));
  EXPECT_TRUE(accessible("Slide 3")->state().selected);
  EXPECT_FALSE(accessible("Slide 1")->state().selected);

  // The current page's dot: an animation to where the pages already are.
  ASSERT_EQ(host.tap("Slide 3"), SDKUI_OK);
  settle();
  EXPECT_TRUE(host.sees("Heading 3"));
  EXPECT_EQ(pixel(195, 100), kColours[2]);
}

TEST_F(IntroScreenTest, HalfWayThroughASwipeBothSlidesShowAndLettingGoLandsOnAPage) {
  show(slides({1, 2}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Slide 2"); }));
  host.pointer(SDKUI_POINTER_DOWN, 350, 300);
  // The drag covers 210 of the screen's 390 units, which puts the seam near 180, a little further
  // right by whatever distance passes before the drag takes hold. The points 100 and 290 lie well
  // clear on either side. Events are handled between moves so that the pages follow the pointer.
  for (int x = 345; x >= 140; x -= 5) {
    host.pointer(SDKUI_POINTER_MOVE, x, 300);
    host.processEvents(5);
  }
  host.waitFrame();
  EXPECT_TRUE(host.sees("Heading 1"));
  EXPECT_TRUE(host.sees("Heading 2"));
  // The pages' seam is near the middle of the screen.
  EXPECT_EQ(pixel(100, 100), kColours[0]);
  EXPECT_EQ(pixel(290, 100), kColours[1]);
  runFor(100);  // held still: no fling
  host.pointer(SDKUI_POINTER_UP, 140, 300);
  settle();
  // Exactly one heading may show. Which page wins is left open, since the drag ends close to half
  // way.
  EXPECT_NE(host.sees("Heading 1"), host.sees("Heading 2"));
}

TEST_F(IntroScreenTest, StateMapsTheLoadingViewAndATurnKeepThePage) {
  show(slides({1, 2, 3, 4}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Slide 2"); }));
  ASSERT_EQ(host.tap("Slide 2"), SDKUI_OK);
  settle();
  ASSERT_TRUE(host.sees("Heading 2"));

  // A map with a single key: the others keep their values, and the page must not jump back to the
  // first.
  show({{"slide2subheading", "Sub 2, new"}});
  EXPECT_TRUE(host.sees("Sub 2, new"));
  EXPECT_FALSE(host.sees("Heading 1"));

  show({{"loading", "Signing in"}});
  EXPECT_TRUE(host.sees("Signing in"));
  EXPECT_FALSE(host.sees("Heading 2"));
  EXPECT_FALSE(host.sees("SIGN IN"));
  EXPECT_FALSE(host.sees("Close"));

  // An empty text ends the loading view. The slides return on the page they were left on, with the
  // subtitle changed before.
  show({{"loading", ""}});
  EXPECT_FALSE(host.sees("Signing in"));
  EXPECT_TRUE(host.sees("Heading 2"));
  EXPECT_TRUE(host.sees("Sub 2, new"));
  EXPECT_FALSE(host.sees("Heading 1"));
  EXPECT_EQ(pixel(195, 100), kColours[1]);

  // Width and height change places, so a page grows from 390 to 844 wide. The second page must
  // stay in view with no part of its neighbours, and 422 is the new middle.
  host.setDisplay(844, 390);
  settle();
  EXPECT_TRUE(host.sees("Heading 2"));
  EXPECT_FALSE(host.sees("Heading 1"));
  EXPECT_FALSE(host.sees("Heading 3"));
  EXPECT_EQ(pixel(422, 50), kColours[1]);
}

TEST_F(IntroScreenTest, AStateMapThatAddsOrRemovesSlidesKeepsThePageOrTheLastOne) {
  show(slides({1, 2}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Slide 2"); }));
  ASSERT_EQ(host.tap("Slide 2"), SDKUI_OK);
  settle();
  ASSERT_TRUE(accessible("Slide 2")->state().selected);

  // A third slide: the second stays shown.
  show({{"slide3heading", "Heading 3"}});
  settle();
  ASSERT_TRUE(host.sees("Slide 3"));
  EXPECT_TRUE(accessible("Slide 2")->state().selected);
  EXPECT_FALSE(accessible("Slide 1")->state().selected);
  EXPECT_TRUE(host.sees("Heading 2"));
  EXPECT_FALSE(host.sees("Heading 1"));
  EXPECT_EQ(pixel(195, 100), kColours[1]);

  // On the third page, the third slide goes: the page is the last one left.
  ASSERT_EQ(host.tap("Slide 3"), SDKUI_OK);
  settle();
  ASSERT_TRUE(host.sees("Heading 3"));
  // Three pages become two while the third is shown, so the current page falls back from "Slide 3"
  // to "Slide 2".
  show({{"slide3heading", ""}});
  settle();
  EXPECT_FALSE(host.sees("Slide 3"));
  EXPECT_TRUE(accessible("Slide 2")->state().selected);
  EXPECT_TRUE(host.sees("Heading 2"));
  EXPECT_EQ(pixel(195, 100), kColours[1]);
}

TEST_F(IntroScreenTest, TheControlsSendTheirActionsAndAreNamedForScreenReaders) {
  show(slides({1, 2}));
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("SIGN IN"); }));
  EXPECT_EQ(accessible("SIGN IN")->role(), QAccessible::Button);
  EXPECT_EQ(accessible("Create an account")->role(), QAccessible::Link);
  EXPECT_EQ(accessible("Close")->role(), QAccessible::Button);

  ASSERT_EQ(host.tap("SIGN IN"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("vexamosignin").has_value());
  ASSERT_EQ(host.tap("Create an account"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("vexamosignup").has_value());
  ASSERT_EQ(host.tap("Close"), SDKUI_OK);
  ASSERT_TRUE(host.waitForCall("dismiss").has_value());
  const auto calls = host.takeCalls();
  // waitForCall leaves the calls in the record, so all three are still there to take; a control
  // that sent its action twice would make it four. Each action carries an empty value as its
  // argument.
  ASSERT_EQ(calls.size(), 3u);
  for (const RecordedCall& call : calls) EXPECT_EQ(call.argument, Value()) << call.method;
}

}  // namespace
}  // namespace sdkui::testing
