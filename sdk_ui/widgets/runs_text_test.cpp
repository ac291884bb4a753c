// A paragraph of spans: its markup, the span a tap hits, and the links a screen reader finds, in
// a window of the test's own.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "shell/automation.h"
#include "testing/qml_scene.h"
#include "testing/test_host.h"
#include "widgets/runs_text_look.h"
#include "widgets/text_spans.h"

namespace sdkui {
namespace {

// Markup characters in the words must come out as entities, or the text would be read as tags. A
// line break becomes <br>, and the underline tag appears only when asked for.
TEST(StyledText, EscapesTheTextAndColoursOnlyTheLinks) {
  const TextSpans spans = {
      {"a < b & c", false, false}, {"terms", true, true}, {"\nnext", false, false}};
  EXPECT_EQ(styledText(spans, "#ff939393", true),
            "a &lt; b &amp; c<font color=\"#ff939393\"><u>terms</u></font><br>next");
  EXPECT_EQ(styledText(spans, "#ffffab00", false),
            "a &lt; b &amp; c<font color=\"#ffffab00\">terms</font><br>next");
}

// Fonts need the application object, which a running module makes.
class SpanLayout : public ::testing::Test {
 protected:
  testing::TestHost host_;
};

TEST_F(SpanLayout, PiecesFollowTheWrappedLinesAndTapsFindTappableSpans) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(14);
  const TextSpans spans = {{"I accept the ", false, true},
                           {"terms of service and the privacy rules", true, true},
                           {".", false, false}};
  const auto pieces = layoutSpans(spans, font, 160, 20);
  ASSERT_FALSE(pieces.empty());
  // The link starts on the first line, right after the plain words, and wraps onto the next.
  std::vector<SpanPiece> link;
  for (const SpanPiece& piece : pieces) {
    if (piece.span == 1) link.push_back(piece);
  }
  // The checks below index the first two pieces, so the test must stop here if the link did not
  // wrap.
  ASSERT_GE(link.size(), 2u);
  EXPECT_EQ(link[0].rect.y(), 0);
  EXPECT_EQ(link[1].rect.y(), 20);
  EXPECT_GT(link[0].rect.x(), 0);
  EXPECT_EQ(link[1].rect.x(), 0);
  // Half a pixel of slack over the width of 160 allows for fractional glyph widths.
  EXPECT_LE(link[0].rect.right(), 160.5);

  EXPECT_EQ(tappableSpanAt(spans, pieces, link[1].rect.center()), 1);
  // y 10 is the middle of the first line, over the plain words, whose span 0 takes taps.
  EXPECT_EQ(tappableSpanAt(spans, pieces, QPointF(2, 10)), 0);
  EXPECT_EQ(tappableSpanAt(spans, pieces, QPointF(500, 500)), -1);
  // The full stop has a piece of its own, yet a hit on it gives -1, the same as a point outside
  // all pieces, because its span is not tappable.
  const SpanPiece& stop = pieces.back();
  EXPECT_EQ(stop.span, 2);
  EXPECT_EQ(tappableSpanAt(spans, pieces, stop.rect.center()), -1);
}

// `tapped` starts at -1, which is no span's index, so a tap on span 0 can be told from no tap. The
// alias lets the C++ side reach the paragraph.
constexpr char kScene[] = R"(
import QtQuick
import SdkUi

Item {
    width: 200
    height: 200
    property int tapped: -1
    property alias paragraph: paragraph

    RunsText {
        id: paragraph
        width: 200
        textStyle: T.body
        linkColor: "#ffab00"
        spans: [
            { text: "Read the ", link: false, tappable: true },
            { text: "terms of service", link: true, tappable: true },
            { text: " and the ", link: false, tappable: false },
            { text: "privacy rules of every game we make", link: true, tappable: true },
            { text: ".", link: false, tappable: false }
        ]
        onSpanTapped: index => parent.tapped = index
    }
}
)";

class RunsTextScene : public ::testing::Test {
 protected:
  // Declared before the window, so the application object is made first and destroyed last.
  testing::TestHost host_;

  void SetUp() override { ASSERT_EQ(testing::showScene(shown_, kScene, 200, 200), ""); }

  // Presses and releases at the same point, so that no movement can turn the tap into a drag.
  void tap(QPointF at) {
    deliverPointer(*shown_.window, PointerPhase::kDown, at);
    deliverPointer(*shown_.window, PointerPhase::kUp, at);
  }

  int tapped() const { return shown_.scene->property("tapped").toInt(); }

  testing::SceneWindow shown_;
};

// The links are spans 1 and 3 of five, so the index reported counts the plain spans too. The later
// link goes first, and the second tap must then replace 3 with 1.
TEST_F(RunsTextScene, EachLinkIsFoundByItsWordsAndATapOnItReportsItsSpan) {
  const auto second = findByAccessibleName(*shown_.window, "privacy rules of every game we make");
  ASSERT_TRUE(second.has_value());
  tap(second->center());
  EXPECT_EQ(tapped(), 3);
  const auto first = findByAccessibleName(*shown_.window, "terms of service");
  ASSERT_TRUE(first.has_value());
  tap(first->center());
  EXPECT_EQ(tapped(), 1);
  // The whole paragraph reads as its words, without markup.
  EXPECT_TRUE(
      findByAccessibleName(*shown_.window,
                           "Read the terms of service and the privacy rules of every game we make.")
          .has_value());
}

TEST_F(RunsTextScene, TextThatIsNotTappableTakesNoTap) {
  const auto paragraph = findByAccessibleName(
      *shown_.window, "Read the terms of service and the privacy rules of every game we make.");
  ASSERT_TRUE(paragraph.has_value());
  tap(QPointF(2, 5));  // "Read the ": tappable plain text
  EXPECT_EQ(tapped(), 0);
  // The tap before left 0 here; without the reset the last check could not show that nothing was
  // reported.
  shown_.scene->setProperty("tapped", -1);
  // Inside the paragraph's box, but right of where its last line is expected to end.
  tap(QPointF(paragraph->right() - 1, paragraph->bottom() - 2));  // past the last full stop
  EXPECT_EQ(tapped(), -1);
}

// Compares the lines that layoutSpans() counts with the lineCount of the drawn item. If the two
// wrapped differently, link places and taps would drift from the words on screen.
TEST_F(RunsTextScene, TheLaidOutLinesAreTheOnesTheTextDraws) {
  auto* paragraph = shown_.scene->property("paragraph").value<QQuickItem*>();
  ASSERT_NE(paragraph, nullptr);
  for (double width : {80.0, 120.0, 200.0, 333.0}) {
    paragraph->setWidth(width);
    // The item needs a frame at the new width before its lineCount is read.
    waitForFrame(*shown_.window, 1000);
    QFont font = QGuiApplication::font();
    // 14 pixels and the factor 1.3 are the body style at text scale 1, which the scene uses; they
    // must change together with it.
    font.setPixelSize(14);
    // Read back from the paragraph's own look, so both sides lay out the same words.
    const TextSpans spans = spansFromVariant(paragraph->findChild<RunsTextLook*>()->spans());
    const auto pieces = layoutSpans(spans, font, width, 14 * 1.3);
    // The bottom of the last piece over the line height gives the line count: 54.6 / 18.2 is 3.
    // Rounding absorbs floating-point error.
    const int lines = static_cast<int>(std::lround(pieces.back().rect.bottom() / (14 * 1.3)));
    EXPECT_EQ(lines, paragraph->property("lineCount").toInt()) << width;
  }
}

}  // namespace
}  // namespace sdkui
