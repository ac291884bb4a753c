/*
 * Runs the source reader on small bodies written out in the tests and checks the entries it files,
 * or the Stop it throws and the exact console text. 8-bit bodies go through readSource8 and 16-bit
 * ones through readSource16, while readSource takes a whole source and the offset where its body
 * starts. That offset is what readMissionList answers, and checkSecondList looks from there for
 * another list. An entry is filed only when the next key has been read, so most bodies end in a
 * closing [Z] that never appears among the expected entries. Each case gets fresh objects, since
 * blocks, tilde state and console text carry over within a run.
 */
#include "source_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"
#include "reader_test_support.h"
#include "run_options.h"
#include "scratch_folder.h"
#include "translation.h"

namespace tavrix {
namespace {

using Entries = std::vector<std::pair<std::string, std::u16string>>;

// One run's objects, with the console captured.
struct ReaderRun : ReadParts {
  // The reader is given the objects of the base ReadParts, which are complete before this member
  // is built.
  SourceReader reader{diagnostics, blocks, translator, tilde};

  // The entries of a block in filing order, each text read back from its offset.
  static Entries entriesOf(const TextBlock& block) {
    Entries entries;
    const std::vector<char16_t>& units = block.data.units();
    for (const KeyEntry& key : block.keys.entries()) {
      std::u16string text;
      // Offsets count bytes while the data is held in 16-bit units, so offset 6 is unit 3. A text
      // runs to its zero unit, and the bound on the size keeps a missing zero from reading past
      // the data.
      for (std::size_t i = key.offset / 2; i < units.size() && units[i] != 0; ++i) {
        text.push_back(units[i]);
      }
      entries.emplace_back(std::string(nameOf(key)), text);
    }
    return entries;
  }
  Entries mainEntries() { return entriesOf(blocks.mainBlock()); }
};

// The console text of a stop, such as "Error 64 : ..." and then "Last Key Recognised: A". Without
// a key the second line is absent altogether, not empty. The wording comes from errorText, so
// these tests pin the number and the key, not the phrase.
std::string errorLines(int number, std::optional<std::string> key) {
  std::string text = format("Error %d : %s\n", number, std::string(errorText(number)).c_str());
  if (key) text += "Last Key Recognised: " + *key + "\n";
  return text;
}

struct BodyCase {
  const char* name;
  std::string body;
  Entries expected;
};

TEST(ReadSource8, FilesEntriesAsTheNextKeyIsRead) {
  // The comment cases turn on blanks: a comment adds none itself, and blanks on both sides of it
  // fold into one, so "one {note} two" gives "one two" but "one{note}two" gives "onetwo". In the
  // first case B is the last key, so "Bye" is read but not filed.
  const BodyCase cases[] = {
      {"blanks fold and the last key is not compiled",
       "[A]\r\nHello   world\r\n[B]\r\nBye",
       {{"A", u"Hello world"}}},
      {"a closing key compiles every real entry",
       "[A] one\n[B]\ttwo  \n[Z]",
       {{"A", u"one"}, {"B", u"two"}}},
      {"white space around a text is dropped", "[A] \t\r\n x \t y \r\n [Z]", {{"A", u"x y"}}},
      {"comment between blanks leaves one blank", "[A]one {note} two [Z]", {{"A", u"one two"}}},
      {"comment without blanks leaves nothing", "[A]one{note}two [Z]", {{"A", u"onetwo"}}},
      {"comment after a blank", "[A]one {note}two [Z]", {{"A", u"one two"}}},
      {"comment before a blank", "[A]one{note} two [Z]", {{"A", u"one two"}}},
      {"comments before the first key and after a key",
       "{intro [x] text}[A]{about A} text [Z]",
       {{"A", u"text"}}},
      {"a key with only blanks and comments is dropped", "[A] {none} \r\n[B]b [Z]", {{"B", u"b"}}},
      {"text before the first key is ignored", "notes ] ~ \r\n[A]a [Z]", {{"A", u"a"}}},
      {"tokens pass", "[A]Press ~n~ now ~x~! [Z]", {{"A", u"Press ~n~ now ~x~!"}}},
      {"[ and { are key characters", "[a[b{c]x [Z]", {{"a[b{c", u"x"}}},
      {"a ] can open a text or follow a blank", "[A]]x ] [Z]", {{"A", u"]x ]"}}},
      {"no key at all", "just words", {}},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.reader.readSource8(bytes(c.body));
    EXPECT_EQ(run.mainEntries(), c.expected);
    // Dropping an entry without text, or finding no key at all, is silent.
    EXPECT_EQ(run.console.str(), "");
  }
}

// Long texts are taken eight characters at a time; whatever breaks a run must be found at every
// position of such a stretch, and at its edges.
TEST(ReadSource8, BreaksInLongRunsAreFoundAtEveryPosition) {
  // An accented letter changes its code as well as breaking the run: the byte 0xE9 is read as
  // U+009E. A control character is kept as it is.
  const struct {
    const char* name;
    std::string separator;  // between a run of "a" and a run of "b"
    std::u16string read;    // what the text holds in its place
  } breaks[] = {
      {"one blank", " ", u" "},
      {"two blanks", "  ", u" "},
      {"a line end", "\r\n", u" "},
      {"a tab", "\t", u" "},
      {"a blank and a tab", " \t", u" "},
      {"a comment", "{c}", u""},
      {"a blank then a comment", " {c}", u" "},
      {"a token", "~x~", u"~x~"},
      {"a blank before a token", " ~x~", u" ~x~"},
      {"an accented letter", "\xE9", u"\u009E"},
      {"a blank before an accented letter", " \xE9", u" \u009E"},
      {"a control character", "\x01", u"\u0001"},
      {"a ] after a blank", " ]", u" ]"},
  };
  for (const auto& b : breaks) {
    // 0 to 17 characters before the break put it at each place of the first two stretches of eight
    // and at the start of a third. The eleven "b" behind it make the reader take up a long run
    // again.
    for (std::size_t before = 0; before < 18; ++before) {
      SCOPED_TRACE(std::string(b.name) + " after " + std::to_string(before));
      const std::string text = std::string(before, 'a') + b.separator + std::string(11, 'b');
      std::u16string expected = std::u16string(before, u'a') + b.read + std::u16string(11, u'b');
      // With nothing before it, a blank stands at the start of the text and is dropped: " ~x~" is
      // then read as "~x~", not " ~x~".
      if (before == 0 && !expected.empty() && expected.front() == u' ') expected.erase(0, 1);
      {
        ReaderRun run;
        run.reader.readSource8(bytes("[A]" + text + "\r\n[Z]"));
        EXPECT_EQ(run.mainEntries(), (Entries{{"A", expected}}));
        EXPECT_EQ(run.console.str(), "");
      }
      // Behind an entry with a long key, the text is written well before the bytes it is read from.
      ReaderRun run;
      run.reader.readSource8(bytes("[LONGERKEYNAME]x\r\n[A]" + text + "\r\n[Z]"));
      EXPECT_EQ(run.mainEntries(), (Entries{{"LONGERKEYNAME", u"x"}, {"A", expected}}));
      EXPECT_EQ(run.console.str(), "");
    }
  }
}

TEST(ReadSource8, StopsInLongRunsAreFoundAtEveryPosition) {
  const struct {
    // The "~" is not refused where it stands: the token stays open until the "[" of [Z] shows that
    // it was never closed. The "{" likewise swallows the rest and is reported at the end of the
    // body.
    std::string inside;
    int error;
  } stops[] = {{"~", 78}, {"[", 64}, {"]", 90}, {"}", 68}, {"{", 66}};
  for (const auto& stop : stops) {
    // Starts at 1 because directly behind "[A]" a "[" begins the next key and a "]" may open the
    // text, so neither would stop.
    for (std::size_t before = 1; before < 18; ++before) {
      SCOPED_TRACE(stop.inside + " after " + std::to_string(before));
      ReaderRun run;
      const std::string body = "[A]" + std::string(before, 'a') + stop.inside + "bbbbbbbbbbb [Z]";
      EXPECT_THROW(run.reader.readSource8(bytes(body)), Stop);
      EXPECT_EQ(run.console.str(), errorLines(stop.error, "A"));
    }
  }
}

// Keys are scanned eight characters at a time too: the end of a key is found at every length,
// and characters that only look like an end at first (a control character, a byte from 0x80 up,
// "[" and "{") stay in the key.
TEST(ReadSource8, KeysEndWhereTheyEndAtEveryLength) {
  for (std::size_t length = 1; length <= 20; ++length) {
    SCOPED_TRACE("key of " + std::to_string(length));
    std::string key(length, 'K');
    // Puts one of the four lookalikes in the middle, chosen by the length: length 1 takes 0xC9 at
    // index 0, length 4 takes 0x01 at index 2, length 6 takes "[" at index 3. The lengths up to 20
    // thus try each of them at several places.
    key[length / 2] = "\x01\xC9[{"[length % 4];
    {
      ReaderRun run;
      if (length <= kKeyMax) {
        run.reader.readSource8(bytes("[" + key + "]text [Z]"));
        EXPECT_EQ(run.mainEntries(), (Entries{{key, u"text"}}));
      } else {
        // Read whole, and refused as it is filed.
        EXPECT_THROW(run.reader.readSource8(bytes("[" + key + "]text [Z]")), Stop);
        EXPECT_EQ(run.console.str(), "key : " + key + "\n" + errorLines(61, std::nullopt));
      }
    }
    // For a key broken off by a blank, a tab or "}", the message shows the body from the key's
    // start on, past the break. For a key the body ends in, it shows just the key.
    const struct {
      std::string after;
      std::string shown;  // the last key of the message
      int error;
    } stops[] = {{" x", key + " x [Z]", 91},
                 {"\tx", key + "\tx [Z]", 91},
                 {"}", key + "} [Z]", 68},
                 {"", key, 42}};
    for (const auto& stop : stops) {
      ReaderRun run;
      // Error 42 needs the body to end inside the key; with " [Z]" behind it the blank would stop
      // the read with 91 first.
      const std::string tail = stop.error == 42 ? "" : " [Z]";
      EXPECT_THROW(run.reader.readSource8(bytes("[" + key + stop.after + tail)), Stop);
      EXPECT_EQ(run.console.str(), errorLines(stop.error, stop.shown));
    }
  }
}

TEST(ReadSource8, AZeroByteEndsTheTextFiled) {
  ReaderRun run;
  // The length 30 is given because the zero byte would otherwise end the string. "klmnopq" is read
  // but left out of the filed text.
  run.reader.readSource8(bytes(std::string("[A]abcdefghij\0klmnopq [B]x [Z]", 30)));
  EXPECT_EQ(run.mainEntries(), (Entries{{"A", u"abcdefghij"}, {"B", u"x"}}));
  // The text's zero unit follows it in the block, and the next text follows that.
  EXPECT_EQ(run.blocks.mainBlock().data.size(), 13u);
}

TEST(ReadSource, TextsOfAWholeSourceAreKeptInItsBuffer) {
  // The list before the body is skipped, the texts land over the bytes read, in both forms.
  ReaderRun narrow;
  const std::string source = "start M1 end[A:M1] one  two [B]three\r\n[Z]";
  // The list "start M1 end" fills bytes 0 to 11, so the body starts at 12. readSource does not
  // read the list itself, so M1 has to be registered first for [A:M1] to find its block.
  narrow.blocks.addMissionName("M1");
  narrow.reader.readSource(bytes(source), 12, false);
  EXPECT_EQ(ReaderRun::entriesOf(narrow.blocks.missionBlock(0)), (Entries{{"A", u"one two"}}));
  EXPECT_EQ(narrow.mainEntries(), (Entries{{"B", u"three"}}));

  RunOptions options;
  std::ostringstream console;
  Diagnostics diagnostics{console};
  Blocks blocks{diagnostics};
  Translator translator{options, diagnostics, blocks};
  TildeState tilde;
  SourceReader reader{diagnostics, blocks, translator, tilde};
  // Offset 2 is the first byte behind the byte-order mark. No metrics are loaded, so "x" and "y"
  // are each stored as a blank, while the character inside the token stays as it is.
  std::vector<std::uint8_t> wide = wideBytes(u"\uFEFF[A]~\u3042~ x [B]y [Z]");
  reader.readSource(std::move(wide), 2, true);
  EXPECT_EQ(ReaderRun::entriesOf(blocks.mainBlock()),
            (Entries{{"A", u"~\u3042~ \u0020"}, {"B", u"\u0020"}}));
}

TEST(ReadSource8, TranslatesTextButNotKeys) {
  ReaderRun run;
  // The key keeps its byte 0xE9 while the same byte in its text becomes U+009E, inside a token
  // too. Under netuiX the text keeps 0xE9 as well; under the shorter netu it is translated again.
  run.reader.readSource8(bytes("[caf\xE9]caf\xE9 ~\xE9~ [netuiX]caf\xE9 [netu]\xE9 [Z]"));
  EXPECT_EQ(
      run.mainEntries(),
      (Entries{{"caf\xE9", u"caf\u009E ~\u009E~"}, {"netuiX", u"caf\u00E9"}, {"netu", u"\u009E"}}));
}

TEST(ReadSource8, FilesMissionKeysIntoTheirBlock) {
  ReaderRun run;
  run.blocks.addMissionName("M1");
  run.reader.readSource8(bytes("[A:M1]in mission [B]in main [Z]"));
  EXPECT_EQ(ReaderRun::entriesOf(run.blocks.missionBlock(0)), (Entries{{"A", u"in mission"}}));
  EXPECT_EQ(run.mainEntries(), (Entries{{"B", u"in main"}}));
}

TEST(ReadSource8, UnknownCharacterNamesTheKey) {
  ReaderRun run;
  EXPECT_THROW(run.reader.readSource8(bytes("[A]ok [GREET]x\x80 [Z]")), Stop);
  // The key named is the one whose text is being read, GREET, not A, which was filed before it.
  // This stop has its own message, without an error number or a last key line.
  EXPECT_EQ(run.console.str(), "**** GREET Unknown character - ASCII code 128\n");
}

// An empty lastKey means that the message must have no last key line, as when the stop comes
// before the first key.
struct ErrorCase {
  const char* name;
  std::string body;
  int error;
  std::optional<std::string> lastKey;
};

TEST(ReadSource8, StopsWithTheErrorAndTheLastKey) {
  const std::string longKey(100, 'k');
  // The "~" cases stop late: in "[A]a~b [B]c [Z]" the blank and the "b" count as part of the
  // token, and only the "[" of [B] shows that it is open. The key shown is therefore still A.
  const ErrorCase cases[] = {
      {"[ behind text", "[A]text[B]", 64, "A"},
      {"] inside text", "[A]te]xt [Z]", 90, "A"},
      {"blank inside a key runs on behind it", "[A]a [B C]x", 91, "B C]x"},
      {"nested comment", "[A]a {one {two} } [Z]", 69, "A"},
      {"nested comment before the first key", "{a{b}}", 69, std::nullopt},
      {"} before the first key", "}[A]", 68, std::nullopt},
      {"} inside a key", "[A}]", 68, "A}]"},
      {"} behind a key", "[A]}", 68, "A"},
      {"} inside text", "[A]a} [Z]", 68, "A"},
      {"} behind a blank", "[A]a } [Z]", 68, "A"},
      {"end inside a comment", "[A]a {open", 66, "A"},
      {"end inside a comment before the first key", "{open", 66, std::nullopt},
      {"end inside a key", "[A]a [Bkey", 42, "Bkey"},
      {"an open key shows at most 80 characters", "[" + longKey, 42, longKey.substr(0, 80)},
      {"single ~ stops at the next [", "[A]a~b [B]c [Z]", 78, "A"},
      {"single ~ stops at the end", "[A]a~b", 78, "A"},
      {"~ left open before a comment", "[A]~ {x}[B]", 78, "A"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_THROW(run.reader.readSource8(bytes(c.body)), Stop);
    EXPECT_EQ(run.console.str(), errorLines(c.error, c.lastKey));
  }
}

TEST(ReadSource8, OpenKeyNeverReachesPastTheBody) {
  // The body is a view into a larger source: the key must stop where the body does.
  const std::vector<std::uint8_t> source = bytes("[A]a [Bk]not part of the body");
  ReaderRun run;
  // The first 8 bytes are "[A]a [Bk". The "]" that would close the key is byte 8, just outside the
  // view, so finding it would hide error 42.
  EXPECT_THROW(run.reader.readSource8(std::span(source).first(8)), Stop);
  EXPECT_EQ(run.console.str(), errorLines(42, "Bk"));
}

// A metrics file in a folder of its own, removed with the test.
class MetricsFile {
 public:
  // Writes one record for each code, in the order given, since a character's font code follows
  // from the position of its record. The codes are decimal: 0x3042 is written as 12354. Let only
  // one of these live at a time in a test: the folder is named after the process and the test, so
  // a second would empty the first one's folder.
  explicit MetricsFile(const std::u16string& codes) {
    std::string text = "METRICS1 font 5\n";
    for (char16_t code : codes) text += std::to_string(unsigned(code)) + " 0 0 0 0\n";
    path_ = folder_.write("metrics.dat", text);
  }
  const std::string& path() const { return path_; }

 private:
  ScratchFolder folder_;
  std::string path_;
};

// Font codes of the metrics below: position + 32. The blank has a record of its own, so a
// looked-up blank would show as 36.
constexpr char16_t kLetterA = 32, kLetterB = 33, kHiragana = 34, kSlash = 35;
const std::u16string kMetrics = u"ab\u3042\uFF0F ";

struct WideCase {
  const char* name;
  std::u16string body;
  Entries expected;
};

TEST(ReadSource16, FilesLookedUpTexts) {
  // Expected texts hold font codes, not characters: "a" is stored as 32, the same number as a
  // blank. U+FF41 folds to "a" and gives 32, but U+FF0F is looked up as itself and gives 35.
  const WideCase cases[] = {
      {"blanks fold to 0x20, not looked up",
       u"[K] a \r\n\t b [Z]",
       {{"K", {kLetterA, u' ', kLetterB}}}},
      {"full-width brackets are structure",
       u"\uFF3BK\uFF3D\u3042 \uFF3BZ\uFF3D",
       {{"K", {kHiragana}}}},
      {"full-width letters fold, 0xFF0F stays",
       u"[\uFF2B]\uFF41\uFF0F [Z]",
       {{"K", {kLetterA, kSlash}}}},
      {"full-width braces make comments",
       u"[K]a\uFF5Bnote\uFF5Db [Z]",
       {{"K", {kLetterA, kLetterB}}}},
      {"tokens are stored unchanged",
       u"[K]a~n~b [Z]",
       {{"K", {kLetterA, u'~', u'n', u'~', kLetterB}}}},
      {"a key without text is dropped", u"[J] {c} [K]b [Z]", {{"K", {kLetterB}}}},
      {"the last key is not compiled", u"[K]a [L]b", {{"K", {kLetterA}}}},
      {"characters from 0x80 to 0xFF make keys", u"[K\u00E9]a [Z]", {{"K\xE9", {kLetterA}}}},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.name);
    MetricsFile metrics(kMetrics);
    ReaderRun run;
    // The metrics must be loaded before the read, because each character is looked up as its text
    // is read.
    run.translator.readMetrics(metrics.path());
    run.reader.readSource16(wideBytes(c.body));
    EXPECT_EQ(run.mainEntries(), c.expected);
    EXPECT_EQ(run.console.str(), "");
  }
}

TEST(ReadSource16, ListsUsedAndMissingCharacters) {
  MetricsFile metrics(kMetrics);
  ReaderRun run;
  run.translator.readMetrics(metrics.path());
  // U+30A2 has no record, so it is stored as 32 and listed as both used and missing. U+30A4 stands
  // inside a token, so it is stored unchanged and enters neither list.
  run.reader.readSource16(wideBytes(u"[K]\u3042\u30A2~\u30A4~ a [Z]\u30A6"));
  EXPECT_EQ(run.mainEntries(),
            (Entries{{"K", {kHiragana, 32, u'~', 0x30A4, u'~', u' ', kLetterA}}}));
  // The last text is read, so its character is listed, although it is never filed.
  EXPECT_EQ(run.translator.usedCharacters()->characters(),
            (std::vector<char16_t>{0x3042, 0x30A2, 0x0061, 0x30A6}));
  EXPECT_EQ(run.translator.missingCharacters()->characters(),
            (std::vector<char16_t>{0x30A2, 0x30A6}));
}

TEST(ReadSource16, TokensAloneCreateNoCharacterLists) {
  ReaderRun run;
  run.reader.readSource16(wideBytes(u"[K]~x~ [Z]"));
  EXPECT_EQ(run.mainEntries(), (Entries{{"K", u"~x~"}}));
  // The lists come into being with the first lookup, and a token's characters are not looked up.
  // An absent list differs from an empty one.
  EXPECT_FALSE(run.translator.usedCharacters());
  EXPECT_FALSE(run.translator.missingCharacters());
}

TEST(ReadSource16, IgnoresAnOddLastByte) {
  // The odd byte is chosen to show if it were used: "[" taken as a unit would open a key and stop
  // with 42, and "{" would open a comment and stop with 66. The empty string stands for a plain
  // "x".
  for (const char* tail : {"", "[", "{"}) {
    SCOPED_TRACE(tail);
    std::vector<std::uint8_t> body = wideBytes(u"[K]~a~ [Z]");
    body.push_back(static_cast<std::uint8_t>(*tail ? *tail : 'x'));
    ReaderRun run;
    run.reader.readSource16(body);
    EXPECT_EQ(run.mainEntries(), (Entries{{"K", u"~a~"}}));
  }
}

struct WideErrorCase {
  const char* name;
  std::u16string body;
  int error;
  std::optional<std::string> lastKey;
};

TEST(ReadSource16, StopsWithTheErrorAndTheLastKey) {
  // Unlike the 8-bit reader, which shows the body from the key's start on, this one names just the
  // characters gathered before the stop: "[BC D]" gives "BC". Error 79 has no last key line,
  // although A was read before it.
  const WideErrorCase cases[] = {
      {"key character above 0xFF", u"[A]~a~ [B\u3042]", 79, std::nullopt},
      {"full-width [ behind text", u"[A]~a~\uFF3B", 64, "A"},
      {"] inside text", u"[A]~a~] [Z]", 90, "A"},
      {"blank in a key names the characters so far", u"[A]~a~ [BC D]", 91, "BC"},
      {"end inside a key", u"[A]~a~ [BCD", 42, "BCD"},
      {"} before the first key", u"}", 68, std::nullopt},
      {"} behind a key", u"[A]}", 68, "A"},
      {"nested comment", u"[A]{{", 69, "A"},
      {"end inside a comment", u"[A]{", 66, "A"},
      {"single ~", u"[A]~a [B]", 78, "A"},
  };
  for (const WideErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_THROW(run.reader.readSource16(wideBytes(c.body)), Stop);
    EXPECT_EQ(run.console.str(), errorLines(c.error, c.lastKey));
  }
}

// bodyStart is a byte offset: just behind "end" when there is a list, and 0 for an 8-bit source
// without one.
struct ListCase {
  const char* name;
  std::string source;
  std::vector<std::string> names;
  std::size_t bodyStart;
};

TEST(ReadMissionList, ReadsNamesUpToEnd) {
  // "end" closes the list wherever it turns up, even inside a word: "legend" gives the name "leg",
  // and the body starts at 6 + 6 = 12. In the first case "start", two names and "end" with three
  // CR LF between them make 5 + 2 + 2 + 2 + 2 + 2 + 3 = 18.
  const ListCase cases[] = {
      {"two names on lines", "start\r\nM1\r\nM2\r\nend\r\n[A]", {"M1", "M2"}, 18},
      {"names right behind start and before end", "startM1\tM2end[A]", {"M1", "M2"}, 13},
      {"seven characters", "start ABCDEFG end", {"ABCDEFG"}, 17},
      {"legend ends the list", "start legend [A]", {"leg"}, 12},
      {"empty list", "startend", {}, 8},
      {"no list", "[A]x [B]", {}, 0},
      {"Start is not start", "Start M1 end", {}, 0},
      {"too short for start", "star", {}, 0},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(readMissionList(bytes(c.source), false, run.diagnostics, run.blocks), c.bodyStart);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < run.blocks.missions().size(); ++i) {
      names.push_back(run.blocks.missions()[i]);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(run.console.str(), "");
  }
}

TEST(ReadMissionList, ReadsLowBytesOfA16BitSource) {
  // The byte-order mark is skipped untested; 0x014D counts as "M".
  const std::vector<std::uint8_t> source = wideBytes(u"\uFFFEstart M1 \u014D2 end[A]");
  ReaderRun run;
  // The answer counts bytes, mark included: 1 unit for the mark and 15 for "start M1 M2 end" make
  // 16 units, or 32 bytes.
  EXPECT_EQ(readMissionList(source, true, run.diagnostics, run.blocks), 32u);
  ASSERT_EQ(run.blocks.missions().size(), 2u);
  EXPECT_EQ(run.blocks.missions()[0], "M1");
  EXPECT_EQ(run.blocks.missions()[1], "M2");

  ReaderRun noList;
  // Without a list the body of a 16-bit source still starts behind the mark, at 2 rather than 0.
  EXPECT_EQ(readMissionList(wideBytes(u"\uFEFF[A]"), true, noList.diagnostics, noList.blocks), 2u);
}

struct BadListCase {
  const char* name;
  std::vector<std::uint8_t> source;
  bool wide;
  std::string console;
};

TEST(ReadMissionList, StopsOnBadLists) {
  const std::string noEnd = "**** Couldn't find an end for the list of mission text keys";
  // A name of eight characters already stops; the seven of ABCDEFG pass in the test above. "en" at
  // the very end must not be completed from beyond the source.
  const BadListCase cases[] = {
      {"a name twice", bytes("start M1 M2 M1 end"), false,
       "**** M1 occurs twice in the list of mission text keys"},
      {"eight characters", bytes("start ABCDEFGH end"), false,
       "**** One of the names in the list of mission text keys is longer than 8 characters"},
      {"no end", bytes("start\r\nM1\r\nM2\r\n"), false, noEnd},
      {"en at the very end", bytes("start M1 en"), false, noEnd},
      {"16-bit without end", wideBytes(u"\uFEFFstart M1 en"), true, noEnd},
      {"16-bit end cut by an odd length",
       [] {
         std::vector<std::uint8_t> source = wideBytes(u"\uFEFFstart M1 en");
         // Adds only the low byte of a "d". Half a unit does not count, or the list would seem to
         // end here.
         source.push_back('d');
         return source;
       }(),
       true, noEnd},
  };
  for (const BadListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_THROW(readMissionList(c.source, c.wide, run.diagnostics, run.blocks), Stop);
    EXPECT_EQ(run.console.str(), c.console);
  }
}

TEST(CheckSecondList, StopsOnAListBehindTheFirst) {
  const std::string message = "There may be more than one table at the start of the .txt file";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> source;
    bool wide;
    bool stops;
  };
  // The check looks at what follows the blanks at bodyStart, so the "start" inside A's text does
  // not count. For " start M1 end" readMissionList finds no list, as the source does not begin
  // with "start", and answers 0; the check then skips the blank and stops at the word.
  const Case cases[] = {
      {"second list behind blanks", bytes("start M1 end \r\n\tstart M2 end"), false, true},
      {"blank before the only list", bytes(" start M1 end"), false, true},
      {"an ordinary body", bytes("start M1 end\r\n[A]start [Z]"), false, false},
      {"start cut short by the end", bytes("start M1 end star"), false, false},
      {"16-bit second list", wideBytes(u"\uFEFFstart M1 end start M2 end"), true, true},
      {"16-bit body", wideBytes(u"\uFEFF [A]x"), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    // Reading the first list must succeed in every case, even with a second one behind it; only
    // the check below may stop.
    const std::size_t bodyStart = readMissionList(c.source, c.wide, run.diagnostics, run.blocks);
    if (c.stops) {
      EXPECT_THROW(checkSecondList(c.source, bodyStart, c.wide, run.diagnostics), Stop);
      EXPECT_EQ(run.console.str(), message);
    } else {
      checkSecondList(c.source, bodyStart, c.wide, run.diagnostics);
      EXPECT_EQ(run.console.str(), "");
    }
  }
}

TEST(TrackTilde, CountsInsideTokensAndAsksToTranslateOutside) {
  TildeState tilde;
  EXPECT_TRUE(trackTilde(tilde, u'a'));
  // The answer is false for both "~" of a token and for what lies between them, so a caller
  // translates only what is outside.
  EXPECT_FALSE(trackTilde(tilde, u'~'));
  EXPECT_TRUE(tilde.inside);
  EXPECT_FALSE(trackTilde(tilde, u'n'));
  EXPECT_FALSE(trackTilde(tilde, u'm'));
  // Only "n" and "m" count, not the "~" that opened the token.
  EXPECT_EQ(tilde.count, 2u);
  EXPECT_FALSE(trackTilde(tilde, u'~'));
  EXPECT_FALSE(tilde.inside);
  EXPECT_TRUE(trackTilde(tilde, u'b'));
  EXPECT_FALSE(trackTilde(tilde, u'~'));
  EXPECT_EQ(tilde.count, 0u);  // entering starts a new count
}

}  // namespace
}  // namespace tavrix
