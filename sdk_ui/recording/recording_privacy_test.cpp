// What a recording keeps out of its file: typed text and the device's own paths.
#include "recording/recording_privacy.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

TEST(RecordingPrivacyTest, TypedTextBecomesAnXForEachCharacter) {
  const std::pair<QString, std::string> cases[] = {
      {QStringLiteral("ada@example.com"), std::string(15, 'x')},
      {QStringLiteral("h\u00e9llo\b\b"), "xxxxx\b\b"},
      // A character outside the basic plane is one character, though two halves in UTF-16.
      {QString::fromUtf8("\xF0\x9F\x98\x80!"), "xx"},
      {QString(), ""},
  };
  for (const auto& [typed, written] : cases)
    EXPECT_EQ(typedAsX(typed), written) << typed.toStdString();
}

TEST(RecordingPrivacyTest, TellsTheDevicesFilesFromOtherTexts) {
  const std::pair<const char*, bool> cases[] = {
      {"/storage/emulated/0/DCIM/IMG_2041.JPG", true},
      {"C:\\Users\\ada\\receipt.png", true},
      {"d:/photos/a.jpg", true},
      {"\\\\server\\share\\a.png", true},
      {"FILE:///var/mobile/a.heic", true},
      {"assets/images/logo.png", false},
      {"https://example.com/terms", false},
      {"ada@example.com", false},
      {"C:", false},
      {"", false},
  };
  for (const auto& [text, device] : cases) EXPECT_EQ(namesDeviceFile(text), device) << text;
}

TEST(RecordingPrivacyTest, EachDeviceFileGetsAPlaceholderOfItsOwn) {
  DevicePictures pictures;
  EXPECT_FALSE(pictures.used());
  EXPECT_EQ(pictures.placeholderFor("/sd/DCIM/IMG_1.JPG"), "{assets}/device-picture-1.jpg");
  EXPECT_EQ(pictures.placeholderFor("/sd/no-extension"), "{assets}/device-picture-2");
  EXPECT_EQ(pictures.placeholderFor("/sd/odd.ext-ension"), "{assets}/device-picture-3");
  EXPECT_EQ(pictures.placeholderFor("/sd.d/plain"), "{assets}/device-picture-4");
  EXPECT_EQ(pictures.placeholderFor("/sd/DCIM/IMG_1.JPG"), "{assets}/device-picture-1.jpg");
  EXPECT_TRUE(pictures.used());
}

TEST(RecordingPrivacyTest, TheModulesCallsLoseWhatTheFieldsHoldAndTheDevicesPaths) {
  DevicePictures pictures;
  const TextRewrite rewrite = moduleTextRewrite(
      pictures, {QStringLiteral("ada@example.com"), QString(), QStringLiteral("bought in 2019")});
  EXPECT_EQ(rewrite("ada@example.com"), std::string(15, 'x'));
  EXPECT_EQ(rewrite("bought in 2019"), std::string(14, 'x'));
  EXPECT_EQ(rewrite("/sd/r.png"), "{assets}/device-picture-1.png");
  // Texts of the host and the empty text of a field left empty stay as they are.
  EXPECT_EQ(rewrite("https://example.com/terms"), std::nullopt);
  EXPECT_EQ(rewrite(""), std::nullopt);
  EXPECT_EQ(rewrite("ada"), std::nullopt);
  const TextRewrite host = hostTextRewrite(pictures);
  EXPECT_EQ(host("/sd/r.png"), "{assets}/device-picture-1.png");
  EXPECT_EQ(host("ada@example.com"), std::nullopt);
}

}  // namespace
}  // namespace sdkui
