// The notice's layout: one left-aligned column, at most 400 wide, at the bottom of the screen:
// the logo, the heading and its explanation, then up to two button slots, each drawn as its style
// text says.
#ifndef SDK_UI_SCREENS_NOTICE_NOTICE_LAYOUT_H
#define SDK_UI_SCREENS_NOTICE_NOTICE_LAYOUT_H

#include <QString>

#include "widgets/button_colors.h"

namespace sdkui {

// The column's width where the display leaves room for it; the screen's column narrows it
// where it does not.
inline constexpr double kNoticeColumnWidth = 400;
inline constexpr double kNoticeGapBelowLogo = 20;
inline constexpr double kNoticeGapBelowHeading = 10;
inline constexpr double kNoticeGapBelowSubheading = 30;
inline constexpr double kNoticeGapAtBottom = 30;
// Above each button; a spinner in a slot has none (it is the screen's spinner, Look's).
inline constexpr double kNoticeGapAboveButton = 10;

// What a button slot shows.
struct NoticeSlot {
  enum class Kind { kNothing, kButton, kSpinner };

  Kind kind = Kind::kNothing;
  ButtonFlags flags;           // the button's style flags
  bool showsSubtitle = false;  // the button shows the slot's second line
  double gapAbove = 0;
};

// The slot for a label and a style text. An empty label shows nothing, whatever the style.
// "primary", "error" and "issue" give a Button with that flag and its second line; "loading" a
// spinner without the gap above; every other text, compared exactly, a plain Button without its
// second line.
NoticeSlot noticeSlot(const QString& label, const QString& style);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_NOTICE_NOTICE_LAYOUT_H
