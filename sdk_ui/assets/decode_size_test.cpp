#include "assets/decode_size.h"

#include <gtest/gtest.h>

#include <limits>

namespace sdkui {
namespace {

TEST(FittedDecodeSize, FitsTheDrawnBoxAndNeverGrowsAPicture) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    QSize natural;
    QSizeF box;
    double ratio;
    QSize decoded;  // invalid: whole
  } cases[] = {
      {{1024, 1024}, {200, 300}, 1, {200, 200}},    // the narrower side of the box decides
      {{1024, 1024}, {200, 300}, 3, {600, 600}},    // at the display's pixel ratio
      {{2000, 1000}, {200, 300}, 2, {400, 200}},
      {{1000, 2000}, {200, 300}, 1, {150, 300}},
      {{1024, 1024}, {200, 300}, 6, {}},            // drawn larger than it is: whole
      {{256, 256}, {200, 300}, 3, {}},              // a small picture is never scaled up
      {{400, 400}, {400, 400}, 1, {}},              // exactly its size
      {{3000, 10}, {200, 300}, 1, {200, 1}},        // at least a pixel on a side
      {{1024, 1024}, {0, 300}, 1, {}},              // an empty box: whole, as before
      {{1024, 1024}, {200, 300}, 0, {}},
      {{1024, 1024}, {200, 300}, -1, {}},
      {{1024, 1024}, {200, 300}, nan, {}},
      {{1024, 1024}, {nan, 300}, 1, {}},
      {{1024, 1024}, {infinity, 300}, 1, {}},
      {{}, {200, 300}, 1, {}},                      // a picture of unknown size
      {{0, 100}, {200, 300}, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fittedDecodeSize(c.natural, c.box, c.ratio), c.decoded)
        << c.natural.width() << "x" << c.natural.height() << " in " << c.box.width() << "x"
        << c.box.height() << " at " << c.ratio;
  }
}

}  // namespace
}  // namespace sdkui
