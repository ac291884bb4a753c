// The row of other games seen from a native host: its state keys, its tiles and what tapping them
// sends, its sideways scroll and its pictures.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "screens/other_games/other_games_contract.h"
#include "testing/test_host.h"

namespace sdkui::testing {
namespace {

constexpr const char* kCallError = "sdkui Call Error: ";
constexpr double kGap = 14;

TestHost::Options displayOf(double width, double height) {
  TestHost::Options options;
  options.display.width = width;
  options.display.height = height;
  return options;
}

// A host with the other games screen on top, its state request already answered.
class OtherGamesScreenTest : public ::testing::Test {
 protected:
  void show(double width = 390, double height = 844) {
    host_.reset();  // one module runs at a time
    host_ = std::make_unique<TestHost>(displayOf(width, height));
    ASSERT_EQ(host_->push("/othergames"), SDKUI_OK);
    const auto asked = host_->waitForCall("requestinitialstate");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->argument, Value("OtherGamesScreen"));
    // The route's entrance has finished once the route beneath no longer shows.
    ASSERT_TRUE(host_->waitUntil([&] { return !host_->sees("unknown route"); }));
    host_->takeCalls();
  }

  void setState(const State& state) {
    EXPECT_EQ(host_->sendState("OtherGamesScreen", state), Envelope::success({}));
    ASSERT_TRUE(host_->waitFrame());
  }

  Bounds tile(const char* identifier) const {
    const auto found = host_->find(identifier);
    EXPECT_TRUE(found.has_value()) << identifier;
    return found.value_or(Bounds{});
  }

  // The "gametapped" calls so far, each with its argument.
  std::vector<Value> taps() {
    host_->processEvents(50);
    std::vector<Value> arguments;
    for (const RecordedCall& call : host_->takeCalls()) {
      EXPECT_EQ(call.method, "gametapped");
      arguments.push_back(call.argument);
    }
    return arguments;
  }

  static Value listOf(const char* identifier) { return Value(ValueList{Value(identifier)}); }

  // A finger drawn sideways along the row and lifted.
  void drag(double fromX, double toX, double y) {
    constexpr int kSteps = 12;
    host_->pointer(SDKUI_POINTER_DOWN, fromX, y);
    for (int step = 1; step <= kSteps; ++step) {
      host_->pointer(SDKUI_POINTER_MOVE, fromX + (toX - fromX) * step / kSteps, y);
      host_->waitFrame(100);
    }
    host_->pointer(SDKUI_POINTER_UP, toX, y);
  }

  // Whether the tile comes to `x` (give or take half a pixel) while the row settles.
  bool comesTo(const char* identifier, double x) {
    return host_->waitUntil([&] {
      host_->processEvents(10);
      const auto found = host_->find(identifier);
      return found && std::abs(found->x - x) < 0.5;
    });
  }

  std::unique_ptr<TestHost> host_;
};

TEST_F(OtherGamesScreenTest, ATapSendsGametappedWithAListOfThatOneIdentifier) {
  show(1366, 1024);
  setState({{"games", "skyharbor,dunecrawler,mossgrove"}});
  const Bounds first = tile("skyharbor");
  const Bounds second = tile("dunecrawler");
  const Bounds third = tile("mossgrove");
  EXPECT_LT(first.x, second.x);
  EXPECT_LT(second.x, third.x);

  ASSERT_EQ(host_->tap("dunecrawler"), SDKUI_OK);
  EXPECT_EQ(taps(), std::vector<Value>{listOf("dunecrawler")});
  // Each tap is sent, also the second on the same tile.
  ASSERT_EQ(host_->tap("mossgrove"), SDKUI_OK);
  ASSERT_EQ(host_->tap("mossgrove"), SDKUI_OK);
  EXPECT_EQ(taps(), (std::vector<Value>{listOf("mossgrove"), listOf("mossgrove")}));
}

TEST_F(OtherGamesScreenTest, TilesFollowTheDisplayHeightAndSit14ApartUnderTheTexts) {
  const struct {
    double width, height;
    double tileWidth, tileHeight;
  } cases[] = {
      {600, 250, 225, 150},
      {600, 300, 300, 200},
      {390, 844, 300, 200},
      {1366, 1024, 300, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    show(c.width, c.height);
    setState({{"heading", "Heading"}, {"subheading", "Sub"}, {"games", "skyharbor,dunecrawler"}});
    const Bounds heading = tile("Heading");
    const Bounds sub = tile("Sub");
    const Bounds first = tile("skyharbor");
    const Bounds second = tile("dunecrawler");
    EXPECT_DOUBLE_EQ(first.width, c.tileWidth);
    EXPECT_DOUBLE_EQ(first.height, c.tileHeight);
    EXPECT_DOUBLE_EQ(second.width, c.tileWidth);
    EXPECT_DOUBLE_EQ(second.x - (first.x + first.width), kGap);
    EXPECT_DOUBLE_EQ(second.y, first.y);
    // Left-aligned one under the other, with 20 between the explanation and the row.
    EXPECT_DOUBLE_EQ(heading.x, first.x);
    EXPECT_DOUBLE_EQ(sub.x, first.x);
    EXPECT_NEAR(sub.y, heading.y + heading.height, 0.5);
    EXPECT_NEAR(first.y, sub.y + sub.height + 20, 0.5);
  }
}

TEST_F(OtherGamesScreenTest, AHeadingStaysOnOneLineHoweverLong) {
  show(320, 568);
  const char* const longHeading =
      "Every game of the studio that you have not played yet, and a few you have";
  setState({{"heading", "Games"}});
  const double oneLine = tile("Games").height;
  setState({{"heading", longHeading}, {"subheading", "short"}});
  const Bounds heading = tile(longHeading);
  EXPECT_GT(oneLine, 0);
  EXPECT_DOUBLE_EQ(heading.height, oneLine);
  EXPECT_NEAR(tile("short").y, heading.y + oneLine, 0.5);
}

TEST_F(OtherGamesScreenTest, AnEmptyIdentifierAndOneWithoutPictureKeepTheirPlacesAndStillTap) {
  show(1366, 1024);
  setState({{"games", ",skyharbor,no such game,mossgrove"}});
  const Bounds known = tile("skyharbor");
  const Bounds missing = tile("no such game");
  const Bounds last = tile("mossgrove");
  const double pitch = known.width + kGap;
  EXPECT_DOUBLE_EQ(missing.x, known.x + pitch);
  EXPECT_DOUBLE_EQ(missing.width, known.width);
  EXPECT_DOUBLE_EQ(last.x, known.x + 2 * pitch);

  ASSERT_EQ(host_->tapAt(known.x - pitch + known.width / 2, known.centerY()), SDKUI_OK);
  ASSERT_EQ(host_->tap("no such game"), SDKUI_OK);
  EXPECT_EQ(taps(), (std::vector<Value>{listOf(""), listOf("no such game")}));
}

TEST_F(OtherGamesScreenTest, TheRowShowsNoMoreGamesThanItsDeclarationTakes) {
  const qsizetype most = findKey(kOtherGamesContract, "games")->mostItems;
  ASSERT_GT(most, 0);
  show(1366, 1024);
  std::string games = "game0";
  for (qsizetype i = 1; i < most + 10; ++i) games += ",game" + std::to_string(i);
  setState({{"games", games}});
  EXPECT_TRUE(host_->find(("game" + std::to_string(most - 1)).c_str()).has_value());
  EXPECT_FALSE(host_->find(("game" + std::to_string(most)).c_str()).has_value());
  EXPECT_EQ(host_->moduleLogLines(), 0);
}

TEST_F(OtherGamesScreenTest, AStateWithoutGamesKeepsTheRowAndANewListReplacesIt) {
  show(1366, 1024);
  setState({{"games", "skyharbor,dunecrawler"}});
  setState({{"heading", "Still here"}});
  setState({{"games", nullptr}});
  EXPECT_TRUE(host_->sees("Still here"));
  EXPECT_TRUE(host_->sees("skyharbor"));
  EXPECT_TRUE(host_->sees("dunecrawler"));

  setState({{"games", "mossgrove,skyharbor"}});
  EXPECT_FALSE(host_->sees("dunecrawler"));
  EXPECT_LT(tile("mossgrove").x, tile("skyharbor").x);
  EXPECT_EQ(host_->moduleLogLines(), 0);
}

TEST_F(OtherGamesScreenTest, AWrongTypeStopsTheCopyAtItsKeyAndDoesNotRedraw) {
  const Value wrongGames[] = {
      Value(5),
      Value(true),
      Value(ValueList{Value("skyharbor")}),
      Value(ValueMap{{Value("a"), Value("b")}}),
  };
  for (const Value& games : wrongGames) {
    SCOPED_TRACE(std::string(games.kindName()));
    show(1366, 1024);
    setState({{"heading", "Before"}, {"subheading", "Explained"}, {"games", "mossgrove"}});
    host_->clearLog();
    // The keys before "games" are taken, the one after it is not.
    setState({{"subheading", "Not taken"},
              {"dismissable", true},
              {"heading", "Taken"},
              {"games", games},
              {"background", "assets/images/bg.vertical.png"}});
    EXPECT_EQ(host_->countLog(kCallError), 1);
    EXPECT_EQ(host_->moduleLogLines(), 1);
    // Nothing is drawn anew until the next state that is taken.
    EXPECT_TRUE(host_->sees("Before"));
    EXPECT_FALSE(host_->sees("Close"));
    setState({});
    EXPECT_TRUE(host_->sees("Taken"));
    EXPECT_TRUE(host_->sees("Close"));
    EXPECT_TRUE(host_->sees("Explained"));
    EXPECT_FALSE(host_->sees("Not taken"));
    EXPECT_TRUE(host_->sees("mossgrove"));
  }
}

TEST_F(OtherGamesScreenTest, TheCrossShowsWhileDismissableAndSendsDismiss) {
  show();
  setState({{"games", "skyharbor"}});
  EXPECT_FALSE(host_->sees("Close"));
  setState({{"dismissable", true}});
  ASSERT_EQ(host_->tap("Close"), SDKUI_OK);
  ASSERT_TRUE(host_->waitForCall("dismiss").has_value());
  EXPECT_TRUE(host_->calls().front().argument.isNull());
  setState({{"dismissable", false}});
  EXPECT_FALSE(host_->sees("Close"));
}

TEST_F(OtherGamesScreenTest, ARowWiderThanTheScreenScrollsSidewaysPastTheMarginsToItsEnd) {
  show();
  setState({{"games", "skyharbor,dunecrawler,mossgrove,starlance,ironbloom,quillfire"}});
  const Bounds start = tile("skyharbor");
  EXPECT_DOUBLE_EQ(start.x, 24);
  drag(300, 100, start.centerY());
  const Bounds moved = tile("skyharbor");
  // Scrolled, the first tile runs on past the left margin rather than being cut off at it.
  EXPECT_LT(moved.x, 24 - 150);
  EXPECT_TRUE(taps().empty());

  // Far enough, and the last tile comes to rest against the right margin.
  for (int i = 0; i < 6; ++i) drag(360, 40, start.centerY());
  EXPECT_TRUE(comesTo("quillfire", 390 - 24 - start.width));

  // A shorter list does not leave its tiles scrolled out of sight.
  setState({{"games", "skyharbor"}});
  EXPECT_TRUE(comesTo("skyharbor", 24));
}

TEST_F(OtherGamesScreenTest, ARowThatFitsDoesNotScroll) {
  show(1366, 1024);
  setState({{"games", "skyharbor,dunecrawler"}});
  const Bounds start = tile("skyharbor");
  drag(700, 300, start.centerY());
  for (int frame = 0; frame < 10; ++frame) host_->waitFrame(100);
  EXPECT_DOUBLE_EQ(tile("skyharbor").x, start.x);
}

// Pictures for a host folder: a red tile, and red files just outside the pictures' folder.
class OtherGamesPictures : public OtherGamesScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkpath("images"));
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(folder_.filePath("images/red.png")));
    ASSERT_TRUE(red.save(folder_.filePath("outside.png")));
  }

  void showWithFolder(double width, double height) {
    show(width, height);
    ASSERT_EQ(host_->setAssetFolder(folder_.path().toUtf8().constData()), SDKUI_OK);
  }

  QImage grab() {
    const QString path = folder_.filePath("frame.png");
    EXPECT_EQ(host_->grab(path.toUtf8().constData()), SDKUI_OK);
    return QImage(path);
  }

  static bool isRed(const QImage& picture, double x, double y) {
    const QColor c = picture.pixelColor(static_cast<int>(x), static_cast<int>(y));
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  }

  QTemporaryDir folder_;
};

TEST_F(OtherGamesPictures, AnIdentifierThatClimbsOutOfThePicturesDrawsNothingAndStillTaps) {
  showWithFolder(1366, 1024);
  // Without the lookup's refusal, the second and third would draw images/red.png and outside.png.
  setState({{"games", "red,../images/red,../outside"}});
  const QImage frame = grab();
  ASSERT_FALSE(frame.isNull());
  const Bounds own = tile("red");
  const Bounds climbing = tile("../images/red");
  const Bounds outside = tile("../outside");
  EXPECT_TRUE(isRed(frame, own.centerX(), own.centerY()));
  EXPECT_FALSE(isRed(frame, climbing.centerX(), climbing.centerY()));
  EXPECT_FALSE(isRed(frame, outside.centerX(), outside.centerY()));
  EXPECT_DOUBLE_EQ(climbing.x, own.x + own.width + kGap);

  ASSERT_EQ(host_->tap("../images/red"), SDKUI_OK);
  ASSERT_EQ(host_->tap("../outside"), SDKUI_OK);
  EXPECT_EQ(taps(), (std::vector<Value>{listOf("../images/red"), listOf("../outside")}));
}

TEST_F(OtherGamesPictures, TheBackgroundIsTheHostsChoiceOrTheModulesOwn) {
  showWithFolder(390, 844);
  setState({{"heading", "Games"}});
  // The picture shows at the top right, where the shade lets it through.
  EXPECT_FALSE(isRed(grab(), 385, 5));
  setState({{"background", "assets/images/red.png"}});
  EXPECT_TRUE(isRed(grab(), 385, 5));
}

}  // namespace
}  // namespace sdkui::testing
