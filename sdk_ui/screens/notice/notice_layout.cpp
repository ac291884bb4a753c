/*
 * Works out the logo's height and turns a slot's label and style text into what the slot draws;
 * both functions keep no state.
 */
#include "screens/notice/notice_layout.h"

#include <cmath>

#include "widgets/button_style.h"

namespace sdkui {

double noticeLogoHeight(double pictureWidth, double pictureHeight) {
  if (!(std::isfinite(pictureWidth) && std::isfinite(pictureHeight))) return 0;
  if (pictureWidth <= 0 || pictureHeight <= 0) return 0;
  const double height = kNoticeLogoWidth * pictureHeight / pictureWidth;
  // Finite sizes can still overflow: 1e-320 wide and 1e10 high gives infinity, which becomes 0.
  return std::isfinite(height) ? height : 0;
}

NoticeSlot noticeSlot(const QString& label, const QString& style) {
  if (label.isEmpty()) return {};
  NoticeSlot slot;
  if (style == u"loading") {
    slot.kind = NoticeSlot::Kind::kSpinner;
    return slot;
  }
  slot.kind = NoticeSlot::Kind::kButton;
  slot.gapAbove = kNoticeGapAboveButton;
  if (const auto flags = flagsForStyle(style)) {
    slot.flags = *flags;
    slot.showsSubtitle = true;
  }
  return slot;
}

}  // namespace sdkui
