// Which of the four slides the host has filled in: a slide is shown only while its heading is not
// empty, and the shown ones close up in slide order.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H

#include <QString>
#include <array>
#include <vector>

namespace sdkui {

struct SlideTexts {
  QString logo;
  QString heading;
  QString subheading;
  QString background;

  friend bool operator==(const SlideTexts&, const SlideTexts&) = default;
};

inline constexpr int kSlideCount = 4;

std::vector<SlideTexts> shownSlides(const std::array<SlideTexts, kSlideCount>& slides);

// The three arrangements of the screen: the loading view while the host reports progress, one
// slide over its picture, or the pages with their dots (also when no slide is shown).
enum class IntroView { kLoading, kSingleSlide, kPaged };

IntroView chooseView(const QString& loading, size_t shownCount);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_SLIDE_COLLECTION_H
