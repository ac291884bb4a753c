// The ring of an activity spinner, fading along its length. It is painted once per size and
// colour, and turns the drawn picture while `turning`, a step per display frame on a timer of its
// own on the UI thread. Not a render-thread animator: Qt 6.4's corrupted the window's table of
// them in long runs, and a window destroyed with such a table crashed. Not the UI thread's
// animation timer either, which the routes' fades run on: a ring turning on it keeps that timer
// ticking, and a route pushed over a turning ring then showed its filled screen a whole drawing
// later.
#ifndef SDK_UI_WIDGETS_SPINNER_RING_H
#define SDK_UI_WIDGETS_SPINNER_RING_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>
#include <vector>

namespace sdkui {

class SpinnerRing : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
  Q_PROPERTY(bool turning READ turning WRITE setTurning NOTIFY turningChanged FINAL)

 public:
  explicit SpinnerRing(QQuickItem* parent = nullptr);

  double radius() const { return radius_; }
  void setRadius(double radius);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  bool turning() const { return turning_; }
  void setTurning(bool turning);
  // At rest the ring stands at its start, whether it turns or not, until it is let go.
  void holdAtRest(bool atRest);

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 signals:
  void radiusChanged();
  void colorChanged();
  void turningChanged();

 private:
  void followTurn();

  double radius_ = 10;
  QColor color_ = Qt::white;
  bool turning_ = false;
  bool atRest_ = false;
  // The turn's steps, the time since it went on and the angle it went on from.
  QTimer step_;
  QElapsedTimer clock_;
  double startAngle_ = 0;
  // The angle the ring stood at when it was held at rest, taken up again when it is let go.
  double heldAngle_ = 0;
};

// Holds every spinner ring under `root` at rest while it lives: a picture of the frame shows
// them at their start, so that two pictures of the same screen are the same.
class SpinnersAtRest {
 public:
  explicit SpinnersAtRest(QQuickItem& root);
  ~SpinnersAtRest();
  SpinnersAtRest(const SpinnersAtRest&) = delete;
  SpinnersAtRest& operator=(const SpinnersAtRest&) = delete;

 private:
  void holdUnder(QQuickItem& item);

  std::vector<QPointer<SpinnerRing>> rings_;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SPINNER_RING_H
