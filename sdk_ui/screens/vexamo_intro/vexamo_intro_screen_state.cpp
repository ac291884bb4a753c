#include "screens/vexamo_intro/vexamo_intro_screen_state.h"

#include <string>
#include <utility>
#include <vector>

namespace sdkui {

VexamoIntroScreenState::VexamoIntroScreenState(QObject* parent) : VexamoIntroScreenFields(parent) {
  // The rows follow every state map. A new number of slides makes the pages anew, and the page
  // stays where it was.
  connect(this, &HostState::stateChanged, this, [this] {
    std::vector<SlideTexts> shown = shownSlides(allSlides());
    const int count = static_cast<int>(shown.size());
    pageController_.setPageCount(count, [&] { slides_.update(std::move(shown)); });
  });
}

std::array<SlideTexts, kSlideCount> VexamoIntroScreenState::allSlides() const {
  std::array<SlideTexts, kSlideCount> slides;
  for (int n = 1; n <= kSlideCount; ++n) {
    // "slideN" followed by the field's name.
    const auto text = [&](std::string_view field) {
      return *textField("slide" + std::to_string(n) + std::string(field));
    };
    slides[n - 1] = {.logo = text("logo"),
                     .heading = text("heading"),
                     .subheading = text("subheading"),
                     .background = text("background")};
  }
  return slides;
}

SlideTexts VexamoIntroScreenState::firstSlide() const {
  const std::vector<SlideTexts> shown = shownSlides(allSlides());
  return shown.empty() ? SlideTexts{} : shown.front();
}

}  // namespace sdkui
