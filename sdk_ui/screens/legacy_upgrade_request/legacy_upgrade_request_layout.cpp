/*
 * Answers layout questions from the arguments alone and keeps no state, so calls may come in any
 * order. The picture's read size is worked out from its drawn size, which keeps the two in the
 * same proportion. An empty picture, a negative room and a pixel ratio of zero or less each get a
 * defined result.
 */
#include "screens/legacy_upgrade_request/legacy_upgrade_request_layout.h"

#include <algorithm>
#include <cmath>

namespace sdkui {

// A comparison with NaN is false, which makes such a width narrow; testing for "not at most 800"
// instead would turn it wide.
bool isWideLayout(double displayWidth) { return displayWidth > kNarrowUpTo; }

double contentWidth(bool wide, double room) {
  if (wide) return kWideContentWidth;
  return std::clamp(room, 0.0, kNarrowContentWidth);
}

Argb fieldFrameColor(bool hasError, bool hasText) {
  if (hasError) return kFieldErrorFrame;
  return hasText ? kFieldFilledFrame : kFieldEmptyFrame;
}

QSizeF receiptDrawnSize(QSize natural) {
  if (natural.isEmpty()) return {0, 0};
  // The tighter side decides and 1.0 stops enlarging: 300 by 200 gives the least of 1, 0.667 and
  // 1, so it is drawn at 200 by 133.3.
  const double scale =
      std::min({1.0, kReceiptBoxSide / natural.width(), kReceiptBoxSide / natural.height()});
  return {natural.width() * scale, natural.height() * scale};
}

QSize receiptReadSize(QSize natural, double pixelRatio) {
  const QSizeF drawn = receiptDrawnSize(natural);
  if (drawn.isEmpty()) return {};
  const double ratio = pixelRatio > 0 ? pixelRatio : 1;
  // The lower bound of 1 keeps a thin picture readable: 20000 by 1 is drawn 0.01 high, which
  // rounds to 0 rows and is raised to 1. The bounds cannot cross, since an empty picture has
  // returned above.
  const int width =
      std::clamp(static_cast<int>(std::lround(drawn.width() * ratio)), 1, natural.width());
  const int height =
      std::clamp(static_cast<int>(std::lround(drawn.height() * ratio)), 1, natural.height());
  return {width, height};
}

double offsetShowing(double offset, double viewHeight, double top, double bottom) {
  if (top < offset) return top;
  if (bottom > offset + viewHeight) return bottom - viewHeight;
  return offset;
}

QString fieldDescription(const QString& hint, const QString& error) {
  if (hint.isEmpty()) return error;
  if (error.isEmpty()) return hint;
  return hint + u'\n' + error;
}

}  // namespace sdkui
