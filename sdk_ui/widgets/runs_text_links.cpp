#include "widgets/runs_text_links.h"

#include <utility>

namespace sdkui {

int RunsTextLinks::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(links_.size());
}

QVariant RunsTextLinks::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const RunsTextLink& link = links_[static_cast<size_t>(index.row())];
  switch (role) {
    case kSpan:
      return link.span;
    case kName:
      return link.name;
    case kX:
      return link.place.x();
    case kY:
      return link.place.y();
    case kWidth:
      return link.place.width();
    case kHeight:
      return link.place.height();
    default:
      return {};
  }
}

QHash<int, QByteArray> RunsTextLinks::roleNames() const {
  return {{kSpan, "span"}, {kName, "name"},   {kX, "x"},
          {kY, "y"},       {kWidth, "width"}, {kHeight, "height"}};
}

void RunsTextLinks::update(std::vector<RunsTextLink> links) {
  if (links.size() != links_.size()) {
    beginResetModel();
    links_ = std::move(links);
    endResetModel();
    return;
  }
  for (size_t row = 0; row < links.size(); ++row) {
    if (links[row] == links_[row]) continue;
    links_[row] = std::move(links[row]);
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
  }
}

}  // namespace sdkui
