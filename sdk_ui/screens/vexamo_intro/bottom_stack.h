// Items stacked on one another, each at its own size (capped at the stack's width, so that text
// wraps) and aligned at the stack's bottom centre. The stack's implicit size is its widest and its
// tallest child's: the fading texts of the slides lie over one another in one.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_BOTTOM_STACK_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_BOTTOM_STACK_H

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace sdkui {

class BottomStack : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit BottomStack(QQuickItem* parent = nullptr);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  void relayoutLater();

  bool layingOut_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_BOTTOM_STACK_H
