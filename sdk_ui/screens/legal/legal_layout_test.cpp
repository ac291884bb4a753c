#include "screens/legal/legal_layout.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

TEST(LegalLayout, WidthPicksTheLayoutAndSizesTheWideBoxesUpTo800) {
  const struct {
    double width, height;
    bool tiny;
    LegalLayout expected;
  } cases[] = {
      // Narrow up to 550; the wide boxes are computed all the same.
      {390, 844, false, {false, 100, 30, 10, 156, 30, 342, 117}},
      {550, 844, false, {false, 100, 30, 10, 220, 30, 470, 165}},
      {551, 844, false, {true, 100, 30, 10, 220.4, 30, 470.8, 165.3}},
      {800, 600, false, {true, 100, 30, 10, 320, 30, 670, 240}},
      // Beyond 800 everything is sized from 800.
      {801, 600, false, {true, 100, 30, 10, 320, 30, 670, 240}},
      {1200, 900, false, {true, 100, 30, 10, 320, 30, 670, 240}},
      {1366, 1024, false, {true, 100, 30, 10, 320, 30, 670, 240}},
      // A tiny display: a larger share for the blocks, a narrower gutter, a wider Next.
      {320, 568, true, {false, 100, 30, 5, 153.6, 10, 317.2, 121.6}},
      {568, 320, true, {true, 40, 20, 5, 272.64, 10, 555.28, 215.84}},
      {1200, 370, true, {true, 40, 20, 5, 384, 10, 778, 304}},
      // The big logo only above a height of 500.
      {390, 500, false, {false, 40, 20, 10, 156, 30, 342, 117}},
      {390, 501, false, {false, 100, 30, 10, 156, 30, 342, 117}},
      {1024, 500, false, {true, 40, 20, 10, 320, 30, 670, 240}},
      {1024, 501, false, {true, 100, 30, 10, 320, 30, 670, 240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.tiny ? " tiny" : ""));
    const LegalLayout layout = legalLayout(c.width, c.height, c.tiny);
    EXPECT_EQ(layout.wide, c.expected.wide);
    EXPECT_EQ(layout.logoHeight, c.expected.logoHeight);
    EXPECT_EQ(layout.logoGap, c.expected.logoGap);
    EXPECT_EQ(layout.headingGap, c.expected.headingGap);
    EXPECT_NEAR(layout.blockWidth, c.expected.blockWidth, 1e-9);
    EXPECT_EQ(layout.gutter, c.expected.gutter);
    EXPECT_NEAR(layout.rowWidth, c.expected.rowWidth, 1e-9);
    EXPECT_NEAR(layout.nextWidth, c.expected.nextWidth, 1e-9);
  }
}

}  // namespace
}  // namespace sdkui
