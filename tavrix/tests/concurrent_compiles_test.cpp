// Many compiles of two languages started at once in one folder, as a build that compiles every
// language in parallel would start them: every file they leave is one of the two languages' own,
// whole, no other file is left, and the log holds every line of every run, none broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_program.h"
#include "scratch_folder.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

struct Language {
  std::string source;
  std::vector<std::string> options;
  std::string text;  // the source's bytes
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A language with reports large enough to take many writes: 200 missions of ten keys, and ten
// long texts. The Russian one's letters are Cyrillic bytes.
std::string largeSource(bool russian) {
  std::string source = "start";
  for (int m = 0; m < 200; ++m) source += " M" + std::to_string(m);
  source += " end\n";
  const char letter = russian ? '\xE0' : 'e';
  for (int m = 0; m < 200; ++m) {
    for (int k = 0; k < 10; ++k) {
      source +=
          "[K" + std::to_string(m) + "_" + std::to_string(k) + ":M" + std::to_string(m) + "] " +
          std::string(static_cast<std::size_t>(5 + (m * k) % 40 + (russian ? 3 : 0)), letter) +
          "\n";
    }
  }
  for (int n = 0; n < 10; ++n) {
    source += "[LONG" + std::to_string(n) + "] " +
              std::string(static_cast<std::size_t>(1500 + 50 * n + (russian ? 7 : 0)), letter) +
              "\n";
  }
  return source + "[END]\n";
}

struct Pair {
  std::string name;
  Language languages[2];
};
std::vector<Pair> pairs() {
  const fs::path examples = TAVRIX_EXAMPLES_DIR;
  return {
      {"the examples",
       {{"english.txt", {}, readFile(examples / "english.txt")},
        {"russian.txt", {"-r"}, readFile(examples / "russian.txt")}}},
      {"large reports",
       {{"large_english.txt", {}, largeSource(false)},
        {"large_russian.txt", {"-r"}, largeSource(true)}}},
  };
}
constexpr int kRounds = 50;
constexpr int kCompilesOfEach = 4;

using Children = std::vector<std::unique_ptr<test_support::ChildProgram>>;

// Starts the compiles in `folder` at one moment: each process is made held before it runs, and
// all are let go together, so that they reach their reports at about the same time. Their
// console goes nowhere.
Children startTogether(const fs::path& folder, const std::vector<Language>& compiles) {
  Children children;
  for (const Language& language : compiles) {
    std::vector<std::string> words = language.options;
    words.push_back(language.source);
    children.push_back(std::make_unique<test_support::ChildProgram>(
        TAVRIX_PROGRAM, words, folder.string(), "", "", /*held=*/true));
    if (!children.back()->started()) children.pop_back();
  }
  for (const auto& child : children) child->release();
  return children;
}

// Every file the compiles left, by name, without the sources and the log.
std::map<std::string, std::string> reportsIn(const fs::path& folder, const Pair& pair) {
  std::map<std::string, std::string> reports;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "log" || name == pair.languages[0].source || name == pair.languages[1].source) {
      continue;
    }
    reports[name] = readFile(entry.path());
  }
  return reports;
}

// The log's lines, the time stamps apart.
struct LogLines {
  std::multiset<std::string> lines;
  int stamps = 0;
};
LogLines logLines(const fs::path& log) {
  LogLines result;
  std::istringstream in(readFile(log));
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();  // a line of the log ends with CR LF on Windows
    if (line.starts_with("------ ") && line.ends_with(" ------")) {
      ++result.stamps;
    } else {
      result.lines.insert(line);
    }
  }
  return result;
}

// Starts the compiles of both languages kRounds times at once in `shared` and checks what they
// leave against each language's own reports and log lines.
void expectCompilesAtOnceLeaveWholeReports(const fs::path& shared, const Pair& pair,
                                           const std::map<std::string, std::string> (&own)[2],
                                           const std::multiset<std::string>& oneRoundOfLines) {
  std::multiset<std::string> expectedLines;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    std::vector<Language> compiles;
    for (int k = 0; k < kCompilesOfEach; ++k) {
      compiles.insert(compiles.end(), std::begin(pair.languages), std::end(pair.languages));
    }
    const Children children = startTogether(shared, compiles);
    EXPECT_EQ(children.size(), compiles.size());
    for (const auto& child : children) EXPECT_EQ(child->wait(), 0);

    const std::map<std::string, std::string> left = reportsIn(shared, pair);
    for (const auto& [name, bytes] : left) {
      bool whole = false;
      for (const auto& reports : own) {
        const auto found = reports.find(name);
        whole = whole || (found != reports.end() && found->second == bytes);
      }
      EXPECT_TRUE(whole) << name << " (" << bytes.size()
                         << " bytes) is no language's own: a mix, a cut or a stray file";
    }
    for (const auto& reports : own) {
      for (const auto& [name, bytes] : reports) EXPECT_TRUE(left.contains(name)) << name;
    }
    expectedLines.insert(oneRoundOfLines.begin(), oneRoundOfLines.end());
    const LogLines log = logLines(shared / "log");
    EXPECT_EQ(log.stamps, round * kCompilesOfEach * 2);
    EXPECT_TRUE(log.lines == expectedLines) << "the log has broken or missing lines";
    if (testing::Test::HasFailure()) break;
  }
}

void writeSources(const fs::path& folder, const Pair& pair) {
  fs::create_directories(folder);
  for (const Language& language : pair.languages) {
    std::ofstream(folder / language.source, std::ios::binary) << language.text;
  }
}

TEST(ConcurrentCompiles, EveryReportIsOneLanguagesOwnAndEveryLogLineWhole) {
  for (const Pair& pair : pairs()) {
    SCOPED_TRACE(pair.name);
    ScratchFolder scratch;
    const fs::path root = scratch.path("");
    // Each language compiled alone, in a folder of its own.
    std::map<std::string, std::string> own[2];
    std::multiset<std::string> oneRoundOfLines;
    for (std::size_t i = 0; i < 2; ++i) {
      const fs::path alone = root / ("alone" + std::to_string(i));
      writeSources(alone, pair);
      const Children compile = startTogether(alone, {pair.languages[i]});
      ASSERT_EQ(compile.size(), 1u);
      ASSERT_EQ(compile.front()->wait(), 0);
      own[i] = reportsIn(alone, pair);
      const LogLines log = logLines(alone / "log");
      for (int k = 0; k < kCompilesOfEach; ++k) {
        oneRoundOfLines.insert(log.lines.begin(), log.lines.end());
      }
    }
    const fs::path shared = root / "shared";
    writeSources(shared, pair);
    expectCompilesAtOnceLeaveWholeReports(shared, pair, own, oneRoundOfLines);
  }
}

// A source of 2000 keys, so that a merged file takes many writes.
std::string manyKeys(const std::string& prefix, char letter) {
  std::string source;
  for (int k = 0; k < 2000; ++k) {
    source += "[" + prefix + std::to_string(k) + "] " + std::string(20, letter) + "\n";
  }
  return source + "[END]\n";
}

// Two merges started together in one folder both write "temptxt.txt"; each still compiles the
// sources it was given, not the merged file that the other put in that place.
TEST(ConcurrentCompiles, MergesInOneFolderEachCompileTheirOwnSources) {
  const std::map<std::string, std::string> sources = {
      {"alpha.txt", "[ALPHA_ONE] first of alpha\n"},
      {"beta.txt", manyKeys("BETA", 'b')},
      {"gamma.txt", "[GAMMA_ONE] first of gamma\n[GAMMA_TWO] second\n"},
      {"delta.txt", manyKeys("DELTA", 'd')},
  };
  // The output of a merge is named after its first source.
  const std::vector<Language> merges = {{"beta.txt", {"-m", "2", "alpha.txt"}, ""},
                                        {"delta.txt", {"-m", "2", "gamma.txt"}, ""}};
  const std::string outputs[2] = {"alpha.wlt", "gamma.wlt"};
  auto writeAll = [&](const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [name, text] : sources) std::ofstream(folder / name, std::ios::binary) << text;
  };
  ScratchFolder scratch;
  const fs::path root = scratch.path("");
  std::string own[2];
  for (std::size_t i = 0; i < 2; ++i) {
    const fs::path alone = root / ("alone" + std::to_string(i));
    writeAll(alone);
    const Children merge = startTogether(alone, {merges[i]});
    ASSERT_EQ(merge.size(), 1u);
    ASSERT_EQ(merge.front()->wait(), 0);
    own[i] = readFile(alone / outputs[i]);
    ASSERT_FALSE(own[i].empty());
  }
  const fs::path shared = root / "shared";
  writeAll(shared);
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    std::vector<Language> compiles;
    for (int k = 0; k < kCompilesOfEach; ++k)
      compiles.insert(compiles.end(), {merges[0], merges[1]});
    const Children children = startTogether(shared, compiles);
    EXPECT_EQ(children.size(), compiles.size());
    for (const auto& child : children) EXPECT_EQ(child->wait(), 0);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(readFile(shared / outputs[i]) == own[i])
          << outputs[i] << " holds what another merge wrote";
    }
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace tavrix
