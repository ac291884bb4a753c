// The state of the introduction slides of the player-account service: up to four slides (logo,
// heading, sub-heading, background) and the texts of the sign-in and sign-up controls, the progress
// text that swaps everything for the loading view, and the page controller that the pages, the
// fading texts and the dots share for the state's whole life.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H

#include <QVariantList>
#include <array>

#include "bridge/host.h"
#include "screens/vexamo_intro/page_controller.h"
#include "screens/vexamo_intro/slide_collection.h"

namespace sdkui {

class VexamoIntroScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString slide1logo READ slide1logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide1heading READ slide1heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide1subheading READ slide1subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide1background READ slide1background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide2logo READ slide2logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide2heading READ slide2heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide2subheading READ slide2subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide2background READ slide2background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide3logo READ slide3logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide3heading READ slide3heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide3subheading READ slide3subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide3background READ slide3background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide4logo READ slide4logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide4heading READ slide4heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide4subheading READ slide4subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString slide4background READ slide4background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString signin READ signin NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString signup READ signup NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString loading READ loading NOTIFY stateChanged FINAL)
  // The shown slides in order, each a map of logo, heading, subheading and background.
  Q_PROPERTY(QVariantList slides READ slides NOTIFY stateChanged FINAL)
  Q_PROPERTY(int slideCount READ slideCount NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsSingleSlide READ showsSingleSlide NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsPages READ showsPages NOTIFY stateChanged FINAL)
  // Dots need two pages at least; with none, an empty gap stands in for them.
  Q_PROPERTY(bool showsDots READ showsDots NOTIFY stateChanged FINAL)
  Q_PROPERTY(sdkui::PageController* pageController READ pageController CONSTANT FINAL)

 public:
  explicit VexamoIntroScreenState(QObject* parent = nullptr);

  QString slide1logo() const { return slides_[0].logo; }
  QString slide1heading() const { return slides_[0].heading; }
  QString slide1subheading() const { return slides_[0].subheading; }
  QString slide1background() const { return slides_[0].background; }
  QString slide2logo() const { return slides_[1].logo; }
  QString slide2heading() const { return slides_[1].heading; }
  QString slide2subheading() const { return slides_[1].subheading; }
  QString slide2background() const { return slides_[1].background; }
  QString slide3logo() const { return slides_[2].logo; }
  QString slide3heading() const { return slides_[2].heading; }
  QString slide3subheading() const { return slides_[2].subheading; }
  QString slide3background() const { return slides_[2].background; }
  QString slide4logo() const { return slides_[3].logo; }
  QString slide4heading() const { return slides_[3].heading; }
  QString slide4subheading() const { return slides_[3].subheading; }
  QString slide4background() const { return slides_[3].background; }
  QString signin() const { return signin_; }
  QString signup() const { return signup_; }
  QString loading() const { return loading_; }

  QVariantList slides() const;
  int slideCount() const { return static_cast<int>(shownSlides(slides_).size()); }
  IntroView view() const { return chooseView(loading_, shownSlides(slides_).size()); }
  bool showsLoading() const { return view() == IntroView::kLoading; }
  bool showsSingleSlide() const { return view() == IntroView::kSingleSlide; }
  bool showsPages() const { return view() == IntroView::kPaged; }
  bool showsDots() const { return slideCount() >= 2; }
  PageController* pageController() { return &pageController_; }

  // The taps on the sign-in button and the sign-up link: the screen's own action names.
  Q_INVOKABLE void signIn() { invoke(std::string_view("vexamosignin")); }
  Q_INVOKABLE void signUp() { invoke(std::string_view("vexamosignup")); }

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  std::array<SlideTexts, kSlideCount> slides_;
  QString signin_;
  QString signup_;
  QString loading_;
  PageController pageController_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_SCREEN_STATE_H
