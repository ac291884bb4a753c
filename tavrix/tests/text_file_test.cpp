// A written file holds exactly what was written, whatever lay in a file of that name before,
// whether it is closed or left by a stop; until it closes, the name holds the file from before,
// whole; and it leaves no other file behind. A device, a link and a name beside which no other
// file can be made are written as well.
#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "scratch_folder.h"
#include "test_platform.h"

namespace tavrix {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

struct TextFileTest : testing::Test {
  ScratchFolder folder;
  std::ostringstream console;
  Diagnostics diagnostics{console, folder.path("log")};
};

TEST_F(TextFileTest, HoldsWhatWasWrittenAndLeavesNoOtherFile) {
  struct Case {
    const char* name;
    std::string before;  // none when empty
    bool closed;         // false: left as a stop leaves it
    std::uint64_t room;  // reserved before writing, 0 for none
  };
  const std::string written = "new\ncontent";
  for (const Case& c : {
           Case{"fresh", "", true, 0},
           Case{"longer_before", std::string(70000, 'x'), true, 0},
           Case{"shorter_before", "old", true, 0},
           Case{"longer_before_left_by_a_stop", std::string(5000, 'y'), false, 0},
           Case{"fresh_left_by_a_stop", "", false, 0},
           Case{"more_room_than_written", "old", true, 1 << 20},
           Case{"more_room_left_by_a_stop", std::string(5000, 'z'), false, 1 << 20},
       }) {
    SCOPED_TRACE(c.name);
    ScratchFolder own;
    if (!c.before.empty()) own.write(c.name, c.before);
    {
      TextFile file(own.path(c.name), "wb", diagnostics);
      ASSERT_TRUE(file.isOpen());
      if (c.room != 0) file.reserve(c.room);
      file.write(written.substr(0, 4));
      file.write(written.substr(4));
      if (c.closed) file.close();
    }
    EXPECT_EQ(own.read(c.name), written);
    EXPECT_EQ(own.names(), Names{c.name});
  }
}

TEST_F(TextFileTest, TheNameHoldsTheFileBeforeWholeUntilTheNewOneCloses) {
  const std::string old(100000, 'o');
  const std::string path = folder.write("report.txt", old);
  std::ifstream reader(path, std::ios::binary);  // opened before, as a concurrent reader would
  TextFile file(path, "w", diagnostics);
  ASSERT_TRUE(file.isOpen());
  file.reserve(200000);
  file.write(std::string(150000, 'n'));
  EXPECT_EQ(folder.read("report.txt"), old);
  file.close();
  EXPECT_EQ(folder.read("report.txt"), std::string(150000, 'n'));
  // Windows lets no file take the place of one that a reader holds open without sharing its
  // removal, as the C library's streams hold it: the new bytes are written over it instead.
  if (!test_support::kWindows) {
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old);
  }
  EXPECT_EQ(folder.names(), Names{"report.txt"});
}

TEST_F(TextFileTest, KeepsThePermissionsAndTheLinksOfTheFileBefore) {
  if (test_support::kWindows) {
    GTEST_SKIP() << "Windows files have no permission bits, and links need a right of their own";
  }
  const std::string kept = folder.write("kept.txt", "old");
  const auto bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(kept, bits);
  const std::string target = folder.write("target.txt", "old");
  fs::create_symlink("target.txt", folder.path("link.txt"));
  for (const std::string& path : {kept, folder.path("link.txt")}) {
    TextFile file(path, "w", diagnostics);
    ASSERT_TRUE(file.isOpen()) << path;
    file.write("new");
    file.close();
  }
  EXPECT_EQ(fs::status(kept).permissions(), bits);
  EXPECT_TRUE(fs::is_symlink(folder.path("link.txt")));
  EXPECT_EQ(folder.read("target.txt"), "new");
  EXPECT_EQ(folder.names(), (Names{"kept.txt", "link.txt", "target.txt"}));
}

TEST_F(TextFileTest, WritesInPlaceWhereNoOtherFileCanBeMade) {
  // A name so long that no longer one fits beside it.
  const std::string name(250, 'n');
  folder.write(name, std::string(5000, 'x'));
  {
    TextFile file(folder.path(name), "wb", diagnostics);
    ASSERT_TRUE(file.isOpen());
    file.reserve(1 << 20);
    file.write("short");
    file.close();
  }
  EXPECT_EQ(folder.read(name), "short");
  EXPECT_EQ(folder.names(), Names{name});

  TextFile device(test_support::kNowhere, "w", diagnostics);
  ASSERT_TRUE(device.isOpen());
  device.write("anything");
  EXPECT_NO_THROW(device.close());
  if (!test_support::kWindows) {
    EXPECT_TRUE(fs::is_character_file(test_support::kNowhere));
  }
}

TEST_F(TextFileTest, DoesNotOpenWhatCouldNotBeWrittenInPlace) {
  EXPECT_FALSE(TextFile(folder.path("missing/folder/file"), "w", diagnostics).isOpen());
  if (test_support::everyFileWritable()) {
    GTEST_SKIP() << "every file may be written to by this user";
  }
  const std::string locked = folder.write("locked.txt", "old");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(TextFile(locked, "w", diagnostics).isOpen());
  EXPECT_EQ(folder.read("locked.txt"), "old");
  EXPECT_EQ(folder.names(), Names{"locked.txt"});
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);  // to be removed
}

}  // namespace
}  // namespace tavrix
