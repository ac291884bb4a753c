#include "screens/vexamo_intro/vexamo_intro_screen_state.h"

#include <string_view>
#include <utility>
#include <vector>

#include "screens/numbered_key.h"
#include "screens/vexamo_intro/vexamo_intro_contract.h"

namespace sdkui {
namespace {

constexpr std::string_view kSlideGroup = "slide";

// A slide's field as its keys name it after "slideN" ("logo" of "slide1logo" to "slide4logo"),
// checked while compiling: the contract declares the field for every slide, a text key.
struct SlideField {
  consteval SlideField(const char* field) : name(field) {
    if (!declaresNumberedKeys(kVexamoIntroContract, kSlideGroup, kSlideCount, name,
                              KeyType::kText)) {
      throw "the contract declares no such key for every slide";
    }
  }
  std::string_view name;
};

}  // namespace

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
  for (size_t n = 1; n <= kSlideCount; ++n) {
    const auto text = [&](SlideField field) {
      return *textField(NumberedKey(kSlideGroup, n, field.name).name());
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
