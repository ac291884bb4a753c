#include "screens/vexamo_intro/intro_slides.h"

#include <utility>

namespace sdkui {

int IntroSlides::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(slides_.size());
}

QVariant IntroSlides::data(const QModelIndex& index, int role) const {
  if (role != kSlide || !index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
    return {};
  }
  return QVariant::fromValue(slides_[static_cast<size_t>(index.row())]);
}

QHash<int, QByteArray> IntroSlides::roleNames() const { return {{kSlide, "slide"}}; }

void IntroSlides::update(std::vector<SlideTexts> shown) {
  if (shown.size() != slides_.size()) {
    beginResetModel();
    slides_ = std::move(shown);
    endResetModel();
    return;
  }
  for (size_t row = 0; row < shown.size(); ++row) {
    if (shown[row] == slides_[row]) continue;
    slides_[row] = std::move(shown[row]);
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
  }
}

}  // namespace sdkui
