// The size a picture is decoded at: no larger than it is drawn, and never larger than it is.
#ifndef SDK_UI_ASSETS_DECODE_SIZE_H
#define SDK_UI_ASSETS_DECODE_SIZE_H

#include <QSize>
#include <QSizeF>

namespace sdkui {

// The size at which a picture of `natural` pixels fits, keeping its proportions, a box of `box`
// logical pixels drawn at `pixelRatio` device pixels each. An invalid size (decode it whole) when
// the picture is no larger than that, and when a size is unknown, empty or not a number: a
// picture is never decoded larger than it is.
QSize fittedDecodeSize(QSize natural, QSizeF box, double pixelRatio);

}  // namespace sdkui

#endif  // SDK_UI_ASSETS_DECODE_SIZE_H
