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
constexpr double kTurnMs = 900;
// Between two steps of the turn: one display frame.
constexpr int kStepMs = 16;

}  // namespace

SpinnerRing::SpinnerRing(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(2 * radius_, 2 * radius_);
  step_.setTimerType(Qt::PreciseTimer);
  step_.setInterval(kStepMs);
  connect(&step_, &QTimer::timeout, this, [this] {
    setRotation(
        std::fmod(startAngle_ + static_cast<double>(clock_.elapsed()) * 360 / kTurnMs, 360));
  });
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
  if (atRest_) {
    heldAngle_ = rotation();
    setRotation(0);
  } else {
    setRotation(heldAngle_);
  }
  followTurn();
}

void SpinnerRing::followTurn() {
  if (atRest_ || !turning_) {
    step_.stop();
  } else if (!step_.isActive()) {
    // The turn goes on from where the ring stands.
    startAngle_ = rotation();
    clock_.start();
    step_.start();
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
