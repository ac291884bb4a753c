/*
 * Tests compareFolders on real folders: each test writes small drawn scenes as PNG files below a
 * temporary root, in "ref" for the references and "new" for the run's pictures, and looks at the
 * returned report and at what appeared in "out". The expected failures are matched with
 * ElementsAre, so their number and their order are checked as well as their words.
 */
#include "folder_compare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "scene.h"

namespace picture_check {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CompareFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` holds
    // the real folder name afterwards. A fresh folder for each test keeps one test's pictures out
    // of another's report.
    std::string pattern = (fs::path(::testing::TempDir()) / "picture_check.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  void save(const std::string& side, const std::string& scenario, const std::string& name,
            const QImage& image) {
    fs::create_directories(root_ / side / scenario);
    ASSERT_TRUE(image.save(QString::fromStdString((root_ / side / scenario / name).string())));
  }
  // Compares with the default tolerance and without named scenarios, so references of vanished
  // scenarios are looked for too.
  FolderReport compare() { return compareFolders(root_ / "ref", root_ / "new", root_ / "out"); }

  fs::path root_;
};

TEST_F(CompareFolders, SamePicturesPass) {
  save("ref", "notice", "notice-320x568.png", Scene{}.draw());
  save("new", "notice", "notice-320x568.png", Scene{}.draw());
  fs::create_directories(root_ / "new" / "quiet");  // a scenario without shots needs no references
  const FolderReport report = compare();
  EXPECT_EQ(report.compared, 1);
  EXPECT_THAT(report.failures, IsEmpty());
  // The output folder is created for a differing picture only, so a passing run leaves none
  // behind.
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

TEST_F(CompareFolders, ADifferingPictureIsWrittenWithItsDifferenceAndNamed) {
  save("ref", "notice", "notice-320x568.png", Scene{}.draw());
  save("new", "notice", "notice-320x568.png", Scene{.buttonDx = 4}.draw());
  const FolderReport report = compare();
  const fs::path written = root_ / "out" / "notice" / "notice-320x568.png";
  const fs::path difference = root_ / "out" / "notice" / "notice-320x568.diff.png";
  ASSERT_THAT(report.failures,
              ElementsAre(AllOf(HasSubstr("notice/notice-320x568.png differs from its reference"),
                                HasSubstr("new picture " + written.string()),
                                HasSubstr("difference " + difference.string()),
                                HasSubstr("scripts/update-pictures"))));
  // The size is that of the drawn scene; the 320x568 in the file name plays no part in the
  // comparison.
  EXPECT_EQ(QImage(QString::fromStdString(written.string())).size(), QSize(320, 200));
  EXPECT_EQ(QImage(QString::fromStdString(difference.string())).size(), QSize(320, 200));
}

TEST_F(CompareFolders, PicturesAndReferencesMustPair) {
  const QImage image = Scene{}.draw();
  save("new", "othergames", "othergames-320x568.png", image);  // a scenario new to the check
  save("ref", "notice", "notice-320x568.png", image);
  save("ref", "notice", "notice-old-320x568.png", image);  // a shot the scenario dropped
  save("new", "notice", "notice-320x568.png", image);
  save("new", "notice", "notice-extra-320x568.png", image);  // a shot it took up
  save("ref", "removed", "removed-320x568.png", image);      // a scenario that is gone
  save("ref", "broken", "broken-320x568.png", image);
  // The stream below creates no folders, so this one has to exist first.
  fs::create_directories(root_ / "new" / "broken");
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the comparison reads them.
  std::ofstream(root_ / "new" / "broken" / "broken-320x568.png") << "not a picture";
  const FolderReport report = compare();
  EXPECT_THAT(
      report.failures,
      ElementsAre(
          HasSubstr("removed: reference pictures of a scenario that no longer exists"),
          HasSubstr("broken/broken-320x568.png: "),
          HasSubstr("notice/notice-old-320x568.png: the scenario no longer takes this shot"),
          HasSubstr("notice/notice-extra-320x568.png: a new shot without a reference picture; "
                    "run scripts/update-pictures"),
          HasSubstr("othergames: the scenario has no reference pictures; run "
                    "scripts/update-pictures")));
}

TEST_F(CompareFolders, NamedScenariosAreComparedWholeAndAloneWhateverElseLiesThere) {
  const QImage image = Scene{}.draw();
  save("ref", "notice", "notice-320x568.png", image);
  save("new", "notice", "notice-320x568.png", Scene{.buttonDx = 4}.draw());
  save("ref", "legal", "legal-320x568.png", image);
  save("new", "legal", "legal-320x568.png", image);
  // A scenario whose pictures were not made at all still misses them.
  save("ref", "options", "options-320x568.png", image);
  // Neither the differing notice picture nor the missing options picture may show up here, since
  // only legal is named.
  const FolderReport legal = compareFolders(root_ / "ref", root_ / "new", root_ / "out", {},
                                            std::set<std::string>{"legal"});
  EXPECT_EQ(legal.compared, 1);
  EXPECT_THAT(legal.failures, IsEmpty());
  // options has no folder under "new", but being named it is still visited, and its reference is
  // reported as a shot no longer taken. A run without names would report the whole scenario as
  // gone instead.
  const FolderReport both = compareFolders(root_ / "ref", root_ / "new", root_ / "out", {},
                                           std::set<std::string>{"notice", "options"});
  EXPECT_THAT(both.failures,
              ElementsAre(HasSubstr("notice/notice-320x568.png differs from its reference"),
                          HasSubstr("options/options-320x568.png: the scenario no longer takes "
                                    "this shot")));
}

}  // namespace
}  // namespace picture_check
