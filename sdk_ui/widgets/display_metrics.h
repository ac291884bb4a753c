// The display the host draws the module on, for the views: logical size, pixel ratio, safe-area
// insets, keyboard inset and text scale.
#ifndef SDK_UI_WIDGETS_DISPLAY_METRICS_H
#define SDK_UI_WIDGETS_DISPLAY_METRICS_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <sdkui/sdkui.hpp>

#include "widgets/display_metrics_fwd.h"

class QQmlEngine;
class QJSEngine;

namespace sdkui {

// The system's text size factor as the views apply it: from the smallest to the largest size the
// phone platforms offer; a factor that is not a number, infinite, zero or negative counts as 1.
inline constexpr double kMinTextScale = 0.85;
inline constexpr double kMaxTextScale = 3.1;
double effectiveTextScale(double given);

class Display : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double width READ width NOTIFY changed FINAL)
  Q_PROPERTY(double height READ height NOTIFY changed FINAL)
  Q_PROPERTY(double pixelRatio READ pixelRatio NOTIFY changed FINAL)
  Q_PROPERTY(double insetLeft READ insetLeft NOTIFY changed FINAL)
  Q_PROPERTY(double insetTop READ insetTop NOTIFY changed FINAL)
  Q_PROPERTY(double insetRight READ insetRight NOTIFY changed FINAL)
  Q_PROPERTY(double insetBottom READ insetBottom NOTIFY changed FINAL)
  Q_PROPERTY(double keyboardInset READ keyboardInset NOTIFY changed FINAL)
  // The factor on every text's size and line height (effectiveTextScale of the host's).
  Q_PROPERTY(double textScale READ textScale NOTIFY changed FINAL)

 public:
  // The views' instance of `engine`.
  static Display* of(QQmlEngine& engine);
  static Display* create(QQmlEngine* qml, QJSEngine* js);

  const DisplayMetrics& metrics() const { return metrics_; }
  void setMetrics(const DisplayMetrics& metrics);

  double width() const { return metrics_.width; }
  double height() const { return metrics_.height; }
  double pixelRatio() const { return metrics_.pixelRatio; }
  double insetLeft() const { return metrics_.insetLeft; }
  double insetTop() const { return metrics_.insetTop; }
  double insetRight() const { return metrics_.insetRight; }
  double insetBottom() const { return metrics_.insetBottom; }
  double keyboardInset() const { return metrics_.keyboardInset; }
  double textScale() const { return effectiveTextScale(metrics_.textScale); }

 signals:
  void changed();

 private:
  using QObject::QObject;
  DisplayMetrics metrics_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_DISPLAY_METRICS_H
