// The state of the introduction slides of the player-account service: up to four slides (logo,
// heading, sub-heading, background) and the texts of the sign-in and sign-up controls, the progress
// text that swaps everything for the loading view (its fields come from vexamo_intro_contract.h),
// and the page controller that the pages, the fading texts and the dots share for the state's whole
// life.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H

#include <array>

#include "screens/vexamo_intro/intro_slides.h"
#include "screens/vexamo_intro/page_controller.h"
#include "screens/vexamo_intro/slide_collection.h"
#include "vexamo_intro_screen_fields.h"

namespace sdkui {

class VexamoIntroScreenState : public sdkui::VexamoIntroScreenFields {
  Q_OBJECT
  QML_ELEMENT
  // The shown slides in order; they follow every state map.
  Q_PROPERTY(sdkui::IntroSlides* slides READ slides CONSTANT FINAL)
  // The first shown slide (empty texts without one): the one of the single-slide layout.
  Q_PROPERTY(sdkui::SlideTexts firstSlide READ firstSlide NOTIFY stateChanged FINAL)
  Q_PROPERTY(int slideCount READ slideCount NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsSingleSlide READ showsSingleSlide NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsPages READ showsPages NOTIFY stateChanged FINAL)
  // Dots need two pages at least; with none, an empty gap stands in for them.
  Q_PROPERTY(bool showsDots READ showsDots NOTIFY stateChanged FINAL)
  Q_PROPERTY(sdkui::PageController* pageController READ pageController CONSTANT FINAL)

 public:
  explicit VexamoIntroScreenState(QObject* parent = nullptr);

  // The four slides' fields, in slide order.
  std::array<SlideTexts, kSlideCount> allSlides() const;

  IntroSlides* slides() { return &slides_; }
  // The next three work the shown slides out from the fields rather than take them from slides_:
  // QML's bindings hear stateChanged before any connection made in C++, this state's own
  // included, so they read these before the rows follow the new state map.
  SlideTexts firstSlide() const;
  int slideCount() const { return static_cast<int>(shownSlides(allSlides()).size()); }
  IntroView view() const { return chooseView(loading_, shownSlides(allSlides()).size()); }
  bool showsLoading() const { return view() == IntroView::kLoading; }
  bool showsSingleSlide() const { return view() == IntroView::kSingleSlide; }
  bool showsPages() const { return view() == IntroView::kPaged; }
  bool showsDots() const { return slideCount() >= 2; }
  PageController* pageController() { return &pageController_; }

  // The taps on the sign-in button and the sign-up link: the screen's own action names.
  Q_INVOKABLE void signIn() { sendVexamosignin(); }
  Q_INVOKABLE void signUp() { sendVexamosignup(); }

 private:
  PageController pageController_;
  IntroSlides slides_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
