/*
 * Checks how edits to a scenario and its pictures are noticed, using real files in a temporary
 * folder. A snapshot records the watched files, firstDifference names a file that differs between
 * two snapshots, and ChangeWatch compares one look with the next to decide when a change is ready
 * to play. The tests edit files between looks, and the fixture gives each write its own time so
 * that no edit depends on the speed of the clock.
 */
#include "watched_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace preview {
namespace {

namespace fs = std::filesystem;

class WatchedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and `pattern`
    // holds the real name afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "watched_files.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    scenario_ = write("s.json", "{}");
    fs::create_directories(folder_ / "assets" / "images");
    write("assets/images/logo.png", "png");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& name, const std::string& text) {
    fs::path path = folder_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    // Times a second apart, so that a change shows on file systems with coarse times too.
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(++writes_));
    return path;
  }
  Snapshot look() const { return takeSnapshot(scenario_, folder_ / "assets"); }

  fs::path folder_;
  fs::path scenario_;
  // Not reset by SetUp, so times keep rising when a test sets up its folder again.
  int writes_ = 0;
};

TEST_F(WatchedFilesTest, ASnapshotHoldsTheScenarioAndThePicturesOnly) {
  write("assets/notes.txt", "text");
  write("assets/images/.logo.png.swp", "editor");
  write("assets/images/deep/photo.JPG", "jpg");
  Snapshot snapshot = look();
  std::vector<fs::path> files;
  for (const auto& [path, stamp] : snapshot.files) files.push_back(path.lexically_relative(folder_));
  EXPECT_THAT(files, ::testing::UnorderedElementsAre("s.json", "assets/images/logo.png",
                                                      "assets/images/deep/photo.JPG"));
  EXPECT_FALSE(snapshot.truncated);
  // A limit of one file is below the three present, so the snapshot must say that it is
  // incomplete.
  EXPECT_TRUE(takeSnapshot(scenario_, folder_ / "assets", 1).truncated);
  // An empty asset path leaves the scenario as the one file watched.
  EXPECT_EQ(takeSnapshot(scenario_, {}).files.size(), 1u);
}

TEST_F(WatchedFilesTest, EveryKindOfEditIsAChange) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    const char* changed;  // in the folder
  };
  // The edits read `folder_` and `scenario_` when they run, not when the table is built, so they
  // act on the folder made for their own case. The rename puts the same text "{}" in place, so the
  // content alone would not give it away.
  const Case cases[] = {
      {"rewritten", [&] { write("s.json", "{ }"); }, "s.json"},
      {"replaced by rename",
       [&] {
         write("s.json.new", "{}");
         fs::rename(folder_ / "s.json.new", scenario_);
       },
       "s.json"},
      {"picture rewritten", [&] { write("assets/images/logo.png", "new"); },
       "assets/images/logo.png"},
      {"picture added", [&] { write("assets/images/b.png", "png"); },
       "assets/images/b.png"},
      {"picture removed", [&] { fs::remove(folder_ / "assets/images/logo.png"); },
       "assets/images/logo.png"},
  };
  for (const Case& c : cases) {
    // Each edit on a folder of its own.
    TearDown();
    SetUp();
    Snapshot before = look();
    c.edit();
    EXPECT_EQ(firstDifference(before, look()), folder_ / c.changed) << c.what;
    // Two looks with no edit between them must agree; otherwise the difference found above could
    // be mere noise.
    EXPECT_EQ(firstDifference(look(), look()), std::nullopt) << c.what;
  }
}

// A change is reported when a look differs from what was last played but equals the look before
// it. Here the half-saved and the saved text each differ from the previous look and give nothing;
// the next look finds the saved text unchanged and reports it.
TEST_F(WatchedFilesTest, AChangeIsPlayedOnceItHasHeldStillForOneLook) {
  ChangeWatch changes(look());
  EXPECT_EQ(changes.look(look()), std::nullopt);
  write("s.json", "{ \"steps\"");  // half saved
  EXPECT_EQ(changes.look(look()), std::nullopt);
  write("s.json", "{ \"steps\": [] }");  // saved
  EXPECT_EQ(changes.look(look()), std::nullopt);
  EXPECT_EQ(changes.look(look()), scenario_);
  // Played: the same files are no change any more.
  EXPECT_EQ(changes.look(look()), std::nullopt);

  // A look the host took itself counts as played.
  write("assets/images/logo.png", "new");
  changes.played(look());
  EXPECT_EQ(changes.look(look()), std::nullopt);
}

// The last extension decides, in upper or lower case: "a.PNG" counts, "a.png.swp" does not, and
// "png" has no extension at all.
TEST(PictureNameTest, KnowsThePicturesTheModuleShows) {
  for (const char* name : {"a.png", "a.PNG", "b.jpg", "c.jpeg", "d.webp", "e.gif", "f.svg"}) {
    EXPECT_TRUE(isPictureName(name)) << name;
  }
  for (const char* name : {"a.json", "png", "a.png.swp", "a.sh", ""}) {
    EXPECT_FALSE(isPictureName(name)) << name;
  }
}

}  // namespace
}  // namespace preview
