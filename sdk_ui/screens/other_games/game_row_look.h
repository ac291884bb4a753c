// The sizes of the row of game tiles for the height of the display, for the view to bind to.
#ifndef SDK_UI_SCREENS_OTHER_GAMES_GAME_ROW_LOOK_H
#define SDK_UI_SCREENS_OTHER_GAMES_GAME_ROW_LOOK_H

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "screens/other_games/other_games_layout.h"

namespace sdkui {

class GameRowLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double displayHeight MEMBER displayHeight_ NOTIFY changed FINAL)
  Q_PROPERTY(double tileWidth READ tileWidth NOTIFY changed FINAL)
  Q_PROPERTY(double tileHeight READ tileHeight NOTIFY changed FINAL)
  Q_PROPERTY(double tileGap READ tileGap CONSTANT FINAL)
  Q_PROPERTY(double rowGap READ rowGap CONSTANT FINAL)

 public:
  using QObject::QObject;

  double tileWidth() const { return gameTileSize(displayHeight_).width; }
  double tileHeight() const { return gameTileSize(displayHeight_).height; }
  static double tileGap() { return kGameTileGap; }
  static double rowGap() { return kGameRowGap; }

  Q_INVOKABLE static double scrollInRange(double scroll, double contentWidth, double viewWidth) {
    return rowScrollInRange(scroll, contentWidth, viewWidth);
  }

  // The asset path of the picture of the game `identifier`.
  Q_INVOKABLE static QString picturePath(const QString& identifier) {
    return gamePicturePath(identifier);
  }

 signals:
  void changed();

 private:
  double displayHeight_ = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_GAME_ROW_LOOK_H
