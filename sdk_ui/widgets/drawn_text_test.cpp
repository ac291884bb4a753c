// What of a text is drawn and read: long runs given places to break, the cut after the most
// characters drawn, across a paragraph's spans too.
#include "widgets/drawn_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace sdkui {
namespace {

// The longest run of characters that the layout cannot break: no space and no place to break.
qsizetype longestUnbroken(const QString& text) {
  qsizetype longest = 0;
  qsizetype run = 0;
  for (QChar c : text) {
    run = (c.isSpace() || c == kBreakHere) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(DrawnText, LongRunsGetPlacesToBreakAndOnlyTheFirstCharactersAreDrawn) {
  const QString cut = QString(kMostDrawnCharacters, u'W') + kCutMark;
  const struct {
    const char* what;
    QString text;
    QString read;  // what a screen reader reads
  } cases[] = {
      {"a sentence", "Update ready to install.", "Update ready to install."},
      {"empty", "", ""},
      {"a word as long as a run may be", QString(kLongestUnbrokenRun, u'W'),
       QString(kLongestUnbrokenRun, u'W')},
      {"a word one longer", QString(kLongestUnbrokenRun + 1, u'W'),
       QString(kLongestUnbrokenRun + 1, u'W')},
      {"a word of 65,536", QString(65536, u'W'), cut},
      {"words of 65,536", QString("Wwwwwww ").repeated(8192),
       QString("Wwwwwww ").repeated(kMostDrawnCharacters / 8) + kCutMark},
      {"as many as are drawn", QString(kMostDrawnCharacters, u'a'),
       QString(kMostDrawnCharacters, u'a')},
      // The cut never splits a character of two UTF-16 units: it takes one less.
      {"a pair at the cut", QString(kMostDrawnCharacters - 1, u'a') + QString::fromUtf8("😀!"),
       QString(kMostDrawnCharacters - 1, u'a') + kCutMark},
      {"lines", QString("a\n").repeated(100), QString("a\n").repeated(100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString drawn = drawnText(c.text);
    EXPECT_EQ(readText(c.text), c.read);
    EXPECT_EQ(QString(drawn).remove(kBreakHere), c.read);
    EXPECT_LE(longestUnbroken(drawn), kLongestUnbrokenRun + kBreakEvery);
    if (longestUnbroken(c.text) <= kLongestUnbrokenRun) {
      EXPECT_EQ(drawn, c.read);
    }
  }
}

TEST(DrawnText, NoPlaceToBreakSplitsACharacterFromItsMarkOrItsPair) {
  // Every eighth character of a long run is a letter with an accent, or half of a pair.
  for (const QString& piece : {QString::fromUtf8("abcdefge\u0301"), QString::fromUtf8("abcdef😀")}) {
    SCOPED_TRACE(piece.toStdString());
    const QString drawn = drawnText(piece.repeated(100));
    for (qsizetype i = 0; i + 1 < drawn.size(); ++i) {
      if (drawn[i] != kBreakHere) continue;
      EXPECT_FALSE(drawn[i + 1].isMark()) << i;
      EXPECT_FALSE(drawn[i + 1].isLowSurrogate()) << i;
    }
    EXPECT_LE(longestUnbroken(drawn), kLongestUnbrokenRun + 2 * kBreakEvery);
  }
}

TEST(DrawnText, ASpansRunGoesOnAcrossTheirEdgesAndTheCutCountsThemAll) {
  // A footer of addresses and letters with no space: a long run in short spans.
  TextSpans spans;
  for (int i = 0; i < 4000; ++i) {
    spans.push_back({QString(9, u'W'), false, false});
    spans.push_back({"a.b", true, true});
  }
  const TextSpans drawn = drawnSpans(spans);
  const TextSpans read = readSpans(spans);
  ASSERT_EQ(drawn.size(), spans.size());
  ASSERT_EQ(read.size(), spans.size());
  QString drawnWhole;
  qsizetype readLength = 0;
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(drawn[i].link, spans[i].link);
    EXPECT_EQ(drawn[i].tappable, spans[i].tappable);
    EXPECT_EQ(QString(drawn[i].text).remove(kBreakHere), read[i].text);
    drawnWhole += drawn[i].text;
    readLength += read[i].text.size();
  }
  EXPECT_LE(longestUnbroken(drawnWhole), kLongestUnbrokenRun + kBreakEvery);
  EXPECT_EQ(readLength, kMostDrawnCharacters + 1);  // and the cut mark
  // The spans after the cut are there, empty.
  EXPECT_TRUE(read.back().text.isEmpty());
  EXPECT_TRUE(read[read.size() / 2].text.isEmpty());
  // A paragraph within the bound is read as it is.
  const TextSpans few{{"Read the ", false, false}, {"terms", true, true}, {".", false, false}};
  EXPECT_EQ(readSpans(few), few);
  EXPECT_EQ(drawnSpans(few), few);
}

}  // namespace
}  // namespace sdkui
