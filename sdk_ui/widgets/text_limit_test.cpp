// A many-line field kept to its bound: a paste (Ctrl+V, which the limit lets through) that brings
// the text over the bound is cut back to it, and never between the two UTF-16 units of one
// character.
#include "widgets/text_limit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "testing/qml_scene.h"
#include "testing/test_host.h"

namespace sdkui {
namespace {

constexpr char kScene[] = R"(
import QtQuick
import SdkUi

TextEdit {
    id: edit
    width: 200
    height: 100
    textFormat: TextEdit.PlainText
    TextLimit { field: edit; maximumLength: 5 }
}
)";

TEST(TextLimit, APasteOverTheBoundIsCutBackToWholeCharacters) {
  // The host starts the application that the scene's window needs.
  const testing::TestHost host;
  // One character of two UTF-16 units.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    const char* name;
    QString pasted;
    QString kept;
  } cases[] = {{"letters alone", "defg", "abcde"},
               {"a pair across the bound", "d" + face + "e", "abcd"},
               {"a pair that ends at the bound", face + "e", "abc" + face},
               {"within the bound", "de", "abcde"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::SceneWindow shown;
    ASSERT_EQ(testing::showScene(shown, kScene, 200, 100), "");
    QQuickItem& edit = *shown.scene;
    edit.setProperty("text", QStringLiteral("abc"));
    edit.setProperty("cursorPosition", 3);
    edit.forceActiveFocus();
    QGuiApplication::clipboard()->setText(c.pasted);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(shown.window.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(shown.window.get(), &release);
    EXPECT_EQ(edit.property("text").toString(), c.kept);
    shown.clear();
  }
}

}  // namespace
}  // namespace sdkui
