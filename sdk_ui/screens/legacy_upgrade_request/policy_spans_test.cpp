// The agreement text split into spans: links between brackets, the full stop carried out of a
// link, what a tap on each span does.
#include "screens/legacy_upgrade_request/policy_spans.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

constexpr bool kLink = true;
constexpr bool kPlain = false;
constexpr bool kTaps = true;
constexpr bool kStill = false;

TEST(PolicySpans, SplitsAtTheBracketedPartsOfEachLine) {
  const struct {
    const char16_t* text;
    TextSpans spans;
  } cases[] = {
      {u"I accept the [terms of service].",
       {{"I accept the ", kPlain, kTaps},
        {"terms of service", kLink, kTaps},
        {".", kPlain, kStill}}},
      // The full stop inside the brackets is shown after the link all the same.
      {u"I accept the [terms of service.]",
       {{"I accept the ", kPlain, kTaps},
        {"terms of service", kLink, kTaps},
        {".", kPlain, kStill}}},
      // Greedy on one line: from the first "[" to the last "]".
      {u"[a] and [b]", {{"a] and [b", kLink, kTaps}, {"", kPlain, kStill}}},
      {u"No brackets here", {{"No brackets here", kPlain, kStill}}},
      {u"Read [this]", {{"Read ", kPlain, kTaps}, {"this", kLink, kTaps}, {"", kPlain, kStill}}},
      {u"[policy]", {{"policy", kLink, kTaps}, {"", kPlain, kStill}}},
      // Several links only across lines; the text between them toggles.
      {u"Accept the [terms]\nand the [privacy rules].",
       {{"Accept the ", kPlain, kTaps},
        {"terms", kLink, kTaps},
        {"\nand the ", kPlain, kTaps},
        {"privacy rules", kLink, kTaps},
        {".", kPlain, kStill}}},
      // A carried full stop starts the plain text before the next link.
      {u"[terms.]\n[privacy]",
       {{"terms", kLink, kTaps},
        {".\n", kPlain, kTaps},
        {"privacy", kLink, kTaps},
        {"", kPlain, kStill}}},
      // Brackets that do not close on their own line make no link.
      {u"a [b\nc] d", {{"a [b\nc] d", kPlain, kStill}}},
      {u"a [b\rc]", {{"a [b\rc]", kPlain, kStill}}},
      {u"a [b\u2028c]", {{QString::fromUtf16(u"a [b\u2028c]"), kPlain, kStill}}},
      {u"a ] b [ c", {{"a ] b [ c", kPlain, kStill}}},
      {u"", {{"", kPlain, kStill}}},
      // An empty pair still is a link, of no words.
      {u"x []", {{"x ", kPlain, kTaps}, {"", kLink, kTaps}, {"", kPlain, kStill}}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const TextSpans spans = policySpans(text);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text) << "span " << i;
      EXPECT_EQ(spans[i].link, c.spans[i].link) << "span " << i;
      EXPECT_EQ(spans[i].tappable, c.spans[i].tappable) << "span " << i;
    }
  }
}

TEST(PolicySpans, ATapTogglesOnPlainTextBeforeALinkAndFollowsTheLinkItself) {
  const TextSpans spans = policySpans(QStringLiteral("I accept the [terms].\nSee [rules]"));
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(policyTapOn(spans, 0), PolicyTap::kToggle);
  EXPECT_EQ(policyTapOn(spans, 1), PolicyTap::kLink);
  EXPECT_EQ(policyTapOn(spans, 2), PolicyTap::kToggle);  // ".\nSee "
  EXPECT_EQ(policyTapOn(spans, 3), PolicyTap::kLink);
  EXPECT_EQ(policyTapOn(spans, 4), PolicyTap::kNothing);
  EXPECT_EQ(policyTapOn(spans, -1), PolicyTap::kNothing);
  EXPECT_EQ(policyTapOn(spans, 5), PolicyTap::kNothing);
  EXPECT_EQ(policyTapOn(policySpans(QStringLiteral("no links")), 0), PolicyTap::kNothing);
}

TEST(PolicySpans, TheShownTextHasNoBrackets) {
  EXPECT_EQ(shownText(policySpans(QStringLiteral("I accept the [terms of service.]"))),
            QStringLiteral("I accept the terms of service."));
  EXPECT_EQ(shownText(policySpans(QStringLiteral("[a] and [b]"))), QStringLiteral("a] and [b"));
}

}  // namespace
}  // namespace sdkui
