// The per-screen state of a ScreenBackground: the corner shade that follows the scroll offset,
// the gradient's placement for the screen size, and the picture for the orientation.
#ifndef SDK_UI_WIDGETS_SCREEN_BACKGROUND_STATE_H
#define SDK_UI_WIDGETS_SCREEN_BACKGROUND_STATE_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

namespace sdkui {

class ScreenBackgroundState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The scroll view's offset, 0 at the top and negative in an overscroll.
  Q_PROPERTY(
      double scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged FINAL)
  Q_PROPERTY(int shade READ shade NOTIFY shadeChanged FINAL)
  Q_PROPERTY(QColor cornerColor READ cornerColor NOTIFY shadeChanged FINAL)
  Q_PROPERTY(double screenWidth MEMBER screenWidth_ NOTIFY screenChanged FINAL)
  Q_PROPERTY(double screenHeight MEMBER screenHeight_ NOTIFY screenChanged FINAL)
  Q_PROPERTY(double gradientWidth READ gradientWidth NOTIFY screenChanged FINAL)
  Q_PROPERTY(double gradientHeight READ gradientHeight NOTIFY screenChanged FINAL)
  Q_PROPERTY(double gradientRotation READ gradientRotation NOTIFY screenChanged FINAL)

 public:
  using QObject::QObject;

  double scrollOffset() const { return scrollOffset_; }
  void setScrollOffset(double offset);
  int shade() const { return shade_; }
  QColor cornerColor() const { return QColor(0, 0, 0, shade_); }
  double gradientWidth() const;
  double gradientHeight() const;
  double gradientRotation() const;

  Q_INVOKABLE QString orientImage(double width, double height, const QString& path) const;

 signals:
  void scrollOffsetChanged();
  void shadeChanged();
  void screenChanged();

 private:
  double scrollOffset_ = 0;
  int shade_ = 0;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SCREEN_BACKGROUND_STATE_H
