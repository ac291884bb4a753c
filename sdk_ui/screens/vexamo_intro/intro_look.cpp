/*
 * Bounds the slide column's width and the block's margins, and hands the QML singleton's fade and
 * picture calls on to free functions of the same names.
 */
#include "screens/vexamo_intro/intro_look.h"

#include <algorithm>
#include <cmath>

#include "screens/vexamo_intro/slide_fades.h"
#include "widgets/screen_background_rules.h"

namespace sdkui {

double introColumnWidth(double available) {
  // Written as a negation so that NaN, which fails the comparison, gives 0 just as zero and
  // negative widths do.
  if (!(available > 0)) return 0;
  return std::min(available, kIntroColumnMaxWidth);
}

double blockMargin(double inset) {
  // Without this, NaN would pass through std::max, since NaN < 24 is false; an infinite inset gets
  // the minimum too.
  if (!std::isfinite(inset)) return kIntroBlockMinMargin;
  return std::max(inset, kIntroBlockMinMargin);
}

double IntroLook::textOpacity(double position, int slide) {
  // The qualifier picks the free function; the bare name would find this member and recurse
  // without end.
  return sdkui::textOpacity(position, slide);
}

double IntroLook::dotOpacity(double position, int slide) {
  return sdkui::dotOpacity(position, slide);
}

QString IntroLook::orientImage(double width, double height, const QString& path) {
  return QString::fromStdString(sdkui::orientImage(width, height, path.toStdString()));
}

}  // namespace sdkui
