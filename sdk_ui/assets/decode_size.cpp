/*
 * Picks a decode size by scaling the picture to the tighter side of its box, or an invalid size
 * when nothing is to be shrunk.
 */
#include "assets/decode_size.h"

#include <algorithm>
#include <cmath>

namespace sdkui {

QSize fittedDecodeSize(QSize natural, QSizeF box, double pixelRatio) {
  if (natural.width() <= 0 || natural.height() <= 0) return {};
  const double width = box.width() * pixelRatio;
  const double height = box.height() * pixelRatio;
  // Written as !(width > 0) because NaN fails every ordered comparison and so ends here too.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return {};
  const double scale = std::min(width / natural.width(), height / natural.height());
  if (scale >= 1) return {};
  // A 3000x5 picture in a box 200 wide would round to a height of 0; max keeps it at 1.
  return QSize(std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
               std::max(1, static_cast<int>(std::lround(natural.height() * scale))));
}

}  // namespace sdkui
