/*
 * Checks the three steps of the font check: naming this machine's fonts, reading a recorded list
 * and wording a mismatch. Only the first test asks the toolkit for fonts and so needs its
 * application object; the others work on fixed text.
 */
#include "drawn_fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace picture_check {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(DrawnFonts, NamesTheFontOfEachWeight) {
  const std::vector<std::string> fonts = drawnFonts();
  ASSERT_THAT(fonts, ElementsAre(StartsWith("400 "), StartsWith("600 "), StartsWith("700 ")));
  // A family, a style and a revision after the weight.
  for (const std::string& line : fonts) {
    // The regex has to match the whole line, so a font whose revision came out as "?" fails here.
    EXPECT_THAT(line, ::testing::MatchesRegex("[0-9]+ .+ .+ [0-9]+\\.[0-9]{3}")) << line;
  }
}

TEST(FontList, SkipsCommentsAndRefusesWhatCannotBeOne) {
  EXPECT_EQ(parseFontList("# made by\n\n400 DejaVu Sans Book 2.370\r\n700 DejaVu Sans Bold 2.370"),
            (std::vector<std::string>{"400 DejaVu Sans Book 2.370", "700 DejaVu Sans Bold 2.370"}));
  // An empty text is a valid list without lines, unlike the two refused below.
  EXPECT_EQ(parseFontList(""), std::vector<std::string>{});
  EXPECT_EQ(parseFontList(std::string(300, 'x')), std::nullopt);
  // Every line here is blank, so only the limit on the whole text, 65536 bytes, can refuse it.
  EXPECT_EQ(parseFontList(std::string(70000, '\n')), std::nullopt);
}

TEST(FontList, AMismatchShowsBothLists) {
  const std::vector<std::string> recorded = {"400 DejaVu Sans Book 2.370"};
  EXPECT_EQ(fontMismatch(recorded, recorded), std::nullopt);
  const auto mismatch = fontMismatch(recorded, {"400 Nimbus Sans Regular 1.000"});
  ASSERT_TRUE(mismatch);
  EXPECT_THAT(*mismatch, HasSubstr("drawn with\n    400 DejaVu Sans Book 2.370\n"));
  EXPECT_THAT(*mismatch, HasSubstr("draws with\n    400 Nimbus Sans Regular 1.000"));
}

}  // namespace
}  // namespace picture_check
