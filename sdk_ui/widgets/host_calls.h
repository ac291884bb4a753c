// The host calls that the shared look makes from QML: Host.dismiss() for the close cross.
#ifndef SDK_UI_WIDGETS_HOST_CALLS_H
#define SDK_UI_WIDGETS_HOST_CALLS_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace sdkui {

class HostCalls : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Host)
  QML_SINGLETON

 public:
  using QObject::QObject;

  // Sends "dismiss" and returns at once; the reply is not awaited.
  Q_INVOKABLE void dismiss() const;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_HOST_CALLS_H
