// The layout rules of the legacy upgrade request form: which layout a display width gets, how
// wide the content is, the colour of a text field's frame, and the size the receipt picture is
// drawn and read at.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LAYOUT_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LAYOUT_H

#include <QString>
#include <QSize>
#include <QSizeF>

#include "widgets/button_colors.h"

namespace sdkui {

// The widest display that still gets the narrow layout (logo above the heading).
inline constexpr double kNarrowUpTo = 800;
inline constexpr double kNarrowContentWidth = 400;
inline constexpr double kWideContentWidth = 450;

inline constexpr Argb kFieldErrorFrame = 0xFFFC5555;
inline constexpr Argb kFieldFilledFrame = 0xFFFFAB00;
inline constexpr Argb kFieldEmptyFrame = 0xFF505050;

// The square box the receipt picture is drawn in.
inline constexpr double kReceiptBoxSide = 200;

// Wide when the display's logical width is over 800; a width that is not a number is narrow.
bool isWideLayout(double displayWidth);

// The width of the content column: 450 in the wide layout, else 400 or the room there is.
double contentWidth(bool wide, double room);

// A text field's frame: red while its section has an error, else amber while it holds text, else
// dark grey.
Argb fieldFrameColor(bool hasError, bool hasText);

// The size a picture of `natural` pixels is drawn at in the receipt box: scaled down to fit,
// never enlarged, its aspect kept. Empty for an empty picture.
QSizeF receiptDrawnSize(QSize natural);

// The pixels to read a picture at so that it is sharp at `pixelRatio` in the receipt box: the
// drawn size times the ratio, never more than the picture has.
QSize receiptReadSize(QSize natural, double pixelRatio);

// The scroll offset of a view `viewHeight` high that shows the rows from `top` to `bottom` of its
// content: `offset` when they are in view already, else the nearest offset that brings them in.
double offsetShowing(double offset, double viewHeight, double top, double bottom);

// What a screen reader reads after a field's name: its hint, then its section's error, each on a
// line of its own; empty parts are left out.
QString fieldDescription(const QString& hint, const QString& error);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_LAYOUT_H
