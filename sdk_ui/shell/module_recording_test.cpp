// What the module tells a recording of what comes from outside the module: a screen reader's
// action on any control, however the reader reaches it, and the host's answer given at once after
// it handled events inside the call.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

// The steps of a recording but its waits, one line each.
std::vector<std::string> stepsOf(const std::string& text) {
  std::vector<std::string> steps;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("    {") || line.starts_with("    {\"wait\"")) continue;
    if (line.ends_with(',')) line.pop_back();
    steps.push_back(line.substr(4));
  }
  return steps;
}

// The node of the window's accessibility tree named `name`, as the platform's reader finds it.
QAccessibleInterface* readerNode(QAccessibleInterface& node, const QString& name, int depth = 0) {
  if (depth > 0 && node.text(QAccessible::Name) == name) return &node;
  for (int i = 0; i < node.childCount() && depth < 64; ++i) {
    if (QAccessibleInterface* child = node.child(i)) {
      if (QAccessibleInterface* found = readerNode(*child, name, depth + 1)) return found;
    }
  }
  return nullptr;
}

QAccessibleInterface* readerNode(const QString& name) {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (qobject_cast<QQuickWindow*>(window) == nullptr) continue;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) {
      if (QAccessibleInterface* found = readerNode(*root, name)) return found;
    }
  }
  return nullptr;
}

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

TEST_F(ModuleRecordingTest, AReadersActionOnEveryKindOfControlIsWrittenOnce) {
  // As the platform's reader acts: on the control's node, with an action the node offers.
  const auto act = [](const char* name, const QString& action) {
    QAccessibleInterface* node = readerNode(name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_NE(node->actionInterface(), nullptr) << name;
    ASSERT_TRUE(node->actionInterface()->actionNames().contains(action)) << name;
    node->actionInterface()->doAction(action);
  };
  const QString toggle = QAccessibleActionInterface::toggleAction();
  const QString press = QAccessibleActionInterface::pressAction();
  ASSERT_EQ(host_.push("/legal"), SDKUI_OK);
  host_.sendState(
      "LegalScreen",
      {{"checkbox", "I agree"}, {"link1", "Terms"}, {"link1url", "https://example.com/terms"}});
  ASSERT_TRUE(host_.waitUntil([&] { return host_.sees("Terms"); }));
  // The agreement line, toggled as a check box is.
  act("I agree", toggle);
  EXPECT_TRUE(host_.waitUntil([&] {
    const std::vector<std::string> tree = host_.accessibilityTree();
    return std::find(tree.begin(), tree.end(), R"(checkbox "I agree" [checked])") != tree.end();
  }));
  // And through sdkui_activate, which acts as the reader does.
  ASSERT_EQ(host_.activate("I agree"), SDKUI_OK);
  act("Terms", press);  // a link of its own
  ASSERT_TRUE(host_.waitForCall("urltap"));
  ASSERT_EQ(host_.push("/options"), SDKUI_OK);
  host_.sendState("OptionsScreen", {{"footer", "Read them at https://talvek.example/terms"}});
  ASSERT_TRUE(host_.waitUntil([&] { return host_.sees("https://talvek.example/terms"); }));
  act("https://talvek.example/terms", press);  // a link inside a paragraph
  ASSERT_TRUE(host_.waitForCall("footerurl"));

  const std::vector<std::string> steps = stepsOf(stop());
  const auto written = [&](const std::string& name) {
    return std::count(steps.begin(), steps.end(), R"({"activate": ")" + name + R"("})");
  };
  EXPECT_EQ(written("I agree"), 2);
  EXPECT_EQ(written("Terms"), 1);
  EXPECT_EQ(written("https://talvek.example/terms"), 1);
}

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
