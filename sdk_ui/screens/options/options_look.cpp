/*
 * Works out the layout and the block places afresh from the stored inputs on each read, and chains
 * three signals so that bindings know which results to read again.
 */
#include "screens/options/options_look.h"

#include "widgets/screen_background_rules.h"

namespace sdkui {

// A layoutChanged thus goes on to emit heightsChanged and placementChanged, while a new areaHeight
// emits placementChanged alone.
OptionsLook::OptionsLook(QObject* parent) : QObject(parent) {
  // The heights needed follow the boxes; the places follow both and the area.
  connect(this, &OptionsLook::layoutChanged, this, &OptionsLook::heightsChanged);
  connect(this, &OptionsLook::heightsChanged, this, &OptionsLook::placementChanged);
}

OptionsLayout OptionsLook::layout() const {
  return optionsLayout(displayWidth_, availableWidth_, tiny_, dismissable_);
}

BlockPlacement OptionsLook::placement() const {
  return placeBlocks(layout(), availableWidth_, areaHeight_, headerHeight_, buttonsHeight_);
}

QString OptionsLook::orientImage(double width, double height, const QString& path) const {
  return QString::fromStdString(sdkui::orientImage(width, height, path.toStdString()));
}

}  // namespace sdkui
