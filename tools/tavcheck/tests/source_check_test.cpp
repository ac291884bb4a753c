// Every stop of tavrix at its line and column, several in one source, and the warnings of what
// compiles but is wrong.
#include "source_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_fixture.h"

namespace tavcheck {
namespace {

using Lines = std::vector<std::string>;

// One source and the findings it must bring, as "line:column severity code" with both numbers
// counted from 1. name is also the stem of the file written. options stands last with a default,
// so a row can leave it out.
struct Case {
  std::string name;
  std::string source;
  Lines expected;
  CheckOptions options = {};
};

std::vector<Finding> check(const Folder& folder, const Case& c) {
  const std::string path = folder.write(c.name + ".txt", c.source);
  const CheckedSource checked = checkSource(path, c.options);
  EXPECT_TRUE(checked.readable) << c.name;
  return checked.findings;
}

// Compares whole lists, so a finding too many or in another order fails as well, and {} demands
// that nothing is found. One folder serves all cases of a call.
void expectCases(const std::vector<Case>& cases) {
  const Folder folder;
  for (const Case& c : cases) {
    EXPECT_EQ(summaries(check(folder, c)), c.expected) << c.name;
  }
}

// A key that comes twice gives e65 when keys are not hashed, where the default gives e89.
CheckOptions withNames() {
  CheckOptions options;
  options.hashKeys = false;
  return options;
}

CheckOptions withWideUnits() {
  CheckOptions options;
  options.wideOutput = true;
  return options;
}

// Many sources close with an empty [Z] because the last key is not filed: with a text it would add
// a last-entry warning, as lone_tilde_at_end shows. Limits are tried on both sides: a key of 15
// characters passes and one of 16 is e61, a text of 2047 passes and one of 2048 is e88.
TEST(SourceCheckTest, EveryStopOfTavrixIsAnErrorAtItsPlace) {
  // A text that is too long is shown at its first character, 1:5, a repeated key at the name of
  // the second, 2:2. In the last case the byte inside the comment, 0x82, brings no finding.
  expectCases({
      {"bracket_in_text", "[A] x]\n[Z]", {"1:6 error e90"}},
      {"blank_in_key", "[A B] x\n[Z]", {"1:3 error e91"}},
      {"key_behind_text", "[A] x[B] y\n[Z]", {"1:6 error e64"}},
      {"brace_outside_comment", "[A] x } y\n[Z]", {"1:7 error e68"}},
      {"nested_comment", "[A] x {a {b}\n[Z]", {"1:10 error e69"}},
      {"end_inside_key", "[A] x\n[B", {"2:1 error e42"}},
      {"end_inside_comment", "[A] x\n[Z] {open", {"2:5 error e66"}},
      {"lone_tilde", "[A] a~n\n[Z]", {"1:6 error e78"}},
      {"lone_tilde_at_end", "[A] x\n[B] a ~n", {"2:2 warning last-entry", "2:7 error e78"}},
      {"key_too_long", "[ABCDEFGHIJKLMNOP] x\n[Z]", {"1:2 error e61"}},
      {"key_of_fifteen", "[ABCDEFGHIJKLMNO] x\n[Z]", {}},
      {"unknown_mission", "start M1 end\n[A:M2] x\n[B:M1] y\n[Z]", {"2:4 error e72"}},
      {"mission_name_too_long", "start M1 end\n[A:MISSIONX] x\n[B:M1] y\n[Z]", {"2:4 error e71"}},
      {"key_twice", "[A] x\n[a] y\n[Z]", {"2:2 error e89"}},
      {"key_twice_across_blocks", "start M1 end\n[A] x\n[A:M1] y\n[Z]", {"3:2 error e89"}},
      {"key_twice_with_names", "[A] x\n[a] y\n[Z]", {"2:2 error e65"}, withNames()},
      {"text_too_long", "[A] " + std::string(2048, 'x') + "\n[Z]", {"1:5 error e88"}},
      {"text_of_2047", "[A] " + std::string(2047, 'x') + "\n[Z]", {}},
      {"two_byte_units_without_main_text",
       "start M1 end\n[A:M1] x\n[Z]",
       {"1:1 error e10"},
       withWideUnits()},
      {"empty_file", "", {"1:1 error e04"}},
      {"mission_without_keys", "start M1 M2 end\n[A:M1] x\n[Z]", {"1:10 error mission-empty"}},
      {"mission_listed_twice", "start M1 M1 end\n[A:M1] x\n[Z]", {"1:10 error list-twice"}},
      {"mission_name_in_list_too_long",
       "start M1 LONGNAME end\n[A:M1] x\n[Z]",
       {"1:10 error list-name-long"}},
      {"list_without_end", "start M1\n[A] x", {"1:1 error list-end"}},
      {"second_list", "start M1 end\nstart M2 end\n[A:M1] x\n[Z]", {"2:1 error list-second"}},
      {"unknown_characters_of_one_text",
       "[A] caf\xE9\x80 \x81 {\x82}\n[B] \x83\n[Z]",
       {"1:9 error unknown-character", "1:11 error unknown-character",
        "2:5 error unknown-character"}},
  });
}

TEST(SourceCheckTest, TheMapsAndTheFormAreTavrixs) {
  CheckOptions russian;
  russian.russian = true;
  CheckOptions untranslated;
  untranslated.noTranslation = true;
  // Full-width brackets count as plain ones, so that source reads like "[A] x]" and stops at the
  // same 1:6.
  expectCases({
      // 0xA1 is in the Latin map only, 0xFF in the Cyrillic one only.
      {"latin", "[A] \xA1\xFF\n[Z]", {"1:6 error unknown-character"}},
      {"cyrillic", "[A] \xA1\xFF\n[Z]", {"1:5 error unknown-character"}, russian},
      {"untranslated", "[A] \x80\n[Z]", {}, untranslated},
      {"netui_keys_are_not_translated", "[netuiA] \x80\n[Z]", {}},
      // Columns of a 16-bit source count units behind the byte-order mark.
      {"wide_key_character", utf16(u"[K\u3042] x\n[Z]"), {"1:1 note form", "1:3 error e79"}},
      {"wide_unknown_mission",
       utf16(u"start M1 end\n[A:M2] x\n[B:M1] y\n[Z]"),
       {"1:1 note form", "2:4 error e72"}},
      {"full_width_brackets",
       utf16(u"\uFF3BA\uFF3D x\uFF3D\n[Z]"),
       {"1:1 note form", "1:6 error e90"}},
  });
}

TEST(SourceCheckTest, SeveralProblemsOfOneSourceAreAllReported) {
  expectCases({
      {"several",
       "[A] x]\n[B C] y\n[D] caf\x80\n[E] ok\n[E] again\n[Z] { open",
       {"1:6 error e90", "2:3 error e91", "3:8 error unknown-character", "5:2 error e89",
        "6:5 error e66"}},
  });
}

// After an error the next entry is read as if the broken one had ended there, outside any token:
// a token left open by a broken text is no error of the entries behind it.
TEST(SourceCheckTest, AfterAnErrorTheNextEntryIsReadAfresh) {
  // In the first case the ~ itself is the error, and the ] of the next entry is still found at
  // 2:7. In the others the ~ opens at 1:5 or 1:7 and is cut off by another stop; only that stop is
  // expected, with no e78 for the ~ as well.
  expectCases({
      {"bracket_behind_an_unmatched_tilde",
       "[A] x ~n\n[B] ok] y\n[Z]",
       {"1:7 error e78", "2:7 error e90"}},
      {"token_open_at_a_bracket", "[A] ~n] x\n[B] y\n[Z]", {"1:7 error e90"}},
      {"token_open_at_a_key_behind_text", "[A] x ~n[B] y\n[Z]", {"1:9 error e64"}},
      {"token_open_at_a_nested_comment", "[A] ~n {a {b}\n[B] y\n[Z]", {"1:11 error e69"}},
      {"token_open_at_a_brace", "[A] ~n } x\n[B] y\n[Z]", {"1:8 error e68"}},
  });
}

TEST(SourceCheckTest, ChecksOfASourceStopAtTheErrorLimit) {
  CheckOptions options;
  options.maxErrors = 3;
  expectCases({
      {"limit",
       "[A] x]\n[B] x]\n[C] x]\n[D] x]\n[Z]",
       {"1:6 error e90", "2:6 error e90", "3:6 error e90", "3:6 note max-errors"},
       options},
  });
}

// Reading goes on after every stop in the same copy of the body, so a source with many stops
// costs the memory of one copy, in both forms and with the stops of filing among them.
TEST(SourceCheckTest, ReadingOnAfterStopsKeepsOneCopyOfTheBody) {
  // A multiple of 3, so that 30 stops fall to each of the three broken lines: a bracket in the
  // text, a blank in the key, a key of 16 characters.
  const std::size_t stops = 90;
  std::string body;
  for (std::size_t i = 0; i < stops; ++i) {
    body += i % 3 == 0 ? "[A] x]\n" : i % 3 == 1 ? "[B C] y\n" : "[ABCDEFGHIJKLMNOP] z\n";
  }
  // These entries make up over 50,000 bytes behind some 1,000 bytes of stops, so copying the rest
  // anew at even two stops would pass the limit checked below.
  for (std::size_t i = 0; i < 4000; ++i) body += "[K" + std::to_string(i) + "] text\n";
  const Folder folder;
  for (const bool wide : {false, true}) {
    const std::string bytes = wide ? utf16(std::u16string(body.begin(), body.end())) : body;
    const std::string path = folder.write(wide ? "wide.txt" : "narrow.txt", bytes);
    const CheckedSource checked = checkSource(path, {});
    std::size_t errors = 0;
    // Only errors count: the last key, K3999, has a text and would add a last-entry warning to the
    // total.
    for (const Finding& finding : checked.findings) errors += finding.severity == Severity::error;
    EXPECT_EQ(errors, stops) << wide;
    // A zero would meet the limit below without showing anything.
    EXPECT_GT(checked.bodyBytesKept, 0u) << wide;
    EXPECT_LE(checked.bodyBytesKept, bytes.size()) << wide;
  }
}

TEST(SourceCheckTest, WhatCompilesButIsWrongIsAWarning) {
  // An entry that is empty or last is not filed, so a repeated key or an unlisted mission is only
  // a warning there, where the filed entries of the cases above give e89 and e72. The places stay
  // the same: 2:2 for the key, 2:4 for the mission.
  expectCases({
      {"last_entry", "[A] x\n[B] y", {"2:2 warning last-entry"}},
      {"closing_key", "[A] x\n[END]\n", {}},
      {"empty_text", "[A]\n{ nothing }\n[B] y\n[Z]", {"1:2 warning empty-text"}},
      {"empty_repeat", "[A] x\n[A]\n[Z]", {"2:2 warning dropped-duplicate"}},
      {"last_repeat", "[A] x\n[a] again", {"2:2 warning dropped-duplicate"}},
      {"unlisted_mission_of_the_last_key", "[A] x\n[Z:M9]", {"2:4 warning unlisted-mission"}},
      {"unlisted_mission_of_an_empty_key",
       "[A] x\n[B:M9]\n[Z]",
       {"2:2 warning empty-text", "2:4 warning unlisted-mission"}},
  });
}

TEST(SourceCheckTest, CharactersTheMetricsLackAreNamedWhereFirstUsed) {
  const Folder folder;
  CheckOptions options;
  options.metricsGiven = true;
  // The one record is for 65, "A", so the metrics lack the other characters of the source; the
  // blanks among them are not reported.
  options.metricsPath = folder.write("metrics.txt", "METRICS1 x 5\n65 0 0 0 0\n");
  options.wideOutput = true;
  const std::string path =
      folder.write("japanese.txt", utf16(u"[K] A\u3042\u3042 ~\u3044~ B\n[L] \u3042\n[Z]"));
  const CheckedSource checked = checkSource(path, options);
  // U+3042 once, at its first use; the token is not looked up; "B" is missing too.
  EXPECT_EQ(summaries(checked.findings), (Lines{"1:6 warning font", "1:13 warning font"}));
  EXPECT_NE(checked.findings[0].message.find("U+3042"), std::string::npos);

  options.metricsPath.reset();
  options.metricsGiven = true;
  const std::string eight = folder.write("eight.txt", "[A] x\n[Z]");
  // Metrics belong to 16-bit sources, so giving them with an 8-bit one is a form warning.
  EXPECT_EQ(summaries(checkSource(eight, options).findings), (Lines{"1:1 warning form"}));
}

TEST(SourceCheckTest, FontCodesAbove255WantTwoByteUnits) {
  const Folder folder;
  std::string metrics = "METRICS1 x 5\n";
  // Record p gives code 32 + p. U+4E00 is record 0 and code 32, U+4F00 is record 256 and code 288,
  // which does not fit in one byte.
  for (int i = 0; i < 300; ++i) metrics += std::to_string(0x4E00 + i) + " 0 0 0 0\n";
  CheckOptions options;
  options.metricsGiven = true;
  options.metricsPath = folder.write("metrics.txt", metrics);
  // Shown at the character, behind a comment and blanks that the text does not keep.
  const std::string path =
      folder.write("wide.txt", utf16(u"[A] \u4E00\n[B] \u4E00 {c}  \u4F00\n[Z]"));
  EXPECT_EQ(summaries(checkSource(path, options).findings), (Lines{"2:12 warning units"}));
  options.wideOutput = true;
  EXPECT_EQ(summaries(checkSource(path, options).findings), Lines{});
}

TEST(SourceCheckTest, EntriesKeepTheirPlacesAndFates) {
  const Folder folder;
  const std::string path = folder.write("entries.txt", "start M1 end\n[A:M1] one  two\n[B]\n[C] x");
  const CheckedSource checked = checkSource(path, {});
  ASSERT_EQ(checked.entries.size(), 3u);
  EXPECT_EQ(checked.entries[0].name, "A");
  EXPECT_EQ(checked.entries[0].mission, "M1");
  EXPECT_EQ(checked.entries[0].text, u"one two");
  // The list line takes bytes 0 to 12, so the [ is byte 13, A is 14 and, behind ":M1] ", the text
  // begins at 20.
  EXPECT_EQ(checked.entries[0].keyByte, 14u);
  EXPECT_EQ(checked.entries[0].textByte, 20u);
  EXPECT_EQ(checked.entries[0].fate, EntryFate::filed);
  EXPECT_EQ(checked.entries[1].fate, EntryFate::empty);
  // Being last decides the fate, though C has a text.
  EXPECT_EQ(checked.entries[2].fate, EntryFate::last);
  ASSERT_EQ(checked.missions.size(), 1u);
  EXPECT_EQ(checked.missions[0].byte, 6u);
}

TEST(SourceCheckTest, MetricsFileProblemsAreNamedAtTheirWord) {
  const Folder folder;
  struct MetricsCase {
    std::string text;
    std::string expected;
  };
  const MetricsCase cases[] = {
      {"METRICS2 x 5\n", "1:1 error e74"},
      {"METRICS1 x\n6\n", "2:1 error e75"},
      {"METRICS1 x 5\n65 0 0 0 0\n66 0 1a 0 0\n", "3:6 error e76"},
      {"METRICS1 x 5\n65 0 0", "2:7 error e76"},
  };
  // Places are those of the offending word, and line ends separate words as blanks do, so the 6 is
  // at 2:1. When the file ends inside a record the place is just behind its last character: 2:7
  // after the six of "65 0 0".
  for (const MetricsCase& c : cases) {
    const std::optional<Finding> fault = checkMetrics(folder.write("m.txt", c.text));
    ASSERT_TRUE(fault) << c.text;
    EXPECT_EQ(summary(*fault), c.expected) << c.text;
  }
  EXPECT_FALSE(checkMetrics(folder.write("good.txt", "METRICS1 x 5\n65 0 0 0 0\n")));
  const std::optional<Finding> missing = checkMetrics(folder.path("none.txt"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code, "e73");
}

}  // namespace
}  // namespace tavcheck
