/*
 * Decides what a button slot draws: the label is asked first, then "loading", then the styles that
 * flagsForStyle knows.
 */
#include "screens/notice/notice_layout.h"

#include "widgets/button_style.h"

namespace sdkui {

NoticeSlot noticeSlot(const QString& label, const QString& style) {
  if (label.isEmpty()) return {};
  NoticeSlot slot;
  if (style == u"loading") {
    slot.kind = NoticeSlot::Kind::kSpinner;
    return slot;
  }
  slot.kind = NoticeSlot::Kind::kButton;
  slot.gapAbove = kNoticeGapAboveButton;
  // Without flags the button stays plain.
  if (const auto flags = flagsForStyle(style)) {
    slot.flags = *flags;
    slot.showsSubtitle = true;
  }
  return slot;
}

}  // namespace sdkui
