// The keys that activate a focused control, as a tap does: Space, Return and Enter, pressed
// without a modifier; a key held down acts once. TapTarget (the item under every Tappable) acts on
// them itself; a control that is no Tappable (the agreement line, a link in a text) holds an
// ActivationKeys, which emits `activated` for them:
//
//   Item {
//       activeFocusOnTab: true
//       ActivationKeys { onActivated: line.screenState.flipTick() }
//   }
#ifndef SDK_UI_WIDGETS_ACTIVATION_KEYS_H
#define SDK_UI_WIDGETS_ACTIVATION_KEYS_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

class QKeyEvent;

namespace sdkui {

// What a key press does to a focused control: nothing (it goes on to others), or taken, and
// then acting unless it is the repeat of a key held down.
enum class KeyActivation { kIgnored, kTaken, kActs };
KeyActivation keyActivation(const QKeyEvent& event);

class ActivationKeys : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

 public:
  explicit ActivationKeys(QObject* parent = nullptr) : QObject(parent) {}

  void classBegin() override {}
  // Follows the keys of the item it is declared in.
  void componentComplete() override;

 signals:
  void activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickItem> item_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_ACTIVATION_KEYS_H
