// The item under every tappable control (Tappable.qml): what a screen reader and a keyboard act
// on. It is announced with the role and name its view gives it, and as disabled while greyed; a
// reader's double tap and the activating keys (key_activation.h) all emit `activated`, which the
// view turns into a tap.
#ifndef SDK_UI_WIDGETS_TAP_TARGET_H
#define SDK_UI_WIDGETS_TAP_TARGET_H

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace sdkui {

class TapTarget : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Greyed: announced as disabled and left out of the keyboard's focus chain.
  Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged FINAL)
  // Showing a spinner instead of its label while the host works: announced as busy.
  Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged FINAL)

 public:
  explicit TapTarget(QQuickItem* parent = nullptr);

  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);
  bool busy() const { return busy_; }
  void setBusy(bool busy);

 signals:
  void disabledChanged();
  void busyChanged();
  void activated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool disabled_ = false;
  bool busy_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_TAP_TARGET_H
