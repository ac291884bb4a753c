/*
 * Answers the view's role lookups from the rows last given to update(), and names the roles by
 * which QML delegates read them.
 */
#include "widgets/runs_text_links.h"

namespace sdkui {

QVariant RunsTextLinks::data(const QModelIndex& index, int role) const {
  const RunsTextLink* link = rowAt(index);
  // An invalid index, or one past the last row, gives an invalid QVariant.
  if (link == nullptr) return {};
  switch (role) {
    case kSpan:
      return link->span;
    case kName:
      return link->name;
    case kX:
      return link->place.x();
    case kY:
      return link->place.y();
    case kWidth:
      return link->place.width();
    case kHeight:
      return link->place.height();
    default:
      return {};
  }
}

QHash<int, QByteArray> RunsTextLinks::roleNames() const {
  return {{kSpan, "span"}, {kName, "name"},   {kX, "x"},
          {kY, "y"},       {kWidth, "width"}, {kHeight, "height"}};
}

}  // namespace sdkui
