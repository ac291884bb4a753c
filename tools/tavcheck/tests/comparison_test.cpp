// A translation against its reference: each kind of mistake at its place, and the statistics.
#include "comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "check_fixture.h"

namespace tavcheck {
namespace {

using Lines = std::vector<std::string>;

// Checks sources with checkSource, sets a translation beside its reference with
// compareWithReference, and compares the findings and the figures of statisticsOf with fixed
// values. The comparison adds its findings to the translation's own, so a test makes both checked
// sources first and leaves the reference const. The sources come from the fixtures folder or are
// written to a temporary one.
const std::string kFixtures = TAVCHECK_FIXTURES;

TEST(ComparisonTest, EveryKindOfMistakeIsFoundAtItsPlace) {
  const CheckedSource reference = checkSource(kFixtures + "/reference.txt", {});
  // A finding in the reference would blur the list below, so the test stops here if there is one.
  ASSERT_TRUE(reference.findings.empty());
  CheckedSource translation = checkSource(kFixtures + "/translation.txt", {});
  // The default limit matters: it gives the growth warning at 13:12, which a limit of 10.0 takes
  // away in GrowthFollowsTheLimit.
  compareWithReference(translation, reference, kDefaultMaxGrowth);
  EXPECT_EQ(summaries(translation.findings),
            (Lines{
                "1:1 warning missions-differ",  // M2 is not here
                "3:1 warning missions-differ",  // M3 is not there
                "8:12 error tokens",            // ~n~ lost
                "9:20 error tokens",            // ~1~ became ~2~, shown at the ~2~
                "11:2 warning mission-differs",
                "12:2 warning mission-differs",
                "13:2 note missing-key",  // ONLY_EN, behind LONG
                "13:12 warning growth",
                "14:2 warning extra-key",
                "15:2 warning empty-text",
                "16:2 warning dropped-duplicate",
                "17:13 error e90",
                "18:2 warning last-entry",
                "18:7 warning unlisted-mission",
            }));
}

// A broken entry gives its error alone: no missing key, no tokens of its own. A changed token is
// shown at its "~", however the text is spread over the line.
TEST(ComparisonTest, OneFindingPerFaultAndTokensShownWhereTheyStand) {
  const Folder folder;
  // F has the same two tokens in both sources but in another order, and gives no finding: ~1~ and
  // ~2~ may change places in a translation.
  const std::string reference = folder.write(
      "reference.txt",
      "[A] a ~1~\n[B] b ~n~ c\n[C] c\n[D] d ~y~\n[E] Bye~n~friend\n[F] ~1~ of ~2~\n[END]");
  const std::string translation =
      folder.write("translation.txt",
                   "[A] x ~1\n[B] y] ~n~ z\n[C] c ~1~\n[D] {note} d  e ~x~ f\n[E] Adios amigo\n"
                   "[F] ~2~ de ~1~\n[END]");
  CheckedSource checked = checkSource(translation, {});
  compareWithReference(checked, checkSource(reference, {}), 10.0);
  EXPECT_EQ(summaries(checked.findings), (Lines{
                                             "1:7 error e78",      // A's token is never closed
                                             "2:6 error e90",      // B's text is broken
                                             "3:7 error tokens",   // ~1~ added
                                             "4:17 error tokens",  // ~y~ became ~x~
                                             "5:5 error tokens",   // ~n~ lost: the text
                                         }));
  // Six keys and the closing [END] make seven entries: refused entries stay in the list with their
  // names. C is filed although its tokens differ, because that fault comes from the comparison and
  // not from the source itself.
  ASSERT_EQ(checked.entries.size(), 7u);
  EXPECT_EQ(checked.entries[0].fate, EntryFate::refused);
  EXPECT_EQ(checked.entries[1].fate, EntryFate::refused);
  EXPECT_EQ(checked.entries[1].name, "B");
  EXPECT_EQ(checked.entries[2].fate, EntryFate::filed);
}

TEST(ComparisonTest, GrowthFollowsTheLimit) {
  const CheckedSource reference = checkSource(kFixtures + "/reference.txt", {});
  CheckedSource translation = checkSource(kFixtures + "/translation.txt", {});
  compareWithReference(translation, reference, 10.0);
  for (const Finding& finding : translation.findings) EXPECT_NE(finding.code, "growth");
}

TEST(ComparisonTest, TokensAreTheTextsBetweenPairsOfTildes) {
  // A token keeps both its tildes, two tokens may touch, and a last "~" without a partner opens
  // none.
  EXPECT_EQ(tokensOf(u"a ~1~ b ~n~~x~ c ~open"),
            (std::vector<std::u16string_view>{u"~1~", u"~n~", u"~x~"}));
  EXPECT_TRUE(tokensOf(u"no tokens").empty());
}

TEST(ComparisonTest, StatisticsCountCompiledEntriesAndTheTranslatedShare) {
  const CheckedSource reference = checkSource(kFixtures + "/reference.txt", {});
  const CheckedSource translation = checkSource(kFixtures + "/translation.txt", {});
  // The statistics need no compareWithReference before them: they come from the two checked
  // sources directly.
  const Statistics statistics = statisticsOf(translation, &reference);
  EXPECT_EQ(statistics.keys, 8u);
  EXPECT_EQ(statistics.missions, 2u);
  EXPECT_EQ(statistics.characters, 80u);
  EXPECT_EQ(statistics.longest, 26u);
  EXPECT_EQ(statistics.longestKey, "LONG");
  // The share is 7 / 8 = 0.875, shown as 87.5%. The 8 keys at the front are the translation's own
  // count, the 8 behind "of" the reference's.
  EXPECT_EQ(formatStatistics("t.txt", statistics),
            "t.txt: 8 keys, 2 missions, 80 characters, longest text 26 (LONG), 7 of 8 reference "
            "keys translated (87.5%)");
  EXPECT_EQ(formatStatistics("r.txt", statisticsOf(reference, nullptr)),
            "r.txt: 8 keys, 2 missions, 71 characters, longest text 16 (BYE)");

  const Folder folder;
  // A has no text and Z is the last entry, so neither counts as a key, and the line ends without a
  // longest text.
  const std::string empty = folder.write("one.txt", "[A]\n[Z]");
  EXPECT_EQ(formatStatistics("one.txt", statisticsOf(checkSource(empty, {}), nullptr)),
            "one.txt: 0 keys, 0 missions, 0 characters");
}

}  // namespace
}  // namespace tavcheck
