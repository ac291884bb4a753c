#include "screens/vexamo_intro/vexamo_intro_screen_state.h"

#include <QVariantMap>
#include <string>

namespace sdkui {

VexamoIntroScreenState::VexamoIntroScreenState(QObject* parent)
    : HostState("VexamoIntroScreen", parent) {
  // Before the views hear of the new fields: the pages follow the shown slides, and the page
  // stays where it was.
  connect(this, &HostState::stateChanged, this,
          [this] { pageController_.setPageCount(slideCount()); });
}

void VexamoIntroScreenState::hostStateChange(const StateMap& map) {
  // Slide by slide, each slide's four keys, then the controls' texts and the progress text.
  for (int n = 1; n <= kSlideCount; ++n) {
    SlideTexts& slide = slides_[n - 1];
    const std::string prefix = "slide" + std::to_string(n);
    map.copyText(prefix + "logo", slide.logo);
    map.copyText(prefix + "heading", slide.heading);
    map.copyText(prefix + "subheading", slide.subheading);
    map.copyText(prefix + "background", slide.background);
  }
  map.copyText("signin", signin_);
  map.copyText("signup", signup_);
  map.copyText("loading", loading_);
}

QVariantList VexamoIntroScreenState::slides() const {
  QVariantList list;
  for (const SlideTexts& slide : shownSlides(slides_)) {
    list.append(QVariantMap{{"logo", slide.logo},
                            {"heading", slide.heading},
                            {"subheading", slide.subheading},
                            {"background", slide.background}});
  }
  return list;
}

}  // namespace sdkui
