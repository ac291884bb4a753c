#include "chunked_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "blocks.h"
#include "compile.h"
#include "diagnostics.h"
#include "reader_test_support.h"
#include "run_options.h"
#include "scratch_folder.h"
#include "source_reader.h"
#include "translation.h"

namespace tavrix {
namespace {

// One run's objects, with the missions listed and the metrics read, for a body read either way.
struct ReadRun : ReadParts {
  explicit ReadRun(const std::vector<std::string>& missions, const std::string* metricsPath) {
    for (const std::string& name : missions) blocks.addMissionName(name);
    if (metricsPath) translator.readMetrics(*metricsPath);
  }
};

// What a read leaves behind, in one text: how it ended, the console, every block's keys with
// their offsets and texts, the all-keys table, the longest texts and the character lists.
std::string describe(ReadRun& run, const std::string& ending) {
  std::ostringstream out;
  out << ending << "\n" << run.console.str() << "\n";
  auto block = [&](const char* name, const TextBlock& b) {
    out << name << ":";
    const std::vector<char16_t> units = b.data.units();
    for (const KeyEntry& key : b.keys.entries()) {
      out << " " << nameOf(key) << "@" << key.offset << "=";
      for (std::size_t i = key.offset / 2; i < units.size() && units[i] != 0; ++i) {
        out << std::hex << unsigned(units[i]) << std::dec << ".";
      }
    }
    out << "\n";
  };
  block("main", run.blocks.mainBlock());
  for (std::size_t i = 0; i < run.blocks.missions().size(); ++i) {
    block(run.blocks.missions()[i].c_str(), run.blocks.missionBlock(i));
  }
  out << "all:";
  run.blocks.forEachKeyName([&](std::string_view name) { out << " " << name; });
  out << "\nlongest:";
  for (const LongestSlot& slot : run.blocks.longest()) out << " " << slot.key << "/" << slot.length;
  // After a stop nothing reads the lists: the one-thread read has looked up the characters up to
  // where it stopped, the chunks those of the whole chunk it stopped in.
  if (ending == "stopped") return out.str();
  for (const auto* list : {&run.translator.usedCharacters(), &run.translator.missingCharacters()}) {
    out << "\nlist:";
    if (*list) {
      for (const char16_t c : (*list)->characters()) out << " " << std::hex << unsigned(c);
    }
  }
  out << std::dec << "\ntilde " << run.tilde.inside << "\n";
  return out.str();
}

struct Outcome {
  std::string description;
  bool readAgain = false;
};

Outcome readOnOneThread(const std::vector<std::uint8_t>& body, bool wide,
                        const std::vector<std::string>& missions, const std::string* metrics) {
  ReadRun run(missions, metrics);
  SourceReader reader(run.diagnostics, run.blocks, run.translator, run.tilde);
  std::string ending = "filed";
  try {
    reader.readSource(body, 0, wide);
  } catch (const Stop&) {
    ending = "stopped";
  }
  return {describe(run, ending)};
}

Outcome readInChunks(const std::vector<std::uint8_t>& body, bool wide,
                     const std::vector<std::string>& missions, const std::string* metrics,
                     ChunkedReader::Plan plan) {
  ReadRun run(missions, metrics);
  TextBuffer& buffer = run.blocks.adoptBuffer(body, wide ? 2 : 1);
  ChunkedReader reader(run.diagnostics, run.blocks, run.translator, run.tilde);
  std::string ending = "filed";
  bool again = false;
  try {
    again = reader.read(buffer, 0, wide, plan) == ChunkedReader::Outcome::readAgain;
  } catch (const Stop&) {
    ending = "stopped";
  }
  if (again) {
    // Nothing may be said or listed; the blocks are reset by the caller.
    EXPECT_EQ(run.console.str(), "");
    EXPECT_FALSE(run.translator.usedCharacters());
    EXPECT_FALSE(run.translator.missingCharacters());
  }
  return {describe(run, ending), again};
}

// A chunked read ends as the read on one thread does, for every plan; or, where that read stops
// while reading, it gives the body back.
void expectSameAsOneThread(const std::vector<std::uint8_t>& body, bool wide,
                           const std::vector<std::string>& missions = {},
                           const std::string* metrics = nullptr) {
  const Outcome one = readOnOneThread(body, wide, missions, metrics);
  const bool stops = one.description.starts_with("stopped");
  for (const ChunkedReader::Plan plan :
       {ChunkedReader::Plan{2, 2}, ChunkedReader::Plan{3, 5}, ChunkedReader::Plan{4, 13},
        ChunkedReader::Plan{1, 9}, ChunkedReader::Plan{8, 64}}) {
    SCOPED_TRACE(testing::Message() << plan.threads << " threads, " << plan.chunks << " chunks");
    const Outcome chunked = readInChunks(body, wide, missions, metrics, plan);
    if (chunked.readAgain) {
      EXPECT_TRUE(stops) << "gave up on a body that reads without a stop:\n" << one.description;
    } else {
      EXPECT_EQ(chunked.description, one.description);
    }
  }
}

const std::vector<std::string> kMissions = {"MS1", "MS2"};

TEST(ChunkedReader, FilesAsOneThreadDoes8) {
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {
      {"lines of entries",
       "[A] Hello   world\r\n[B] Bye\r\n[C] x\r\n[D] y y\r\n[E] z\r\n[F] last\r\n"},
      {"a comment over lines with keys in it is no place to cut",
       "[A] a\n{ old:\n[X] gone\n[Y] gone\n}\n[B] b\n[C] c {\n[Z] z\n} c2\n[D] d\n"},
      {"a key without text before a cut", "[A]\n[B]\n[C] c\n[D]\n[E] e\n[F]\n"},
      {"tokens, zero bytes and blanks", "[A] ~n~ a\n[B] b\0c\n[C]  c  \n[D] ~x y~\n[E] e"},
      {"mission keys and repeated keys",
       "[A:MS1] a\n[B:MS2] b\n[A] a2\n[B:MS2] b2\n[C:MS1] c\n[A:MS1] a3\n[D] d\n"},
      {"a bracket inside a key begins no cut", "[A{] a\n[B] b\n[C] c\n[D] d\n"},
      {"accented letters", "[A] caf\xE9\n[B] \xE0 la\n[C] na\xEFve\n[D] d\n"},
      {"one long line", "[A] a [B] b [C] c [D] d [E] e [F] f [G] g"},
      {"text before the first key", "junk\njunk [\n[A] a\n[B] b\n[C] c\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSameAsOneThread(bytes(c.body), false, kMissions);
  }
}

TEST(ChunkedReader, GivesBackWhatTheReadOnOneThreadStopsAt) {
  const std::string cases[] = {
      "[A] a\n[B] b\x81\n[C] c\n[D] d\n",  // a byte without a font code
      "[A] a\n[B] b }\n[C] c\n[D] d\n",    // "}" outside a comment
      "[A] a~b\n[B] b~\n[C] c\n[D] d\n",   // a token open at a key
      "[A] a\n[B] b\n[C] c\n[D] d\n[E",    // a key open at the end
      "[A] a\n[B] b\n[C] c\n[D] d {\n",    // a comment open at the end
      "[A] a\n[B] b\n[C c] c\n[D] d\n",    // a blank in a key
      "[A] a\n[B] b {{\n[C] c\n[D] d\n",   // a comment in a comment
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body);
    expectSameAsOneThread(bytes(body), false, kMissions);
  }
}

TEST(ChunkedReader, StopsInTheFilingAsOneThreadDoes) {
  // A mission not listed, and a key too long: both stop in the filing, after the lines of the
  // entries filed before them.
  for (const std::string body : {"[A] a\n[A] a\n[B:MS9] b\n[C] c\n[D] d\n",
                                 "[A] a\n[A] a\n[B] b\n[KEYOFSIXTEENCHARS] k\n[D] d\n"}) {
    SCOPED_TRACE(body);
    const Outcome one = readOnOneThread(bytes(body), false, kMissions, nullptr);
    ASSERT_TRUE(one.description.starts_with("stopped"));
    const Outcome chunked =
        readInChunks(bytes(body), false, kMissions, nullptr, ChunkedReader::Plan{3, 5});
    EXPECT_FALSE(chunked.readAgain);
    EXPECT_EQ(chunked.description, one.description);
  }
}

TEST(ChunkedReader, GivesBackWhereTheFilingSaysMoreThanItMayHold) {
  // Every key four times: each repeat says a line for each key of its name before it.
  std::string repeated;
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 30; ++k) repeated += "[K" + std::to_string(k) + "] t\n";
  }
  const Outcome one = readOnOneThread(bytes(repeated), false, kMissions, nullptr);
  ASSERT_NE(one.description.find("Duplicate key : K29\n"), std::string::npos);
  EXPECT_EQ(readInChunks(bytes(repeated), false, kMissions, nullptr, ChunkedReader::Plan{3, 5})
                .description,
            one.description);
  // Room for a few lines only: nothing is said, also where the filing stops after the lines.
  for (const std::string& body : {repeated, repeated + "[B:MS9] b\n[C] c\n"}) {
    const Outcome chunked =
        readInChunks(bytes(body), false, kMissions, nullptr, ChunkedReader::Plan{3, 5, 256});
    EXPECT_TRUE(chunked.readAgain);
  }
}

TEST(ChunkedReader, FilesAsOneThreadDoes16) {
  ScratchFolder folder;
  std::string metrics = "METRICS1 font 5\n";
  for (const char16_t code : std::u16string(u"ab\u3042\u3044 ")) {
    metrics += std::to_string(unsigned(code)) + " 0 0 0 0\n";
  }
  const std::string path = folder.write("metrics.dat", metrics);
  const std::u16string cases[] = {
      u"[A] \u3042\u3044\r\n[B] \u30A2 a\r\n[C] ~\u30A4~ b\r\n[D] \u3042\r\n[E] \u30A6\r\n",
      u"[A] a\n\uFF5B\n[X] \u30A8\n\uFF5D\n[B] \uFF41\uFF0F\n[C] c\n[D] \u3044",
      u"[A:MS1] \u3042\n[B] b\n[A:MS1] a\n[C:MS2] \u30A2\n[D] d\n",
      u"[A] a\n[B] b\u3042~\n[C] c\n[D] d\n",  // a token open at a key
  };
  for (const std::u16string& body : cases) {
    SCOPED_TRACE(testing::Message() << body.size() << " units");
    expectSameAsOneThread(wideBytes(body), true, kMissions, &path);
    expectSameAsOneThread(wideBytes(body), true, kMissions, nullptr);  // every character missing
  }
}

// Bodies made of the pieces that matter to a cut, in every order a seed gives.
std::string randomBody(std::mt19937& random) {
  static const char* const kPieces[] = {
      "[K",   "[M", "[", "]", ":MS1", ":MS2",     " ",           "  ",   "\r\n", "\n",     "\n[",
      "word", "x",  "~", "{", "}",    "{ note }", "{\n[Q] q\n}", "\xE9", "\x81", "(zero)", "\t",
  };
  std::string body;
  const std::size_t pieces = std::uniform_int_distribution<std::size_t>(1, 120)(random);
  for (std::size_t i = 0; i < pieces; ++i) {
    // Mostly well-formed entries, so that most bodies read to the end.
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0) {
      body += "\n[K" + std::to_string(random() % 40) + (random() % 4 == 0 ? ":MS1" : "") + "] t" +
              std::to_string(random() % 7) + (random() % 5 == 0 ? " ~n~ u" : "");
    } else {
      const std::size_t which = random() % std::size(kPieces);
      body += std::string_view(kPieces[which]) == "(zero)" ? std::string(1, '\0') : kPieces[which];
    }
  }
  return body;
}

TEST(ChunkedReader, FilesRandomBodiesAsOneThreadDoes) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 300; ++round) {
    const std::string body = randomBody(random);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << body);
    expectSameAsOneThread(bytes(body), false, kMissions);
    if (testing::Test::HasFailure()) break;
  }
}

TEST(ChunkedReader, GivesBackWhenTheListOfUsedCharactersFills) {
  // 5,500 characters fill the list; the next lookup stops the run.
  std::u16string body;
  char16_t next = 0x4E00;
  for (int line = 0; line < 60; ++line) {
    body += u"[K" + std::u16string(1, static_cast<char16_t>(u'A' + line % 26)) + u"] ";
    for (int i = 0; i < 100; ++i) body.push_back(next++);
    body += u"\n";
  }
  expectSameAsOneThread(wideBytes(body), true, kMissions);
}

// A whole compile of a source large enough for threads: a stop late in the body comes after
// each line that the filing before it prints, once, as on one thread.
TEST(ChunkedReader, ACompileThatStopsLateSaysWhatItSaysOnOneThread) {
  ScratchFolder folder;
  std::string list = "start";
  for (int m = 0; m < 500; ++m) list += " M" + std::to_string(m);
  list += " end\n";
  std::string source = "[A] a\n[A] again\n";
  for (int i = 0; source.size() < (std::size_t{3} << 20); ++i) {
    source += "[K" + std::to_string(i) + ":M" + std::to_string(i % 500) +
              "] some words of a text that is about as long as a line of the game's texts\n";
  }
  source += "[Z] bad\x81\n[Y] y\n";
  const std::string path = folder.write("source.txt", list + source);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(path).parent_path());
  std::ostringstream console;
  const int status = runTavrix(std::vector<std::string>{"source.txt"}, console);
  std::filesystem::current_path(previous);

  // What the read on one thread says of the same body.
  std::vector<std::string> missions;
  for (int m = 0; m < 500; ++m) missions.push_back("M" + std::to_string(m));
  ReadRun one(missions, nullptr);
  SourceReader reader(one.diagnostics, one.blocks, one.translator, one.tilde);
  EXPECT_THROW(reader.readSource8(bytes(source)), Stop);
  const std::string expected = one.console.str();
  ASSERT_TRUE(expected.ends_with("**** Z Unknown character - ASCII code 129\n"));

  EXPECT_EQ(status, kExitStop);
  const std::string said = console.str();
  ASSERT_GE(said.size(), expected.size());
  EXPECT_EQ(said.substr(said.size() - expected.size()), expected);
  // Nothing of it twice: the compile's own lines come before it.
  EXPECT_EQ(said.find("Duplicate key"), said.size() - expected.size());
}

TEST(ChunkedReader, PlansThreadsOnlyForLargeBodiesAndSeveralProcessors) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  struct Case {
    std::size_t bytes;
    std::size_t processors;
    std::size_t threads;
    std::size_t chunks;
  };
  for (const Case& c : {
           Case{1000, 8, 1, 1},              // small: one thread
           Case{kMegabyte - 1, 8, 1, 1},     // just below the size for threads
           Case{64 * kMegabyte, 1, 1, 1},    // one processor: one thread
           Case{64 * kMegabyte, 0, 1, 1},    // none told: one thread
           Case{kMegabyte, 2, 2, 8},         // 128 KB chunks
           Case{64 * kMegabyte, 4, 4, 16},   // more chunks than threads: the filing starts early
           Case{64 * kMegabyte, 15, 8, 32},  // at most eight threads
           Case{(std::size_t{1} << 30) + 1, 8, 1, 1},  // past the largest source
       }) {
    const ChunkedReader::Plan plan = ChunkedReader::planFor(c.bytes, c.processors);
    EXPECT_EQ(plan.threads, c.threads) << c.bytes << " bytes, " << c.processors << " processors";
    EXPECT_EQ(plan.chunks, c.chunks) << c.bytes << " bytes, " << c.processors << " processors";
  }
}

}  // namespace
}  // namespace tavrix
