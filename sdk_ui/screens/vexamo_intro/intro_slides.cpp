/*
 * Serves each row's whole slide under a single role, which QML delegates read by the name "slide".
 */
#include "screens/vexamo_intro/intro_slides.h"

namespace sdkui {

QVariant IntroSlides::data(const QModelIndex& index, int role) const {
  const SlideTexts* slide = rowAt(index);
  // An invalid QVariant answers both an index without a row and a foreign role.
  if (slide == nullptr || role != kSlide) return {};
  return QVariant::fromValue(*slide);
}

QHash<int, QByteArray> IntroSlides::roleNames() const { return {{kSlide, "slide"}}; }

}  // namespace sdkui
