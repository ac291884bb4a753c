/*
 * Stateless rules that turn the host's games text, the display height and a scroll position into
 * what the row shows.
 */
#include "screens/other_games/other_games_layout.h"

#include <algorithm>

namespace sdkui {

namespace {

constexpr double kTileHeightAllowance = 100;
constexpr double kTallestTile = 200;
constexpr double kTileAspect = 1.5;

}  // namespace

QStringList splitGames(const QString& games) {
  QStringList identifiers;
  qsizetype start = 0;
  while (identifiers.size() < kMostGames) {
    const qsizetype comma = games.indexOf(QLatin1Char(','), start);
    if (comma < 0) {
      // After a trailing comma, start equals the length, which sliced() accepts: "a," ends with an
      // empty piece.
      identifiers.append(games.sliced(start));
      break;
    }
    identifiers.append(games.sliced(start, comma - start));
    start = comma + 1;
  }
  return identifiers;
}

QString gamePicturePath(const QString& identifier) {
  return QStringLiteral("assets/images/") + identifier + QStringLiteral(".png");
}

TileSize gameTileSize(double displayHeight) {
  const double height = std::clamp(displayHeight - kTileHeightAllowance, 0.0, kTallestTile);
  return {kTileAspect * height, height};
}

double rowScrollInRange(double scroll, double contentWidth, double viewWidth) {
  // The inner max keeps the upper bound from going below 0, which std::clamp requires: 200 in a
  // 300 view gives 0, not -100.
  return std::clamp(scroll, 0.0, std::max(0.0, contentWidth - viewWidth));
}

}  // namespace sdkui
