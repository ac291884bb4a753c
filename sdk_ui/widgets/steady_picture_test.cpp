#include "widgets/steady_picture.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <vector>

namespace sdkui {
namespace {

const QUrl kFirst(QStringLiteral("qrc:/first.png"));
const QUrl kSecond(QStringLiteral("qrc:/second.png"));

// Stands in for the view's hidden picture: what it is told to read, and its status after each.
struct Reader {
  explicit Reader(SteadyPicture& picture) : picture(picture) {
    QObject::connect(&picture, &SteadyPicture::readingChanged, [this] {
      reads.push_back(this->picture.reading());
      if (this->picture.reading().isEmpty()) {
        this->picture.setReaderStatus(SteadyPicture::Null);
      } else {
        this->picture.setReaderStatus(decoded ? SteadyPicture::Ready : SteadyPicture::Loading);
      }
    });
  }
  SteadyPicture& picture;
  bool decoded = false;  // the next picture is in the cache already
  std::vector<QUrl> reads;
};

TEST(SteadyPicture, ShowsAPictureOnlyOnceItIsRead) {
  SteadyPicture picture;
  Reader reader(picture);
  picture.setWanted(kFirst);
  EXPECT_EQ(picture.reading(), kFirst);
  EXPECT_TRUE(picture.shown().isEmpty());
  picture.setReaderStatus(SteadyPicture::Ready);
  EXPECT_EQ(picture.shown(), kFirst);
}

TEST(SteadyPicture, KeepsTheOldPictureUntilTheNewOneIsIn) {
  SteadyPicture picture;
  Reader reader(picture);
  picture.setWanted(kFirst);
  picture.setReaderStatus(SteadyPicture::Ready);
  picture.setWanted(kSecond);
  EXPECT_EQ(picture.reading(), kSecond);
  EXPECT_EQ(picture.readerStatus(), SteadyPicture::Loading);
  EXPECT_EQ(picture.shown(), kFirst);
  picture.setReaderStatus(SteadyPicture::Ready);
  EXPECT_EQ(picture.shown(), kSecond);
}

// A decoded picture is ready as soon as it is named; the reader is emptied in between so that its
// status changes at all.
TEST(SteadyPicture, ADecodedPictureShowsAtOnce) {
  SteadyPicture picture;
  Reader reader(picture);
  reader.decoded = true;
  picture.setWanted(kFirst);
  EXPECT_EQ(picture.shown(), kFirst);
  picture.setWanted(kSecond);
  EXPECT_EQ(picture.shown(), kSecond);
  EXPECT_EQ(reader.reads, (std::vector<QUrl>{kFirst, QUrl(), kSecond}));
}

TEST(SteadyPicture, AnUnreadablePictureOrNoneLeavesThePlaceEmpty) {
  SteadyPicture picture;
  Reader reader(picture);
  reader.decoded = true;
  picture.setWanted(kFirst);
  reader.decoded = false;
  picture.setWanted(kSecond);
  picture.setReaderStatus(SteadyPicture::Error);
  EXPECT_TRUE(picture.shown().isEmpty());

  reader.decoded = true;
  picture.setWanted(kFirst);
  ASSERT_EQ(picture.shown(), kFirst);
  picture.setWanted(QUrl());
  EXPECT_TRUE(picture.shown().isEmpty());
  EXPECT_TRUE(picture.reading().isEmpty());
  // A status that comes in after the picture was let go shows nothing.
  picture.setReaderStatus(SteadyPicture::Ready);
  EXPECT_TRUE(picture.shown().isEmpty());
}

}  // namespace
}  // namespace sdkui
