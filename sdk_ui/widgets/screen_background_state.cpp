/*
 * Turns scroll offsets and the screen's size into values a view can bind to, leaving the
 * arithmetic to the free functions of the rules.
 */
#include "widgets/screen_background_state.h"

#include "widgets/screen_background_rules.h"

namespace sdkui {

void ScreenBackgroundState::setScrollOffset(double offset) {
  if (offset == scrollOffset_) return;
  scrollOffset_ = offset;
  // Handlers of this signal read the new offset but still the old shade, which is replaced only
  // below.
  emit scrollOffsetChanged();
  // Only a change of the shade redraws the gradient, so scrolling past 200 costs nothing.
  const int shade = shadeForOffset(offset);
  if (shade == shade_) return;
  shade_ = shade;
  emit shadeChanged();
}

// Worked out afresh on each read, so no stored copy can lag behind the screen's size.
double ScreenBackgroundState::gradientWidth() const {
  return cornerGradient(screenWidth_, screenHeight_).width;
}

double ScreenBackgroundState::gradientHeight() const {
  return cornerGradient(screenWidth_, screenHeight_).height;
}

double ScreenBackgroundState::gradientRotation() const {
  return cornerGradient(screenWidth_, screenHeight_).rotationDegrees;
}

QString ScreenBackgroundState::orientImage(double width, double height, const QString& path) const {
  // Without the qualifier the name would find this method, not the free function.
  return QString::fromStdString(sdkui::orientImage(width, height, path.toStdString()));
}

}  // namespace sdkui
