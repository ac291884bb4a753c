// The C interface's own rules: one module at a time, replies answered once, arguments checked,
// pictures of the frame, finding controls, keys, the accessibility tree and the host's asset
// folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/asset_lookup.h"
#include "bridge/host.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// Drives real modules through the C functions, mostly by way of TestHost, which starts a module
// when it is made and stops it when it goes out of scope; inner braces therefore mark how long a
// module runs. Screens and their calls arrive through the event loop, so tests wait for a
// condition instead of looking right after a push. Handles and replies are often kept beyond their
// module on purpose, to show that they are refused. The asset tests mostly call resolveAsset
// directly and pass in their own test for files.
TEST(ModuleTest, OneModuleRunsAtATimeAndAStoppedOneRefusesCalls) {
  sdkui_module* stale = nullptr;
  {
    TestHost host;
    ASSERT_EQ(host.startStatus(), SDKUI_OK);
    TestHost second;
    EXPECT_EQ(second.startStatus(), SDKUI_E_STATE);
    EXPECT_EQ(second.module(), nullptr);
    stale = host.module();
  }
  EXPECT_EQ(sdkui_push_route(stale, "/loading"), SDKUI_E_NOT_STARTED);
  EXPECT_EQ(sdkui_pop_route(nullptr), SDKUI_E_NOT_STARTED);
  EXPECT_EQ(sdkui_wait_frame(stale, 10), SDKUI_E_NOT_STARTED);
  sdkui_stop(stale);  // a second stop does nothing
  // And the module starts again in the same process.
  TestHost again;
  EXPECT_EQ(again.startStatus(), SDKUI_OK);
  EXPECT_TRUE(again.waitUntil([&] { return again.sees("unknown route"); }));
}

TEST(ModuleTest, StartRefusesMissingArguments) {
  sdkui_module* module = nullptr;
  sdkui_host host{};
  // Each of the three calls has one thing wrong, so a missing check shows up by itself.
  EXPECT_EQ(sdkui_start(nullptr, nullptr, &module), SDKUI_E_ARGUMENT);
  EXPECT_EQ(sdkui_start(&host, nullptr, &module), SDKUI_E_ARGUMENT);  // struct_size 0
  host.struct_size = sizeof host;
  EXPECT_EQ(sdkui_start(&host, nullptr, nullptr), SDKUI_E_ARGUMENT);
}

TEST(ModuleTest, AFailedStartLeavesTheHostsHandleAsItWas) {
  TestHost running;
  ASSERT_EQ(running.startStatus(), SDKUI_OK);
  sdkui_host host{};
  host.struct_size = sizeof host;
  // A host that keeps its module in the variable it hands over, on this thread and on another.
  sdkui_module* handle = running.module();
  // The output variable holds the live module here. Clearing it on failure would lose the host its
  // one handle for stopping that module.
  EXPECT_EQ(sdkui_start(&host, nullptr, &handle), SDKUI_E_STATE);
  EXPECT_EQ(handle, running.module());
  // Start asks whether a module runs and does not check the thread, so another thread gets the
  // same status as this one.
  std::thread([&] { EXPECT_EQ(sdkui_start(&host, nullptr, &handle), SDKUI_E_STATE); }).join();
  EXPECT_EQ(handle, running.module());
  host.struct_size = 0;
  // The struct's size is checked before the running module, so this is SDKUI_E_ARGUMENT although a
  // start would be refused anyway.
  EXPECT_EQ(sdkui_start(&host, nullptr, &handle), SDKUI_E_ARGUMENT);
  EXPECT_EQ(handle, running.module());
  EXPECT_EQ(sdkui_push_route(handle, "/loading"), SDKUI_OK);
}

TEST(ModuleTest, AHostStructShorterThanItsFirstVersionIsRefused) {
  sdkui_host host{};
  sdkui_module* module = nullptr;
  // The first version ended with on_log; flags came later.
  for (size_t size : {size_t{1}, size_t{4}, sizeof(size_t), offsetof(sdkui_host, on_log)}) {
    // All four sizes end before on_log is complete, down to a size that does not cover struct_size
    // itself.
    host.struct_size = size;
    EXPECT_EQ(sdkui_start(&host, nullptr, &module), SDKUI_E_ARGUMENT) << size;
    EXPECT_EQ(module, nullptr);
  }
  // The smallest size that is accepted: everything up to and with on_log. The callbacks stay null,
  // which start allows.
  host.struct_size = offsetof(sdkui_host, flags);
  host.flags = 77;  // beyond the given size: not read
  ASSERT_EQ(sdkui_start(&host, nullptr, &module), SDKUI_OK);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(sdkui_stop(module), SDKUI_OK);
}

TEST(ModuleTest, ArgumentsAreChecked) {
  TestHost host;
  EXPECT_EQ(sdkui_send(host.module(), nullptr, nullptr, 0, nullptr, nullptr), SDKUI_E_ARGUMENT);
  // Null bytes are refused because of the size of 3; null with a size of 0 would be an empty call.
  EXPECT_EQ(sdkui_send(host.module(), SDKUI_CHANNEL, nullptr, 3, nullptr, nullptr),
            SDKUI_E_ARGUMENT);
  // The phase is out of range while the position is fine; the next call has it the other way
  // round.
  EXPECT_EQ(host.pointer(7, 1, 1), SDKUI_E_ARGUMENT);
  EXPECT_EQ(host.pointer(SDKUI_POINTER_DOWN, NAN, 1), SDKUI_E_ARGUMENT);
  EXPECT_EQ(host.type(nullptr), SDKUI_E_ARGUMENT);
  EXPECT_EQ(host.grab(nullptr), SDKUI_E_ARGUMENT);
  EXPECT_EQ(sdkui_find(host.module(), nullptr, nullptr, nullptr, nullptr, nullptr),
            SDKUI_E_ARGUMENT);
  // Unlike the other calls, this one takes no module, so the null reply is what it refuses.
  EXPECT_EQ(sdkui_reply_send(nullptr, nullptr, 0), SDKUI_E_ARGUMENT);
  // A null route name is the empty name.
  EXPECT_EQ(host.push(nullptr), SDKUI_OK);
}

TEST(ModuleTest, AReplyIsAnsweredOnceAndMayComeLateOrNever) {
  TestHost host;
  // From here the host keeps the replies instead of answering, so the test chooses when and in
  // which order they are answered.
  host.holdAll(true);
  host.push("/loading");
  host.push("/legal");
  ASSERT_TRUE(host.waitUntil([&] { return host.heldCount() == 2; }));
  // The legal screen goes before its request is answered; the late answer is harmless.
  ASSERT_EQ(host.pop(), SDKUI_OK);
  // A popped screen may stay a while after the pop has returned. Its handler being gone shows that
  // the answer below really comes too late.
  ASSERT_TRUE(host.waitUntil([&] { return Host::callHandlers().count("LegalScreen") == 0; }));
  const std::vector<sdkui_reply*> held = host.takeHeldReplies();
  ASSERT_EQ(held.size(), 2u);
  const Bytes ok = encodeSuccess({});
  // Replies are held in the order of the pushes: held[1] belongs to the legal screen that has
  // gone, held[0] to the loading screen that is still there.
  EXPECT_EQ(sdkui_reply_send(held[1], ok.data(), ok.size()), SDKUI_OK);
  EXPECT_EQ(sdkui_reply_send(held[1], ok.data(), ok.size()), SDKUI_E_STATE);
  // An empty envelope counts as an answer, so the status is SDKUI_OK; the screen that asked takes
  // it as a failure, which the log shows once.
  EXPECT_EQ(sdkui_reply_send(held[0], nullptr, 0), SDKUI_OK);
  EXPECT_EQ(host.countLog("uncaught failure of requestinitialstate"), 1);
  // One more that is never answered: stopping the module releases it.
  host.push("/notice");
  ASSERT_TRUE(host.waitUntil([&] { return host.heldCount() == 1; }));
}

TEST(ModuleTest, ACallBeyondTheBoundIsAnsweredWithTheChannelsError) {
  TestHost::Options options;
  options.initialRoute = "/loading";
  TestHost host(options);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  // Builds by hand a call whose argument is a list of nulls, so that its size can be chosen freely
  // and go beyond what the bounds allow.
  const auto call = [](size_t nulls, size_t padding) {
    Bytes bytes = encodeMethodCall("LoadingScreen.setState");
    // The encoded call ends in the single byte of its null argument. Taking that off leaves the
    // method's name, to which the list is added.
    bytes.pop_back();  // the null argument
    bytes.insert(bytes.end(), {12, 255});
    // The count goes in as four bytes, lowest first: 0x01020304 is written as 4, 3, 2, 1.
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<uint8_t>(nulls >> shift));
    // A null is one zero byte, so filling with zeros adds one value for each byte.
    bytes.resize(bytes.size() + nulls + padding, 0);
    return bytes;
  };
  const struct {
    const char* what;
    Bytes bytes;
    const char* why;
  } cases[] = {
      // 64 MB of nulls would take some 2.6 GB once read.
      {"more bytes", call(64 * 1024 * 1024, 0), "bytes"},
      {"more values", call(SDKUI_MAX_MESSAGE_VALUES, 0), "values"},
  };
  for (const auto& c : cases) {
    // The refusal comes back as an error envelope in the reply, which the caller can read like an
    // answer to a call.
    const Envelope reply = host.sendBytes(c.bytes);
    EXPECT_EQ(reply.kind, Envelope::Kind::kError) << c.what;
    EXPECT_EQ(reply.errorCode, "malformed") << c.what;
    EXPECT_NE(reply.errorMessage.value_or("").find(c.why), std::string::npos) << c.what;
  }
  // Within the bound, a list of nulls is read and refused as a state that is not a map.
  EXPECT_EQ(host.sendBytes(call(SDKUI_MAX_MESSAGE_VALUES - 1, 0)), Envelope::success({}));
  // Proves that the list just within the bound was read to its end and reached the screen's
  // handling of states. One null more was refused above, so the two cases pin down the bound
  // exactly.
  EXPECT_EQ(host.countLog("not a map"), 1);
}

TEST(ModuleTest, AnAnsweredReplyIsStaleEvenOnceItsMemoryServesANewCall) {
  TestHost::Options options;
  options.initialRoute = "/notice";
  TestHost host(options);
  ASSERT_TRUE(host.waitForCall("requestinitialstate"));
  host.sendState("NoticeScreen", {{"heading", "Update ready"}, {"button1", "Restart"}});
  // The button must be on screen before it can be activated, and so must the state that gives it
  // its name.
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("Restart"); }));
  host.holdAll(true);
  const Bytes ok = encodeSuccess({});
  // Each call arrives after the one before was answered and let go, often where it lay.
  std::vector<sdkui_reply*> answered;
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(host.activate("Restart"), SDKUI_OK);
    // Gives the call up to 1000 short turns of the event loop to arrive, and goes on as soon as it
    // is held.
    for (int wait = 0; wait < 1000 && host.heldCount() == 0; ++wait) host.processEvents(1);
    ASSERT_EQ(host.heldCount(), 1u);
    sdkui_reply* pending = host.takeHeldReplies().front();
    // The old handles are tried while the new call is still open. If one of them equalled the new
    // handle it would answer this call and return SDKUI_OK. By the last round 99 old handles are
    // tried.
    for (sdkui_reply* stale : answered) {
      ASSERT_EQ(sdkui_reply_send(stale, ok.data(), ok.size()), SDKUI_E_STATE) << i;
    }
    ASSERT_EQ(sdkui_reply_send(pending, ok.data(), ok.size()), SDKUI_OK) << i;
    answered.push_back(pending);
  }
}

TEST(ModuleTest, AReplyOfAStoppedModuleIsStaleInTheNextOneAndAnswersNoCallOfIt) {
  // The first call of each module, held: were the count the module's own, both would have the
  // same handle.
  const auto firstHeld = [](TestHost& host) {
    // Both modules go through the same steps, so their first calls are as alike as they can be,
    // which gives equal handles the best chance to show.
    host.holdAll(true);
    EXPECT_EQ(host.push("/loading"), SDKUI_OK);
    EXPECT_TRUE(host.waitUntil([&] { return host.heldCount() == 1; }));
    const std::vector<sdkui_reply*> held = host.takeHeldReplies();
    return held.empty() ? nullptr : held.front();
  };
  sdkui_reply* stopped = nullptr;
  {
    // The module stops at the end of this block with its reply still open.
    TestHost before;
    stopped = firstHeld(before);
    ASSERT_NE(stopped, nullptr);
  }
  TestHost host;
  sdkui_reply* pending = firstHeld(host);
  ASSERT_NE(pending, nullptr);
  const Bytes ok = encodeSuccess({});
  // The old handle goes first, while the new call waits. Were the two the same, this would be
  // SDKUI_OK and the next line would fail.
  EXPECT_EQ(sdkui_reply_send(stopped, ok.data(), ok.size()), SDKUI_E_STATE);
  // Still answerable, so the stale answer did not use up this call.
  EXPECT_EQ(sdkui_reply_send(pending, ok.data(), ok.size()), SDKUI_OK);
  EXPECT_EQ(sdkui_reply_send(pending, ok.data(), ok.size()), SDKUI_E_STATE);
}

TEST(ModuleTest, AHostMayStopTheModuleFromInsideACall) {
  TestHost host;
  host.onCall([&](const RecordedCall& call) {
    // The stop destroys the module while its own event handling is further up the stack, so that
    // code must not touch the module after the callback returns.
    if (call.method == "requestinitialstate") sdkui_stop(host.module());
  });
  host.push("/loading");
  host.push("/legal");  // its request is posted too, and dropped by the stop
  for (int i = 0; i < 10; ++i) sdkui_process_events(host.module(), 5);  // a stopped module: no-ops
  // The second request was already on its way when the module stopped, and the host did not see
  // it.
  EXPECT_EQ(host.methods(), std::vector<std::string>{"requestinitialstate"});
  // The handlers are kept outside the module object, so the stop has to take the screens' entries
  // out or the next module would find them.
  EXPECT_TRUE(Host::callHandlers().empty());
  // And it starts again.
  TestHost again;
  EXPECT_EQ(again.startStatus(), SDKUI_OK);
}

TEST(ModuleTest, RunHandlesEventsUntilQuit) {
  TestHost host;
  host.onCall([&](const RecordedCall& call) {
    // Quit is called from inside the running loop, as a host reacting to a call would do it.
    if (call.method == "requestinitialstate") sdkui_quit(host.module());
  });
  // The push comes first because run blocks this thread until something ends it.
  host.push("/loading");
  sdkui_run(host.module());  // returns once the request has arrived
  EXPECT_EQ(host.methods(), std::vector<std::string>{"requestinitialstate"});
}

TEST(ModuleTest, KeysTheTreeAndActivationCheckTheirArguments) {
  TestHost host;
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
  // Numbers that no key of the interface has, one of them negative.
  for (int key : {0, 5, -1}) EXPECT_EQ(host.key(key), SDKUI_E_ARGUMENT) << key;
  // The key is valid here, so the refusal is owed to the modifier bit, which the interface does
  // not define.
  EXPECT_EQ(host.key(SDKUI_KEY_TAB, 2), SDKUI_E_ARGUMENT);
  EXPECT_EQ(host.key(SDKUI_KEY_TAB, SDKUI_KEY_MOD_SHIFT), SDKUI_OK);

  // The tree's text with its zero fits exactly in length + 1 bytes, and not in length.
  const std::string expected = "text \"unknown route\"\n";
  size_t length = 0;
  // Asks for the length alone. The status is an error, yet the length is set: 21 bytes, without
  // the terminating zero.
  EXPECT_EQ(sdkui_accessibility_tree(host.module(), nullptr, 0, &length), SDKUI_E_ARGUMENT);
  EXPECT_EQ(length, expected.size());
  // One byte too short and filled with x, so that a partial write would show.
  std::vector<char> buffer(length, 'x');
  EXPECT_EQ(sdkui_accessibility_tree(host.module(), buffer.data(), buffer.size(), &length),
            SDKUI_E_ARGUMENT);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(length, 'x'));
  // With room for the zero, 22 bytes, the same call succeeds. The length may be left out then.
  buffer.resize(length + 1);
  EXPECT_EQ(sdkui_accessibility_tree(host.module(), buffer.data(), buffer.size(), nullptr),
            SDKUI_OK);
  EXPECT_EQ(std::string(buffer.data()), expected);
  // Null with a size above 0 is a mistake of the host's, not a question about the length.
  EXPECT_EQ(sdkui_accessibility_tree(host.module(), nullptr, 8, &length), SDKUI_E_ARGUMENT);

  // Names are matched whole here too, and an empty name matches nothing.
  EXPECT_EQ(host.activate("unknown"), SDKUI_E_NOT_FOUND);
  EXPECT_EQ(host.activate(""), SDKUI_E_NOT_FOUND);
  EXPECT_EQ(host.activate(nullptr), SDKUI_E_ARGUMENT);
  // A text has no action.
  EXPECT_EQ(host.activate("unknown route"), SDKUI_E_NOT_FOUND);
}

TEST(ModuleTest, EscapeClosesOnlyAScreenThatShowsItsCloseCross) {
  for (const bool dismissable : {true, false}) {
    TestHost::Options options;
    options.initialRoute = "/notice";
    TestHost host(options);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    host.sendState("NoticeScreen", {{"heading", "Update ready"}, {"dismissable", dismissable}});
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("Update ready"); }));
    // Drops the calls made so far, so that what is waited for below can have come from the key
    // alone.
    host.takeCalls();
    ASSERT_EQ(host.key(SDKUI_KEY_ESCAPE), SDKUI_OK);
    // The case without a cross has to wait out the whole time to show that no call comes, hence
    // the short limit.
    EXPECT_EQ(host.waitForCall("dismiss", 300).has_value(), dismissable) << dismissable;
  }
}

TEST(ModuleTest, FindGivesLogicalBoundsOfTheTopmostVisibleControl) {
  TestHost host;
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
  const auto bounds = host.find("unknown route");
  ASSERT_TRUE(bounds);
  // The place of the text depends on fonts and layout, so the test checks that it lies within the
  // display rather than exact numbers.
  EXPECT_GE(bounds->x, 0);
  EXPECT_GE(bounds->y, 0);
  EXPECT_GT(bounds->width, 10);
  EXPECT_LT(bounds->x + bounds->width, 391);
  // A host that wants to know whether a control is there may leave out all four outputs.
  EXPECT_EQ(sdkui_find(host.module(), "unknown route", nullptr, nullptr, nullptr, nullptr),
            SDKUI_OK);
  EXPECT_FALSE(host.find("unknown"));
  EXPECT_FALSE(host.find(""));
  // Once the loading screen has covered it, the text underneath is no longer visible.
  host.push("/loading");
  // The new screen may take a while to cover the old one, so this waits until the old text is no
  // longer found.
  EXPECT_TRUE(host.waitUntil([&] { return !host.sees("unknown route"); }));
  EXPECT_TRUE(host.sees("loading..."));
}

TEST(ModuleTest, APressCheckNamesWhatTakesThePressAndFitsTheNameInTheBuffer) {
  TestHost host;
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
  const auto text = host.find("unknown route");
  ASSERT_TRUE(text);
  sdkui_module* module = host.module();
  // Filled beforehand, so that an empty string afterwards shows that the call wrote its zero.
  char name[8] = "xxxxxxx";
  // A text takes no press itself, and nothing lies over it. That counts as reaching it, with no
  // other control to name.
  EXPECT_EQ(sdkui_press_reaches(module, "unknown route", text->centerX(), text->centerY(), name,
                                sizeof name),
            SDKUI_OK);
  EXPECT_STREQ(name, "");
  // The item is there but the point is left of the window: SDKUI_E_STATE, apart from the
  // SDKUI_E_NOT_FOUND of an unknown name below.
  EXPECT_EQ(sdkui_press_reaches(module, "unknown route", -5, text->centerY(), nullptr, 0),
            SDKUI_E_STATE);
  EXPECT_EQ(sdkui_press_reaches(module, "nothing", 1, 1, nullptr, 0), SDKUI_E_NOT_FOUND);
  EXPECT_EQ(sdkui_press_reaches(module, nullptr, 1, 1, nullptr, 0), SDKUI_E_ARGUMENT);
  EXPECT_EQ(sdkui_press_reaches(module, "unknown route", NAN, 1, nullptr, 0), SDKUI_E_ARGUMENT);
  // The point and the name are fine; a null buffer that claims 8 bytes is what is refused.
  EXPECT_EQ(sdkui_press_reaches(module, "unknown route", 1, 1, nullptr, 8), SDKUI_E_ARGUMENT);
  // A time of the host's clock, and back to the module's own.
  EXPECT_EQ(sdkui_set_input_time(module, 5000), SDKUI_OK);
  EXPECT_EQ(host.tapAt(1, 1), SDKUI_OK);
  EXPECT_EQ(sdkui_set_input_time(module, -1), SDKUI_OK);
  EXPECT_EQ(sdkui_set_input_time(nullptr, 0), SDKUI_E_NOT_STARTED);
}

TEST(ModuleTest, PicturesAreTakenAtTheDisplaysPixelRatio) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TestHost host;
  // The logical size stays the same, so the pictures are 200 by 300 and then 400 by 600 pixels.
  for (double ratio : {1.0, 2.0}) {
    host.setDisplay(200, 300, ratio);
    // The picture is taken after a frame at the new size has been drawn.
    ASSERT_TRUE(host.waitFrame());
    const QString path = folder.filePath(QStringLiteral("frame-%1.png").arg(ratio));
    ASSERT_EQ(host.grab(path.toUtf8().constData()), SDKUI_OK);
    const QImage picture(path);
    EXPECT_EQ(picture.width(), static_cast<int>(200 * ratio));
    EXPECT_EQ(picture.height(), static_cast<int>(300 * ratio));
    // The corner far from the text shows the black of the screen.
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::black));
  }
  // The folder does not exist and is not created for the host, so the write fails with its own
  // status.
  EXPECT_EQ(host.grab(folder.filePath("missing/dir/x.png").toUtf8().constData()), SDKUI_E_WRITE);
  // At this ratio the picture would have 20000 by 30000 pixels, 600 million in all. It is refused
  // as an argument before a file comes into it.
  host.setDisplay(200, 300, 100);
  EXPECT_EQ(host.grab(folder.filePath("huge.png").toUtf8().constData()), SDKUI_E_ARGUMENT);
}

TEST(ModuleTest, AnOlderShorterDisplayStructKeepsTheDefaultsOfTheLaterFields) {
  TestHost host;
  sdkui_display display{};
  // The size ends right before pixel_ratio, so it covers the width and the height and nothing
  // after them.
  display.struct_size = offsetof(sdkui_display, pixel_ratio);
  display.width = 320;
  display.height = 480;
  display.pixel_ratio = 99;  // beyond the given size: not read
  host.setDisplay(display);
  ASSERT_TRUE(host.waitFrame());
  QTemporaryDir folder;
  const QString path = folder.filePath("old.png");
  ASSERT_EQ(host.grab(path.toUtf8().constData()), SDKUI_OK);
  // One pixel for each logical pixel shows the default ratio. Had the 99 been read, the picture
  // would have been 31680 by 47520 pixels, or refused.
  EXPECT_EQ(QImage(path).size(), QSize(320, 480));
}

TEST(AssetsTest, TheHostsFolderStandsForTheAssetsPrefix) {
  // The host's folder holds images/close.png (replacing the module's) and no talvekbg.png.
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
  const QString hostClose = folder.filePath("images/close.png");
  // An empty file is enough: the lookup asks whether the file is there and does not read the
  // picture.
  QFile(hostClose).open(QIODevice::WriteOnly);
  const auto isFile = [](const QString& file) { return QFileInfo(file).isFile(); };

  EXPECT_EQ(resolveAsset(folder.path(), "assets/images/close.png", 1, isFile),
            QUrl::fromLocalFile(hostClose));
  // Files missing from the host's folder fall back to the module's own, one by one, so a host may
  // replace a single picture.
  EXPECT_EQ(resolveAsset(folder.path(), "assets/images/talvekbg.png", 1, isFile),
            QUrl("qrc:/SdkUi/assets/images/talvekbg.png"));
  // Without a folder the module's picture is taken directly.
  EXPECT_EQ(resolveAsset("", "assets/images/close.png", 1, isFile),
            QUrl("qrc:/SdkUi/assets/images/close.png"));
}

TEST(AssetsTest, TheSharpestVariantForTheRatioIsTaken) {
  // The module's close.png comes at 2x and 3x; its talvekbg.png at one ratio only.
  const auto isFile = [](const QString& file) { return QFileInfo(file).isFile(); };
  const struct {
    const char* path;
    double ratio;
    const char* url;
  } cases[] = {
      {"assets/images/close.png", 1, "qrc:/SdkUi/assets/images/close.png"},
      {"assets/images/close.png", 2, "qrc:/SdkUi/assets/images/close@2x.png"},
      {"assets/images/close.png", 3, "qrc:/SdkUi/assets/images/close@3x.png"},
      {"assets/images/close.png", 2.5, "qrc:/SdkUi/assets/images/close@3x.png"},
      {"assets/images/close.png", 4, "qrc:/SdkUi/assets/images/close@3x.png"},
      {"assets/images/close@2x.png", 3, "qrc:/SdkUi/assets/images/close@2x.png"},
      {"assets/images/talvekbg.png", 3, "qrc:/SdkUi/assets/images/talvekbg.png"},
  };
  for (const auto& c : cases) {
    // A ratio between two variants takes the sharper one, 2.5 giving 3x, and one beyond them all
    // takes the sharpest there is. A path that names its variant already is left alone.
    EXPECT_EQ(resolveAsset("", c.path, c.ratio, isFile), QUrl(c.url)) << c.path << " " << c.ratio;
  }

  // A host picture without sharper variants is still preferred over the module's sharp one.
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
  QFile(folder.filePath("images/close.png")).open(QIODevice::WriteOnly);
  // The module has a 3x picture for this ratio, yet the host's plain one wins: the folder is
  // chosen first, the variant after it.
  EXPECT_EQ(resolveAsset(folder.path(), "assets/images/close.png", 3, isFile),
            QUrl::fromLocalFile(folder.filePath("images/close.png")));
  QFile(folder.filePath("images/close@2x.png")).open(QIODevice::WriteOnly);
  // The folder has no 3x, so its 2x is the best for a ratio of 3, still ahead of the module's 3x.
  EXPECT_EQ(resolveAsset(folder.path(), "assets/images/close.png", 3, isFile),
            QUrl::fromLocalFile(folder.filePath("images/close@2x.png")));
}

TEST(AssetsTest, DevicePathsAreReadAsTheyAreAndClimbingOutIsRefused) {
  // Says that every file exists, so a refusal below must come from the path itself.
  const auto anything = [](const QString&) { return true; };
  // An absolute path is put neither under the host's folder nor through the search for variants:
  // at a ratio of 2 a "@2x" file would have been accepted here.
  EXPECT_EQ(resolveAsset("/host", "/device/photo.jpg", 2, anything),
            QUrl::fromLocalFile("/device/photo.jpg"));
  for (const char* path : {"../etc/logo.png", "assets/../../x.png", "assets/images/../../../x.png",
                           "assets/images/..", ""}) {
    // Paths that step upwards are refused wherever the step stands, even in "assets/images/..",
    // which would not leave the assets. An empty path names no picture either.
    EXPECT_TRUE(resolveAsset("/host", path, 1, anything).isEmpty()) << path;
  }
}

TEST(AssetsTest, ADevicePathThatIsNoRegularFileNamesNoPicture) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe.png");
  // Opening a pipe to read blocks until someone opens it to write. A picture loader that tried
  // would hang, and with it the stop of the module.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const auto isFile = [](const QString& file) { return QFileInfo(file).isFile(); };
  // A pipe, a device that never ends and a folder: all exist, so a test for mere existence would
  // let them through.
  for (const QString& path : {pipe, QString("/dev/zero"), folder.path()}) {
    EXPECT_TRUE(resolveAsset("", path, 1, isFile).isEmpty()) << path.toStdString();
  }
  // The screen goes on without its picture, later pictures come in, and the module stops: none
  // waits on the pipe. Should one, a writer lets it go after a while and says so.
  std::atomic<bool> done = false;
  // Both flags are shared with the writer thread, hence atomic.
  std::atomic<bool> unblocked = false;
  std::thread writer([&] {
    // Looks every 50 ms, up to 100 times, so it steps in after about five seconds.
    for (int i = 0; i < 100 && !done; ++i) QThread::msleep(50);
    if (done) return;
    unblocked = true;
    QFile(pipe).open(QIODevice::WriteOnly);
  });
  {
    TestHost::Options options;
    options.initialRoute = "/notice";
    TestHost host(options);
    ASSERT_TRUE(host.waitForCall("requestinitialstate"));
    // The same pipe now goes the whole way, as a background that a screen's state asks for.
    host.sendState("NoticeScreen", {{"heading", "Update"}, {"background", pipe.toStdString()}});
    ASSERT_TRUE(host.waitUntil([&] { return host.sees("Update"); }));
    host.sendState("NoticeScreen", {{"background", "assets/images/talvekbg.png"}});
    // The later picture has been read, so no reader is stuck on the pipe in front of it.
    EXPECT_EQ(sdkui_wait_pictures(host.module(), 2000), SDKUI_OK);
  }
  // Set after the module's block has ended, so a hang during the stop would be noticed as well.
  done = true;
  writer.join();
  EXPECT_FALSE(unblocked);
}

TEST(AssetsTest, TheHostSetsAndClearsItsFolder) {
  TestHost host;
  // Setting the folder does not report whether it exists; missing files show up when a picture is
  // looked up.
  EXPECT_EQ(host.setAssetFolder("/some/folder"), SDKUI_OK);
  EXPECT_EQ(host.setAssetFolder(nullptr), SDKUI_OK);
  EXPECT_EQ(host.setAssetFolder(""), SDKUI_OK);
  // The handle is checked before the path, so a valid path does not help.
  EXPECT_EQ(sdkui_set_asset_folder(nullptr, "x"), SDKUI_E_NOT_STARTED);
}

TEST(ModuleTest, EveryFunctionReportsAStatus) {
  TestHost host;
  EXPECT_EQ(sdkui_set_display(host.module(), nullptr), SDKUI_E_ARGUMENT);
  // Zeroed, so its struct_size is 0, which is refused like a null pointer.
  sdkui_display empty{};
  EXPECT_EQ(sdkui_set_display(host.module(), &empty), SDKUI_E_ARGUMENT);
  sdkui_display display{sizeof display, 320, 568, 2, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(sdkui_set_display(host.module(), &display), SDKUI_OK);
  EXPECT_EQ(sdkui_process_events(host.module(), 0), SDKUI_OK);
  EXPECT_EQ(sdkui_quit(host.module()), SDKUI_OK);
  sdkui_module* stale = host.module();
  EXPECT_EQ(sdkui_stop(stale), SDKUI_OK);
  // With the module gone these all stop at the check of the handle, so sdkui_run returns at once
  // instead of starting a loop.
  for (int status : {sdkui_stop(stale), sdkui_set_display(stale, &display),
                     sdkui_process_events(stale, 0), sdkui_run(stale), sdkui_quit(stale)}) {
    EXPECT_EQ(status, SDKUI_E_NOT_STARTED);
  }
}

TEST(ModuleTest, StatusTextsTellEveryCodeApart) {
  std::set<std::string> texts;
  for (int status : {SDKUI_OK, SDKUI_E_ARGUMENT, SDKUI_E_NOT_STARTED, SDKUI_E_NOT_FOUND,
                     SDKUI_E_WRITE, SDKUI_E_STATE, SDKUI_E_THREAD, SDKUI_E_PLATFORM}) {
    const std::string text = sdkui_status_text(status);
    EXPECT_NE(text, "unknown status") << status;
    texts.insert(text);
  }
  // A set keeps equal texts once, so eight entries mean that no two codes share a text.
  EXPECT_EQ(texts.size(), 8u);
  // Numbers on both sides of the defined codes fall to the default and still give a text that can
  // be printed.
  EXPECT_STREQ(sdkui_status_text(1), "unknown status");
  EXPECT_STREQ(sdkui_status_text(-1000), "unknown status");
}

TEST(ModuleTest, TheLibrarysVersionIsTheHeaders) {
  const std::string header = std::to_string(SDKUI_VERSION_MAJOR) + "." +
                             std::to_string(SDKUI_VERSION_MINOR) + "." +
                             std::to_string(SDKUI_VERSION_PATCH);
  // Compares the text built into the library with the numbers this test was compiled with, which
  // would differ if the two came from different headers.
  EXPECT_EQ(sdkui_version(), header);
}

TEST(ModuleTest, CallsFromAnotherThreadAreRefusedAndChangeNothing) {
  TestHost host;
  ASSERT_TRUE(host.waitUntil([&] { return host.sees("unknown route"); }));
  std::vector<int> statuses;
  std::thread other([&] {
    sdkui_display display{sizeof display, 320, 568, 1, 0, 0, 0, 0, 0, 1};
    // All arguments are valid, so the thread is the one reason left to refuse. The stop comes
    // last: had it worked, the checks after the join would find no module.
    statuses = {sdkui_push_route(host.module(), "/loading"),
                sdkui_pop_route(host.module()),
                sdkui_set_display(host.module(), &display),
                sdkui_pointer(host.module(), SDKUI_POINTER_DOWN, 0, 1, 1),
                sdkui_process_events(host.module(), 0),
                sdkui_wait_frame(host.module(), 10),
                sdkui_stop(host.module())};
  });
  // The join comes before the statuses are read and before this thread uses the module again, so
  // the two never run side by side.
  other.join();
  EXPECT_EQ(statuses, std::vector<int>(7, SDKUI_E_THREAD));
  // The module still runs on its own thread, with nothing pushed.
  host.waitFrame();
  EXPECT_TRUE(host.sees("unknown route"));
  EXPECT_EQ(host.push("/loading"), SDKUI_OK);
}

// Qt takes a plain function as its message handler, which cannot capture anything, so the list it
// fills has to be reached through a global.
std::vector<std::string>* hostMessages = nullptr;
void keepQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  // The null check lets the handler be called when no test is collecting.
  if (hostMessages != nullptr) hostMessages->push_back(message.toStdString());
}

bool holds(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(ModuleTest, AHostMayKeepItsOwnQtMessageHandler) {
  std::vector<std::string> seen;
  hostMessages = &seen;
  const QtMessageHandler before = qInstallMessageHandler(keepQtMessage);
  std::vector<std::string> logged;
  // Writes into `logged`, which is declared before the modules and so outlives them and what they
  // log while stopping.
  const auto log = [&](std::string_view line) { logged.emplace_back(line); };
  {
    // The handler is left in place for this module, so the warning goes to the host's list and the
    // module's log does not get it.
    host::Module kept({.onLog = log, .keepMessageHandler = true});
    qWarning("a warning the host keeps");
  }
  EXPECT_TRUE(holds(seen, "a warning the host keeps"));
  EXPECT_FALSE(holds(logged, "a warning the host keeps"));
  {
    // Without the option the module puts its own handler in, and the same kind of warning takes
    // the other way.
    host::Module routed({.onLog = log});
    qWarning("a routed warning");
  }
  EXPECT_TRUE(holds(logged, "a routed warning"));
  EXPECT_FALSE(holds(seen, "a routed warning"));
  // Stopping gave the host's handler back.
  qWarning("after the module");
  EXPECT_TRUE(holds(seen, "after the module"));
  // The earlier handler goes back in before the pointer is cleared and `seen` is destroyed; later
  // messages must not be written to a list that is gone.
  qInstallMessageHandler(before);
  hostMessages = nullptr;
}

}  // namespace
}  // namespace sdkui::testing
