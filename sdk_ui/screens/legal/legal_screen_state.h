// The state of the legal agreement: the host's texts, pictures and links (its fields come from
// legal_contract.h), and the tick that only the user sets. Next is sent only while the box is
// ticked.
#ifndef SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
#define SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H

#include "legal_screen_fields.h"

namespace sdkui {

class LegalScreenState : public sdkui::LegalScreenFields {
  Q_OBJECT
  QML_ELEMENT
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
  explicit LegalScreenState(QObject* parent = nullptr) : LegalScreenFields(parent) {}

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

 private:
  bool ticked_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGAL_LEGAL_SCREEN_STATE_H
