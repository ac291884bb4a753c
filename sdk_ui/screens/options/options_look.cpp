/*
 * Feeds the bound measurements to the layout functions afresh on each read, so no computed size is
 * stored that could go stale.
 */
#include "screens/options/options_look.h"

#include "widgets/screen_background_rules.h"

namespace sdkui {

OptionsLook::OptionsLook(QObject* parent) : QObject(parent) {
  // The places follow the boxes as well as the heights.
  connect(this, &OptionsLook::layoutChanged, this, &OptionsLook::placementChanged);
}

OptionsLayout OptionsLook::layout() const {
  return optionsLayout(displayWidth_, availableWidth_, tiny_, dismissable_);
}

BlockPlacement OptionsLook::placement() const {
  return placeBlocks(layout(), availableWidth_, areaHeight_, headerHeight_, buttonsHeight_);
}

QString OptionsLook::orientImage(double width, double height, const QString& path) const {
  // The qualifier picks the free function; the bare name would find this method instead.
  return QString::fromStdString(sdkui::orientImage(width, height, path.toStdString()));
}

}  // namespace sdkui
