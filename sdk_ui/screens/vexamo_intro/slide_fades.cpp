/*
 * Turns the distance between the view's position and a slide into eased opacities for its texts
 * and its dot.
 */
#include "screens/vexamo_intro/slide_fades.h"

#include <algorithm>
#include <cmath>

#include "screens/vexamo_intro/timing_curve.h"

namespace sdkui {
namespace {

double nearness(double position, int slide) {
  // Replaced before the subtraction: std::max(0.0, NaN) yields 0.0, which would hide even page 0's
  // texts.
  if (std::isnan(position)) position = 0;
  // Negative beyond one page (position 2, slide 0 gives -1), so callers clamp it from below.
  return 1 - std::fabs(position - slide);
}

}  // namespace

double textOpacity(double position, int slide) {
  return kEaseInOut.at(std::max(0.0, nearness(position, slide)));
}

double dotOpacity(double position, int slide) {
  return kEaseOut.at(std::max(kDotFloor, nearness(position, slide)));
}

}  // namespace sdkui
