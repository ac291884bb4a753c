#include "screens/vexamo_intro/page_controller.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

#include "screens/vexamo_intro/intro_look.h"
#include "screens/vexamo_intro/timing_curve.h"

namespace sdkui {
namespace {

qreal easeCurve(qreal progress) { return kEase.at(progress); }

}  // namespace

PageController::PageController(QObject* parent) : QObject(parent) {
  QEasingCurve curve;
  curve.setCustomType(&easeCurve);
  animation_.setEasingCurve(curve);
  animation_.setDuration(kIntroDotMoveMs);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { steerTo(value.toDouble()); });
  connect(&animation_, &QVariantAnimation::finished, this, [this] { stopSteering(); });
}

void PageController::setContentX(double x) {
  if (!std::isfinite(x) || x == contentX_) return;
  contentX_ = x;
  // While the controller steers, the page it steers to is already the one to remember; while the
  // view makes its pages anew, it has not moved away from the page.
  if (!steering_ && !countChanging_ && viewWidth_ > 0) page_ = currentPage();
  emit positionChanged();
}

void PageController::setViewWidth(double width) {
  if (!std::isfinite(width) || width == viewWidth_) return;
  viewWidth_ = width;
  animation_.stop();
  emit positionChanged();
  // A new width (the first layout, a turn of the display) keeps the page that was shown.
  if (viewWidth_ > 0) {
    // Uses page_ because the offset still belongs to the old width: 780 was page 2 at 390, but
    // rounds to page 1 at 844.
    steerTo(page_ * viewWidth_);
    stopSteering();
  }
}

void PageController::setPageCount(int count, const std::function<void()>& makePages) {
  count = std::max(0, count);
  if (count == pageCount_) {
    makePages();
    return;
  }
  pageCount_ = count;
  page_ = std::clamp(page_, 0, std::max(0, count - 1));
  animation_.stop();
  countChanging_ = true;
  makePages();
  countChanging_ = false;
  if (viewWidth_ > 0) steerTo(page_ * viewWidth_);
  stopSteering();
}

double PageController::position() const {
  if (!(viewWidth_ > 0)) return 0;
  return contentX_ / viewWidth_;
}

int PageController::currentPage() const {
  // Half-way rounds up, so 195 of 390 is page 1; an offset left of the first page counts as 0.
  return std::max(0, static_cast<int>(std::lround(position())));
}

void PageController::animateToPage(int page) {
  page = std::max(0, page);
  // Stored before the width check, so that setViewWidth can steer to a page requested before the
  // layout.
  page_ = page;
  if (!(viewWidth_ > 0)) return;
  animation_.stop();
  animation_.setStartValue(contentX_);
  animation_.setEndValue(page * viewWidth_);
  animation_.start();
}

void PageController::steerTo(double x) {
  steering_ = true;
  steerX_ = x;
  // Emitted even when steering already holds, since it also announces the new steerX.
  emit steeringChanged();
}

void PageController::stopSteering() {
  if (!steering_) return;
  steering_ = false;
  emit steeringChanged();
}

}  // namespace sdkui
