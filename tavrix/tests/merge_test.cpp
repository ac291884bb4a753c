/*
 * Checks how several source texts become one: the mission lists between start and end are joined
 * and sorted, and the bodies follow in the order of the inputs. The fixture writes inputs to a
 * scratch folder, merges them into temptxt.txt and reads that back. Names from the lists also end
 * up in the Blocks object, and failures throw Stop after a message on the console.
 */
#include "merge.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

// Puts a zero byte behind each character, which for ASCII is little-endian UTF-16.
std::string wide(std::string_view text) {
  std::string units;
  for (char c : text) {
    units.push_back(c);
    units.push_back('\0');
  }
  return units;
}

class MergeTest : public ::testing::Test, protected ScratchFolder {
 protected:
  void writeInput(const std::string& name, const std::string& bytes) { write(name, bytes); }
  std::string merged() const { return read("temptxt.txt"); }
  // Merges the named inputs; answers the first path as the merge leaves it.
  std::string merge(std::vector<std::string> names, bool wideForm) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(path(name));
    // The first path is passed by reference because the merge may rewrite it. At least one name is
    // needed, as front() of an empty vector is undefined.
    mergeSources(path("temptxt.txt"), paths.front(), std::span<std::string>(paths).subspan(1),
                 wideForm, diagnostics_, blocks_);
    return paths.front();
  }

  // The order of these members matters: diagnostics_ is built on console_ and blocks_ on
  // diagnostics_, and members are constructed in the order they are declared.
  std::ostringstream console_;
  Diagnostics diagnostics_{console_, path("log")};
  Blocks blocks_{diagnostics_};
};

TEST_F(MergeTest, ListsJoinSortedAndBodiesFollowInOrder) {
  writeInput("one.txt", "start\r\nM2\r\nend\r\n[A:M2]x\r\n");
  writeInput("two.txt", "[B]y\r\n");
  writeInput("three.txt", "start M1 M0 end[C:M1]z");
  merge({"one.txt", "two.txt", "three.txt"}, false);
  EXPECT_EQ(merged(), "start\r\nM0\r\nM1\r\nM2\r\nend\r\n[A:M2]x\r\n[B]y\r\n[C:M1]z");
  ASSERT_EQ(blocks_.missions().size(), 3u);
  EXPECT_EQ(blocks_.missions()[0], "M0");
}

TEST_F(MergeTest, WithoutAnyListTheFileStartsWithTheFirstBody) {
  writeInput("a.txt", "[A]x\r\n");
  merge({"a.txt"}, false);
  EXPECT_EQ(merged(), "[A]x\r\n");
}

TEST_F(MergeTest, DialoguePathIsFoundAfterLowerCasing) {
  writeInput("Text/Dialogue/Mission.TXT", "Hi\r\n[K]v\r\n");
  const std::string first = merge({"Text/Dialogue/Mission.TXT"}, false);
  EXPECT_EQ(merged(), "\r\n[WLTSTRT]\r\nHi\r\n[K]v\r\n\r\n[WLTFINI]\r\n");
  // The whole path is lowered, folders too: it is the run's input name afterwards.
  std::string lowered = path("Text/Dialogue/Mission.TXT");
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(first, lowered);
}

TEST_F(MergeTest, WideFormWritesUnitsAndStopsEachBodyAtAZeroUnit) {
  writeInput("a.txt",
             "\xff\xfe" + wide("start M2 end[A:M2]x") + std::string("\0\0", 2) + wide("lost"));
  writeInput("b.txt", "\xff\xfe" + wide("start\tM1 end[B]y") + "z");  // odd length
  merge({"a.txt", "b.txt"}, true);
  // One byte order mark starts the file, and those of the inputs are dropped. The text behind the
  // zero unit is gone, and the odd last byte z is filled up to a unit with a zero.
  EXPECT_EQ(merged(), "\xff\xfe" + wide("start\r\nM1\r\nM2\r\nend") + wide("[A:M2]x") +
                          wide("[B]y") + std::string("z\0", 2));
}

TEST_F(MergeTest, NameListedByTwoInputsStops) {
  writeInput("a.txt", "start M1 end[A:M1]x");
  writeInput("b.txt", "start M1 end[B:M1]y");
  EXPECT_THROW(merge({"a.txt", "b.txt"}, false), Stop);
  EXPECT_NE(console_.str().find("M1 occurs twice in the list of mission text keys"),
            std::string::npos);
  // The duplicate has to be found before the merged file is created.
  EXPECT_FALSE(fs::exists(path("temptxt.txt")));
}

TEST_F(MergeTest, UnwritableMergedFileStopsWithItsMessage) {
  writeInput("a.txt", "[A]x");
  std::vector<std::string> paths{path("a.txt")};
  const std::string target = path("missing/temptxt.txt");
  EXPECT_THROW(mergeSources(target, paths.front(), {}, false, diagnostics_, blocks_), Stop);
  EXPECT_NE(console_.str().find("**** Couldn't open " + target + " - check it is writable"),
            std::string::npos);
}

TEST_F(MergeTest, MissingInputStopsWithError1) {
  EXPECT_THROW(merge({"nowhere.txt"}, false), Stop);
  EXPECT_NE(console_.str().find("Error 1 : cannot open input file"), std::string::npos);
}

}  // namespace
}  // namespace tavrix
