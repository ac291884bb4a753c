// The rules of the row of other games: cutting "games" into identifiers, the picture path of a
// game and the size of its tile.
#include "screens/other_games/other_games_layout.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QQmlFile>
#include <QSet>

#include "assets/asset_lookup.h"

namespace sdkui {
namespace {

TEST(OtherGamesLayout, GamesAreCutAtEveryCommaAndKeptAsTheyAre) {
  const struct {
    const char* games;
    QStringList identifiers;
  } cases[] = {
      {"skyharbor,dunecrawler,mossgrove", {"skyharbor", "dunecrawler", "mossgrove"}},
      {"", {""}},
      {"skyharbor", {"skyharbor"}},
      {"skyharbor, dunecrawler", {"skyharbor", " dunecrawler"}},
      {" skyharbor ,mossgrove ", {" skyharbor ", "mossgrove "}},
      {",,", {"", "", ""}},
      {"a,,b,", {"a", "", "b", ""}},
      {"mossgrove,mossgrove", {"mossgrove", "mossgrove"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitGames(QString::fromUtf8(c.games)), c.identifiers) << c.games;
  }
  // A row of the most games, and of more: the first ones only.
  QStringList most;
  for (qsizetype i = 0; i < kMostGames; ++i) most.append(QString::number(i));
  EXPECT_EQ(splitGames(most.join(u',')), most);
  EXPECT_EQ(splitGames(most.join(u',') + ",more"), most);
  EXPECT_EQ(splitGames(QString(1 << 20, u',')), QStringList(kMostGames, QString()));
}

TEST(OtherGamesLayout, AGameNamesItsPictureAmongTheAssets) {
  const struct {
    const char* identifier;
    const char* path;
  } cases[] = {
      {"skyharbor", "assets/images/skyharbor.png"},
      {"", "assets/images/.png"},
      {" dunecrawler", "assets/images/ dunecrawler.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gamePicturePath(QString::fromUtf8(c.identifier)), QString::fromUtf8(c.path));
  }
}

// Identifiers that would climb out of the pictures' folder find nothing, even where the file they
// aim at is there; the others stay under the asset folders.
TEST(OtherGamesLayout, AnIdentifierCannotReachOutsideTheAssetFolders) {
  const QSet<QString> files = {
      "/host/images/skyharbor.png",
      "/host/secret.png",
      "/secret.png",
      "/host/images/talvekbg.png",
      ":/SdkUi/assets/images/talvekbg.png",
  };
  const auto exists = [&](const QString& file) { return files.contains(file); };
  const struct {
    const char* identifier;
    const char* url;  // "" for no picture
  } cases[] = {
      {"skyharbor", "file:///host/images/skyharbor.png"},
      {"../secret", ""},
      {"../../secret", ""},
      {"../images/talvekbg", ""},
      {"/../../../secret", ""},
      {"..", "qrc:/SdkUi/assets/images/...png"},
      {"/secret", "qrc:/SdkUi/assets/images/secret.png"},
      {"x/../../../secret", ""},
  };
  for (const auto& c : cases) {
    const QUrl url =
        resolveAsset("/host", gamePicturePath(QString::fromUtf8(c.identifier)), 1, exists);
    EXPECT_EQ(url.toString(), QString::fromUtf8(c.url)) << c.identifier;
  }
}

// The toolkit reads a picture's URL as a file; an identifier that reads as another file there
// would draw that file's picture.
TEST(OtherGamesLayout, AnIdentifierIsReadAsItsOwnNameAndNotAsAnAddress) {
  const auto isFile = [](const QString& file) { return QFileInfo(file).isFile(); };
  const struct {
    const char* identifier;
    bool drawn;
  } cases[] = {
      {"../images/talvekbg", false},
      {"%2e%2e/images/talvekbg", false},
      {"%2E%2E/images/talvekbg", false},
      {"talvekbg.png?", false},
      {"talvekbg.png#", false},
      {"talvekbg%2epng?", false},
      {"talvekbg", true},
      {"sub/../talvekbg", false},
  };
  for (const auto& c : cases) {
    const QUrl url = resolveAsset("", gamePicturePath(QString::fromUtf8(c.identifier)), 1, isFile);
    EXPECT_EQ(isFile(QQmlFile::urlToLocalFileOrQrc(url)), c.drawn) << c.identifier;
  }
}

TEST(OtherGamesLayout, TilesAreTheDisplayLessAHundredHighUpTo200AndHalfAsWideAgain) {
  const struct {
    double displayHeight;
    TileSize tile;
  } cases[] = {
      {250, {225, 150}},  {300, {300, 200}}, {299, {298.5, 199}}, {844, {300, 200}},
      {1024, {300, 200}}, {100, {0, 0}},     {60, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameTileSize(c.displayHeight), c.tile) << c.displayHeight;
  }
}

TEST(OtherGamesLayout, AShorterRowComesBackIntoView) {
  const struct {
    double scroll, contentWidth, viewWidth, inRange;
  } cases[] = {
      {500, 2000, 300, 500},  // in range: stays
      {1700, 928, 300, 628},  // the row lost tiles: back to its last one
      {400, 200, 300, 0},     // the row fits: its start
      {-30, 2000, 300, 0},    // pulled past its start
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(rowScrollInRange(c.scroll, c.contentWidth, c.viewWidth), c.inRange)
        << c.scroll << " " << c.contentWidth << " " << c.viewWidth;
  }
}

}  // namespace
}  // namespace sdkui
