// The state of the legal agreement: the host's texts, pictures and links, and the tick that only
// the user sets. Next is sent only while the box is ticked.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class LegalScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background READ background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString logo READ logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString checkbox READ checkbox NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString next READ next NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString linkheading READ linkheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link1 READ link1 NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link1url READ link1url NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link2 READ link2 NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link2url READ link2url NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link3 READ link3 NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString link3url READ link3url NOTIFY stateChanged FINAL)
  // A link is shown only when its label is not empty; its url alone does not show it.
  Q_PROPERTY(bool showsLink1 READ showsLink1 NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsLink2 READ showsLink2 NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool showsLink3 READ showsLink3 NOTIFY stateChanged FINAL)

  // The screen's own: flipped by taps on the agreement line, never by the host. A flip redraws
  // the whole screen, as a state map does.
  Q_PROPERTY(bool ticked READ ticked NOTIFY stateChanged FINAL)
  // Next shows as the primary button while ticked, and greyed and inert otherwise.
  Q_PROPERTY(bool nextPrimary READ ticked NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool nextDisabled READ nextDisabled NOTIFY stateChanged FINAL)

 public:
  explicit LegalScreenState(QObject* parent = nullptr);

  QString background() const { return background_; }
  QString logo() const { return logo_; }
  QString heading() const { return heading_; }
  QString subheading() const { return subheading_; }
  QString checkbox() const { return checkbox_; }
  QString next() const { return next_; }
  QString linkheading() const { return linkheading_; }
  QString link1() const { return link1_; }
  QString link1url() const { return link1url_; }
  QString link2() const { return link2_; }
  QString link2url() const { return link2url_; }
  QString link3() const { return link3_; }
  QString link3url() const { return link3url_; }
  bool showsLink1() const { return !link1_.isEmpty(); }
  bool showsLink2() const { return !link2_.isEmpty(); }
  bool showsLink3() const { return !link3_.isEmpty(); }

  bool ticked() const { return ticked_; }
  bool nextDisabled() const { return !ticked_; }

  // A tap on the agreement line.
  Q_INVOKABLE void flipTick();
  // A tap on link 1, 2 or 3: "urltap" with that link's url as it is now. Other numbers send
  // nothing.
  Q_INVOKABLE void tapLink(int number);
  // A tap on Next: "next", while ticked.
  Q_INVOKABLE void tapNext();

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString background_;
  QString logo_;
  QString heading_;
  QString subheading_;
  QString checkbox_;
  QString next_;
  QString linkheading_;
  QString link1_;
  QString link1url_;
  QString link2_;
  QString link2url_;
  QString link3_;
  QString link3url_;
  bool ticked_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
