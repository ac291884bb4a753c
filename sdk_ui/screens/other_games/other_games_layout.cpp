#include "screens/other_games/other_games_layout.h"

#include <algorithm>

namespace sdkui {

namespace {

constexpr double kTileHeightAllowance = 100;
constexpr double kTallestTile = 200;
constexpr double kTileAspect = 1.5;

}  // namespace

QString gamePicturePath(const QString& identifier) {
  return QStringLiteral("assets/images/") + identifier + QStringLiteral(".png");
}

TileSize gameTileSize(double displayHeight) {
  const double height = std::clamp(displayHeight - kTileHeightAllowance, 0.0, kTallestTile);
  return {kTileAspect * height, height};
}

double rowScrollInRange(double scroll, double contentWidth, double viewWidth) {
  return std::clamp(scroll, 0.0, std::max(0.0, contentWidth - viewWidth));
}

}  // namespace sdkui
