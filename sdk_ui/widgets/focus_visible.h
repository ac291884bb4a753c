// Whether a control's focus ring shows: while the control has the focus and the keyboard gave it
// (Tab or Shift+Tab), as platforms show focus; never for a focus that a tap gave. A focus that
// comes back with the window keeps the way it came.
#ifndef SDK_UI_WIDGETS_FOCUS_VISIBLE_H
#define SDK_UI_WIDGETS_FOCUS_VISIBLE_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace sdkui {

// Whether a focus that arrives for `reason` is the keyboard's; nullopt for one that comes back
// (the window active again, a popup gone), which keeps the focus as it was.
std::optional<bool> focusFromKeyboard(Qt::FocusReason reason);

class FocusVisible : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The control whose focus is shown.
  Q_PROPERTY(QQuickItem* control READ control WRITE setControl NOTIFY changed FINAL)
  Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)

 public:
  explicit FocusVisible(QObject* parent = nullptr);

  QQuickItem* control() const { return control_; }
  void setControl(QQuickItem* control);
  bool shown() const { return control_ != nullptr && control_->hasActiveFocus() && byKeyboard_; }

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickItem> control_;
  QMetaObject::Connection activeFocus_;
  bool byKeyboard_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_FOCUS_VISIBLE_H
