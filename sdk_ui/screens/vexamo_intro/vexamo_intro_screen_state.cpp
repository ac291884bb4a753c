#include "screens/vexamo_intro/vexamo_intro_screen_state.h"

#include <QVariantMap>
#include <string>

namespace sdkui {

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

QVariantList VexamoIntroScreenState::slides() const {
  QVariantList list;
  for (const SlideTexts& slide : shownSlides(allSlides())) {
    list.append(QVariantMap{{"logo", slide.logo},
                            {"heading", slide.heading},
                            {"subheading", slide.subheading},
                            {"background", slide.background}});
  }
  return list;
}

}  // namespace sdkui
