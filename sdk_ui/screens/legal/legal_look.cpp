/*
 * Works out the background path from the current display size when read.
 */
#include "screens/legal/legal_look.h"

#include "widgets/screen_background_rules.h"

namespace sdkui {

QString LegalLook::backgroundPath() const {
  return QString::fromStdString(orientImage(width_, height_, backgroundImage_.toStdString()));
}

}  // namespace sdkui
