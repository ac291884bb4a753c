/*
 * Scales a picture's height to the fixed width: 300 x 450 gives 100 * 450 / 300 = 150.
 */
#include "widgets/logo_height.h"

#include <cmath>

namespace sdkui {

double logoHeight(double pictureWidth, double pictureHeight) {
  // The negated comparisons also catch NaN.
  if (!(pictureWidth > 0) || !(pictureHeight > 0)) return 0;
  const double height = kLogoWidth * pictureHeight / pictureWidth;
  return std::isfinite(height) ? height : 0;
}

}  // namespace sdkui
