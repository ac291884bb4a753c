// A column that stacks its visible children top to bottom and places them by a main (vertical)
// and a cross (horizontal) alignment. Its implicit size is what its children need; given more
// height, it distributes the free space as `mainAlignment` says. A child narrower than the column
// keeps its implicit width (capped at the column's, so that text wraps) unless the cross alignment
// stretches it or it asks to fill the width (AlignedColumn.fillWidth, as a button does).
#ifndef SDK_UI_WIDGETS_ALIGNED_COLUMN_H
#define SDK_UI_WIDGETS_ALIGNED_COLUMN_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQuickItem>

namespace sdkui {

class AlignedColumnAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged FINAL)

 public:
  using QObject::QObject;

  bool fillWidth() const { return fillWidth_; }
  void setFillWidth(bool fill);

 signals:
  void fillWidthChanged();

 private:
  bool fillWidth_ = false;
};

class AlignedColumn : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  QML_ATTACHED(sdkui::AlignedColumnAttached)
  // Both alignments have Start, Center and End: QML names them AlignedColumn.MainAlignment.Center
  // and AlignedColumn.CrossAlignment.Center.
  Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
  Q_PROPERTY(MainAlignment mainAlignment READ mainAlignment WRITE setMainAlignment NOTIFY
                 mainAlignmentChanged FINAL)
  Q_PROPERTY(CrossAlignment crossAlignment READ crossAlignment WRITE setCrossAlignment NOTIFY
                 crossAlignmentChanged FINAL)

 public:
  enum class MainAlignment { Start, Center, End, SpaceBetween, SpaceAround, SpaceEvenly };
  Q_ENUM(MainAlignment)
  enum class CrossAlignment { Start, End, Center, Stretch };
  Q_ENUM(CrossAlignment)

  explicit AlignedColumn(QQuickItem* parent = nullptr);
  ~AlignedColumn() override;

  static AlignedColumnAttached* qmlAttachedProperties(QObject* object);

  MainAlignment mainAlignment() const { return mainAlignment_; }
  void setMainAlignment(MainAlignment alignment);
  CrossAlignment crossAlignment() const { return crossAlignment_; }
  void setCrossAlignment(CrossAlignment alignment);

  // Places the children now; the window does it before each frame in which something changed.
  void layoutChildren();

 signals:
  void mainAlignmentChanged();
  void crossAlignmentChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  void watch(QQuickItem* child);
  void relayoutLater();
  double widthFor(QQuickItem* child) const;

  MainAlignment mainAlignment_ = MainAlignment::Start;
  CrossAlignment crossAlignment_ = CrossAlignment::Start;
  bool layingOut_ = false;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_ALIGNED_COLUMN_H
