// The ring of an activity spinner, fading along its length. It is painted once per size and
// colour; ActivitySpinner turns the drawn picture.
#ifndef SDK_UI_WIDGETS_SPINNER_RING_H
#define SDK_UI_WIDGETS_SPINNER_RING_H

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>

namespace sdkui {

class SpinnerRing : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

 public:
  explicit SpinnerRing(QQuickItem* parent = nullptr);

  double radius() const { return radius_; }
  void setRadius(double radius);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 signals:
  void radiusChanged();
  void colorChanged();

 private:
  double radius_ = 10;
  QColor color_ = Qt::white;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_SPINNER_RING_H
