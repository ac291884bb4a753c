// What the options menu's view binds to for its layout: the boxes and gaps for the display, and
// the places of the header and buttons blocks once their heights are known.
#ifndef SDK_UI_SCREENS_OPTIONS_OPTIONS_LOOK_H
#define SDK_UI_SCREENS_OPTIONS_OPTIONS_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "screens/options/options_layout.h"

namespace sdkui {

class OptionsLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // What the layout follows. The sizes of the boxes change only with these, so that a box's width
  // never waits on the heights that come from it.
  Q_PROPERTY(double displayWidth MEMBER displayWidth_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double availableWidth MEMBER availableWidth_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(bool tiny MEMBER tiny_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(bool dismissable MEMBER dismissable_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double headerWidth READ headerWidth NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double buttonsWidth READ buttonsWidth NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double footerWidth READ footerWidth NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double logoHeight READ logoHeight NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double logoGap READ logoGap NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double headingGap READ headingGap NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double buttonsTopGap READ buttonsTopGap NOTIFY layoutChanged FINAL)
  // The area above the footer and the blocks' heights, and where the blocks go in it.
  Q_PROPERTY(double areaHeight MEMBER areaHeight_ NOTIFY placementChanged FINAL)
  Q_PROPERTY(double headerHeight MEMBER headerHeight_ NOTIFY heightsChanged FINAL)
  Q_PROPERTY(double buttonsHeight MEMBER buttonsHeight_ NOTIFY heightsChanged FINAL)
  Q_PROPERTY(double headerX READ headerX NOTIFY placementChanged FINAL)
  Q_PROPERTY(double headerY READ headerY NOTIFY placementChanged FINAL)
  Q_PROPERTY(double buttonsX READ buttonsX NOTIFY placementChanged FINAL)
  Q_PROPERTY(double buttonsY READ buttonsY NOTIFY placementChanged FINAL)
  // What the blocks need above the footer. It follows the blocks alone, not the area it sizes
  // (the area is as tall as the screen or as this, whichever is more).
  Q_PROPERTY(double blocksHeight READ blocksHeight NOTIFY heightsChanged FINAL)

 public:
  explicit OptionsLook(QObject* parent = nullptr);

  bool wide() const { return layout().wide; }
  double headerWidth() const { return layout().headerWidth; }
  double buttonsWidth() const { return layout().buttonsWidth; }
  double footerWidth() const { return layout().footerWidth; }
  double logoHeight() const { return layout().logoHeight; }
  double logoGap() const { return layout().logoGap; }
  double headingGap() const { return layout().headingGap; }
  double buttonsTopGap() const { return layout().buttonsTopGap; }
  double headerX() const { return placement().headerX; }
  double headerY() const { return placement().headerY; }
  double buttonsX() const { return placement().buttonsX; }
  double buttonsY() const { return placement().buttonsY; }
  double blocksHeight() const {
    return sdkui::blocksHeight(layout(), headerHeight_, buttonsHeight_);
  }

  // The background picture for the display's orientation.
  Q_INVOKABLE QString orientImage(double width, double height, const QString& path) const;

 signals:
  void layoutChanged();
  void heightsChanged();
  void placementChanged();

 private:
  OptionsLayout layout() const;
  BlockPlacement placement() const;

  double displayWidth_ = 0;
  double availableWidth_ = 0;
  bool tiny_ = false;
  bool dismissable_ = false;
  double areaHeight_ = 0;
  double headerHeight_ = 0;
  double buttonsHeight_ = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OPTIONS_OPTIONS_LOOK_H
