// What the module tells a recording of the host's answers: one given at once after the host
// handled events inside the call.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

class ModuleRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_EQ(sdkui_record_start(host_.module(), path().c_str(), 0), SDKUI_OK);
  }
  std::string path() const { return folder_.filePath("session.json").toStdString(); }
  // The file, once the recording has stopped.
  std::string stop() {
    EXPECT_EQ(sdkui_record_stop(host_.module()), SDKUI_OK);
    QFile in(QString::fromStdString(path()));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll().toStdString();
  }

  QTemporaryDir folder_;
  TestHost host_;
};

TEST_F(ModuleRecordingTest, AnAnswerAfterTheHostHandledEventsInsideTheCallStillCameAtOnce) {
  ASSERT_EQ(host_.push("/notice"), SDKUI_OK);
  host_.sendState("NoticeScreen",
                  {{"button1", "Restart"}, {"button1action", "restart"}, {"button2", "Later"}});
  ASSERT_TRUE(host_.waitUntil([&] { return host_.sees("Later"); }));
  // Inside "restart" the host handles events until it hears of "button2" and answers it there,
  // then answers "restart" before it returns.
  host_.hold("restart");
  host_.onCall([&](const RecordedCall& call) {
    if (call.method != "restart") return;
    EXPECT_TRUE(host_.waitForCall("button2"));
    host_.answerHeld();
  });
  ASSERT_EQ(host_.activate("Restart"), SDKUI_OK);
  ASSERT_EQ(host_.activate("Later"), SDKUI_OK);
  ASSERT_TRUE(host_.waitForCall("restart"));
  ASSERT_EQ(host_.heldCount(), 0u);
  const std::string text = stop();
  EXPECT_NE(text.find(R"({"expect": {"method": "button2", "args": null}})"), std::string::npos)
      << text;
  // Both came at once with success and null: neither is held, neither has an answer step.
  EXPECT_EQ(text.find("\"held\""), std::string::npos) << text;
  EXPECT_EQ(text.find("\"answer\""), std::string::npos) << text;
}

}  // namespace
}  // namespace sdkui::testing
