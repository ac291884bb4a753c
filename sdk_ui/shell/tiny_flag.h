// `C.tiny`: the one global layout flag, true on displays whose shortest side is under 375 logical
// pixels. Every route build sets it before its screen reads it.
#ifndef SDK_UI_SHELL_TINY_FLAG_H
#define SDK_UI_SHELL_TINY_FLAG_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace sdkui {

// Whether a display of this logical size is tiny; a size that is not a number gives false.
bool isTinyDisplay(double width, double height);

class C : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool tiny READ tiny NOTIFY tinyChanged FINAL)

 public:
  // The flag itself is process-wide; the view's singleton only reports it and its changes.
  static bool tiny() { return tinyFlag(); }
  // Sets the flag and tells the views of `engine` (null: none) when it changed.
  static void setTiny(bool tiny, QQmlEngine* engine);

  static C* create(QQmlEngine* qml, QJSEngine* js);

 signals:
  void tinyChanged();

 private:
  using QObject::QObject;
  static bool& tinyFlag();
};

}  // namespace sdkui

#endif  // SDK_UI_SHELL_TINY_FLAG_H
