// The rules of the row of other games: the list of identifiers in a "games" text, the picture of
// a game, and the size of its tile for the display's height.
#ifndef SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_LAYOUT_H
#define SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_LAYOUT_H

#include <QString>
#include <QStringList>

namespace sdkui {

// The gap between two tiles of the row.
inline constexpr double kGameTileGap = 14;
// The gap between the explanation and the row.
inline constexpr double kGameRowGap = 20;

// The most games the row shows: a tile takes its own items and picture, and a row of tens of
// thousands took seconds to make and hundreds of megabytes; no host has that many games.
inline constexpr qsizetype kMostGames = 50;

// The identifiers of `games`, cut at every "," and taken as they are: no trimming, and empty
// pieces count, so "" is one empty identifier and ",," three. Only the first kMostGames are
// taken; the rest of the text is not looked at.
QStringList splitGames(const QString& games);

// The asset path of a game's picture: "assets/images/" + identifier + ".png". The asset lookup
// refuses a path that climbs out of its folder, so an identifier such as "../x" names no picture.
QString gamePicturePath(const QString& identifier);

struct TileSize {
  double width = 0;
  double height = 0;

  friend bool operator==(const TileSize&, const TileSize&) = default;
};

// A tile is the display's height less 100, but at most 200 (and never less than nothing), high,
// and one and a half times that wide.
TileSize gameTileSize(double displayHeight);

// Where a row scrolled to `scroll` stands once its content is `contentWidth` wide in a view
// `viewWidth` wide: a row that became shorter comes back to its last tile, and one that fits
// the view stands at its start.
double rowScrollInRange(double scroll, double contentWidth, double viewWidth);

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_LAYOUT_H
