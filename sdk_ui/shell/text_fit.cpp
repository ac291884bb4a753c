#include "shell/text_fit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <limits>

#include "shell/accessibility.h"
#include "shell/automation.h"

namespace sdkui {
namespace {

// Half a pixel either way is the rounding of line heights, not a text that is cut.
constexpr double kSlack = 0.5;

bool inside(const QRectF& inner, const QRectF& outer) {
  return outer.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
}

// `area` is what the items around `item` let show, in window coordinates.
void collect(QQuickItem& item, QRectF area, std::vector<UnfitText>& out) {
  // Laid out as the next frame has it, even before it is drawn.
  item.ensurePolished();
  if (!item.isVisible() || item.opacity() <= 0) return;
  const QRectF bounds = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
  if (item.inherits("QQuickFlickable")) {
    // What a scrolling view holds may lie beyond its edges and the window's: scrolling shows it.
    constexpr double kAll = std::numeric_limits<double>::max() / 4;
    area = QRectF(-kAll, -kAll, 2 * kAll, 2 * kAll);
  } else if (item.clip()) {
    area = area.intersected(bounds);
  }
  if (item.inherits("QQuickText")) {
    const QString words = item.property("text").toString();
    if (!words.trimmed().isEmpty()) {
      if (item.property("truncated").toBool()) {
        out.push_back({accessibleName(item), true});
      } else if (!inside(item.mapRectToScene(item.boundingRect()), area)) {
        // The bounding rectangle of a text holds its lines, also those that run out of its box.
        out.push_back({accessibleName(item), false});
      }
    }
  }
  for (QQuickItem* child : item.childItems()) collect(*child, area, out);
}

}  // namespace

std::vector<UnfitText> unfitTexts(QQuickWindow& window) {
  std::vector<UnfitText> texts;
  collect(*window.contentItem(), QRectF(QPointF(0, 0), window.size()), texts);
  return texts;
}

QString describeUnfitTexts(const std::vector<UnfitText>& texts) {
  QString lines;
  for (const UnfitText& text : texts) {
    lines += (text.elided ? QStringLiteral("elided ") : QStringLiteral("cut ")) +
             quotedName(text.words) + u'\n';
  }
  return lines;
}

}  // namespace sdkui
