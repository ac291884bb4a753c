// The state of a notice: a logo, a heading, its explanation and up to two buttons, each with its
// label, second line, style text and action name, over a background, with an optional close cross.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H

#include "bridge/host.h"

namespace sdkui {

class NoticeScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background READ background NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString logo READ logo NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool dismissable READ dismissable NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button1 READ button1 NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button2 READ button2 NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button1style READ button1style NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button2style READ button2style NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button1subtitle READ button1subtitle NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button2subtitle READ button2subtitle NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button1action READ button1action NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString button2action READ button2action NOTIFY stateChanged FINAL)

 public:
  explicit NoticeScreenState(QObject* parent = nullptr);

  QString background() const { return background_; }
  QString logo() const { return logo_; }
  QString heading() const { return heading_; }
  QString subheading() const { return subheading_; }
  bool dismissable() const { return dismissable_; }
  QString button1() const { return button1_; }
  QString button2() const { return button2_; }
  QString button1style() const { return button1style_; }
  QString button2style() const { return button2style_; }
  QString button1subtitle() const { return button1subtitle_; }
  QString button2subtitle() const { return button2subtitle_; }
  QString button1action() const { return button1action_; }
  QString button2action() const { return button2action_; }

  // A tap on the first or second button: invokes the slot's action name as it stands now.
  Q_INVOKABLE void tapButton1();
  Q_INVOKABLE void tapButton2();

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString background_;
  QString logo_;
  QString heading_;
  QString subheading_;
  bool dismissable_ = false;
  QString button1_;
  QString button2_;
  QString button1style_;
  QString button2style_;
  QString button1subtitle_;
  QString button2subtitle_;
  QString button1action_ = QStringLiteral("button1");
  QString button2action_ = QStringLiteral("button2");
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_SCREEN_STATE_H
