/*
 * Table-driven checks of which slides remain and which arrangement follows. The sample slides
 * carry their number in all four texts, so a slide that is mixed up or out of order fails the
 * comparison.
 */
#include "screens/vexamo_intro/slide_collection.h"

#include <gtest/gtest.h>

namespace sdkui {
namespace {

SlideTexts slide(int n) {
  const QString number = QString::number(n);
  return {"assets/images/logo" + number + ".png", "Heading " + number, "Sub " + number,
          "assets/images/bg" + number + ".png"};
}

TEST(SlideCollection, OnlySlidesWithAHeadingShowAndTheyCloseUp) {
  SlideTexts headless = slide(2);
  headless.heading = "";  // everything but a heading
  const struct {
    const char* name;
    std::array<SlideTexts, kSlideCount> slides;
    // Compared through the defaulted operator==, so the order and all four texts count, not just
    // the headings.
    std::vector<SlideTexts> shown;
  } cases[] = {
      {"only slide 3", {SlideTexts{}, SlideTexts{}, slide(3), SlideTexts{}}, {slide(3)}},
      {"slides 1 and 3", {slide(1), SlideTexts{}, slide(3), SlideTexts{}}, {slide(1), slide(3)}},
      {"none", {}, {}},
      {"a slide without a heading",
       {slide(1), headless, SlideTexts{}, slide(4)},
       {slide(1), slide(4)}},
      {"all four",
       {slide(1), slide(2), slide(3), slide(4)},
       {slide(1), slide(2), slide(3), slide(4)}},
  };
  for (const auto& c : cases) {
    // The name is streamed because all cases fail on the same source line.
    EXPECT_EQ(shownSlides(c.slides), c.shown) << c.name;
  }
}

TEST(SlideCollection, LoadingWinsAndOneSlideHasALayoutOfItsOwn) {
  EXPECT_EQ(chooseView("Signing in", 1), IntroView::kLoading);
  EXPECT_EQ(chooseView("Signing in", 0), IntroView::kLoading);
  EXPECT_EQ(chooseView("", 1), IntroView::kSingleSlide);
  // No slide at all gives the pages, not the single layout, which needs a count of exactly 1.
  EXPECT_EQ(chooseView("", 0), IntroView::kPaged);
  EXPECT_EQ(chooseView("", 2), IntroView::kPaged);
  EXPECT_EQ(chooseView("", 4), IntroView::kPaged);
}

}  // namespace
}  // namespace sdkui
