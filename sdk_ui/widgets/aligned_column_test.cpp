#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "testing/qml_scene.h"
#include "testing/test_host.h"
#include "widgets/aligned_column.h"

namespace sdkui {
namespace {

using Main = AlignedColumn::MainAlignment;
using Cross = AlignedColumn::CrossAlignment;

// An item with a size of its own, as a text or a picture has.
class Sized : public QQuickItem {
 public:
  Sized(double width, double height) { setImplicitSize(width, height); }
};

// A column of 200 x 300 holding children of 100 x 40, 50 x 20 and 300 x 60 (wider than the
// column), with `gap` (a plain item 10 high) between the first two.
// A running module (for the application object) and the module's QML types: the column finds a
// child's AlignedColumn.fillWidth through them, which an import registers, as it has happened by
// the time a screen lays out.
struct ModuleTypes {
  testing::TestHost host;
  QQmlEngine engine;
  ModuleTypes() {
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent imports(&engine);
    EXPECT_TRUE(testing::loadComponent(imports, "import QtQuick\nimport SdkUi\nItem {}"))
        << imports.errorString().toStdString();
  }
};

struct Fixture {
  ModuleTypes types;
  AlignedColumn column;
  std::vector<std::unique_ptr<QQuickItem>> children;

  Fixture(Main main, Cross cross) {
    column.setSize({200, 300});
    column.setMainAlignment(main);
    column.setCrossAlignment(cross);
    add(std::make_unique<Sized>(100, 40));
    auto gap = std::make_unique<QQuickItem>();
    gap->setSize({1, 10});
    add(std::move(gap));
    add(std::make_unique<Sized>(50, 20));
    add(std::make_unique<Sized>(300, 60));
    column.layoutChildren();
  }

  void add(std::unique_ptr<QQuickItem> child) {
    child->setParentItem(&column);
    children.push_back(std::move(child));
  }

  QRectF at(std::size_t index) const {
    const QQuickItem& c = *children[index];
    return {c.x(), c.y(), c.width(), c.height()};
  }
};

TEST(AlignedColumn, MainAlignmentSharesTheFreeHeight) {
  // The children take 40 + 10 + 20 + 60 = 130 of 300, leaving 170.
  const struct {
    Main main;
    double tops[4];
  } cases[] = {
      {Main::Start, {0, 40, 50, 70}},
      {Main::Center, {85, 125, 135, 155}},
      {Main::End, {170, 210, 220, 240}},
      {Main::SpaceBetween, {0, 40 + 170.0 / 3, 50 + 340.0 / 3, 70 + 170}},
      {Main::SpaceAround, {21.25, 21.25 + 40 + 42.5, 21.25 + 50 + 85, 21.25 + 70 + 127.5}},
      {Main::SpaceEvenly, {34, 34 + 40 + 34, 34 + 50 + 68, 34 + 70 + 102}},
  };
  for (const auto& c : cases) {
    Fixture f(c.main, Cross::Start);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(f.at(i).y(), c.tops[i]) << static_cast<int>(c.main) << " child " << i;
    }
  }
}

TEST(AlignedColumn, CrossAlignmentPlacesEachChildAcross) {
  const struct {
    Cross cross;
    QRectF first;
    QRectF wide;
  } cases[] = {
      {Cross::Start, {0, 0, 100, 40}, {0, 70, 200, 60}},
      {Cross::Center, {50, 0, 100, 40}, {0, 70, 200, 60}},
      {Cross::End, {100, 0, 100, 40}, {0, 70, 200, 60}},
      {Cross::Stretch, {0, 0, 200, 40}, {0, 70, 200, 60}},
  };
  for (const auto& c : cases) {
    Fixture f(Main::Start, c.cross);
    EXPECT_EQ(f.at(0), c.first) << static_cast<int>(c.cross);
    // Wider than the column: capped at its width, so that a text wraps.
    EXPECT_EQ(f.at(3), c.wide) << static_cast<int>(c.cross);
  }
}

TEST(AlignedColumn, AGapKeepsItsSizeAndHiddenChildrenTakeNoRoom) {
  Fixture f(Main::Start, Cross::Center);
  EXPECT_EQ(f.at(1), QRectF(99.5, 40, 1, 10));
  f.children[0]->setVisible(false);
  f.column.layoutChildren();
  EXPECT_EQ(f.at(1).y(), 0);
  EXPECT_EQ(f.at(2).y(), 10);
  EXPECT_EQ(f.column.implicitHeight(), 90);
}

TEST(AlignedColumn, ImplicitSizeIsWhatTheChildrenNeedAndTallContentIsNotSqueezed) {
  Fixture f(Main::Center, Cross::Center);
  EXPECT_EQ(f.column.implicitHeight(), 130);
  EXPECT_EQ(f.column.implicitWidth(), 300);
  f.column.setHeight(100);  // less than the children need: they start at the top and overflow
  f.column.layoutChildren();
  EXPECT_EQ(f.at(0).y(), 0);
  EXPECT_EQ(f.at(3).y(), 70);
}

TEST(AlignedColumn, FillWidthTakesTheWholeWidthWhateverTheCrossAlignment) {
  Fixture f(Main::Start, Cross::Center);
  auto* attached = qobject_cast<AlignedColumnAttached*>(
      qmlAttachedPropertiesObject<AlignedColumn>(f.children[2].get(), true));
  ASSERT_NE(attached, nullptr);
  attached->setFillWidth(true);
  f.column.layoutChildren();
  EXPECT_EQ(f.at(2), QRectF(0, 50, 200, 20));
}

}  // namespace
}  // namespace sdkui
