/*
 * Filters the slides by heading and picks the screen's arrangement from the progress text and the
 * number of slides left.
 */
#include "screens/vexamo_intro/slide_collection.h"

namespace sdkui {

std::vector<SlideTexts> shownSlides(const std::array<SlideTexts, kSlideCount>& slides) {
  std::vector<SlideTexts> shown;
  for (const SlideTexts& slide : slides) {
    if (!slide.heading.isEmpty()) shown.push_back(slide);
  }
  return shown;
}

IntroView chooseView(const QString& loading, size_t shownCount) {
  // Checked first, so a progress text hides the slides however many there are.
  if (!loading.isEmpty()) return IntroView::kLoading;
  return shownCount == 1 ? IntroView::kSingleSlide : IntroView::kPaged;
}

}  // namespace sdkui
