// The built program: its output, its exit statuses, the JSON document read back, and the
// examples of the repository.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "check_fixture.h"
#include "child_program.h"
#include "json_reader.h"
#include "test_platform.h"

namespace tavcheck {
namespace {

using tavrix::test_support::inTextMode;

// Starts the built program as a child process through run, which catches both output streams in
// files and hands them back with the exit status. The tests run it in the fixtures, the examples
// or a temporary folder, with plain file names as words, so the names in the output stay short and
// the same on every machine. The machine-readable documents are parsed again with readJson before
// their members are checked.
const std::string kFixtures = TAVCHECK_FIXTURES;
const std::string kExamples = TAVCHECK_EXAMPLES;

// Binary mode keeps the line ends as the program wrote them, which is why expected texts go
// through inTextMode before a comparison. A file that can't be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Result {
  // Stands until runProgram's result replaces it, and is none of the statuses 0, 1 and 2 that the
  // tests expect.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in `folder` with the words.
Result run(const std::string& folder, const std::vector<std::string>& words) {
  // A folder of its own keeps the two output files from landing among the sources in `folder`. It
  // is removed when run returns, so both files must be read before that.
  const Folder outputs;
  Result result;
  result.status = tavrix::test_support::runProgram(TAVCHECK_PROGRAM, words, folder,
                                                   outputs.path("out"), outputs.path("err"));
  result.out = readFile(outputs.path("out"));
  result.err = readFile(outputs.path("err"));
  return result;
}

// The expected output shows each finding's line with a caret under its column; --no-caret
// leaves those two lines out.
TEST(ProgramTest, OneRunReportsEveryMistakeOfATranslationAtItsPlace) {
  // The reference and the translation are named relative to the working folder, and
  // translation.expected holds the names in that form.
  const Result result = run(kFixtures, {"--reference", "reference.txt", "translation.txt"});
  EXPECT_EQ(result.status, 1);  // errors among the warnings
  const std::string expected = readFile(kFixtures + "/translation.expected");
  EXPECT_EQ(result.out, inTextMode(expected));
  EXPECT_EQ(result.err, "");

  std::string withoutCarets;
  std::size_t caretLines = 0;
  std::istringstream lines(expected);
  for (std::string line; std::getline(lines, line);) {
    // Both lines of an excerpt have " | " behind the gutter, the caret line too, as in "      |
    // ^". A finding or statistics line must not contain it, or it would be dropped here as well;
    // the count below would then be more than 28.
    if (line.find(" | ") == std::string::npos) {
      withoutCarets += line + "\n";
    } else {
      ++caretLines;
    }
  }
  EXPECT_EQ(caretLines, 2 * 14u);  // two lines under each of the 14 findings
  const Result plain =
      run(kFixtures, {"--no-caret", "--reference", "reference.txt", "translation.txt"});
  EXPECT_EQ(plain.out, inTextMode(withoutCarets));
}

TEST(ProgramTest, ACleanSourceGivesStatusZeroAndItsStatisticsLine) {
  const Result result = run(kFixtures, {"reference.txt"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, inTextMode("reference.txt: 8 keys, 2 missions, 71 characters, longest "
                                   "text 16 (BYE)\n"));
  EXPECT_EQ(result.err, "");  // no progress line unless on a terminal
}

TEST(ProgramTest, ExitStatusesTellCleanFindingsAndUsage) {
  const Folder folder;
  // The text behind the last entry gives a warning and no error, so this source passes by itself
  // and fails with --werror.
  folder.write("warned.txt", "[A] x\n[B] never compiled");
  struct Case {
    std::vector<std::string> words;
    int status;
  };
  // Status 2 covers wrong words and files that can't be read, and it wins over a good source in
  // the same run: warned.txt followed by missing.txt gives 2, not 0. It holds for a missing
  // reference and a missing metrics file too.
  const Case cases[] = {
      {{"warned.txt"}, 0},
      {{"--werror", "warned.txt"}, 1},
      {{}, 2},
      {{"--frobnicate", "warned.txt"}, 2},
      {{"-bytes", "3", "warned.txt"}, 2},
      {{"--max-growth", "0", "warned.txt"}, 2},
      {{"--max-growth", "x", "warned.txt"}, 2},
      {{"-j"}, 2},
      {{"missing.txt"}, 2},
      {{"warned.txt", "missing.txt"}, 2},
      {{"--reference", "missing.txt", "warned.txt"}, 2},
      {{"-j", "missing.txt", "warned.txt"}, 2},
      {{"--help"}, 0},
      {{"-h"}, 0},
      // Decided before any other word is read: never an unknown option's fault, never a source.
      {{"--frobnicate", "--reference", "--help"}, 0},
      {{"missing.txt", "--version"}, 0},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& word : c.words) shown += word + " ";
    // path("") is the temporary folder itself, which makes the bare file names in the words
    // resolve there.
    const Result result = run(folder.path(""), c.words);
    EXPECT_EQ(result.status, c.status) << shown << "\n" << result.out << result.err;
    // Usage errors and unreadable files alike must say something on the error stream under the
    // program's name.
    if (c.status == 2) {
      EXPECT_NE(result.err.find("tavcheck: "), std::string::npos) << shown;
    }
  }
}

// A changed token fails the check, a key not translated yet does not, even with --werror; each
// may be given another severity.
TEST(ProgramTest, SeveritiesFollowTheCommandLine) {
  const Folder folder;
  // Against this reference, tokens.txt has one fault, ~1~ turned into ~2~, and untranslated.txt
  // has one, the absent B. A case's status therefore depends on the severity of a single code.
  folder.write("ref.txt", "[A] Score ~1~\n[B] Bye\n[Z]");
  folder.write("tokens.txt", "[A] Puntos ~2~\n[B] Chau\n[Z]");
  folder.write("untranslated.txt", "[A] Puntos ~1~\n[Z]");
  struct Case {
    std::vector<std::string> words;
    int status;
  };
  // The later of two options for the same code wins: --warning=tokens and then --error=tokens
  // gives 1. --werror raises warnings but not notes, so a missing key passes under it until
  // --warning=missing-key makes it a warning. An ignored code has nothing left to raise. The value
  // may follow "=" or be the next word. Codes such as e90, unknown codes and unknown formats are
  // refused with 2.
  const Case cases[] = {
      {{"tokens.txt"}, 1},
      {{"--warning=tokens", "tokens.txt"}, 0},
      {{"--warning", "tokens", "--werror", "tokens.txt"}, 1},
      {{"--ignore=tokens", "--werror", "tokens.txt"}, 0},
      {{"--warning=tokens", "--error=tokens", "tokens.txt"}, 1},
      {{"untranslated.txt"}, 0},
      {{"--werror", "untranslated.txt"}, 0},
      {{"--error=missing-key", "untranslated.txt"}, 1},
      {{"--warning=missing-key", "--werror", "untranslated.txt"}, 1},
      {{"--warning=missing-key", "untranslated.txt"}, 0},
      {{"--warning=e90", "tokens.txt"}, 2},
      {{"--ignore=tokenz", "tokens.txt"}, 2},
      {{"--ignore", "tokens.txt"}, 2},  // the source taken as the code
      {{"--werror=yes", "tokens.txt"}, 2},
      {{"--format", "xml", "tokens.txt"}, 2},
  };
  for (const Case& c : cases) {
    // The reference comes first in each case, and the case's own words follow.
    std::vector<std::string> words = {"--reference", "ref.txt"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    std::string shown;
    for (const std::string& word : words) shown += word + " ";
    const Result result = run(folder.path(""), words);
    EXPECT_EQ(result.status, c.status) << shown << "\n" << result.out << result.err;
  }
  // The severity printed with a finding is the one the command line gave it, not the code's
  // default.
  const Result lowered = run(folder.path(""), {"--reference", "ref.txt", "--warning=tokens",
                                               "--ignore=missing-key", "tokens.txt"});
  EXPECT_NE(lowered.out.find(": warning: \"~\" tokens differ"), std::string::npos) << lowered.out;
  const Result untranslated = run(folder.path(""), {"--reference", "ref.txt", "untranslated.txt"});
  EXPECT_NE(untranslated.out.find(": note: key B of the reference"), std::string::npos)
      << untranslated.out;
  // Position 0 means that the refusal is the first thing on the error stream.
  const Result refused = run(folder.path(""), {"--warning=e90", "tokens.txt"});
  EXPECT_EQ(refused.err.find("tavcheck: --warning=e90: e90 is where tavrix stops"), 0u)
      << refused.err;
}

// The reference's errors are shown with every comparison: the errors as the command line makes
// them, whether it checks the reference alone or translations against it.
TEST(ProgramTest, TheReferencesFindingsTakeTheSeveritiesOfTheCommandLine) {
  const Folder folder;
  folder.write("ref.txt", "[A] Score\n[E]\n[Z]");  // a key without text: a warning
  folder.write("tr.txt", "[A] Puntos\n[Z]");
  struct Case {
    std::vector<std::string> words;
    int status;
    bool shown;  // the reference's empty text
  };
  // Checked alone, the reference shows its warning. As the reference of tr.txt it shows errors
  // only, so the same empty text is left out in the third case, while in the fourth
  // --error=empty-text makes it visible and turns the status to 1.
  const Case cases[] = {
      {{"ref.txt"}, 0, true},
      {{"--error=empty-text", "ref.txt"}, 1, true},
      {{"--reference", "ref.txt", "tr.txt"}, 0, false},
      {{"--error=empty-text", "--reference", "ref.txt", "tr.txt"}, 1, true},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& word : c.words) shown += word + " ";
    const Result result = run(folder.path(""), c.words);
    EXPECT_EQ(result.status, c.status) << shown << "\n" << result.out << result.err;
    EXPECT_EQ(result.out.find("ref.txt:2:2: ") != std::string::npos, c.shown) << shown << "\n"
                                                                              << result.out;
  }
}

TEST(ProgramTest, HelpAndVersionGoToStandardOutput) {
  // The help is held to its first words, so its text can grow without a change here; the version
  // line must match exactly.
  const Result help = run(kFixtures, {"--help"});
  EXPECT_TRUE(help.out.starts_with("usage: tavcheck ")) << help.out;
  EXPECT_EQ(help.err, "");
  const Result version = run(kFixtures, {"--version"});
  EXPECT_EQ(version.out, inTextMode("tavcheck 3.3.1\n"));
  EXPECT_EQ(version.status, 0);
}

TEST(ProgramTest, TheJsonDocumentReadsBackWithEveryFinding) {
  const Result result =
      run(kFixtures, {"--json", "--reference", "reference.txt", "translation.txt"});
  EXPECT_EQ(result.status, 1);
  // `findings`, `error` and `sources` refer into this document, so it has to outlive them.
  const preview::JsonValue document = preview::readJson(result.out);
  const preview::JsonArray& findings = document.find("findings")->asArray();
  ASSERT_EQ(findings.size(), 14u);
  // Findings are in order of place, and the one at 17:13 is the twelfth of the 14, hence index 11.
  // The size is asserted first to keep the index in range.
  const preview::JsonValue& error = findings[11];
  EXPECT_EQ(error.find("file")->asString(), "translation.txt");
  EXPECT_EQ(error.find("line")->asInteger(), 17);
  EXPECT_EQ(error.find("column")->asInteger(), 13);
  EXPECT_EQ(error.find("severity")->asString(), "error");
  EXPECT_EQ(error.find("code")->asString(), "e90");
  EXPECT_FALSE(error.find("message")->asString().empty());

  const preview::JsonArray& sources = document.find("sources")->asArray();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].find("keys")->asInteger(), 8);
  EXPECT_EQ(sources[0].find("translated")->asInteger(), 7);
  EXPECT_EQ(sources[0].find("referenceKeys")->asInteger(), 8);
  EXPECT_EQ(sources[0].find("longest")->find("key")->asString(), "LONG");
  // 3 errors and 10 warnings make 13 of the 14 findings. The last is the note on the missing key,
  // which neither total counts.
  EXPECT_EQ(document.find("errors")->asInteger(), 3);
  EXPECT_EQ(document.find("warnings")->asInteger(), 10);
  EXPECT_EQ(document.find("status")->asInteger(), 1);
}

TEST(ProgramTest, TheSarifLogHoldsEveryFindingAndTheExitStatus) {
  const Result result =
      run(kFixtures, {"--format=sarif", "--reference", "reference.txt", "translation.txt"});
  EXPECT_EQ(result.status, 1);
  const preview::JsonValue log = preview::readJson(result.out);
  const preview::JsonValue& first = log.find("runs")->asArray().at(0);
  EXPECT_EQ(first.find("results")->asArray().size(), 14u);
  const preview::JsonValue& invocation = first.find("invocations")->asArray().at(0);
  // Errors in a source don't make the run itself a failure: the tool did its work, and the exit
  // code 1 alone tells of the findings.
  EXPECT_TRUE(invocation.find("executionSuccessful")->asBool());
  EXPECT_EQ(invocation.find("exitCode")->asInteger(), 1);
}

TEST(ProgramTest, JsonStringsStayValidForAnyBytes) {
  // The name below holds a byte that is not UTF-8, which a POSIX command line can pass on
  // unchanged.
  if (tavrix::test_support::kWindows) {
    GTEST_SKIP() << "a Windows name is UTF-16: its command line holds no bytes outside UTF-8";
  }
  const Folder folder;
  // The name has a lone 0xE9, which is no complete UTF-8 sequence and must come out as U+FFFD. The
  // key has the control character 0x01, which a JSON string may hold only in escaped form.
  folder.write("odd\xE9.txt", "[K\x01] x\n[Z]");
  const Result result = run(folder.path(""), {"--json", "odd\xE9.txt"});
  const preview::JsonValue document = preview::readJson(result.out);
  EXPECT_EQ(document.find("sources")->asArray()[0].find("file")->asString(), "odd\uFFFD.txt");
}

TEST(ProgramTest, TheExamplesCheckWithTheWarningsTheyDeserve) {
  // Two sources in one run, one of them in a subfolder. The examples in English must give no
  // warning at all, which is stricter than the status 0.
  const Result english = run(kExamples, {"english.txt", "dialogue/ch1.txt"});
  EXPECT_EQ(english.status, 0) << english.out;
  EXPECT_EQ(english.out.find("warning"), std::string::npos) << english.out;
  EXPECT_NE(english.out.find("english.txt: 64 keys, 4 missions"), std::string::npos);

  // Warnings are allowed here, but the word "error" must not appear anywhere in the output.
  const Result russian = run(kExamples, {"-r", "--reference", "english.txt", "russian.txt"});
  EXPECT_EQ(russian.status, 0) << russian.out;
  EXPECT_EQ(russian.out.find("error"), std::string::npos) << russian.out;
  EXPECT_NE(russian.out.find("reference keys translated"), std::string::npos);

  const Result japanese = run(kExamples, {"-j", "japanese_metrics.txt", "-bytes", "2",
                                          "--reference", "english.txt", "japanese.txt"});
  // Characters that the font lacks are reported without failing the check: the status stays 0
  // while both code points below are in the output.
  EXPECT_EQ(japanese.status, 0) << japanese.out;
  // The two characters the font leaves out on purpose.
  EXPECT_NE(japanese.out.find("U+5D50"), std::string::npos) << japanese.out;
  EXPECT_NE(japanese.out.find("U+30F4"), std::string::npos) << japanese.out;
}

}  // namespace
}  // namespace tavcheck
