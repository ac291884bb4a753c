#include "widgets/spinner_ring.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace sdkui {

namespace {

// The ring's stroke, as a part of the radius.
constexpr double kStrokeShare = 0.2;
// The ring is drawn on a texture this many times its logical size, so that it stays smooth on
// dense displays and in pictures taken at a higher pixel ratio than the window's.
constexpr int kTextureScale = 4;
// One turn, in milliseconds.
constexpr int kTurnMs = 900;

}  // namespace

SpinnerRing::SpinnerRing(QQuickItem* parent) : QQuickPaintedItem(parent), turn_(this) {
  setAntialiasing(true);
  setImplicitSize(2 * radius_, 2 * radius_);
  turn_.setStartValue(0.0);
  turn_.setEndValue(360.0);
  turn_.setDuration(kTurnMs);
  turn_.setLoopCount(-1);
  connect(&turn_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& angle) { setRotation(angle.toDouble()); });
}

void SpinnerRing::setTurning(bool turning) {
  if (turning == turning_) return;
  turning_ = turning;
  followTurn();
  emit turningChanged();
}

void SpinnerRing::holdAtRest(bool atRest) {
  if (atRest == atRest_) return;
  atRest_ = atRest;
  followTurn();
}

void SpinnerRing::followTurn() {
  if (atRest_) {
    if (turn_.state() == QAbstractAnimation::Running) turn_.pause();
    setRotation(0);
  } else if (!turning_) {
    turn_.stop();
  } else if (turn_.state() == QAbstractAnimation::Paused) {
    setRotation(turn_.currentValue().toDouble());
    turn_.resume();
  } else if (turn_.state() == QAbstractAnimation::Stopped) {
    turn_.start();
  }
}

void SpinnerRing::setRadius(double radius) {
  if (!std::isfinite(radius) || radius < 0) radius = 0;
  if (radius == radius_) return;
  radius_ = radius;
  setImplicitSize(2 * radius_, 2 * radius_);
  update();
  emit radiusChanged();
}

void SpinnerRing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  const QSizeF size = newGeometry.size() * kTextureScale;
  setTextureSize(
      QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
}

void SpinnerRing::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void SpinnerRing::paint(QPainter* painter) {
  const double side = std::min(width(), height());
  if (side <= 0) return;
  const double stroke = side / 2 * kStrokeShare;
  const QRectF ring((width() - side) / 2 + stroke / 2, (height() - side) / 2 + stroke / 2,
                    side - stroke, side - stroke);

  // Full colour at the head (12 o'clock, turning clockwise), fading to nothing toward the tail.
  QConicalGradient fade(ring.center(), 90);
  QColor tail = color_;
  tail.setAlpha(0);
  fade.setColorAt(0.0, color_);
  fade.setColorAt(0.85, tail);
  fade.setColorAt(1.0, tail);

  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(QBrush(fade), stroke);
  pen.setCapStyle(Qt::FlatCap);
  painter->setPen(pen);
  painter->drawEllipse(ring);
}

SpinnersAtRest::SpinnersAtRest(QQuickItem& root) { holdUnder(root); }

void SpinnersAtRest::holdUnder(QQuickItem& item) {
  if (auto* ring = qobject_cast<SpinnerRing*>(&item)) {
    ring->holdAtRest(true);
    rings_.emplace_back(ring);
  }
  for (QQuickItem* child : item.childItems()) holdUnder(*child);
}

SpinnersAtRest::~SpinnersAtRest() {
  for (const QPointer<SpinnerRing>& ring : rings_) {
    if (ring) ring->holdAtRest(false);
  }
}

}  // namespace sdkui
