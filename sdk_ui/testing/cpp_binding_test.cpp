// The C++ binding's own rules: a module that does not start throws with its status, replies go
// once, a late reply still reaches its handler, and what a host's callback throws stays on the
// host's side of the C interface, and a recording started and stopped through it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sdkui/sdkui.hpp>
#include <sdkui/sdkui_automation.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdkui::host {
namespace {

bool anyHolds(const std::vector<std::string>& lines, std::string_view part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// `first` lives through the whole test, so both later starts are refused: the constructor throws,
// while `tryStart` returns null and writes the status.
TEST(CppBinding, ASecondModuleThrowsWithItsStatus) {
  Module first(Callbacks{});
  try {
    Module second(Callbacks{});
    FAIL() << "a second module started";
  } catch (const Error& e) {
    EXPECT_EQ(e.status(), SDKUI_E_STATE);
    EXPECT_NE(std::string(e.what()).find(sdkui_status_text(SDKUI_E_STATE)), std::string::npos);
  }
  // Starts as OK, so the value checked below must have been written by the call.
  int status = SDKUI_OK;
  EXPECT_EQ(Module::tryStart(Callbacks{}, nullptr, status), nullptr);
  EXPECT_EQ(status, SDKUI_E_STATE);
}

TEST(CppBinding, CallsArriveDecodedAndAReplyGoesOnce) {
  std::vector<Reply> replies;
  std::vector<Call> calls;
  Module ui({.onCall = [&](const Call& call, Reply reply) {
    calls.push_back(call);
    // The reply is moved out of the callback and kept, so it can be answered after the callback
    // has returned.
    replies.push_back(std::move(reply));
  }});
  ASSERT_EQ(ui.push("/loading"), SDKUI_OK);
  // The rounds are bounded, so a call that never comes fails the next assertion instead of hanging
  // the test.
  for (int i = 0; i < 100 && calls.empty(); ++i) ui.processEvents(10);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].channel, SDKUI_CHANNEL);
  EXPECT_EQ(calls[0].method, "requestinitialstate");
  EXPECT_EQ(calls[0].argument, Value("LoadingScreen"));
  EXPECT_TRUE(calls[0].error.empty());

  // Moving hands over the right to answer: the source is no longer pending, and only the new owner
  // can reply. Its second answer is refused with a state error.
  Reply reply = std::move(replies[0]);
  EXPECT_FALSE(replies[0].pending());
  EXPECT_EQ(reply.success(), SDKUI_OK);
  EXPECT_FALSE(reply.pending());
  EXPECT_EQ(reply.success(), SDKUI_E_STATE);
}

TEST(CppBinding, StateMapsTakeValuesAndTheirRepliesComeBackDecoded) {
  Module ui(Callbacks{});
  ui.setDisplay({.width = 320, .height = 568});
  ui.push("/loading");
  std::vector<Envelope> replies;
  EXPECT_EQ(ui.sendState("LoadingScreen", {{"status", "Almost there"}},
                         [&](const Envelope& reply) { replies.push_back(reply); }),
            SDKUI_OK);
  // Bytes that are not a method call get an error envelope.
  const Bytes notACall = {0xff, 0x01};
  EXPECT_EQ(
      ui.sendBytes(notACall,
                   [&](std::span<const uint8_t> bytes) { replies.push_back(readEnvelope(bytes)); }),
      SDKUI_OK);
  // No events are processed between the sends and this check, so both handlers must have run by
  // the time their sends returned.
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], Envelope::success({}));
  EXPECT_EQ(replies[1].kind, Envelope::Kind::kError);
  // The state is accepted at once but drawn later, so frames are awaited until the text is found.
  for (int i = 0; i < 100 && !find(ui, "Almost there"); ++i) waitFrame(ui, 100);
  EXPECT_TRUE(find(ui, "Almost there").has_value());
}

TEST(CppBinding, WhatAHostsCallbackThrowsIsLoggedNotPassedIntoTheModule) {
  std::vector<std::string> lines;
  bool threw = false;
  Module ui({.onCall =
                 [&](const Call&, Reply reply) {
                   // The answer goes out before the throw, so the failure concerns the callback
                   // alone and leaves no call open.
                   reply.success();
                   threw = true;
                   throw std::runtime_error("the host's own failure");
                 },
             .onLog = [&](std::string_view line) { lines.emplace_back(line); }});
  ui.push("/loading");
  for (int i = 0; i < 100 && !threw; ++i) ui.processEvents(10);
  ASSERT_TRUE(threw);
  // The log must carry the exception's own text, so that the host can find its failure there.
  EXPECT_TRUE(anyHolds(lines, "the host's own failure"));
  // The module goes on.
  EXPECT_EQ(ui.sendState("LoadingScreen", {{"status", "still here"}}), SDKUI_OK);
}

TEST(CppBinding, ARecordingStartsAndStopsWithItsStatuses) {
  QTemporaryDir folder;
  const std::string path = folder.filePath("session.json").toStdString();
  {
    Module ui({});
    ASSERT_EQ(ui.recordStart(path, SDKUI_RECORD_LIMIT_KB(64)), SDKUI_OK);
    // One recording at a time: a second start is refused, and the first goes on, as the push found
    // in the file shows.
    EXPECT_EQ(ui.recordStart(path), SDKUI_E_STATE);
    EXPECT_EQ(ui.push("/loading"), SDKUI_OK);
    // Nothing is on disk while the recording runs, even after a push.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  }
  // Leaving the block stopped the module, which wrote the recording.
  QFile written(QString::fromStdString(path));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains(R"({"push": "/loading"})"));
  // A new module has no recording under way, so there is nothing to stop and the call reports a
  // state error.
  Module ui({});
  EXPECT_EQ(ui.recordStop(), SDKUI_E_STATE);
}

}  // namespace
}  // namespace sdkui::host
