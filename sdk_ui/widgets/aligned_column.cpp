#include "widgets/aligned_column.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <vector>

namespace sdkui {

namespace {

// An item with an implicit size is sized by its content (a text, a picture, a button); one
// without (a plain Item used as a gap) keeps the size it was given.
bool sizedByContent(const QQuickItem& item) {
  return item.implicitWidth() > 0 || item.implicitHeight() > 0;
}

struct Spread {
  double first;  // space above the first child
  double gap;    // space between two children
};

Spread spreadFor(AlignedColumn::MainAlignment alignment, double free, std::size_t count) {
  using Main = AlignedColumn::MainAlignment;
  const double n = static_cast<double>(count);
  switch (alignment) {
    case Main::Start:
      return {0, 0};
    case Main::Center:
      return {free / 2, 0};
    case Main::End:
      return {free, 0};
    case Main::SpaceBetween:
      return {0, count > 1 ? free / (n - 1) : 0};
    case Main::SpaceAround:
      return {count > 0 ? free / n / 2 : 0, count > 0 ? free / n : 0};
    case Main::SpaceEvenly:
      return {free / (n + 1), free / (n + 1)};
  }
  return {0, 0};
}

}  // namespace

void AlignedColumnAttached::setFillWidth(bool fill) {
  if (fill == fillWidth_) return;
  fillWidth_ = fill;
  emit fillWidthChanged();
  if (auto* item = qobject_cast<QQuickItem*>(parent())) {
    if (auto* column = qobject_cast<AlignedColumn*>(item->parentItem())) column->polish();
  }
}

AlignedColumn::AlignedColumn(QQuickItem* parent) : QQuickItem(parent) {}

AlignedColumn::~AlignedColumn() {
  // QQuickItem's destructor lets the children go, and each then signals that it is no longer
  // visible: by that time this is no longer a column that could lay them out.
  for (QQuickItem* child : childItems()) disconnect(child, nullptr, this, nullptr);
}

AlignedColumnAttached* AlignedColumn::qmlAttachedProperties(QObject* object) {
  return new AlignedColumnAttached(object);  // owned by `object`
}

void AlignedColumn::setMainAlignment(MainAlignment alignment) {
  if (alignment == mainAlignment_) return;
  mainAlignment_ = alignment;
  relayoutLater();
  emit mainAlignmentChanged();
}

void AlignedColumn::setCrossAlignment(CrossAlignment alignment) {
  if (alignment == crossAlignment_) return;
  crossAlignment_ = alignment;
  relayoutLater();
  emit crossAlignmentChanged();
}

void AlignedColumn::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemChildAddedChange) {
    watch(data.item);
    relayoutLater();
  } else if (change == ItemChildRemovedChange) {
    disconnect(data.item, nullptr, this, nullptr);
    relayoutLater();
  }
  QQuickItem::itemChange(change, data);
}

void AlignedColumn::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) relayoutLater();
}

void AlignedColumn::watch(QQuickItem* child) {
  for (auto signal :
       {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
        &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(child, signal, this, &AlignedColumn::relayoutLater);
  }
}

void AlignedColumn::relayoutLater() {
  if (!layingOut_) polish();
}

double AlignedColumn::widthFor(QQuickItem* child) const {
  const auto* attached = qobject_cast<AlignedColumnAttached*>(
      qmlAttachedPropertiesObject<AlignedColumn>(child, false));
  if (crossAlignment_ == CrossAlignment::Stretch || (attached && attached->fillWidth())) {
    return width();
  }
  return std::min(sizedByContent(*child) ? child->implicitWidth() : child->width(), width());
}

void AlignedColumn::updatePolish() { layoutChildren(); }

void AlignedColumn::layoutChildren() {
  layingOut_ = true;
  std::vector<QQuickItem*> shown;
  double used = 0;
  double widest = 0;
  for (QQuickItem* child : childItems()) {
    if (!child->isVisible()) continue;
    shown.push_back(child);
    // The width first: a text that wraps knows its height only once its width is set.
    child->setWidth(widthFor(child));
    if (sizedByContent(*child)) child->setHeight(child->implicitHeight());
    used += child->height();
    widest = std::max(widest, sizedByContent(*child) ? child->implicitWidth() : child->width());
  }
  setImplicitSize(widest, used);

  const Spread spread = spreadFor(mainAlignment_, std::max(height() - used, 0.0), shown.size());
  double y = spread.first;
  for (QQuickItem* child : shown) {
    double x = 0;
    if (crossAlignment_ == CrossAlignment::End) x = width() - child->width();
    if (crossAlignment_ == CrossAlignment::Center) x = (width() - child->width()) / 2;
    child->setPosition({x, y});
    y += child->height() + spread.gap;
  }
  layingOut_ = false;
}

}  // namespace sdkui
