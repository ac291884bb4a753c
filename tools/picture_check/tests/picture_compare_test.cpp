#include "picture_compare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <string>

#include "scene.h"

namespace picture_check {
namespace {

// Changes of a picture that the tolerance lets through, as two drawings of the same screen on two
// machines may differ.
void addChannelNoise(QImage& image, int most) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int d = (x * 7 + y * 13) % (2 * most + 1) - most;
      const QRgb p = line[x];
      line[x] =
          qRgba(std::clamp(qRed(p) + d, 0, qAlpha(p)), std::clamp(qGreen(p) - d, 0, qAlpha(p)),
                std::clamp(qBlue(p) + d, 0, qAlpha(p)), qAlpha(p));
    }
  }
}

void invertLonePixels(QImage& image, int count) {
  // Every fifth pixel of every fifth row, from the top left: none touches another.
  for (int i = 0; i < count; ++i) {
    const int x = (i * 5) % image.width();
    const int y = (i * 5) / image.width() * 5;
    image.setPixel(x, y, ~image.pixel(x, y) | 0xff000000);
  }
}

struct Case {
  std::string name;
  std::function<QImage()> picture;
  bool same;
};

TEST(ComparePictures, LetsNoiseThroughAndCatchesEveryChangeOfLook) {
  const QImage reference = Scene{}.draw();
  const Case cases[] = {
      {"the same drawing", [] { return Scene{}.draw(); }, true},
      {"every channel off by up to the tolerance",
       [] {
         QImage image = Scene{}.draw();
         addChannelNoise(image, 24);
         return image;
       },
       true},
      {"lone pixels, far below the share",
       [] {
         QImage image = Scene{}.draw();
         invertLonePixels(image, 100);
         return image;
       },
       true},
      {"a line along an edge, as a smoothed edge drawn a little differently",
       [] {
         QImage image = Scene{}.draw();
         for (int x = 48; x < 272; ++x) image.setPixel(x, 120, qRgb(30, 30, 30));
         return image;
       },
       true},
      {"every channel off by more than the tolerance",
       [] {
         QImage image = Scene{}.draw();
         addChannelNoise(image, 40);
         return image;
       },
       false},
      {"too many lone pixels",
       [] {
         QImage image = Scene{}.draw();
         invertLonePixels(image, 1000);
         return image;
       },
       false},
      {"the button 4 pixels to the right", [] { return Scene{.buttonDx = 4}.draw(); }, false},
      {"the button 4 pixels down", [] { return Scene{.buttonDy = 4}.draw(); }, false},
      {"the heading in another colour",
       [] { return Scene{.headingColor = QColor(255, 215, 215)}.draw(); }, false},
      {"the heading missing", [] { return Scene{.heading = false}.draw(); }, false},
      {"the button a little darker",
       [] { return Scene{.buttonColor = QColor(220, 146, 0)}.draw(); }, false},
      {"another background picture",
       [] { return Scene{.top = QColor(90, 40, 20), .bottom = QColor(30, 10, 5)}.draw(); }, false},
      {"another size", [] { return Scene{}.draw().copy(0, 0, 320, 199); }, false},
  };
  for (const Case& c : cases) {
    const Comparison comparison = comparePictures(reference, c.picture());
    EXPECT_EQ(comparison.same(), c.same) << c.name << ": " << comparison.summary();
  }
}

TEST(ComparePictures, SaysWhereThePicturesDiffer) {
  const Comparison comparison = comparePictures(Scene{.heading = false}.draw(), Scene{}.draw());
  ASSERT_FALSE(comparison.same());
  // The heading stands in 20,30 280x30, left-aligned.
  EXPECT_TRUE(QRect(20, 30, 280, 30).contains(comparison.changed)) << comparison.summary();
  EXPECT_GT(comparison.inPatches, 100);
  EXPECT_THAT(comparison.summary(), ::testing::HasSubstr(" pixels differ, "));
  EXPECT_EQ(comparePictures(Scene{}.draw(), Scene{}.draw()).summary(),
            "0 pixels differ, 0 of them in patches");
}

TEST(DifferencePicture, MarksTheChangedPixelsOverAFadedScreen) {
  const QImage reference = Scene{}.draw();
  const QImage picture = Scene{.buttonDx = 4}.draw();
  const QImage difference = differencePicture(reference, picture);
  ASSERT_EQ(difference.size(), reference.size());
  // The button's left edge moved from x 40 to 44: the pixels between are marked.
  EXPECT_EQ(difference.pixel(42, 142), qRgb(255, 0, 255));
  // Far from the change the screen shows faded to grey, and the frame stays near the change.
  const QRgb far = difference.pixel(300, 10);
  EXPECT_EQ(qRed(far), qGreen(far));
  EXPECT_EQ(qGreen(far), qBlue(far));
  EXPECT_GT(qRed(far), 150);
  EXPECT_NE(difference.pixel(36, 140), qRgb(255, 0, 255));
}

// The notice screen's reference at 320x568: its "Restart now" button and its white heading.
constexpr char kNotice[] = PICTURE_REFERENCES "/notice/notice-primary-320x568.png";
const QRect kButton(4, 392, 313, 54);
const QRect kHeading(0, 276, 200, 34);

TEST(ComparePictures, ADoctoredReferenceFails) {
  const QImage reference = QImage(kNotice).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_EQ(reference.size(), QSize(320, 568)) << kNotice;

  QImage shifted = reference;
  {
    // The button drawn 4 pixels to the right of its place, over what was there.
    QPainter painter(&shifted);
    painter.drawImage(kButton.topLeft() + QPoint(4, 0), reference.copy(kButton));
  }
  QImage recoloured = reference;
  for (int y = kHeading.top(); y <= kHeading.bottom(); ++y) {
    for (int x = kHeading.left(); x <= kHeading.right(); ++x) {
      // White text turns pink; the dark background round it hardly changes.
      const QRgb p = recoloured.pixel(x, y);
      recoloured.setPixel(x, y, qRgb(qRed(p), qGreen(p) * 4 / 5, qBlue(p) * 4 / 5));
    }
  }
  // The fixture's places must still hold the button and the heading, or the doctoring is void.
  ASSERT_NE(shifted, reference) << "the button is no longer at " << kButton.x() << ","
                                << kButton.y();
  ASSERT_NE(recoloured, reference);

  const Comparison moved = comparePictures(reference, shifted);
  EXPECT_FALSE(moved.same()) << moved.summary();
  EXPECT_TRUE(kButton.adjusted(0, 0, 4, 0).contains(moved.changed)) << moved.summary();
  const Comparison pink = comparePictures(reference, recoloured);
  EXPECT_FALSE(pink.same()) << pink.summary();
  EXPECT_TRUE(kHeading.contains(pink.changed)) << pink.summary();
  EXPECT_TRUE(comparePictures(reference, reference.copy()).same());
}

}  // namespace
}  // namespace picture_check
