#include "widgets/screen_background_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdkui {

namespace {

constexpr double kShadeDistance = 200;
constexpr double kMaxShade = 128;
constexpr std::string_view kMarker = "[orientation]";

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

int shadeForOffset(double offset) {
  if (std::isnan(offset)) return 0;
  // Written as the rule reads, (200 - (200 - offset)) / 200, so that rounding matches it exactly.
  const double fraction =
      std::clamp((kShadeDistance - (kShadeDistance - offset)) / kShadeDistance, 0.0, 1.0);
  return static_cast<int>(std::trunc(fraction * kMaxShade));
}

std::string orientImage(double width, double height, std::string_view path) {
  // A comparison with NaN is false, so a size that is not a number falls to "vertical".
  const std::string_view orientation = width > height ? "horizontal" : "vertical";
  std::string result;
  result.reserve(path.size() + orientation.size());
  std::size_t from = 0;
  for (std::size_t at = path.find(kMarker); at != std::string_view::npos;
       at = path.find(kMarker, from)) {
    result.append(path.substr(from, at - from));
    result.append(orientation);
    from = at + kMarker.size();
  }
  result.append(path.substr(from));
  return result;
}

CornerGradient cornerGradient(double width, double height) {
  const double w = std::max(finiteOrZero(width), 0.0);
  const double h = std::max(finiteOrZero(height), 0.0);
  // The gradient runs along (-w, h): from the corner (w, 0) to the centre is half the diagonal,
  // and the far corner (0, h) lies a whole diagonal away. Across it the screen spans 2wh/diagonal,
  // never more than the diagonal itself.
  const double diagonal = std::hypot(w, h);
  return {diagonal, diagonal, std::atan2(w, h) * 180 / std::numbers::pi};
}

}  // namespace sdkui
